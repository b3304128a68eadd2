#include "shell/app.h"

#include "common/builtin_files.h"
#include "common/paths.h"
#include "common/random.h"
#include "gfx/interface_fonts.h"
#include "gfx/interface_images.h"
#include "gfx/ui_files.h"
#include "kit/kit.h"
#include "kit/modal.h"
#include "kit/sdl_input.h"
#include "platform/core/clock.h"
#include "platform/core/folders.h"
#include "platform/core/steam.h"
#include "platform/sdl/display_modes.h"
#include "platform/sdl/message_box.h"
#include "shell/dispatch.h"
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/gadgets/mltextbox.h"
#include "shell/layout.h"
#include "shell/program_end.h"
#include "shell/settings.h"
#include "shell/shell_state.h"
#include "career/clear_all.h"
#include "world/records/game_state.h"

#include <SDL.h>

#include <cstdio>

namespace shell {

namespace {
Shell *current = nullptr;

const GadgetRow kBackground[] = {
    // kind             name                 parent   x  y  w     h     caption flags
    {Kind::ImageButton, "btnBackgroundImage", nullptr, 0, 0, W(0), H(0), "",     kNoFocusFrame | kDisabled, &imgBackground},
};
}  // namespace

Shell::Shell() = default;

Shell::~Shell() { ShutDown(); }

Shell *Shell::Current() { return current; }

bool Shell::StartUp(const ShellOptions &options, std::string *error)
{
    options_ = options;
    current = this;
    closeRequested_ = false;
    ResetProgramEnd();

    // Built-in files first: everything after opens them by name.
    RegisterGameBuiltinFiles();
    RegisterUiBuiltinFiles();

    // Class-wide defaults and the program-wide state.
    ResetToProgramStart();
    ResetShellState();
    SeedRand(static_cast<uint32_t>(platform::Millisecs() + SDL_GetTicks()) | 1u);

    // The pictures are scaled for the default interface, before the settings are read.
    LoadInterfaceImages(1280, 960);

    GUI.Register(ifsoGUI_MLTextBox::SystemEvent);
    GUI.Register(ifsoGUI_MCListBox::SystemEvent);
    GUI.Register(ifsoGUI_MCLColumn::SystemEvent);
    GUI.Register(ifsoGUI_Combobox::SystemEvent);

    SettingsFilePath() = options.settingsPath.empty() ? std::string(kSettingsPath) : options.settingsPath;
    const std::string documents =
        options.documentsFolder.empty() ? platform::DocumentsFolder() : options.documentsFolder;
    // One connection to the display from the first look at it until the
    // window is open: an X server may refuse a connection made right after
    // one closed, and SDL would then fall back to a display of its own.
    const bool displayHeld = !options.offscreen && platform::InitVideoOnDisplay();
    // Without a display SDL would carry on with a screen nobody sees, and the
    // program would run on with no window: it stops here and says why.
    if (!options.offscreen && !displayHeld) {
        if (error)
            *error = platform::NoDisplayMessage();
        current = nullptr;
        return false;
    }
    const std::vector<platform::DisplayMode> modes = platform::ListDisplayModes();
    // Tests without a window measure against the display modes they inject.
    const platform::DisplayArea usable =
        options.offscreen ? platform::AreaOfModes(modes) : platform::UsableDisplayArea();
    StartupSettings settings = ReadStartupSettings(SettingsFilePath(), modes, documents, usable);
    SettleSaveLocation(settings, SettingsFilePath(), documents);
    for (const std::string &note : settings.notTaken)
        std::fprintf(stderr, "%s\n", note.c_str());
    savelocation = settings.savelocation;
    defaultBackgroundColour = settings.defaultBackgroundColour;

    simtodate = currentDay;
    BuildGfxModeList(modes);
    guiWidth = settings.guiWidth;
    guiHeight = settings.guiHeight;
    windowWidth = settings.windowWidth;
    windowHeight = settings.windowHeight;

    if (options.offscreen) {
        renderer_ = gfx::Renderer::CreateOffscreen(guiWidth, guiHeight);
    } else {
        gfx::WindowOptions window;
        window.title = "Kallendra 2020";
        window.windowWidth = windowWidth;
        window.windowHeight = windowHeight;
        window.guiWidth = guiWidth;
        window.guiHeight = guiHeight;
        window.driver = settings.opengl ? gfx::Driver::OpenGL : gfx::Driver::Alternative;
        window.hidden = options.hiddenWindow;
        if (usable.Known())
            window.area = usable;
        window.leastHeight = settings.leastHeightForFrame;
        renderer_ = gfx::Renderer::OpenWindow(window, error);
        // The lines the window's frame took from a window as tall as the display.
        if (renderer_ && renderer_->Height() != guiHeight) {
            guiHeight = renderer_->Height();
            SDL_GetWindowSize(renderer_->Window(), &windowWidth, &windowHeight);
        }
    }
    if (displayHeld)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!renderer_) {
        current = nullptr;
        return false;
    }
    gfx::SetCurrentRenderer(renderer_.get());
    if (!options.offscreen) {
        platform::SetMessageBoxHeadless(false);
        ifsoGUI_UseSDLClipboard();
    }

