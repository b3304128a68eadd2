// In a real window (under Xvfb when there is no display): a career started at
// a club of the bundled scenario runs with Continue to its first match day,
// the preview shows both line-ups, PLAY! plays the match on the live screen to
// the final siren with the score changing, and the box score's figures add up
// to the final score. Screenshots of the preview, a moment of play and the box
// score are kept: <out>_preview.png, <out>_play.png, <out>_box_score.png.
//
// Usage: test_watch_first_match <runnable folder> <out prefix>
#include "career/new_game.h"
#include "kit/kit.h"
#include "match/engine/engine.h"
#include "screens/game_shell.h"
#include "shell/dispatch.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/layout.h"
#include "screens/panels.h"
#include "screens/simulate.h"
#include "views/box_score.h"
#include "world/records/draft_pick.h"
#include "world/records/fixture.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/team.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

namespace {
int failures = 0;

void Check(bool ok, const std::string &what)
{
    std::printf("%s: %s\n", ok ? "ok" : "FAILED", what.c_str());
    if (!ok)
        ++failures;
}

bool Shown(const char *name, int k = 0) { return shell::IsShownNamed(name, k); }

void Queue(const char *name, int id)
{
    GUI.QueueEvent(ifsoGUI_Event{shell::Gadget(name), id, 0, 0, id == ifsoGUI_EVENT_MOUSE_DOWN ? 1 : 0});
}

// The user at the live screen: the first quarter and the second one after a
// few seconds of play are watched at "16x"; then "Sim Quarter" at every break;
// "Leave Game" after the siren.
struct Watcher {
    shell::Shell *shell = nullptr;
    std::string playShot;
    std::set<std::string> scores;
    bool tookShot = false;
    bool left = false;
    ifsoGUI_Base *probe = nullptr;

