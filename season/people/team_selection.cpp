// Team selection: the 22 of the next game in their lines, topping up gaps,
// clearing the injured and the club's announcement.
#include "common/stable_sort.h"
#include "common/text.h"
#include "world/newgame/value_bounds.h"
#include "world/records/codes.h"
#include "world/records/tactic.h"
#include "world/records/news.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {
// Slots 0 to 14 are five lines of three, 15 is the ruck, 16 and 17 the followers, and 18 up to
// kSlots the interchange.
constexpr int kSlots = TTeam::kSelectionSlots;
constexpr int kRuckSlot = 15;
constexpr int kFirstFollower = 16;
constexpr int kFirstInterchange = 18;
using PlayerPosition::kCentre;
constexpr int kRover = 7;
constexpr int kBySelection = 8;  // injury, then selection score

// A club without a league counts as not sixteen a side, so its follower slots are in use.
bool SixteenASide(const TTeam &club) { return club.league && club.league->playersonfield == 16; }

// The slots of a position's line in the order they are tried.
std::vector<int> LineSlots(int position, bool sixteen)
{
    if (position >= 1 && position <= 5) {
        // Position 3 gives first = 6, so slots 7, 6 and 8 are tried in that order.
        const int first = (position - 1) * 3;
        return {first + 1, first, first + 2};  // key position first
    }
    if (position == 6)
        return {kRuckSlot};
    if (position == kRover && !sixteen)
        return {kFirstFollower, kFirstFollower + 1};
    // An empty list is no error: Place then goes on to the interchange, as for a rover when
    // sixteen a side.
    return {};
}

bool In(int p, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), p) != set.end(); }

// Whether a player may fill a gap in the slot.
bool FitsGap(const TPlayer &p, int slot)
{
    const int p1 = p.position, p2 = p.position2;
    if (slot <= 2)
        return In(p1, {1, 2, 3, 6}) || In(p2, {1, 2, 3});
    // The bands do not follow the lines of three exactly: slot 6 is filled like slots 3 to 5,
    // while 7 and 8 accept any position from 1 to 5.
    if (slot <= 6)
        return In(p1, {1, 2, 3}) || In(p2, {1, 2, 3});
    if (slot <= 8)
        return In(p1, {1, 2, 3, 4, 5}) || In(p2, {1, 2, 3, 4, 5});
    if (slot <= 11)
        return In(p1, {3, 4, 5}) || In(p2, {3, 4, 5});
    return In(p1, {3, 4, 5, 6}) || In(p2, {3, 4, 5, 6});
}

// Works directly on the club's selection and keeps no copy, so Place and FillGaps see each other's
// picks at once. The sixteen-a-side rule is read once, on construction.
class Selector {
public:
    explicit Selector(TTeam &club) : club_(club), sixteen_(SixteenASide(club)) {}

    // One attempt with a line; true when the player found a slot.
    bool Place(TPlayer *p, int linePosition)
    {
        for (int slot : LineSlots(linePosition, sixteen_))
            if (Take(slot, p))
                return true;
        // A centre spills over to the followers.
        if (p->position == kCentre && !sixteen_)
            for (int slot : {kFirstFollower, kFirstFollower + 1})
                if (Take(slot, p))
                    return true;
        // The interchange takes any position, first come first served, so the order in which
        // players are offered decides who sits there.
        for (int slot = kFirstInterchange; slot < kSlots; ++slot)
            if (Take(slot, p))
                return true;
        return false;
    }

    // Each empty slot from the front takes the first candidate who fits it.
    void FillGaps(std::vector<TPlayer *> &candidates)
    {
        for (int slot = 0; slot < kSlots; ++slot) {
            if (SkippedSlot(slot) || club_.selection[slot])
                continue;
            // Candidates must come best first, because the first who fits wins. A slot that nobody
            // fits stays empty.
            for (auto it = candidates.begin(); it != candidates.end(); ++it) {
                if (FitsGap(**it, slot)) {
                    club_.SetSelection(slot, *it);
                    // Erasing keeps a player from filling two slots. It also invalidates the
                    // iterator, so the loop has to end here.
                    candidates.erase(it);
                    break;
                }
            }
        }
    }

    // When sixteen a side the follower slots stay empty on purpose and must not count as gaps.
    bool SkippedSlot(int slot) const { return sixteen_ && (slot == kFirstFollower || slot == kFirstFollower + 1); }

private:
    // Never displaces anyone: a player placed earlier keeps his slot against all who come later.
    bool Take(int slot, TPlayer *p)
    {
        if (club_.selection[slot])
            return false;
        club_.SetSelection(slot, p);
        return true;
    }

    TTeam &club_;
    bool sixteen_;
};

void SortBySelection(std::vector<TPlayer *> &players)
{
    // The sort mode is static and shared by all players, so it is put back for whoever sorts next.
    const int previous = TPlayer::playersort;
    TPlayer::playersort = kBySelection;
    StableMergeSort(players, [](const TPlayer *a, const TPlayer *b) { return a->Compare(b); });
    TPlayer::playersort = previous;
}

