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

// Why the club cannot sign the zoned player now ("" when it can): it has no
// league, he is not zoned to it, its list is full or he is on another
// club's list. At any other time he can sign.
std::string ZonedSigningRefusal(const TTeam *club, const TPlayer *player);
// Signs him for two years at the league's minimum (when nothing stands
// against it); the refusal, or "".
std::string SignZonedPlayer(TTeam *club, TPlayer *player);

}  // namespace shell
