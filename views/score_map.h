#pragma once
#include <string>

// The score map of the live match screen: one small label per score of the
// match, placed where the scoring kick was taken (goals in the club's
// colours, behinds in the same two swapped). The labels are a pool kept with
// the right panel: the k-th score of the match shows on the k-th label, so
// nothing is made or lost from one match to the next.

// Places and shows a label for every score of the score log (TScoreLog::DisplayLabels).
void DisplayScoreLabels();
// Hides every score label (while another view is shown, and after a match).
void HideScoreMapLabels();
// The labels shown now (tests).
int ShownScoreLabels();
