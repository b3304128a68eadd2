// The draft room's pool, its picks so far and the last and next picks; the
// league screen's draft history.
#include "views/draft_views.h"

#include "common/lookup_tables.h"
#include "kit/kit.h"
#include "shell/gadgets/combobox.h"
#include "shell/layout.h"
#include "shell/list_rows.h"
#include "views/club_images.h"
#include "views/list_fill.h"
#include "world/records/coach.h"
#include "world/records/draft_pick.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/scouting.h"
#include "world/records/season_stats.h"
#include "world/records/team.h"

#include <cstdio>

namespace {
std::string Name(const TPlayer *p) { return p->firstname + " " + p->lastname; }

// An out-of-range position gives an empty string instead of indexing past the table. The lower
// bound is tested first because the index is cast to size_t, where a negative number would turn
// into a huge one.
std::string FirstPosition(const TPlayer *p)
{
    return p->position >= 0 && p->position < static_cast<int>(positionAbbreviations.size())
               ? std::string(positionAbbreviations[static_cast<size_t>(p->position)])
               : std::string();
}

// (kicks + handballs) / games in single precision, nine significant digits
// with the trailing zeros kept, cut to five characters.
std::string DisposalText(const TSeasonStats &s)
{
    // Zero games would make the float division yield infinity or NaN, so the answer is given as
    // fixed text.
    if (s.games == 0)
        return "0.0";
    const float average = static_cast<float>(s.kicks + s.handballs) / static_cast<float>(s.games);
    char text[64];
    // The # flag keeps trailing zeros, so 17 disposals in 2 games print as 8.50000000 and are cut
    // to "8.500". The cut does not round: 50 in 3 games gives 16.6666660 and then "16.66".
    std::snprintf(text, sizeof text, "%#.9g", static_cast<double>(average));
    return std::string(text).substr(0, 5);
}

// Builds one pool row: ten cells about the player, then four of season figures. Both branches at
// the end add exactly four, so the row has fourteen cells whether or not the player has
// statistics.
std::vector<std::string> PoolCells(const TPlayer *p)
{
    const TCoach *coach = activeUserTeam ? activeUserTeam->headcoach : nullptr;
    const int coachId = coach ? coach->id : 0;
    // The shortlist belongs to the head coach of the user's club. Without a club or a coach the
    // lookup is skipped and the cell reads "No".
    const bool shortlisted = coach && TShortlist::CheckShortlistStatus(p, coachId) == 1;
    std::vector<std::string> cells = {
        Name(p), p->team ? p->team->name : "None", views::PositionsText(p->position, p->position2), p->state,
        std::to_string(p->age), std::to_string(p->height), std::to_string(p->weight), std::to_string(p->skill),
        p->MostRecentScouting(activeUserTeam ? activeUserTeam->id : 0), shortlisted ? "Yes" : "No"};
    if (const TSeasonStats *s = p->seasonstats)
        cells.insert(cells.end(), {std::to_string(s->games), std::to_string(s->goals), std::to_string(s->marks),
                                   DisposalText(*s)});
    else
        cells.insert(cells.end(), {"-", "-", "-", "-"});
    return cells;
}

// Matches on the league's id and leaves out deleted picks. The league pointer is tested before its
// id is read, so a pick without a league is simply no match.
bool PickOfThisDraft(const TDraftPick *pick, int draftType, int leagueId)
{
    return pick->year == currentYear && pick->draft == draftType && pick->league && pick->league->id == leagueId &&
           pick->isDeleted == 0;
}

// A null club, or one whose logo yields no image, clears the button's picture and hides it, so
// callers pass nullptr to blank a logo.
void ShowLogo(ifsoGUI_ImageButton *button, const TTeam *club)
{
    if (!button)
        return;
    const gfx::ImagePtr logo = club ? ImageOf(club->imgLogo) : nullptr;
    button->SetImages(logo);
    button->SetVisible(logo ? 1 : 0);
}

bool PoolIsEmpty(int draftType)
{
    for (const TPlayer *p : TPlayer::list)
        if (p->draftstatus == draftType)
            return false;
    return true;
}

ifsoGUI_Label *Label(const char *name) { return shell::GadgetAs<ifsoGUI_Label>(name); }
}  // namespace

