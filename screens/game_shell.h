#pragma once
#include "shell/app.h"

#include <memory>

class ShellFrontend;

// The game's shell: the main loop of shell/ with every screen of the game,
// the frontend the game calls and the selection board's drag step.
namespace shell {

class GameShell : public Shell {
public:
    GameShell();
    ~GameShell() override;

protected:
    void BuildScreens() override;
    void ShowFirstScreen() override;
    void ConnectGame() override;
    void DisconnectGame() override;
    void DragStep() override;
    void OnCloseRequested() override;

private:
    std::unique_ptr<ShellFrontend> frontend_;
};

}  // namespace shell
