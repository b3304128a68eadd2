#pragma once
// What every season award shares: the ranking of the season records, the
// winner rule and the making of the award record with its history line.
#include <string>
#include <vector>

class TPlayer;
class TTeam;
class TLeague;
class TSeasonStats;
class TAwards;

// Award types as the records carry them.
enum AwardType {
    kAwardLeagueMedal = 4,
    kAwardBestYoungPlayer = 5,
    kAwardLeadingGoalscorer = 6,
    kAwardClubOrTeamOfYear = 7,
    kAwardBestOnGround = 8,
    kAwardPremiershipPlayer = 9,
};

// Sorts the season records under a code for one award; the code put aside in
// TSeasonStats::oldsort comes back, with a sort by it, when this ends.
class SeasonRanking {
public:
    explicit SeasonRanking(int code);
    ~SeasonRanking();
    SeasonRanking(const SeasonRanking &) = delete;
    SeasonRanking &operator=(const SeasonRanking &) = delete;

    // The records of the league's current season with a player, in the
    // ranking's order; with a club given, that club's records only.
    std::vector<TSeasonStats *> Of(const TLeague *league, const TTeam *club = nullptr) const;
};

// The common winner rule: the first record whose value is above 0 wins, and
// every record after it with exactly that value; the first lower value ends
// the search. Records for which `eligible` says no are passed over.
template <class Value, class Eligible>
std::vector<TSeasonStats *> Winners(const std::vector<TSeasonStats *> &ranked, Value value, Eligible eligible)
{
    std::vector<TSeasonStats *> won;
    int best = 0;
    for (TSeasonStats *r : ranked) {
        if (!eligible(r))
            continue;
        const int v = value(r);
        if (won.empty()) {
            if (v > 0) {
                won.push_back(r);
                best = v;
            }
            continue;
        }
        if (v != best)
            break;
        won.push_back(r);
    }
    return won;
}

std::string FullName(const TPlayer *player);
// The league's abbreviation, a blank and the title.
std::string LeagueAwardText(const TLeague *league, const std::string &title);
// The award record of a player for the league's current season. It keeps
// the league's id: the league pages find their own awards by it, since
// custom leagues of one kind share an abbreviation.
TAwards *MakeAward(const TPlayer *player, const TLeague &league, int type, int value, const std::string &text);
// "Wins the <season> <award text>" in the player's history.
void WinsTheLine(TPlayer *player, int season, const std::string &text);
int ClubId(const TTeam *club);       // -1 without a club
int HeadCoachId(const TTeam *club);  // -1 without a club or head coach
