/*
 * Turns clicks on the team screen's lists into sorting, page changes and news reading. Each
 * handler first drops events that are not clicks, then reads e.x as the column and e.y as the row,
 * with one special row value standing for the header. Header clicks pick a sort code, sort a
 * shared static list and refresh the views that draw it. Row clicks go back from the row to a
 * record through the id or object kept with the row, so the handlers depend on the column order of
 * the screen's table.
 */
#include "screens/team_actions.h"

#include "kit/kit.h"
#include "shell/gadgets/mltextbox.h"
#include "shell/layout.h"
#include "shell/list_rows.h"
#include "screens/panels.h"
#include "views/box_score.h"
#include "views/player_navigation.h"
#include "views/view_updaters.h"
#include "world/records/fixture.h"
#include "world/records/news.h"
#include "world/records/player.h"
#include "world/records/season_stats.h"

namespace shell {

namespace {
// The e.y value of a click on the column headers. It is negative, so a test for e.y >= 0 also
// shuts the header out.
constexpr int kHeaderRow = -2;

bool Clicked(const ifsoGUI_Event &e) { return e.id == ifsoGUI_EVENT_CLICK; }

// A header code that turns to its partner when clicked again.
int Toggle(int code, int again) { return TPlayer::playersort == code ? again : code; }

// Sorts the shared player list and then refills the views, in that order, because the rows show
// the list as it stands when they are refreshed.
void SortPlayers(int code)
{
    TPlayer::SortList(code);
    UpdatePlayerLists();
}

// The Players page's header codes by column (0: the column keeps the order).
int PlayersHeaderCode(int column)
{
    // Toggle gives the second code only while the first is in force: on column 1, playersort 6
    // gives 27, and 27 or any other value gives 6. Column 4 is different, as 28 stays 28 and
    // everything else becomes 3. Columns 2, 8 and 9 fall to the default and do not sort.
    switch (column) {
    case 0: return 11;
    case 1: return Toggle(6, 27);
    case 3: return 5;
    case 4: return TPlayer::playersort == 28 ? 28 : 3;
    case 5: return Toggle(2, 21);
    case 6: return Toggle(12, 22);
    case 7: return Toggle(10, 23);
    case 10: return Toggle(29, 30);
    default: return 0;
    }
}

// The Current List and Injury List pages: name column sorts, a row opens.
Flow NameListClicked(const ifsoGUI_Event &e, int listCode)
{
    // Only column 1, the player's name, reacts on these pages, for the header and for the rows
    // alike.
    if (!Clicked(e) || e.x != 1) return Flow::Next;
    if (e.y == kHeaderRow)
        SortPlayers(Toggle(6, 27));
    else
        OpenClickedPlayer(e.gadget, e.y, listCode);
    return Flow::Next;
}

Flow PlayersClicked(const ifsoGUI_Event &e)
{
    if (!Clicked(e)) return Flow::Next;
    if (e.y == kHeaderRow) {
        // A code of 0 skips both the sort and the refresh, so clicking such a header changes
        // nothing.
        if (const int code = PlayersHeaderCode(e.x)) SortPlayers(code);
    } else if (e.x == 1 && e.y >= 0) {
        OpenClickedPlayer(e.gadget, e.y, kTeamPlayersList);
    }
    return Flow::Next;
}

Flow ZonedClicked(const ifsoGUI_Event &e)
{
    // Header clicks are dropped here along with other negative rows, so this list opens players
    // but does not sort.
    if (!Clicked(e) || e.x != 1 || e.y < 0) return Flow::Next;
    const int id = RowId(e.gadget, e.y);
    // A negative id means the row stands for no player, so the click is passed on as if unhandled.
    if (id < 0) return Flow::Next;
    OpenPlayerPage(id);
    return Flow::EndPass;
}

Flow FixtureClicked(const ifsoGUI_Event &e)
{
    // Column 7 is the eighth column of mclTeamFixture, headed "Stats"; a click elsewhere in the
    // row does nothing.
    if (!Clicked(e) || e.x != 7 || e.y == kHeaderRow) return Flow::Next;
    // The row's object is used only as an address to look for in TFixture::list. It is not read
    // through until a live fixture matches, so a row that outlived its fixture finds nothing. A
    // match also needs a score above zero on one side, so a fixture standing at 0-0 opens no box
    // score.
    const void *shown = RowObject(e.gadget, e.y);
    for (TFixture *f : TFixture::list)
        if (shown && f == shown && (f->homescore > 0 || f->awayscore > 0)) {
            HideAllPanels();
            LoadBoxScore(f);
            break;
        }
    return Flow::Next;
}

// The Statistics page's header codes by column.
int StatsHeaderCode(int column)
{
    // Indexed by column, with one entry for each of the 15 columns of mclTeamInfoStats, so the two
    // must change together. Column 9, "Goals", gives 2, for example. Zero means no sort code:
    // columns 0 and 2 have none, and StatsClicked deals with column 7 before it looks here.
    static constexpr int kCodes[] = {0, 18, 0, 1, 4, 6, 5, 0, 3, 2, 10, 13, 11, 19, 20};
    return column >= 0 && column < static_cast<int>(std::size(kCodes)) ? kCodes[column] : 0;
}

Flow StatsClicked(const ifsoGUI_Event &e)
{
    if (!Clicked(e)) return Flow::Next;
    if (e.y == kHeaderRow) {
        // The average column has a sort of its own instead of a code in the table.
        if (e.x == 7) {
            TSeasonStats::SortByDisposalAverage();
        } else if (const int code = StatsHeaderCode(e.x)) {
            // SortList takes no argument, so the code has to be stored before the call.
            TSeasonStats::sorttype = code;
            TSeasonStats::SortList();
        }
        // Runs for every header click, including one on a column without a code, which redraws the
        // rows in the order they had.
        UpdateTeamStats();
    } else if (e.x == 1) {
        OpenPlayerPage(RowId(e.gadget, e.y), MenuImage::Plain);
    }
    return Flow::Next;
}

Flow NewsClicked(const ifsoGUI_Event &e)
{
    if (!Clicked(e)) return Flow::Next;
    const void *shown = RowObject(e.gadget, e.y);
    TNews *item = nullptr;
    // As with fixtures, the row's object is matched by address against the live list before
    // anything is read from it. No match leaves item null and the panel as it was.
    for (TNews *n : TNews::list)
        if (shown && n == shown) item = n;
    if (!item) return Flow::Next;
    Show("pnlTeamNewsRight");
    if (auto *headline = GadgetAs<ifsoGUI_Label>("lblTeamNewsHeadline")) headline->SetCaption(item->news);
    if (auto *body = GadgetAs<ifsoGUI_MLTextBox>("lblTeamNewsBody")) body->SetValue(item->body);
    // Marked before the refresh, so UpdateNewsPanel already sees the item as read.
    item->read = 1;
    UpdateNewsPanel();
    return Flow::EndPass;
}

// Handlers are tied to gadgets by name, so a name here must equal the one in the screen's table.
// The current and injury lists share one function and differ only in the list code that says which
// view's rows were clicked.
const Handler kHandlers[] = {
    {"mclTeamListCurrent", ActionKind::Other, [](const ifsoGUI_Event &e) { return NameListClicked(e, kTeamCurrentList); }},
    {"mclTeamInjuryList", ActionKind::Other, [](const ifsoGUI_Event &e) { return NameListClicked(e, kTeamInjuryList); }},
    {"mclTeamPlayerListCurrent", ActionKind::Other, PlayersClicked},
    {"mclTeamZonedListCurrent", ActionKind::Other, ZonedClicked},
    {"mclTeamFixture", ActionKind::Other, FixtureClicked},
    {"mclTeamInfoStats", ActionKind::Other, StatsClicked},
    {"mclTeamNews", ActionKind::Other, NewsClicked},
};
}  // namespace

// The span points into a table with static storage, so a caller may keep it for the life of the
// program.
std::span<const Handler> TeamHandlers() { return kHandlers; }

}  // namespace shell