    shell::Flow Look()
    {
        const TEngine *g = TEngine::game;
        scores.insert(shell::Gadget("lblHometeamscore")->GetText() + "-" + shell::Gadget("lblAwayteamscore")->GetText());
        if (Shown("btnMatchExit") && TEngine::gamepaused == 1) {
            Queue("btnMatchExit", ifsoGUI_EVENT_CLICK);
            left = true;
            return shell::Flow::EndPass;
        }
        const bool watching = g && g->quarter == 2 && !tookShot;
        if (watching && g->quartertime > 0) {
            if (TEngine::gamepaused == 1)
                Queue("btnMatchPause", ifsoGUI_EVENT_MOUSE_DOWN);
            if (TEngine::gamespeed != 1)
                Queue("btnMatch50x", ifsoGUI_EVENT_MOUSE_DOWN);
            const int full = g->hometeam && g->hometeam->league ? g->hometeam->league->quarterlength * 480 : 9600;
            if (g->quartertime < full - 60) {
                shell->MainLoopFrame();
                tookShot = shell->Renderer().SaveScreenshot(playShot);
            }
        } else if (g && g->quartertime > 0 && (TEngine::gamespeed != 0 || TEngine::gamepaused == 1)) {
            Queue("btnMatch100x", ifsoGUI_EVENT_MOUSE_DOWN);
        }
        GUI.QueueEvent(ifsoGUI_Event{probe, 0, 0, 0, 0});
        return shell::Flow::EndPass;
    }
};
}  // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <runnable folder> <out prefix>\n", argv[0]);
        return 2;
    }
    namespace fs = std::filesystem;
    const std::string out = fs::absolute(argv[2]).string();
    fs::current_path(argv[1]);  // the game runs in the folder of its executable
    const fs::path home = fs::temp_directory_path() / "kallendra_watch_first_match";
    fs::remove_all(home);
    fs::create_directories(home / "Settings");

    shell::GameShell shell;
    shell::ShellOptions options;
    options.settingsPath = (home / "Settings" / "Settings.txt").string();
    options.documentsFolder = (home / "Documents").string();
    options.fatalEndsProgram = false;
    std::string error;
    if (!shell.StartUp(options, &error)) {
        std::fprintf(stderr, "no window: %s\n", error.c_str());
        return 1;
    }
    shell.RunFrames(2);

    // A career at the Ballarat Lyrebirds of the bundled scenario.
    NewGameOptions game;
    game.scenario = "2020";
    game.gameName = "Watch Test";
    game.clubId = 2;
    Check(BeginNewGame(game).empty(), "a career starts at a club");
    shell::HideAllPanels();
    shell::Show("pnlMain");
    shell::UpdateSimulateUntil();
    shell.RunFrames(2);

    // Continue, day after day, until the preview of the first match opens;
    // the stops on the way are answered as the user would.
    for (int press = 0; press < 2000 && !currentFixture; ++press) {
        Queue("btnContinue", ifsoGUI_EVENT_CLICK);
        shell.MainLoopFrame();
        if (activeUserTeam)
            activeUserTeam->selectionConfirmed = 1;
        if (TDraftPick::continuegame != 0 && TDraftPick::continuegame != 99)
            TDraftPick::continuegame = 0;
    }
    TFixture *fixture = currentFixture;
    Check(fixture != nullptr, "the advance stops at the first match day");
    if (!fixture)
        return 1;
    shell.MainLoopFrame();
    Check(Shown("pnlGame", 0), "the preview is shown");
    for (const char *name : {"mclHomeSelection", "mclAwaySelection"}) {
        const auto *list = shell::GadgetAs<ifsoGUI_MCListBox>(name);
        int named = 0;
        for (int row = 0; list && row < list->NumRows; ++row)
            for (int col = 1; col <= 3; ++col)
                named += list->GetCellValueString(col, row).empty() ? 0 : 1;
        Check(named == 18, std::string(name) + " shows a side of eighteen");
    }
    shell.Renderer().Clear();
    shell.MainLoopFrame();
    Check(shell.Renderer().SaveScreenshot(out + "_preview.png"), "the preview's picture");

    // PLAY!
    Watcher watcher;
    watcher.shell = &shell;
    watcher.playShot = out + "_play.png";
    watcher.probe = ifsoGUI_Label::Create(0, 0, 1, 1, "tstWatcher");
    watcher.probe->SetVisible(0);
    GUI.AddChild(watcher.probe);
    shell::RegisterHandler({"tstWatcher", shell::ActionKind::MatchControl,
                            [&watcher](const ifsoGUI_Event &) { return watcher.Look(); }});
    Queue("btnPreviewContinue", ifsoGUI_EVENT_CLICK);
    GUI.QueueEvent(ifsoGUI_Event{watcher.probe, 0, 0, 0, 0});
    shell.MainLoopFrame();
    Check(watcher.left, "the match is played to the final siren and left");
    Check(fixture->finished == 1, "the fixture has its result");
    Check(watcher.scores.size() >= 3, "the score changed during the match (" + std::to_string(watcher.scores.size()) +
                                          " scores seen)");
    Check(watcher.tookShot, "a picture of play");
    Check(Shown("pnlMain") && !Shown("pnlMatchRight"), "the live screen is left for the main frame");

    // The box score adds up to the final score.
    shell::HideAllPanels();
    shell::Show("pnlMain");
    LoadBoxScore(fixture);
    const auto *players = shell::GadgetAs<ifsoGUI_MCListBox>("mclBoxScorePlayerStats");
    int goals[2] = {0, 0};
    int rows[2] = {0, 0};
    for (int row = 0; players && row < players->NumRows; ++row) {
        const int side = players->GetCellValueString(1, row) == fixture->hometeam->abbr ? 0 : 1;
        goals[side] += players->GetCellValueInt(6, row);
        ++rows[side];
    }
    Check(rows[0] == 22 && rows[1] == 22, "the box score lists both sides' 22");
    Check(goals[0] == fixture->homegoals[3] && goals[1] == fixture->awaygoals[3],
          "the players' goals add up to each side's goals (" + std::to_string(goals[0]) + ", " +
              std::to_string(goals[1]) + ")");
    const auto *score = shell::GadgetAs<ifsoGUI_MCListBox>("mclBoxScoreScore");
    Check(score && score->GetCellValueString(5, 0) == std::to_string(fixture->homescore) &&
              score->GetCellValueString(5, 1) == std::to_string(fixture->awayscore),
          "the score by quarter ends at the final score");
    const auto *stats = shell::GadgetAs<ifsoGUI_MCListBox>("mclBoxScoreMatchStats");
    Check(stats && stats->NumRows == 15, "both sides' match statistics");
    shell.Renderer().Clear();
    shell.MainLoopFrame();
    Check(shell.Renderer().SaveScreenshot(out + "_box_score.png"), "the box score's picture");

    shell.ShutDown();
    SDL_Quit();
    fs::remove_all(home);
    std::printf("%d failed\n", failures);
    return failures == 0 ? 0 : 1;
}
