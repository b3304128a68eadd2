/*
 * Fills the match preview from the current fixture and works out its prediction.
 * UpdateMatchPreview empties the four lists, writes the ground line, then has each side filled in
 * turn, and adds the prediction only when both clubs are there. The filling helpers only append
 * rows, so the emptying must come first. Looking for debuts can also update a player's cached
 * career link, so drawing the preview is not purely a read of the records.
 */
#include "views/match_preview.h"

#include "common/lookup_tables.h"
#include "kit/image_button.h"
#include "views/club_images.h"
#include "views/match_gadgets.h"
#include "world/records/career_stats.h"
#include "world/records/fixture.h"
#include "world/records/game_state.h"
#include "world/records/player.h"
#include "world/records/stadium.h"
#include "world/records/team.h"

#include <cstdlib>

using namespace matchview;

namespace {
constexpr gfx::Color kHeading{255, 200, 200, 255};
constexpr gfx::Color kWhite{255, 255, 255, 255};

// The colour goes to the last row, so the text has to be added before it is set. The null check is
// needed here as well as in AddRow because NumRows is read from the list.
void InfoRow(ifsoGUI_MCListBox *list, const std::string &text, gfx::Color colour)
{
    if (!list)
        return;
    AddRow(list, {text});
    list->SetRowBackgroundColor(list->NumRows - 1, colour.r, colour.g, colour.b);
}

// Compares pointers, not names. Empty slots hold null, so a null player would count as selected
// whenever a slot is free; the caller checks for null first.
bool Selected(const TTeam &club, const TPlayer *p)
{
    for (const TPlayer *s : club.selection)
        if (s == p)
            return true;
    return false;
}

// The player's career record in a league, the cached link first.
const TCareerStats *CareerIn(TPlayer &p, int leagueId)
{
    // The cached link is used only if it belongs to this player and this league, since it may
    // still point at a record from another league.
    if (p.careerstats && p.careerstats->player == &p && p.careerstats->league == leagueId)
        return p.careerstats;
    for (TCareerStats *c : TCareerStats::list) {
        if (c->player == &p && c->league == leagueId) {
            // Remembering the record spares the next call the walk. When none is found the old
            // link stays, and Milestones relies on that to tell a newcomer from a man who has
            // played elsewhere.
            p.careerstats = c;
            return c;
        }
    }
    return nullptr;
}

void Milestones(ifsoGUI_MCListBox *list, const TTeam &club, const TFixture &f)
{
    // A negative playoff value marks a match that does not count, so no career records are looked
    // up for it.
    if (f.playoff < 0) {
        InfoRow(list, "   Non-competitive match today, no milestones", kWhite);
        return;
    }
    bool any = false;
    for (TPlayer *p : club.selection) {
        if (!p)
            continue;
        const TCareerStats *c = CareerIn(*p, f.league);
        // A link to another league's record means he has played elsewhere, not here yet.
        const bool debut = c ? c->games == 0 : p->careerstats == nullptr;
        if (debut) {
            InfoRow(list, p->firstname + " " + p->lastname + " making their debut", kWhite);
            any = true;
        }
    }
    if (!any)
        InfoRow(list, "   No milestones today", kWhite);
}

void FillSide(int side, TTeam &club, const TFixture &f, bool swapped)
{
    ifsoGUI_MCListBox *sel = List(side == 0 ? "mclHomeSelection" : "mclAwaySelection");
    for (int line = 1; line <= 6; ++line) {
        std::vector<std::string> cells{std::string(positionAbbreviations[static_cast<size_t>(line)])};
        for (int k = 0; k < 3; ++k) {
            const TPlayer *p = club.selection[static_cast<size_t>(3 * (line - 1) + k)];
            cells.push_back(p ? p->lastname : std::string());
        }
        AddRow(sel, cells);
    }
    if (auto *logo = dynamic_cast<ifsoGUI_ImageButton *>(At(side == 0 ? "btnHometeam" : "btnAwayteam", kPreviewLogo)))
        logo->SetImages(ImageOf(club.imgLogo));
    const char *title = side == 0 ? "lblPreviewHomeTeam" : "lblPreviewAwayTeam";
    SetCaption(title, club.name + " " + club.nickname);
    SetClubColours(LabelAt(title), &club, swapped);

    ifsoGUI_MCListBox *info = List(side == 0 ? "mclPreviewHomeInfo" : "mclPreviewAwayInfo");
    InfoRow(info, "   FORM", kHeading);
    InfoRow(info, "   " + (club.form.empty() ? std::string("No current form") : club.form), kWhite);
    InfoRow(info, "   INJURIES AND SUSPENSIONS", kHeading);
    bool anyInjured = false;
    // An injured player who is still in the selection is not listed here.
    for (const TPlayer *p : club.playerlist) {
        if (p && p->injury > 0 && !Selected(club, p)) {
            InfoRow(info, "   " + p->firstname + " " + p->lastname + " (" + p->injurytype + ")", kWhite);
            anyInjured = true;
        }
    }
    if (!anyInjured)
        InfoRow(info, "   No injuries or suspended players", kWhite);
    InfoRow(info, "   MILESTONES", kHeading);
    Milestones(info, club, f);
}
}  // namespace

