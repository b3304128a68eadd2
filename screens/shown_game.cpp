#include "screens/shown_game.h"

#include "kit/kit.h"
#include "kit/text_box.h"
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/gadgets/mltextbox.h"
#include "shell/layout.h"
#include "views/draft_views.h"
#include "views/league_updaters.h"
#include "views/trade_views.h"
#include "world/records/game_state.h"

#include <string>
#include <vector>

namespace shell {

namespace {
// A gadget of the player screen as it was built: what it read and chose.
struct AsBuilt {
    ifsoGUI_Base *gadget;
    std::string text;
    int chosen;
};

std::vector<AsBuilt> &PlayerPageAsBuilt()
{
    static std::vector<AsBuilt> page;
    return page;
}
// The panel the gadgets were remembered in: once the screens are gone or
// built anew, none of them is touched.
ifsoGUI_Base *&RememberedPage()
{
    static ifsoGUI_Base *page = nullptr;
    return page;
}

void Remember(ifsoGUI_Base *g)
{
    if (dynamic_cast<ifsoGUI_Label *>(g) || dynamic_cast<ifsoGUI_MLTextBox *>(g) ||
        dynamic_cast<ifsoGUI_TextBox *>(g) || dynamic_cast<ifsoGUI_MCListBox *>(g))
        PlayerPageAsBuilt().push_back({g, g->GetText(), -1});
    else if (auto *combo = dynamic_cast<ifsoGUI_Combobox *>(g))
        PlayerPageAsBuilt().push_back({g, {}, combo->SelectedIndex});
    for (ifsoGUI_Base *child : g->Children) Remember(child);
}

// The player screen of an emptied world reads as before any player was
// shown: a player of that world left on it would be shown in the next.
void EmptyThePlayerPage()
{
    if (!RememberedPage() || Gadget("pnlPlayer") != RememberedPage())
        return;
    for (const AsBuilt &was : PlayerPageAsBuilt()) {
        if (auto *label = dynamic_cast<ifsoGUI_Label *>(was.gadget)) label->SetCaption(was.text);
        else if (auto *box = dynamic_cast<ifsoGUI_MLTextBox *>(was.gadget)) box->SetValue(was.text);
        else if (auto *line = dynamic_cast<ifsoGUI_TextBox *>(was.gadget)) line->SetText(was.text);
        else if (auto *list = dynamic_cast<ifsoGUI_MCListBox *>(was.gadget)) list->RemoveAllRows();
        else if (auto *combo = dynamic_cast<ifsoGUI_Combobox *>(was.gadget)) combo->SetSelected(was.chosen);
    }
}
}  // namespace

void KeepThePlayerPageAsBuilt()
{
    PlayerPageAsBuilt().clear();
    RememberedPage() = Gadget("pnlPlayer");
    if (RememberedPage())
        Remember(RememberedPage());
}

void ForgetTheShownGame()
{
    for (const char *panel : {"pnlUserNewsRight", "pnlLeagueNewsRight"}) Hide(panel);
    for (const char *label : {"lblUserNewsHeadline", "lblUserNewsDate", "lblLeagueNewsHeadline"})
        if (auto *l = GadgetAs<ifsoGUI_Label>(label)) l->SetCaption({});
    for (const char *body : {"lblUserNewsBody", "lblLeagueNewsBody"})
        if (auto *box = GadgetAs<ifsoGUI_MLTextBox>(body)) box->SetValue({});
    for (const char *picker : {"cmbLeague", "cmbTeams", "cmbYourActiveTeam"})
        if (auto *combo = GadgetAs<ifsoGUI_Combobox>(picker)) combo->RemoveAll();
    displayedTeam = nullptr;
    displayedLeague = nullptr;
    ClearDraftRoom();
    EmptyThePlayerPage();
    ForgetLeagueEditorFill();
    ResetTradeAnalysis();
}

}  // namespace shell
