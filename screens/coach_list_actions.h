#pragma once
#include <span>
#include <string>

#include "shell/dispatch.h"

class TPlayer;
class TTeam;

namespace shell {

// The coach screen's list management lists, the user's messages and the
// coach's options.
std::span<const Handler> CoachListHandlers();

// Why the club cannot sign the zoned player now ("" when it can): its list
// is full, the zoning window is shut, he is on another club's list, or his
// pay would take the club over its cap.
std::string ZonedSigningRefusal(const TTeam *club, const TPlayer *player);
// His pay when he signs: the club's offer, never below the league's minimum.
int ZonedSigningSalary(const TTeam *club, const TPlayer *player);
// Signs him (when nothing stands against it); the refusal, or "".
std::string SignZonedPlayer(TTeam *club, TPlayer *player);

}  // namespace shell
