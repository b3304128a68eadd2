#include "screens/game_shell.h"

#include "screens/drag_and_drop.h"
#include "screens/frontend_impl.h"
#include "screens/panels.h"
#include "screens/screen.h"
#include "screens/simulate.h"
#include "shell/busy.h"
#include "shell/layout.h"
#include "world/records/game_state.h"

namespace shell {

namespace {
void RunPumpFrame()
{
    if (Shell *shell = Shell::Current())
        shell->PumpGUI();
}
}  // namespace

GameShell::GameShell() = default;

// The game is disconnected while this object is whole.
GameShell::~GameShell() { ShutDown(); }

void GameShell::BuildScreens()
{
    BuildAllScreens();
    platform::SetMessageBoxFallback(&ShowGameMessageBox);
}

void GameShell::ShowFirstScreen()
{
    Hide("pnlMain");
    ShowMainMenu();
}

void GameShell::ConnectGame()
{
    frontend_ = std::make_unique<ShellFrontend>(*this);
    SetFrontend(frontend_.get());
    SetFrameRunner(&RunPumpFrame);
}

void GameShell::DisconnectGame()
{
    SetFrameRunner(nullptr);
    SetFrontend(nullptr);
    frontend_.reset();
}

void GameShell::DragStep() { UpdateDragAndDrop(); }

void GameShell::OnCloseRequested()
{
    // An advance stops after the day being played (as Pause does), so the
    // close takes effect soon instead of after a whole season.
    if (Busy())
        simtodate = Tomorrow(currentDay, currentYear);
}

}  // namespace shell
