// What the league screen's gadgets do: round stepping, the statistics
// list's sorts and player clicks, reading a news item, the result tiles'
// box scores, the editor and the expansion club. A list click is mapped to
// its object through the ids its view kept, after checking the row.
#include <cstdlib>

#include "kit/kit.h"
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/gadgets/mltextbox.h"
#include "shell/list_rows.h"
#include "screens/panels.h"
#include "screens/league_screen.h"
#include "shell/shell_state.h"
#include "views/box_score.h"
#include "views/editor_input.h"
#include "views/league_updaters.h"
#include "views/league_window_boxes.h"
#include "views/player_navigation.h"
#include "views/view_updaters.h"
#include "world/records/career_stats.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/name_tables.h"
#include "world/records/news.h"
#include "world/records/player.h"
#include "world/records/season_stats.h"

namespace shell {

namespace {
// The row number a list reports for a click on its column headings. Test for it before treating
// e.y as the index of an entry.
constexpr int kHeaderRow = -2;
constexpr const char *kLeagueEditorMessage = "lblEditorLeagueMessage";

bool Clicked(const ifsoGUI_Event &e) { return e.id == ifsoGUI_EVENT_CLICK; }
bool Changed(const ifsoGUI_Event &e) { return e.id == ifsoGUI_EVENT_CHANGE; }

// An action on a change (10) only.
Handler OnChange(const char *name, void (*action)())
{
    // The action is captured by value, so the handler stays valid after OnChange has returned. The
    // name is passed on as a bare pointer, so it must outlive the handler, as the string literals
    // used below do.
    return {name, ActionKind::Other, [action](const ifsoGUI_Event &e) {
                if (Changed(e)) action();
                return Flow::Next;
            }};
}

// Falls back to none when the combobox is missing or has nothing selected. Callers choose a
// fallback that fits them: the statistics use -1, which means career, and the rounds use a round
// number.
int SelectedData(std::string_view combo, int none = 0)
{
    auto *c = GadgetAs<ifsoGUI_Combobox>(combo);
    return c && c->SelectedIndex >= 0 ? c->GetSelectedData() : none;
}

// Another round's games are shown from their first.
void ShowRound(int round)
{
    UpdateLeagueScores(round);
    if (auto *games = GadgetAs<ifsoGUI_Panel>("pnlLeagueMatches")) games->ScrollTo(0);
}

void StepRound(bool right)
{
    // The neighbouring round is worked out from the displayed league, so without one there is
    // nothing to step through.
    if (!displayedLeague) return;
    displayedRound = right ? RoundRightOf(displayedRound, displayedLeague) : RoundLeftOf(displayedRound, displayedLeague);
    if (auto *c = GadgetAs<ifsoGUI_Combobox>("cmbShowRound")) c->SetSelectedData(displayedRound);
    // The round is read back from the combobox, so the games shown agree with the round it has
    // selected. displayedRound serves when nothing is selected there.
    ShowRound(SelectedData("cmbShowRound", displayedRound));
}

// Sort codes of the statistics list's columns (0: the column does not sort).
int StatsSortCode(int column)
{
    // Indexed by column: a click on column 4 gives code 1, one on column 1 gives 18. Column 8
    // holds 0 because StatsListClicked sorts it separately, by disposal average. A new column in
    // the list needs its entry at the same place here.
    static constexpr int kCodes[] = {0, 18, 0, 0, 1, 4, 6, 5, 0, 3, 2, 10, 13, 11, 19, 20};
    return column >= 0 && column < static_cast<int>(std::size(kCodes)) ? kCodes[column] : 0;
}

Flow StatsListClicked(const ifsoGUI_Event &e)
{
    if (!Clicked(e)) return Flow::Next;
    const int column = e.x, row = e.y;
    // -1 is both the career entry's data and the fallback, so a missing selection counts as
    // career. This decides which of the two record lists a header click sorts.
    const bool career = SelectedData("cmbLeagueStatsYear", -1) == -1;
    if (row == kHeaderRow) {
        const int code = StatsSortCode(column);
        if (career) {
            // TCareerStats::sorttype is shared, so it is saved here and changed just for the sort.
            // Say it holds 10: a click on column 4 sorts with 1 and puts 10 back, while a click on
            // column 1 sorts with 18 and leaves 18 in place. The season branch below has no such
            // step and keeps its new code.
            const int before = TCareerStats::sorttype;
            if (column == 8) {
                TCareerStats::SortByDisposalAverage();
            } else if (code) {
                TCareerStats::sorttype = code;
                TCareerStats::SortList();
            }
            // The career order stays sorted, its code as it was before the click.
            TCareerStats::sorttype = column == 1 ? code : before;
        } else if (column == 8) {
            TSeasonStats::SortByDisposalAverage();
        } else if (code) {
            TSeasonStats::sorttype = code;
            TSeasonStats::SortList();
        }
        // Redrawn after the sort, since the rows must follow the new order before the next click
        // is mapped to a player.
        UpdateLeagueStats();
        return Flow::Next;
    }
    if (column == 1)
        OpenPlayerPage(RowId(e.gadget, row), MenuImage::Plain);
    return Flow::Next;
}

// A header click sorts the players by its column: a code, or its second
// code when the list is already sorted by the first (a, b).
int PlayerSortCode(int column, int current)
{
    struct Codes {
        int column, a, b;
    };
    // Column 1 takes code 6 on the first click, 27 on the next, then 6 again, because any current
    // code other than a leads to a. Column 3 has 5 twice, so clicking it again keeps the same
    // order.
    static constexpr Codes kCodes[] = {{1, 6, 27}, {3, 5, 5}, {4, 3, 28}, {5, 2, 21}, {6, 12, 22}, {7, 10, 23}};
    for (const Codes &c : kCodes)
        if (c.column == column) return current == c.a ? c.b : c.a;
    // A column without an entry keeps the current code, so the caller's sort repeats the existing
    // order.
    return current;
}

Flow PlayerListClicked(const ifsoGUI_Event &e)
{
    if (!Clicked(e)) return Flow::Next;
    if (e.y == kHeaderRow) {
        TPlayer::SortList(PlayerSortCode(e.x, TPlayer::playersort));
        UpdatePlayerLists();
    } else if (e.x == 1) {
        auto *choice = GadgetAs<ifsoGUI_Combobox>("cmbLeaguePlayerList");
        // Without a selection this counts as 1, which leads to the ordinary players list below.
        // Just 3 and 4 pick another list.
        const int selection = choice && choice->SelectedIndex >= 0 ? choice->GetSelectedData() : 1;
        const int code = selection == 3 ? kLeagueUnattachedList : selection == 4 ? kLeagueFreeAgentList : kLeaguePlayersList;
        OpenClickedPlayer(e.gadget, e.y, code);
    }
    return Flow::Next;
}

Flow NewsClicked(const ifsoGUI_Event &e)
{
    if (!Clicked(e)) return Flow::Next;
    TNews *item = nullptr;
    // The pointer kept by the row may be out of date, so it is compared with the items still in
    // TNews::list and not followed. An item is used once it has been found there; a null pointer
    // matches nothing.
    const void *shown = RowObject(e.gadget, e.y);
    for (TNews *n : TNews::list)
        if (shown && n == shown) item = n;
    if (!item) return Flow::Next;
    Show("pnlLeagueNewsRight");
    if (auto *headline = GadgetAs<ifsoGUI_Label>("lblLeagueNewsHeadline")) headline->SetCaption(item->news);
    if (auto *body = GadgetAs<ifsoGUI_MLTextBox>("lblLeagueNewsBody")) body->SetValue(item->body);
    // Marked before the update, so that the redrawn news panel already counts this item as read.
    item->read = 1;
    UpdateNewsPanel();
    return Flow::EndPass;
}

Flow ShowStatsClicked(const ifsoGUI_Event &e)
{
    if (!Clicked(e) || !e.gadget) return Flow::Next;
    // The tile carries its game as text in the "gameid" property. atoi gives 0 for text that is
    // not a number, and an id without a fixture ends the click before any panel is hidden.
    TFixture *fixture = FixtureOfMatchPanel(std::atoi(e.gadget->GetProperty("gameid").c_str()));
    if (!fixture) return Flow::Next;
    HideAllPanels();
    LoadBoxScore(fixture);
    return Flow::EndPass;
}

// The window boxes act on the league at once; the box then shows what the
// league holds (a refused tick goes back) and the page says what happened.
Handler OnTick(const LeagueWindowBox &box)
{
    // The box is captured by reference, so the entries of LeagueWindowBoxes() must live as long as
    // the handler list, which is kept until the program ends.
    return {box.gadget, ActionKind::Other, [&box](const ifsoGUI_Event &e) {
                auto *check = GadgetAs<ifsoGUI_CheckBox>(box.gadget);
                if (!Changed(e) || !check || !displayedLeague) return Flow::Next;
                const WindowSwitch done = SwitchLeagueWindows(*displayedLeague, box, check->GetChecked() == 1);
                // Has to follow the switch, because it reads back the league's state and not the
                // player's tick.
                check->SetChecked(LeagueWindowBoxTicked(*displayedLeague, box) ? 1 : 0);
                ShowEditorMessage(kLeagueEditorMessage, done.line, check);
                return Flow::Next;
            }};
}

Flow ExpansionClicked(const ifsoGUI_Event &e)
{
    if (!Clicked(e)) return Flow::Next;
    HideAllPanels();
    if (!displayedLeague) return Flow::Next;
    Show("pnlLeagueExpansion");
    const ExpansionClub club = ProposeExpansionClub(*displayedLeague);
    // In the order of the boxes named txtExpansionTeamName: name, nickname, city, state. The loop
    // pairs them by index and stops at the shorter of the two, so reordering the boxes would put
    // texts in the wrong fields.
    const std::string texts[] = {club.name, club.nickname, club.city, club.state};
    const auto &boxes = GadgetsNamed("txtExpansionTeamName");
    for (size_t i = 0; i < boxes.size() && i < std::size(texts); ++i)
        if (auto *box = dynamic_cast<ifsoGUI_TextBox *>(boxes[i])) box->SetText(texts[i]);
    if (auto *info = GadgetAs<ifsoGUI_Label>("lblExpansionInfo")) info->SetCaption(ExpansionInfoText(*displayedLeague));
    return Flow::Next;
}

const std::vector<Handler> &Handlers()
{
    // Filled on the first call and not changed afterwards. That matters because
    // LeagueScreenHandlers gives out a span into this vector, which a later push_back could leave
    // dangling.
    static const std::vector<Handler> handlers = [] {
        std::vector<Handler> h = {
            OnChange("cmbLeagueGameExplorer", &UpdateGameExplorer),
            OnChange("cmbLeaguePlayerList", &UpdatePlayerLists),
            OnChange("cmbLeagueHistoryYear", &UpdateLeagueHistory),
            OnChange("cmbLeagueStatsYear", &UpdateLeagueStats),
            OnChange("cmbLeagueTopPerformerYear", [] {
                // The rounds come first: the performers are shown for a year and a round, so the
                // round choice must suit the new year before they are looked up.
                UpdateTopPerformerRounds();
                UpdateTopPerformers();
            }),
            OnChange("cmbLeagueTopPerformerRound", &UpdateTopPerformers),
            OnChange("cmbShowRound", [] { ShowRound(SelectedData("cmbShowRound", kCurrentRound)); }),
            {"btnRoundLeft", ActionKind::Other, [](const ifsoGUI_Event &e) {
                 if (Clicked(e)) StepRound(false);
                 return Flow::Next;
             }},
            {"btnRoundRight", ActionKind::Other, [](const ifsoGUI_Event &e) {
                 if (Clicked(e)) StepRound(true);
                 return Flow::Next;
             }},
            {"btnLeagueMatchShowStats", ActionKind::Other, &ShowStatsClicked},
            {"mclLeagueStats", ActionKind::Other, &StatsListClicked},
            {"mclLeagueNews", ActionKind::Other, &NewsClicked},
            {"mclLeaguePlayerListCurrent", ActionKind::Other, &PlayerListClicked},
            {"btnLeagueExpansion", ActionKind::Other, &ExpansionClicked},
        };
        for (const LeagueWindowBox &box : LeagueWindowBoxes()) h.push_back(OnTick(box));
        // These fields share one action, which is not told which field changed. Several boxes may
        // also share one name: txtEditorLeagueName covers the league's name and three award
        // titles. A new editor field takes effect on a change once its name is added here.
        for (const char *name : {"txtEditorLeagueName", "txtEditorLeagueRounds", "txtEditorLeagueAbbr",
                                 "txtEditorLeagueStartWeek", "txtEditorLeagueBye1Week", "txtEditorLeagueBye2Week",
                                 "cmbEditorFinalsType", "cmbEditorLeaguePercentage", "cmbEditorLeagueBye1Type",
                                 "cmbEditorLeagueBye2Type", "cmbEditorQuarterLength"})
            h.push_back(OnChange(name, &ApplyLeagueEditor));
        return h;
    }();
    return handlers;
}
}  // namespace

std::span<const Handler> LeagueScreenHandlers() { return Handlers(); }

}  // namespace shell
