#pragma once
// The real shell offscreen over a career started through the game's own
// entry point on the tiny test world, walked to the user club's first match
// day. A watcher stands in for the user at the live match screen: it presses
// the real buttons (through queued events) whenever the match waits.
#include "shell_fixture.h"

#include "career/clear_all.h"
#include "career/new_game.h"
#include "common/random.h"
#include "kit/label.h"
#include "match/engine/engine.h"
#include "season/calendar/advance.h"
#include "world/newgame/data_folder.h"
#include "world/records/draft_pick.h"
#include "world/records/fixture.h"
#include "world/records/game_state.h"
#include "world/records/team.h"

#include <functional>
#include <set>
#include <string>

class MatchScreenTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Start();
    }
    void TearDown() override
    {
        SetScenarioRoot("");
        SetDataRoot("");
        ShellTest::TearDown();
        ResetToProgramStart();
        ResetMatchEngineState();
    }

    // A new career at club 1 of the tiny world, both generators seeded.
    static void StartCareer(uint32_t seed = 7)
    {
        ResetMatchEngineState(seed, 1);
        SetDataRoot("");
        SetScenarioRoot(KALLENDRA_FIXTURES_DIR);
        NewGameOptions o;
        o.scenario = "tiny";
        o.clubId = 1;
        ASSERT_EQ(BeginNewGame(o), "");
        SeedRand(seed);
        SeedCRand(1);
    }

    // Days of the advance until the user's match preview opens (the stops
    // a user answers on other screens are answered as he would).
    static bool ReachMatchDay()
    {
        for (int call = 0; call < 20000; ++call) {
            AdvanceDay();
            if (currentFixture)
                return true;
            if (activeUserTeam)
                activeUserTeam->selectionConfirmed = 1;
            if (TDraftPick::continuegame != 0 && TDraftPick::continuegame != 99)
                TDraftPick::continuegame = 0;
        }
        return false;
    }

    // Stands in for the user during a watched match: every frame it looks at
    // the screen and presses what a user in a hurry presses.
    struct Watcher {
        std::set<std::string> homeScores, awayScores;
        int frames = 0;
        int pausesAnswered = 0;
        int playQuarter = 0;  // a quarter played at the normal speed (0 none)
        bool left = false;
        // Called on each frame of the match (before the watcher presses anything).
        std::function<void(Watcher &)> onFrame;
    };

    void Watch(Watcher &w)
    {
        auto *probe = ifsoGUI_Label::Create(0, 0, 1, 1, "tstMatchWatcher");
        probe->SetVisible(0);
        GUI.AddChild(probe);
        watcher_ = &w;
        shell::RegisterHandler({"tstMatchWatcher", shell::ActionKind::MatchControl, [this, probe](const ifsoGUI_Event &) {
            Watcher &me = *watcher_;
            ++me.frames;
            me.homeScores.insert(shell::Gadget("lblHometeamscore")->GetText());
            me.awayScores.insert(shell::Gadget("lblAwayteamscore")->GetText());
            if (me.onFrame)
                me.onFrame(me);
            if (Shown("btnMatchExit") && TEngine::gamepaused == 1) {
                GUI.QueueEvent({shell::Gadget("btnMatchExit"), ifsoGUI_EVENT_CLICK, 0, 0, 0});
                me.left = true;
                return shell::Flow::EndPass;  // the watcher's work is done
            }
            // Inside a quarter (its clock running): no waiting between ticks,
            // and a break is ended, so the quarter plays at once.
            const bool inQuarter = TEngine::game && TEngine::game->quartertime > 0 && !Shown("btnMatchExit") &&
                                   TEngine::game->quarter != me.playQuarter;
            if (inQuarter && (TEngine::gamespeed != 0 || TEngine::gamepaused == 1)) {
                me.pausesAnswered += TEngine::gamepaused;
                GUI.QueueEvent({shell::Gadget("btnMatch100x"), ifsoGUI_EVENT_MOUSE_DOWN, 0, 0, 1});
            } else if (TEngine::game && TEngine::game->quarter == me.playQuarter && TEngine::game->quartertime > 0) {
                // The quarter to see: the fastest speed that still draws every tick.
                if (TEngine::gamepaused == 1)
                    GUI.QueueEvent({shell::Gadget("btnMatchPause"), ifsoGUI_EVENT_MOUSE_DOWN, 0, 0, 1});
                if (TEngine::gamespeed != 1)
                    GUI.QueueEvent({shell::Gadget("btnMatch50x"), ifsoGUI_EVENT_MOUSE_DOWN, 0, 0, 1});
            }
            GUI.QueueEvent({probe, 0, 0, 0, 0});
            return shell::Flow::EndPass;
        }});
        GUI.QueueEvent({probe, 0, 0, 0, 0});
    }

    // PLAY! on the preview, with the watcher at the screen until the match is left.
    void WatchFromPreview(Watcher &w)
    {
        ASSERT_TRUE(driver->Click(shell::Gadget("btnPreviewContinue")));
        Watch(w);  // its first look comes after the click
        shell.MainLoopFrame();
    }

    Watcher *watcher_ = nullptr;
};
