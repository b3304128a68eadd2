#pragma once
// The numbers records keep for a player's list status, a player's squad role,
// a player's position and a coach's job. The tables and the save file store
// them as numbers; each file that decides on one names it from here.
#include <array>

namespace PlayerStatus {  // TPlayer::status
constexpr int kSenior = 0;
constexpr int kRookie = 1;
constexpr int kRetired = 3;
constexpr int kRookieB = 5;
constexpr int kSemiRetired = 6;
constexpr int kReSigned = 7;
}  // namespace PlayerStatus

namespace PlayerRole {  // TPlayer::role
constexpr int kVeteran = 1;
constexpr int kAgingVeteran = 2;
constexpr int kSuperstar = 3;
constexpr int kAgingSuperstar = 4;
constexpr int kStarter = 5;
constexpr int kReserve = 6;
constexpr int kProspect = 7;
constexpr int kDevelopmental = 8;
constexpr int kColt = 9;
constexpr int kKeyPlayer = 10;
}  // namespace PlayerRole

namespace PlayerPosition {  // TPlayer::position and the positions of a side
constexpr int kCentre = 3;
constexpr int kRuck = 6;
// The short names of positions 0 (none) to 7, as news and notices print them.
constexpr std::array<const char *, 8> kPositionAbbr = {"", "B", "HB", "C", "HF", "FF", "Rk", "Rvr"};
}  // namespace PlayerPosition

namespace CoachRole {  // TCoach::employedas
constexpr int kSeniorCoach = 1;
constexpr int kListManager = 2;
constexpr int kDefence = 3;
constexpr int kMidfield = 4;
constexpr int kForwards = 5;
constexpr int kAssistant = 7;
constexpr int kScout = 8;
}  // namespace CoachRole
