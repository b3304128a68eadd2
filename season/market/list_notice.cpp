// The human clubs' end-of-season notice: who is set to be delisted and who
// may retire.
#include <array>
#include <string>

#include "world/records/coach.h"
#include "world/records/codes.h"
#include "world/records/league.h"
#include "world/records/news.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {
using PlayerPosition::kPositionAbbr;

std::string Line(const TPlayer &p)
{
    // A position outside 0 to 7 prints as an empty abbreviation instead of reading past the table.
    const char *pos = p.position >= 0 && p.position < 8 ? kPositionAbbr[static_cast<size_t>(p.position)] : "";
    return p.firstname + " " + p.lastname + " (" + pos + ", Age " + std::to_string(p.age) + ", " +
           std::to_string(p.skill) + " overall skill)\r";
}
}  // namespace

void TTeam::NotifyDelistingsAndRetirements()
{
    std::string delistings, retirements;
    for (const TPlayer *p : TPlayer::list) {
        if (p->team != this)
            continue;
        // An out-of-range position is judged by the minimum for position 0, so the index stays
        // valid.
        const int pos = p->position >= 0 && p->position < kPositions ? p->position : 0;
        // The contract test comes first, so a player who meets both conditions appears only among
        // the delistings. The retirement test starts a year earlier than the fading rule in
        // RetirePlayers: with a peak of 27, age 33 is listed here, while that rule needs 34.
        if (p->contract == 1 && p->contractextension <= 0)
            delistings += Line(*p);
        else if (p->skill < needsmin[static_cast<size_t>(pos)] && p->age > p->peak + 5)
            retirements += Line(*p);
    }
    // Each section gets a sentence of its own when empty, so the notice goes out even if nobody is
    // affected.
    if (delistings.empty())
        delistings = "You do not have any players set to be delisted.";
    if (retirements.empty())
        retirements = "There are no players in the club likely to retire this year.";
    // The item is addressed through the head coach's id, or -1 when the club has none.
    TNews::CreateNews("End of season list: delistings and retirements",
                      "With the end of the season approaching, the time has come to look towards list management "
                      "for next season.\r\rThe following players are set to be delisted if they don't sign a "
                      "contract extension:\r" +
                          delistings + "\r\rThe following players may retire:\r" + retirements,
                      -1, -1, -1, headcoach ? headcoach->id : -1, 1);
}

void TLeague::NotifyDelistingsAndRetirements()
{
    for (TTeam *club : TTeam::list)
        if (club->league == this && club->usercontrolled == 1)
            club->NotifyDelistingsAndRetirements();
}
