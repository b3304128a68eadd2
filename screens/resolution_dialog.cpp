// The resolution dialog: choose a window size, rewrite the settings file
// and end, so the new size applies at the next start.
#include "common/frontend.h"
#include "kit/kit.h"
#include "shell/gadgets/combobox.h"
#include "screens/panels.h"
#include "shell/program_end.h"
#include "screens/screen.h"
#include "shell/settings.h"
#include "shell/shell_state.h"
#include "world/records/game_state.h"

namespace shell {

namespace {
const GadgetRow kRows[] = {
    // kind        name                     parent            x            y            w    h    caption                                                      flags
    {Kind::Panel,   "pnlNewScenario",        nullptr,          HalfW(-200), HalfH(-150), 400, 300, "",                                                          kAlpha08 | kHidden},
    {Kind::Label,   "lblResolution",         "pnlNewScenario", 10,          10,          380, 24,  "Set game resolution:",                                      kNoBackground},
    {Kind::Combo,   "cmbChangeResolution",   "pnlNewScenario", 10,          40,          380, 24,  "",                                                          0, nullptr, nullptr, nullptr, nullptr, 24},
    {Kind::Label,   "lblResolution",         "pnlNewScenario", 10,          80,          380, 24,  "Game needs to exit and restart to reset resolution.",       kNoBackground},
    {Kind::Label,   "lblResolution",         "pnlNewScenario", 10,          110,         380, 24,  "Changing your resolution and saving will close the game.",  kNoBackground},
    {Kind::Button,  "btnResolutionBack",     "pnlNewScenario", 10,          262,         80,  24,  "Back"},
    {Kind::Button,  "btnResolutionContinue", "pnlNewScenario", 290,         262,         100, 24,  "Save & Exit"},
};

const Handler kHandlers[] = {
    {"btnResolution", ActionKind::Other, [](const ifsoGUI_Event &e) {
         if (e.id != ifsoGUI_EVENT_CLICK) return Flow::Next;
         HideAllPanels();
         ListResolutions();
         Show("pnlNewScenario");
         Hide("btnMainImage");
         return Flow::Next;
     }},
    {"btnResolutionBack", ActionKind::Other, [](const ifsoGUI_Event &e) {
         if (e.id == ifsoGUI_EVENT_CLICK) ShowMainMenu();
         return Flow::Next;
     }},
    {"btnResolutionContinue", ActionKind::Exit, [](const ifsoGUI_Event &e) {
         if (e.id != ifsoGUI_EVENT_CLICK) return Flow::Next;
         ApplyResolution();
         return Flow::EndPass;
     }},
};
}  // namespace

void ListResolutions()
{
    auto *combo = GadgetAs<ifsoGUI_Combobox>("cmbChangeResolution");
    if (!combo)
        return;
    combo->RemoveAll();
    // Measured as the next start measures the window it reads.
    const std::vector<platform::DisplayMode> modes = platform::ListDisplayModes();
    for (const ResolutionItem &item :
         ListResolutionItems(modes, windowWidth, windowHeight, platform::UsableDisplayArea()))
        combo->AddItem(item.text, item.number, {}, item.selected ? 1 : 0);
}

void ApplyResolution()
{
    auto *combo = GadgetAs<ifsoGUI_Combobox>("cmbChangeResolution");
    // With nothing chosen the choice reads as item 0.
    const int item = combo ? combo->GetSelectedData() : 0;
    StartupSettings s;
    s.savelocation = savelocation;
    s.defaultBackgroundColour = defaultBackgroundColour;
    s.guiWidth = guiWidth;
    s.guiHeight = guiHeight;
    s.windowWidth = windowWidth;
    s.windowHeight = windowHeight;
    ApplyResolutionChoice(item, s);
    // A file that cannot be written keeps the old one; the game then stays
    // open, so the player is not left to find the old size at the next start.
    if (!WriteNewSettingsTxt(SettingsFilePath(), s)) {
        FE().Message("The game could not write its settings file " + SettingsFilePath() +
                     ", so the new resolution was not saved and the game was not closed.");
        return;
    }
    EndProgram(0);
}

const ScreenDef &ResolutionScreen()
{
    static const ScreenDef screen{kRows, kHandlers, nullptr};
    return screen;
}

}  // namespace shell
