#include "screens/screen.h"
#include "screens/shown_game.h"

namespace shell {

void BuildAllScreens()
{
    // The start-up order is the drawing order: later screens lie over
    // earlier ones. The league, club, player, match, coach, draft and box
    // score screens go between the main frame and the dialogs as they are built.
    const ScreenDef *screens[] = {
        &MainMenuScreen(),   // pnlMainMenu, btnMainImage, pnlCopyright
        &ResolutionScreen(), // pnlNewScenario (resolution)
        &CustomGameScreen(), // pnlCustomGame
        &NewCareerScreen(),  // pnlInitGame, pnlNewGame, fileLoadGame
        &NewCareerActions(), // Next, the league choice, Start!
        &MainFrameScreen(),  // pnlMain
        &LeagueScreen(),     // pnlLeague, pnlLeagueEditor
        &TeamScreen(),       // pnlTeam
        &TeamEditorScreen(), // its editor page
        &PlayerScreen(),     // pnlPlayer
        &ContractPageScreen(),  // its contract page
        &PlayerEditorScreen(),  // its editor page
        &MatchPreviewScreen(),  // pnlGame (the first of the name)
        &LiveMatchScreen(),     // pnlMatchScoreBug, pnlMatchLeft, pnlMatchRight
        &BoxScoreScreen(),      // pnlBoxScore
        &GameScreen(),       // pnlGame (the game screen)
        &CoachScreen(),      // pnlCoach: messages, selection, tactics, training; pnlActiveSelection
        &CoachPagesScreen(), // pnlCoach: scouting, list management, personnel, options
        &TradeScreen(),      // tabCoachTrades, on the coach screen's Trades page
        &ExpansionScreen(),  // pnlLeagueExpansion
        &UnemployedCoachScreen(),  // pnlCoachUnemployed
        &DraftScreen(),      // pnlDraft
        &DialogsScreen(),    // pnlHireFire, pnlLoadGame, pnlTrophy
    };
    for (const ScreenDef *screen : screens) {
        BuildLayout(screen->rows);
        RegisterHandlers(screen->handlers);
        if (screen->afterBuild)
            screen->afterBuild();
    }
    KeepThePlayerPageAsBuilt();
}

}  // namespace shell