    GUI.SetResolution(guiWidth, guiHeight);
    GUI.SetUseIncBin(1);
    GUI.LoadTheme("Skin4");
    LoadInterfaceFonts();
    GUI.SetDefaultFont(fontExpressway14);
    GUI.SetDrawMouse(1);

    BuildLayout(kBackground);
    BuildScreens();

    if (ifsoGUI_Base *background = Gadget("btnBackgroundImage")) {
        background->SendToBack();
        background->SetEnabled(0);
    }
    if (ifsoGUI_Base *drag = Gadget("pnlActiveSelection"))
        drag->BringToFront();
    ShowFirstScreen();

    steamStarted = platform::SteamInit();
    if (steamStarted > 0)
        platform::SteamRequestCurrentStats();

    ConnectGame();
    renderer_->SetClearColor(gfx::Color{0, 0, 0, 255});
    started_ = true;
    return true;
}

void Shell::ShutDown()
{
    if (!started_)
        return;
    started_ = false;
    DisconnectGame();
    ClearHandlers();
    ForgetGadgets();
    GUI.Reset();
    GUI.SetDefaultFont(nullptr);
    GUI.SetDrawMouse(0);
    // Pictures and fonts go before the renderer their textures belong to.
    FreeInterfaceFonts();
    FreeInterfaceImages();
    gfx::SetCurrentRenderer(nullptr);
    renderer_.reset();
    platform::SteamShutdown();
    platform::SetMessageBoxHeadless(true);
    platform::SetMessageBoxFallback(nullptr);
    if (current == this)
        current = nullptr;
}

void Shell::PollInput()
{
    if (options_.offscreen)
        return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleSdlEvent(event);
}

void Shell::HandleSdlEvent(const SDL_Event &event)
{
    if (event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
        // A message over the window is answered first, as the system's box
        // is: until then the close button does nothing.
        if (!ifsoGUI_ModalShown())
            RequestClose();
    } else
        ifsoGUI_FeedSDLEvent(event);
}

int Shell::IdleWaitMs()
{
    // Only a text cursor changes the picture while nobody touches anything:
    // it blinks every 500 ms.
    const ifsoGUI_Base *focus = GUI.GetActiveGadget();
    if (const auto *box = dynamic_cast<const ifsoGUI_TextBox *>(focus); box && !box->ReadOnly)
        return kBlinkWaitMs;
    if (const auto *box = dynamic_cast<const ifsoGUI_MLTextBox *>(focus); box && !box->ReadOnly_)
        return kBlinkWaitMs;
    return kIdleWaitMs;
}

void Shell::WaitWhileIdle() { WaitForInput(IdleWaitMs()); }

void Shell::WaitForInput(int timeoutMs)
{
    if (timeoutMs <= 0 || options_.offscreen || closeRequested_ || ProgramEnding() || GUI.PendingEvents() != 0 ||
        DeferredEvents() != 0)
        return;
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeoutMs) == 1)
        HandleSdlEvent(event);
}

void Shell::RequestClose()
{
    closeRequested_ = true;
    OnCloseRequested();
}

void Shell::Draw(bool clear)
{
    if (clear) {
        renderer_->Clear();
        DragStep();
    }
    ProcessGUIEvents();
    GUI.Refresh();
    renderer_->Present();
    platform::Delay(1);
}

void Shell::MainLoopFrame()
{
    PollInput();
    Draw(true);
}

void Shell::PumpGUI()
{
    PollInput();
    Draw(false);
}

void Shell::PumpLoadProgress(int value, const std::string &text)
{
    if (auto *bar = GadgetAs<ifsoGUI_ProgressBar>("prgLoadGame"))
        bar->SetValue(value);
    if (auto *label = GadgetAs<ifsoGUI_Label>("lblLoadGame"))
        label->SetCaption(text);
    PumpGUI();
}

void Shell::PumpSkillProgress(int value)
{
    if (auto *bar = GadgetAs<ifsoGUI_ProgressBar>("prgSkill"))
        bar->SetValue(value);
    PumpGUI();
}

int Shell::Run()
{
    while (!closeRequested_ && !ProgramEnding()) {
        MainLoopFrame();
        WaitWhileIdle();
    }
    return ProgramEnding() ? ProgramExitCode() : 0;
}

void Shell::RunFrames(int frames)
{
    for (int i = 0; i < frames && !closeRequested_ && !ProgramEnding(); ++i)
        MainLoopFrame();
}

}  // namespace shell