std::string PreviewWeatherText(int code)
{
    static const char *const kNames[] = {"Sunny", "Cloudy", "Rainy", "Stormy", "Snowing", "Roof Closed"};
    return code >= 0 && code < 6 ? kNames[code] : "";
}

int PreviewSideStrength(const TTeam *club)
{
    if (!club)
        return 0;
    int total = 0;
    for (int s = 0; s < TTeam::kSelectionSlots; ++s) {
        const TPlayer *p = club->selection[static_cast<size_t>(s)];
        if (!p)
            continue;
        const float w = s <= 18 ? 1.0f : 0.9f;
        // The sum is cut to a whole number after each player, so adding everything up first could
        // give another total. With 100 so far, a player past slot 18 with marking 60 and skill 71
        // adds 117.9, and the total becomes 217.
        total = static_cast<int>(static_cast<float>(total) + static_cast<float>(p->marking + p->skill) * w);
    }
    return total;
}

std::string PreviewPredictionText(const TTeam *home, const TTeam *away)
{
    if (!home || !away)
        return {};
    const int h = PreviewSideStrength(home);
    const int a = PreviewSideStrength(away);
    const int m = static_cast<int>(static_cast<float>(h + 2 - a) * 0.425f + 2.0f);
    const TTeam *favourite = m < 0 ? away : home;
    const int k = std::abs(static_cast<int>(static_cast<float>(m) * 0.183f - 1.06f));
    // The table is read up to index 69; wider margins get a flat 99.
    const int chance = k <= 69 ? winChanceByMargin[static_cast<size_t>(k)] : 99;
    const int edge = h + 6 + 8 * home->points + 8 * home->prestige - a - 8 * away->points - 8 * away->prestige;
    const int line = static_cast<int>(static_cast<float>(edge) * 0.425f + 2.0f);
    const int b = static_cast<int>(static_cast<float>(line) * 0.183f - 1.06f);
    return "Prediction: " + favourite->name + " " + std::to_string(chance) + "%" + "  Official betting line: " +
           (b >= 0 ? home->name : away->name) + " by " + std::to_string(std::abs(b));
}

void UpdateMatchPreview()
{
    TFixture *f = currentFixture;
    if (!f)
        return;
    for (const char *name : {"mclHomeSelection", "mclAwaySelection", "mclPreviewHomeInfo", "mclPreviewAwayInfo"})
        if (ifsoGUI_MCListBox *list = List(name))
            list->RemoveAllRows();
    const TStadium *ground = f->stadiumfield;
    SetCaption("lblPreviewStadium", "Live from " + (ground ? ground->name : std::string()) + ", " +
                                        (ground ? ground->city : std::string()) + "   Weather: " +
                                        std::to_string(f->temperature) + "\xC2\xB0" "C, " +
                                        PreviewWeatherText(f->weather));
    if (f->hometeam)
        FillSide(0, *f->hometeam, *f, false);
    if (!f->awayteam)
        return;
    // Only the away side ever swaps colours. With no home club Clash is false, and the away side
    // is still filled without a prediction.
    FillSide(1, *f->awayteam, *f, Clash(f->hometeam, f->awayteam));
    if (f->hometeam)
        SetCaption("lblPreviewBetting", PreviewPredictionText(f->hometeam, f->awayteam));
}
