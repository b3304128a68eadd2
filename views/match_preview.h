#pragma once
#include <string>

class TFixture;
class TTeam;

// The match preview (the first panel named pnlGame) filled from
// currentFixture: the ground and weather, both selected sides, each club's
// form, injured players and milestones, and a prediction with a betting line.
void UpdateMatchPreview();

// The pieces of the preview, for the views and their tests.
std::string PreviewWeatherText(int code);
// A selected side's strength for the prediction.
int PreviewSideStrength(const TTeam *club);
// The prediction line for two clubs.
std::string PreviewPredictionText(const TTeam *home, const TTeam *away);