// The highest key skill of each line of three ends in its middle slot.
void KeyPositionSwaps(TTeam &club)
{
    for (int first = 0; first <= 12; first += 3) {
        TPlayer *middle = club.selection[first + 1];
        if (!middle)
            continue;
        for (int side : {first, first + 2}) {
            TPlayer *other = club.selection[side];
            // Read again because the first side may just have changed the middle. Key skills 70,
            // 60, 80 become 60, 70, 80 and then 60, 80, 70. Equal skills do not swap.
            middle = club.selection[first + 1];
            if (other && other->keyskill > middle->keyskill) {
                club.SetSelection(side, middle);
                club.SetSelection(first + 1, other);
            }
        }
    }
}
// The score the selection sorts by, in 64 bits and held to its bound: form,
// skill, freshness and fitness at their bounds multiply past an int.
int SelectionScore(const TPlayer &p)
{
    // The cast on the first operand carries the whole product in 64 bits. Form 5, skill 80,
    // fatigue 90 and fitness 95 give 85 * 90 * 95 * 3 = 2180250.
    const long long v = (static_cast<long long>(p.form) + p.skill) * p.fatigue * p.fitness * 3;
    return static_cast<int>(std::clamp<long long>(v, kSelectionScore.lo, kSelectionScore.hi));
}
}  // namespace

void TTeam::SelectTeam(int forced)
{
    if (!tactic)
        SetTactic(TTactic::GetTactic(1));
    if (playerlist.empty()) {
        GeneratePlayerList();
        if (parentclub > 0)
            GenerateReservePlayerList();
        if (playerlist.empty())
            return;
    }
    // A user's club keeps its own selection unless aiteamselect or forced is 1. The tactic and
    // player list have been made ready by then in either case.
    if (usercontrolled != 0 && aiteamselect != 1 && forced != 1)
        return;

    for (TPlayer *p : playerlist) {
        p->skill_ai = SelectionScore(*p);
        // Against scores that can run into the millions, 3 points do little more than settle near
        // ties in favour of players whose teamid is another club's.
        if (p->teamid != id)
            p->skill_ai += 3;
    }
    // Must come before placing, since Take only fills empty slots.
    for (int slot = 0; slot < kSlots; ++slot)
        SetSelection(slot, nullptr);
    SortBySelection(playerlist);

    Selector selector(*this);
    std::vector<TPlayer *> leftovers;
    for (TPlayer *p : playerlist) {
        if (p->injury > 0)
            break;  // the injured and suspended sort last and are never picked
        if (selector.Place(p, p->position))
            continue;
        if (p->position2 == 0) {
            leftovers.push_back(p);
            continue;
        }
        const int second = p->position == kRover ? kRover : p->position2;
        // The first attempt fails only once the interchange is full, so this one can succeed only
        // through a free slot in the second position's line.
        if (!selector.Place(p, second))
            leftovers.push_back(p);
    }
    // Leftovers are still in selection order, so the better player gets the first gap he fits.
    selector.FillGaps(leftovers);
    KeyPositionSwaps(*this);
}

// Fills gaps without moving anyone already selected. Returns 0 if there was no gap and 1 if there
// was, even when no candidate fitted it. The scores are not recalculated here; the sort uses those
// already stored.
int TTeam::SelectTeamTopUp()
{
    Selector selector(*this);
    bool gap = false;
    for (int slot = 0; slot < kSlots; ++slot)
        if (!selector.SkippedSlot(slot) && !selection[slot])
            gap = true;
    if (!gap)
        return 0;
    SortBySelection(playerlist);
    std::vector<TPlayer *> candidates;
    for (TPlayer *p : playerlist)
        if (std::find(selection.begin(), selection.end(), p) == selection.end())
            candidates.push_back(p);
    selector.FillGaps(candidates);
    return 1;
}

void TTeam::RemoveInjuredPlayersFromSelection()
{
    // Leaves holes behind, which SelectTeamTopUp can fill afterwards.
    for (int slot = 0; slot < kSlots; ++slot)
        if (selection[slot] && selection[slot]->injury > 0)
            SetSelection(slot, nullptr);
}

void TTeam::AnnounceSelection()
{
    static const std::array<const char *, 6> kLineLabels = {"B", "HB", "C", "HF", "FF", "Rk/Foll"};
    std::string text = name + " have announced the team list for their upcoming match.\r\r";
    for (int slot = 0; slot < kSlots; ++slot) {
        // Slot 15 takes the last label, and the followers and interchange run on after it without
        // one. A line's label is written even if its slots are empty.
        if (slot % 3 == 0 && slot <= kRuckSlot)
            text += std::string(kLineLabels[static_cast<size_t>(slot / 3)]) + ": ";
        TPlayer *p = selection[slot];
        if (!p)
            continue;
        text += p->lastname + "; ";
        // The field holds this club's id for those in its last side. The marks -1 and -2 last only
        // until the loop over playerlist below.
        if (p->selectedLastGame == id)
            p->selectedLastGame = -1;  // kept his place
        else if (p->selectedLastGame >= 0)
            p->selectedLastGame = -2;  // comes in
    }
    std::string dropped, added;
    const auto join = [](std::string &names, const TPlayer *p) {
        names += (names.empty() ? "" : ", ") + p->firstname + " " + p->lastname;
    };
    for (TPlayer *p : playerlist) {
        // Whoever still carries the club's id was not met in the selection above, so he has been
        // dropped.
        if (p->selectedLastGame == id)
            join(dropped, p);
        else if (p->selectedLastGame == -2)
            join(added, p);
        // The id has to be set again before the next announcement, or every pick would be reported
        // as added.
        p->selectedLastGame = 0;
    }
    const std::string droppedPart = dropped.empty() ? "" : dropped + " were all dropped for this match.";
    const std::string addedPart = added.empty() ? "" : "The following players were added to the squad: " + added + ".";
    // Trim removes the joining space left over when either part is empty.
    const std::string body = text + "\r\r" + Trim(droppedPart + " " + addedPart);
    TNews::CreateNews(name + " announce team", body, -1, id, -1, -1);
}
