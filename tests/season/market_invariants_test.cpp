// The tiny world through three seasons of the contract market: every move
// onto a list is logged, every listed contract pays and runs, offers are
// sane, clubs stay near their cap and no player is on two lists.
#include "season_world_support.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "season/calendar/headless_run.h"
#include "world/records/contract.h"
#include "world/records/player.h"
#include "world/records/transaction_log.h"

namespace {
class MarketInvariantsTest : public SeasonWorldTest {};

// Today's transaction-log line of the player's move to the club, or null.
const TTransactionLog *LoggedToday(const TPlayer *p, const TTeam *club, const std::string &date)
{
    const std::string name = p->firstname + " " + p->lastname;
    for (const TTransactionLog *l : TTransactionLog::list) {
        if (l->logdate != date)
            break;  // newest first: today's lines lead
        if (l->team == club->id && l->transaction.find(name) != std::string::npos)
            return l;
    }
    return nullptr;
}

TEST_F(MarketInvariantsTest, ThreeSeasonsKeepTheMarketSound)
{
    StartNewGame(0);
    HeadlessRun run;
    std::map<const TPlayer *, const TTeam *> clubOf;
    for (const TPlayer *p : TPlayer::list)
        clubOf[p] = p->team;
    // The market never takes a club's payroll above where it started or the
    // cap, draftees' and zoned players' salaries apart.
    std::map<const TTeam *, int> ceiling;
    for (const TTeam *club : TTeam::list)
        ceiling[club] = std::max(club->salary, club->league->salarycap);
    int moves = 0, freeAgentSignings = 0;
    const int lastYear = currentYear + 3;
    while (currentYear < lastYear) {
        ASSERT_TRUE(run.AdvanceOneDay());
        const std::string today = TTransactionLog::list.Empty() ? "" : TTransactionLog::list.Front()->logdate;
        for (const TPlayer *p : TPlayer::list) {
            const TTeam *before = clubOf[p];
            if (p->team && p->team != before) {
                ++moves;
                freeAgentSignings += before == nullptr;
                const TTransactionLog *line = LoggedToday(p, p->team, today);
                EXPECT_NE(line, nullptr) << p->firstname << " " << p->lastname << " joined " << p->team->name
                                         << " unlogged, day " << currentDay << " of " << currentYear;
                if (line && line->transaction.find(" signs a ") != std::string::npos) {
                    EXPECT_LE(p->team->salary, p->team->league->salarycap) << "a free agent signed over the cap";
                }
                // Neither a draftee's contract nor a zoned player's is
                // checked against the cap.
                if (line && (line->transaction.find(" drafted by ") != std::string::npos ||
                             line->transaction.find(" as a zoned player selection") != std::string::npos))
                    ceiling[p->team] += p->salary;
            }
            clubOf[p] = p->team;
        }
        for (const TContract *o : TContract::list) {
            EXPECT_GT(o->salary, 0) << "an offer pays something";
            EXPECT_GT(o->years, 0);
        }
        if (currentDay % 30 != 0)
            continue;
        std::set<const TPlayer *> listed;
        for (TTeam *club : TTeam::list) {
            club->GeneratePlayerList();
            for (const TPlayer *p : club->playerlist)
                EXPECT_TRUE(listed.insert(p).second) << p->lastname << " on two lists";
            const TLeague *L = club->league;
            ASSERT_NE(L, nullptr);
            EXPECT_LE(club->salary, ceiling[club]) << club->name << " day " << currentDay << " of " << currentYear;
        }
        for (const TPlayer *p : TPlayer::list) {
            if (!p->team)
                continue;
            EXPECT_GT(p->salary, 0) << p->lastname << " of " << p->team->name;
            EXPECT_GT(p->contract, 0) << p->lastname << " of " << p->team->name;
            EXPECT_GE(p->contractoffers, 0);
        }
    }
    EXPECT_GT(moves, 0) << "players change clubs over three seasons";
    EXPECT_GT(freeAgentSignings, 0) << "free agents find clubs";
}
}  // namespace
