#pragma once
#include "gfx/color.h"

#include <string>

class TEngine;
class TTeam;
class ifsoGUI_Label;

// The live match screen's views: they fill the score panel, the markers on
// the pitch, the statistics lists and the interchange page from the running
// match (TEngine::game). Nothing here changes the match.

// At the start of a watched match: colours, logos, weather, lists, the
// interchange page and the pitch's pixel scale.
void SetupMatchScreen(TEngine *game);
// A player marker in the club's colours at that alpha: its fill see-through,
// its number solid in the club's text colour while that reads on the fill as
// it shows over the pitch, else black or white.
void SetMarkerColours(ifsoGUI_Label *marker, const TTeam *club, bool swapped, float alpha);
// The number's colour SetMarkerColours gives.
gfx::Color MarkerInk(const TTeam *club, bool swapped, float alpha);
// The number's colour on a marker at its alpha (MarkerInk, or white when the
// user forces white numbers) and its outline: the other extreme of that
// colour, while the fill is see-through or the colour does not read on it.
void SetMarkerInk(ifsoGUI_Label *marker, const TTeam *club, bool swapped, bool forceWhite);
// The marker at that alpha, its number in the ink it has (the clubs' or
// forced white, whatever the check box now shows) with the outline that ink
// needs at the new alpha.
void SetMarkerAlpha(ifsoGUI_Label *marker, const TTeam *club, bool swapped, float alpha);
// The interchange page from side 0's or 1's selection; other sides nothing.
void UpdateMatchTeamSheet(int side);
// The clock, quarter, state and score labels (the engine's UpdateLabels).
void UpdateMatchLabels(const TEngine *game);
// mclTeamMatchStats and mclMatchScores.
void UpdateMatchStatsPanel();
// mclGamePlayerStats and the user club's slot panels.
void UpdateMatchPlayerStats();
// Every match player's marker at his place (TMatchPlayer::UpdateLabels).
void UpdateMatchPlayerLabels();
// lblBall at the ball (TBall::UpdateLabel).
void UpdateBallLabel();
void InitBallTrails();
// Fades the trail and, for a loose ball, drops a marker at it.
void UpdateBallTrails(bool loose);
void ShowMatchPanels();
void HideMatchPitch();
void ShowMatchPitch();
void ResetMatchSpeedButtons();

// After every tick of a watched match. With frames to come before the next
// tick everything is refreshed; with no wait (the fastest speed) only the
// ball trail, which remembers past ticks, is kept up and the rest waits for
// the next frame (FlushMatchViews).
void RefreshMatchTick(TEngine *game, int gamespeedMs);
// Brings the views up to the running match before a frame is drawn.
void FlushMatchViews();

// The pause caption and the speed buttons.
void ShowMatchPauseState(bool paused);
// After the final siren: the speed buttons go, Leave Game comes.
void ShowMatchFinished();
// The five commentary labels, newest first.
void SetCommentaryLabels(const std::string (&labels)[5]);
// Switches the right panel's view (1 pitch, 2 maps, 3 player statistics,
// 4 team tactics, -99 the engine's debug text).
void SetMatchViewMode(int mode);
// The three result labels of the main frame.
void SetMatchResultLabels(const std::string &league, const std::string &home, const std::string &away);
void SetEngineDebugText(const std::string &text);

// The score panel's clock text: ticks left in the quarter as minutes and two
// digit seconds, "End" at 0 or below.
std::string MatchClockText(int ticks);
// A side's share of a two-entry counter, as the statistics panel shows it.
int SideShare(const int (&counter)[2], int side);