// A name with no label on the page is ignored, so callers need not check that the label exists.
void SetDraftLabel(const char *name, const std::string &text)
{
    if (ifsoGUI_Label *label = Label(name))
        label->SetCaption(text);
}

// Rebuilds both lists of the draft room. The pool is chosen by draft status alone; leagueId
// narrows only the picks. A missing pool list does not stop the picks from being filled.
void UpdateDraftList(int draftType, int leagueId)
{
    if (ifsoGUI_MCListBox *pool = views::EmptyList("mclDraftList")) {
        std::vector<int> ids;
        for (const TPlayer *p : TPlayer::list) {
            // Without an active user club no row is added and the pool stays empty.
            if (p->draftstatus != draftType || !activeUserTeam)
                continue;
            views::AddRow(pool, PoolCells(p));
            // Pushed in step with AddRow, so the id at index n belongs to row n. A player skipped
            // above must add neither, or DraftListPlayer would return the wrong man.
            ids.push_back(p->id);
        }
        shell::SetRowIds(pool, std::move(ids));
    }
    // The league screen has a list of the same name, so the panel is given to pick out the draft
    // room's own.
    ifsoGUI_MCListBox *picks = views::EmptyListIn("mclDraftHistory", "pnlDraft");
    if (!picks)
        return;
    for (const TDraftPick *pick : TDraftPick::list) {
        if (!PickOfThisDraft(pick, draftType, leagueId) || !pick->team)
            continue;
        // Three cells here and five from whichever branch follows make eight. A pick without a
        // player reads "Passed" once it is used, and stays blank while it is still to come.
        std::vector<std::string> cells = {std::to_string(pick->Round), std::to_string(pick->pick), pick->team->name};
        if (const TPlayer *p = pick->player)
            cells.insert(cells.end(), {Name(p), FirstPosition(p), std::to_string(p->age), std::to_string(p->skill),
                                       pick->draftedfrom});
        else if (pick->drafted == 1)
            cells.insert(cells.end(), {"Passed", "", "", "", ""});
        else
            cells.insert(cells.end(), {"", "", "", "", ""});
        views::AddRow(picks, cells);
    }
}

// Finds the last and next pick in one walk over the pick list, then writes both labels and logos.
// It relies on the list holding a draft's picks in the order they are made.
void UpdateDraftPickLabels(int draftType, const TLeague *league)
{
    if (!league)
        return;
    const TDraftPick *last = nullptr;
    const TDraftPick *next = nullptr;
    for (const TDraftPick *pick : TDraftPick::list) {
        if (pick->league != league || pick->draft != draftType || pick->year != currentYear)
            continue;
        // Each used pick replaces the one before until the first unused, undeleted pick ends the
        // walk. With picks 1 and 2 used, 3 deleted and unused and 4 open, last is 2 and next is 4.
        if (pick->drafted == 1) {
            last = pick;
        } else if (pick->isDeleted == 0) {
            next = pick;
            break;
        }
    }
    // The button is looked up inside pnlDraftedPlayer by index, as other gadgets can share its
    // name. It may be null, hence the checks before it is hidden.
    auto *lastLogo = shell::GadgetAs<ifsoGUI_ImageButton>("btnDraftingTeam", shell::IndexIn("btnDraftingTeam", "pnlDraftedPlayer"));
    // A draft without a pick this year (every club's list full for the
    // midseason draft) says so rather than showing an empty pane.
    if (!next && !last) {
        if (lastLogo) lastLogo->SetVisible(0);
        ShowLogo(shell::GadgetAs<ifsoGUI_ImageButton>("btnNextPick"), nullptr);
        SetDraftLabel("lblDraftedPlayer", "No club holds a pick in this draft.");
        SetDraftLabel("lblNextPick", "Draft Next Pick ends it.");
        return;
    }
    // Once every pick is used no pick is next, and the last one made is the
    // one the draft ended on (a pass included).
    if (!next) {
        ShowLogo(shell::GadgetAs<ifsoGUI_ImageButton>("btnNextPick"), nullptr);
        SetDraftLabel("lblNextPick", "Every pick has been made.");
    } else {
        SetDraftLabel("lblNextPick", "Next Pick (Round " + std::to_string(next->Round) + ", Pick " +
                                         std::to_string(next->pick) + "): " + (next->team ? next->team->name : ""));
        ShowLogo(shell::GadgetAs<ifsoGUI_ImageButton>("btnNextPick"), next->team);
    }
    // Only reached with a next pick, since the case of neither has already returned.
    if (!last) {
        if (lastLogo) lastLogo->SetVisible(0);
        // Once the draft has stopped on a human coach's first pick it is under way.
        const bool underWay = TDraftPick::continuegame != 0 && TDraftPick::continuegame != 2;
        // The empty pool is tested first, so its message wins over both texts about whether the
        // draft has started.
        SetDraftLabel("lblDraftedPlayer", PoolIsEmpty(draftType) ? "No player is in this draft's pool."
                                          : underWay            ? "No pick has been made yet"
                                                                : "Draft yet to start");
        return;
    }
    ShowLogo(lastLogo, last->team);
    const std::string club = last->team ? last->team->name : "";
    const std::string head = "(" + club + ") Pick " + std::to_string(last->pick) + ": ";
    // A used pick without a player is a pass, giving for example "(Northside) Pick 5: pass".
    SetDraftLabel("lblDraftedPlayer", head + (last->player ? Name(last->player) : "pass"));
}

