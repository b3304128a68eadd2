#pragma once
#include <array>
#include <string_view>

// The program-wide text and number tables: built once, never changed. The
// screens turn codes into texts through them; the team announcement, the
// match preview and training read a few of the number tables.

using std::string_view;

inline constexpr std::array<string_view, 7> weekdayNames = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
inline constexpr std::array<string_view, 7> weekdayShortNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
inline constexpr std::array<string_view, 12> monthShortNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// By PlayerStatus.
inline constexpr std::array<string_view, 8> playerStatusNames = {
    "", "Rookie", "Veteran", "Retired", "Inactive", "Rookie-B", "Semi-Retired", "Re-Signed"};
// By BodyPart.
inline constexpr std::array<string_view, 8> bodyPartNames = {"Arms", "Body", "Elbow",  "Feet",
                                                            "Head", "Knee", "Leg", "Shoulder"};
// A body part's durability 0..10.
inline constexpr std::array<string_view, 11> durabilityLabels = {
    "WRECKED",      "WRECKED", "Wrecked",        "Very Injury Prone", "Injury Prone", "Injury Prone",
    "Concern",      "Concern", "Slight concern", "No concerns",       "No concerns"};
// By PlayerPosition.
inline constexpr std::array<string_view, 8> positionAbbreviations = {"", "B", "HB", "C", "HF", "FF", "Rk", "Rvr"};
// Lines of a selected side 1..6 (6 stands before slots 15 to 17).
inline constexpr std::array<string_view, 7> selectionLineNames = {"", "B", "HB", "C", "HF", "FF", "Rk/Foll"};
inline constexpr std::array<string_view, 8> positionGroupNames = {
    "", "Backs", "Half Backs", "Center", "Half Forwards", "Full Forwards", "Rucks/Followers", "Ruck Rovers"};
// By CoachRole.
inline constexpr std::array<string_view, 9> coachRoleNames = {
    "None",           "Senior Coach",   "List Manager",    "Defense Coach", "Midfield Coach",
    "Forwards Coach", "Stoppage Coach", "Assistant Coach", "Scout"};
// By PlayerRole.
inline constexpr std::array<string_view, 11> playerRoleNames = {
    "",        "Veteran", "Aging Veteran", "Superstar",     "Aging Superstar", "Starter",
    "Reserve", "Prospect", "Developmental", "Colt", "Key Player"};
// A club's finances, facilities or prestige 0..10 (three tables, one text).
inline constexpr std::array<string_view, 11> kClubRatingNames = {
    "None",     "Very Poor (1)", "Very Poor (2)", "Poor (3)",   "Poor (4)",        "Okay (5)",
    "Good (6)", "Good (7)",      "Very Good (8)", "Superb (9)", "Exceptional (10)"};
inline constexpr const auto &financesRatingNames = kClubRatingNames;
inline constexpr const auto &facilitiesRatingNames = kClubRatingNames;
inline constexpr const auto &prestigeRatingNames = kClubRatingNames;
// By game state 0..23.
inline constexpr std::array<string_view, 24> gameStateNames = {
    "",           "Ballup",       "Balluprunto",      "Kickin",           "Kickinrunto",    "Centersquareunto",
    "Ballinflight", "Ballonground", "Ballpossessed",  "Freekick",         "Freekickrunto",  "Ballgoalinflight",
    "Ballbehindinflight", "Fiftymeterrunto", "Freekickmark", "Handballinflight", "KickInFlight", "OutOfBounds",
    "OutOfBoundsThrow", "HitOutInFlight", "BallPossessedMark", "Tackle", "Deliberate_OB", "OutOfBoundsFree"};
// By RecordSlot.
inline constexpr std::array<string_view, 20> recordTitles = {
    "Highest Score",         "Highest Score, Opponent",   "Lowest Score",            "Lowest Score, Opponent",
    "Most Goals",            "Most Goals, Opponent",      "Fewest Goals",            "Fewest Goals, Opponent",
    "Most Behinds",          "Most Behinds, Opponent",    "Fewest Behinds",          "Fewest Behinds, Opponent",
    "Highest combined score", "Lowest combined score",    "Most marks",              "Fewest marks",
    "Most handballs in a game", "Fewest handballs in a game", "Most disposals in a game",
    "Fewest disposals in a game"};

// The match preview's win percentage by predicted-margin step 0..72.
inline constexpr std::array<int, 73> winChanceByMargin = {
    50, 51, 53, 54, 55, 56, 58, 59, 60, 61, 62, 63, 64, 66, 67, 68, 70, 71, 72, 73, 74, 75, 76, 77, 77,
    78, 78, 80, 81, 82, 83, 84, 85, 86, 86, 87, 88, 88, 89, 89, 90, 90, 91, 91, 92, 92, 93, 93, 94, 94,
    94, 94, 95, 95, 95, 96, 96, 96, 96, 97, 97, 97, 97, 97, 97, 97, 98, 98, 98, 98, 98, 98, 99};
// Added to discipline and leadership when players are ordered for leadership, by PlayerRole.
inline constexpr std::array<int, 11> roleLeadershipBonus = {0, 100, 100, 100, 100, 75, 40, 25, 25, 10, 100};
// The PlayerPosition a selection slot 0..17 stands for.
inline constexpr std::array<int, 18> slotPositions = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 3, 3};
// The slot of the opponent facing a selection slot 0..22.
inline constexpr std::array<int, 23> directOpponentSlot = {14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3,
                                                          2,  1,  0,  15, 16, 17, 0, 0, 0, 0, 0};
// Per PlayerPosition, the six AttributeIndex values positional training picks from.
inline constexpr std::array<std::array<int, 6>, 10> positionalTrainingAttributes = {{
    {1, 2, 3, 4, 5, 6},
    {1, 7, 3, 4, 11, 9},
    {1, 7, 6, 4, 11, 9},
    {1, 7, 8, 4, 9, 6},
    {1, 2, 3, 4, 6, 7},
    {1, 2, 3, 8, 7, 6},
    {1, 14, 15, 3, 9, 6},
    {1, 2, 3, 4, 5, 6},
    {1, 2, 3, 4, 5, 6},
    {1, 2, 3, 4, 5, 6},
}};

// A table's text for a code, "" for a code outside it (a corrupt save can
// hold any number).
template <size_t N>
constexpr string_view LookupName(const std::array<string_view, N> &table, int code)
{
    return code >= 0 && static_cast<size_t>(code) < N ? table[static_cast<size_t>(code)] : string_view{};
}
