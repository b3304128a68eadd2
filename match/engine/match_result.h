#pragma once
// What is done once the final siren has gone: game scores, medal votes, form,
// grand-final honours, the hand-over to the statistics and the result labels.
#include <array>
#include <cstdint>

class TEngine;
class TMatchPlayer;

// 7 x goals + behinds + 3 x marks + 2 x handballs + 4 x tackles + 3 x kicks
// + free kicks for - 3 x free kicks against.
int32_t GameScore(const TMatchPlayer &mp);
// The three best match players by game score (earlier in the registry first
// on equal scores); fewer when fewer played.
std::array<TMatchPlayer *, 3> BestThree();
// The form step: -1, 0 or +1 for a player whose share of the game scores is
// below, equal to or above his share of the skill.
int32_t FormStep(int32_t gamescore, int64_t totalGameScore, int32_t skill, int64_t totalSkill);
void FinishMatch(TEngine &game);