// Lists the displayed league's picks for the year and kind chosen in the combo boxes. The list is
// emptied before the league is checked, so with no league displayed it is left blank.
void UpdateDraftHistory()
{
    ifsoGUI_MCListBox *history = views::EmptyListIn("mclDraftHistory", "pnlLeague");
    if (!history || !displayedLeague)
        return;
    const auto *years = shell::GadgetAs<ifsoGUI_Combobox>("cmbDraftHistoryYear");
    const auto *kinds = shell::GadgetAs<ifsoGUI_Combobox>("cmbDraftHistoryType");
    // A missing combo box, or one with nothing selected, counts as 0, and the filter below then
    // looks for picks whose year or kind is 0.
    const int year = years && years->SelectedIndex >= 0 ? years->GetSelectedData() : 0;
    const int kind = kinds && kinds->SelectedIndex >= 0 ? kinds->GetSelectedData() : 0;
    for (const TDraftPick *pick : TDraftPick::list) {
        // Requiring a player leaves out passes and unused picks, both of which the draft room's
        // list does show.
        if (pick->league != displayedLeague || pick->year != year || pick->draft != kind || pick->isDeleted != 0 ||
            !pick->team || !pick->player)
            continue;
        std::string selection = FirstPosition(pick->player) + " " + Name(pick->player) + " ";
        if (!pick->draftedfrom.empty())
            selection += " (" + pick->draftedfrom + ")";
        views::AddRow(history, {"Round " + std::to_string(pick->Round) + ", Pick " + std::to_string(pick->pick),
                                pick->team->name, selection});
    }
}

// Goes from row to id to player instead of keeping a pointer, so a player removed since the list
// was filled is looked up afresh. A row without a positive id gives null.
TPlayer *DraftListPlayer(int row)
{
    const int id = shell::RowId(shell::Gadget("mclDraftList"), row);
    return id > 0 ? TPlayer::FindById(id) : nullptr;
}

void ClearDraftRoom()
{
    views::EmptyList("mclDraftList");
    views::EmptyListIn("mclDraftHistory", "pnlDraft");
    for (const char *name : {"lblDraftedPlayer", "lblNextPick"}) SetDraftLabel(name, "");
    SetDraftLabel("lblCurrentDraftee", "Click-and-drag player here to draft them");
    shell::Hide("mltDraftHint");  // what to press in a draft of that world
    // Visits every gadget of each name, not just the first, and the cast passes over those that
    // are not image buttons.
    for (const char *name : {"btnDraftingTeam", "btnNextPick"})
        for (ifsoGUI_Base *g : shell::GadgetsNamed(name))
            if (auto *logo = dynamic_cast<ifsoGUI_ImageButton *>(g)) {
                // Hiding alone would leave the button holding a picture from the old world.
                logo->SetImages(nullptr);
                logo->SetVisible(0);
            }
}
