#pragma once
#include "gfx/renderer.h"

#include <memory>
#include <string>

union SDL_Event;

// The program's body: start-up, the frame loop, and the one-frame runners
// that long operations use between their steps. The screens sit above this
// room: a subclass builds them, gives the game its frontend and moves a
// dragged gadget each frame.
namespace shell {

struct ShellOptions {
    // Tests: an offscreen target of the interface size instead of a window;
    // no SDL events are read.
    bool offscreen = false;
    bool hiddenWindow = false;
    // The settings file; "" is "Settings/Settings.txt" beside the program.
    std::string settingsPath;
    // "" asks the platform for the user's documents folder.
    std::string documentsFolder;
    // Windowed runs end the program on a fatal load message (after the
    // message box); tests get the catchable FatalLoadError instead.
    bool fatalEndsProgram = true;
};

class Shell {
public:
    Shell();
    virtual ~Shell();
    Shell(const Shell &) = delete;
    Shell &operator=(const Shell &) = delete;

    // The running shell (one per program), nullptr outside one.
    static Shell *Current();

    // Everything that lives for the whole run, then every screen, ending on
    // the main menu. False (and the reason in *error) when no window opens.
    bool StartUp(const ShellOptions &options, std::string *error = nullptr);
    // The frame loop until the window is closed or an action ends the
    // program; the exit code.
    int Run();
    // At most `frames` passes of the main loop (tests, the screenshot run).
    void RunFrames(int frames);
    void ShutDown();

    // One pass of the main loop: clear, drag, dispatch, draw, present.
    void MainLoopFrame();
    // The frame long operations run: dispatch, draw, present, no clearing and
    // no drag step.
    void PumpGUI();
    void PumpLoadProgress(int value, const std::string &text);
    void PumpSkillProgress(int value);
    // Between two passes of the frame loop: while nothing is queued, waits
    // for the next input event (or at most IdleWaitMs) instead of drawing
    // the same frame again. Input wakes it at once.
    void WaitWhileIdle();
    // Waits at most timeoutMs for the next input event and hands it on; at
    // once when something is queued or the program is ending.
    void WaitForInput(int timeoutMs);
    // kBlinkWaitMs while a text box with a blinking cursor has the focus,
    // else kIdleWaitMs.
    static int IdleWaitMs();
    static constexpr int kIdleWaitMs = 1000;
    static constexpr int kBlinkWaitMs = 250;

    // The window's close button; takes effect when the frame loop runs next
    // (an advance in progress stops after the day being played).
    void RequestClose();
    bool CloseRequested() const { return closeRequested_; }

    gfx::Renderer &Renderer() { return *renderer_; }
    bool Offscreen() const { return options_.offscreen; }
    const ShellOptions &Options() const { return options_; }

protected:
    // Every screen built once (after the background), then, once the
    // background and the drag panel are in their places, the first screen.
    virtual void BuildScreens() {}
    virtual void ShowFirstScreen() {}
    // The game's calls into the screens and its frames between steps, from
    // the end of start-up to the start of the shut-down. A subclass that
    // connects calls ShutDown in its own destructor (the base's runs too late).
    virtual void ConnectGame() {}
    virtual void DisconnectGame() {}
    // The drag step of each main-loop frame.
    virtual void DragStep() {}
    // The window's close button was pressed.
    virtual void OnCloseRequested() {}

private:
    void PollInput();
    void HandleSdlEvent(const SDL_Event &event);
    void Draw(bool clear);

    ShellOptions options_;
    std::unique_ptr<gfx::Renderer> renderer_;
    bool closeRequested_ = false;
    bool started_ = false;
};

}  // namespace shell
