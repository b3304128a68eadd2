// The team screen's views: the displayed club's information, fixtures,
// history, records, colours, coaches, transactions and statistics, and the
// main frame's league and club pickers that choose it. They read the world;
// only displayedTeam changes.
#include <string>
#include <vector>

#include "common/lookup_tables.h"
#include "common/money.h"
#include "common/stable_sort.h"
#include "common/text.h"
#include "gfx/color.h"
#include "kit/kit.h"
#include "season/market/transaction_log_index.h"
#include "shell/gadgets/mcl_appender.h"
#include "shell/gadgets/combobox.h"
#include "shell/layout.h"
#include "shell/list_rows.h"
#include "shell/shell_state.h"
#include "views/club_images.h"
#include "views/league_updaters.h"
#include "views/league_view_support.h"
#include "views/list_fill.h"
#include "views/view_updaters.h"
#include "world/records/career_stats.h"
#include "world/records/coach.h"
#include "world/records/dates.h"
#include "world/records/fixture.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/news.h"
#include "world/records/player.h"
#include "world/records/season_stats.h"
#include "world/records/stadium.h"
#include "world/records/team.h"
#include "world/records/team_history.h"
#include "world/records/transaction_log.h"

using views::AddHeadingRow;
using views::AddRow;
using views::EmptyList;

namespace {

// Finances rise past 10 over a career: above the table they read as its top.
std::string Rating(int value)
{
    // Has to come before the cast: a negative number turned into size_t becomes huge and would
    // read as the top rating.
    if (value < 0) return std::string();
    const size_t top = kClubRatingNames.size() - 1;
    return std::string(kClubRatingNames[std::min(static_cast<size_t>(value), top)]);
}

ifsoGUI_Combobox *Combo(const char *name) { return shell::GadgetAs<ifsoGUI_Combobox>(name); }

// A club colour as the pictures read it: the swatch and the page's tint
// leave out a text they cannot draw, as the jumper and logo do.
bool HexColour(const std::string &text, int &r, int &g, int &b)
{
    // Parsed into a local first, so r, g and b stay untouched when the text is no colour. Callers
    // must look at the result before using them.
    gfx::Color c;
    if (!gfx::ParseHexColor(DrawnClubColour(text), c))
        return false;
    r = c.r;
    g = c.g;
    b = c.b;
    return true;
}

// The club views read displayedTeam for themselves, so it has to be set before this runs.
void RefreshTeamScreen()
{
    UpdateTeamInfo();
    UpdateTeamFixture();
    UpdateTeamEditor();
    UpdateTeamHistory();
    UpdateTeamRecords();
    UpdateTeamColours();
    UpdateTeamCoaches();
    UpdateTeamTransactions();
    UpdateTeamStats();
    UpdateTeamCareerStats();
    UpdatePlayerLists();
    UpdateNewsPanel();
}

}  // namespace

void UpdateTeamPanels() { RefreshTeamScreen(); }

// Rebuilds the league picker with the given league selected. An id of -1 means keep the present
// choice, and 0 falls back to league 1, so -1 with nothing selected also ends at league 1.
void UpdateLeagueCombo(int leagueId)
{
    ifsoGUI_Combobox *combo = Combo("cmbLeague");
    if (!combo)
        return;
    // The selection is read here because RemoveAll below discards the items it refers to.
    if (leagueId == -1)
        leagueId = combo->SelectedIndex >= 0 ? combo->GetSelectedData() : 0;
    if (leagueId == 0)
        leagueId = 1;
    combo->RemoveAll();
    for (const TLeague *l : TLeague::list)
        combo->AddItem(l->name, l->id, "", l->id == leagueId);
}

// Refills both club pickers for the league chosen in cmbLeague, settles which club is displayed
// and then redraws the whole team screen. UpdateLeagueCombo therefore has to run first when the
// league itself changes.
void UpdateTeamCombos()
{
    ifsoGUI_Combobox *teams = Combo("cmbTeams");
    ifsoGUI_Combobox *yours = Combo("cmbYourActiveTeam");
    ifsoGUI_Combobox *leagues = Combo("cmbLeague");
    // Both selections are taken before the pickers are emptied; 0 stands for nothing selected.
    const int remembered = teams && teams->SelectedIndex >= 0 ? teams->GetSelectedData() : 0;
    const int leagueId = leagues && leagues->SelectedIndex >= 0 ? leagues->GetSelectedData() : 0;
    if (teams) teams->RemoveAll();
    if (yours) yours->RemoveAll();
    // By league, then name, as the club sort by name orders them, on a copy:
    // the club registry's order is the simulation's. A club waiting to join
    // the league has no league yet, so it comes first.
    std::vector<TTeam *> clubs = league_view::ClubsByName();
    bool first = true;
    for (TTeam *t : clubs) {
        // A club that is due to join this league is listed with its members, so it can be looked
        // at before it plays there.
        const bool listed = t->GetLeagueId() == leagueId || (t->nextLeagueId == leagueId && t->expansionStatus == 1);
        if (!listed)
            continue;
        // The first listed club is chosen provisionally and the remembered one takes over when the
        // loop reaches it. With clubs 4, 7 and 9 listed and 7 remembered, displayedTeam is set to
        // 4 and then to 7; if 7 is not in this league, it stays 4.
        const bool chosen = first || (remembered != 0 && t->id == remembered);
        const std::string name = t->name + " " + t->nickname;
        if (teams) teams->AddItem(name, t->id, "", chosen);
        if (yours) yours->AddItem(name, t->id, "", chosen);
        if (chosen)
            displayedTeam = t;
        first = false;
    }
    // Runs after the loop, when displayedTeam is final. If no club was listed, displayedTeam keeps
    // its former value and the panels are redrawn for that club.
    RefreshTeamScreen();
}

// Fills the first of the gadgets named mclTeamInfo; UpdateTeamFixture fills the second. The
// heading is added before the club is checked, so it shows even when no club is displayed.
void UpdateTeamInfo()
{
    ifsoGUI_MCListBox *info = EmptyList("mclTeamInfo", 0);
    AddHeadingRow(info, {"TEAM INFO"});
    const TTeam *t = displayedTeam;
    if (!t || !info)
        return;
    const TLeague *l = t->league;
    if (l) {
        // Has to run before leaguepos is read for the Position row.
        league_view::SetLadderPlaces(l->id);  // the ladder's own order, as of now
        AddRow(info, {"League:", l->name});
        AddRow(info, {"Position:", std::to_string(t->leaguepos) + "/" + std::to_string(l->teams)});
    }
    AddRow(info, {"State:", t->state});
    AddRow(info, {"Stadium:", t->stadium ? t->stadium->name : std::string()});
    if (t->secondarystadium)
        AddRow(info, {"Alternate:", t->secondarystadium->name});
    const TCoach *c = t->headcoach;
    // Which record to show depends on the league's level, so a club without a league reads
    // "Vacant" whether or not it has a coach.
    if (!c || !l) {
        AddRow(info, {"Coach:", "Vacant"});
    } else {
        // A coach keeps separate counts for level 1 and for the levels below. The row gives wins,
        // losses and ties in that order, so 12 wins, 9 losses and 1 tie read 12-9-1.
        const bool top = l->level == 1;
        const int w = top ? c->wins : c->wins_minor, lo = top ? c->losses : c->losses_minor,
                  d = top ? c->ties : c->ties_minor;
        AddRow(info, {"Coach:", c->firstname + " " + c->lastname + " (" + std::to_string(w) + "-" +
                                    std::to_string(lo) + "-" + std::to_string(d) + ")"});
    }
    // The field counts thousands: 45 is shown as 45,000. At zero the row is left out, since ",000"
    // is only glued on.
    if (t->members > 0)
        AddRow(info, {"Members:", std::to_string(t->members) + ",000"});
    AddRow(info, {"Finances:", Rating(t->finances)});
    AddRow(info, {"Facilities:", Rating(t->facilities)});
    AddRow(info, {"Prestige:", Rating(t->prestige)});
    AddRow(info, {"Premiers:", std::to_string(t->premierships)});
    // The caption is blank so that the seasons stand under the count of premierships they belong
    // to.
    AddRow(info, {"", t->premiershipseasons});
    AddRow(info, {"Minor Premiers:", std::to_string(t->minorpremiers)});
    AddRow(info, {"Wooden Spoons:", std::to_string(t->woodenspoons)});
}

// One pass over the fixtures fills two lists: every fixture of the club goes into mclTeamFixture,
// and those still to be played also go into the short list beside the team information.
void UpdateTeamFixture()
{
    ifsoGUI_MCListBox *fixtures = EmptyList("mclTeamFixture");
    ifsoGUI_MCListBox *upcoming = EmptyList("mclTeamInfo", 1);
    AddHeadingRow(upcoming, {"", "FIXTURES"});
    const TTeam *t = displayedTeam;
    std::vector<const void *> rows;
    if (t && fixtures) {
        for (const TFixture *f : TFixture::list) {
            // Fixtures refer to clubs by id, not by pointer, so the names have to be looked up
            // below, and a club that is not found leaves its cell blank.
            if (f->isDeleted || (f->home != t->id && f->away != t->id))
                continue;
            const TTeam *home = TTeam::FindById(f->home), *away = TTeam::FindById(f->away);
            const TStadium *ground = FindGroundOrGeneric(f->stadium);
            // There is no separate flag here: a score on either side marks the match as played, so
            // 0-0 counts as still to come.
            const bool played = f->homescore > 0 || f->awayscore > 0;
            // The week field goes in where the scouting reports pass a day, so it is handled as a
            // day of the current year.
            const std::string date = GetDateString(currentYear, f->week);
            AddRow(fixtures, {date, f->Round, ground ? ground->name : std::string(), home ? home->name : "",
                              std::to_string(f->homescore), away ? away->name : "", std::to_string(f->awayscore),
                              played ? "Stats" : ""});
            // Pushed once per row of the full list and not for the upcoming list, so entry n stays
            // the fixture on row n.
            rows.push_back(f);
            const bool atHome = f->home == t->id;
            // A playoff value of -1 takes its own blue before the score is looked at. SetRowColour
            // is given no row number, so these calls must stay between this fixture's AddRow and
            // the next one.
            if (f->playoff == -1) {
                views::SetRowColour(fixtures, 200, 200, 255);
            } else if (f->homescore > f->awayscore) {
                // The colours are seen from the displayed club: green for its win, red for its
                // loss. A home score of 80 against 95 is red when the club is at home and green
                // when it is away.
                atHome ? views::SetRowColour(fixtures, 200, 255, 200) : views::SetRowColour(fixtures, 255, 200, 200);
            } else if (f->awayscore > f->homescore) {
                atHome ? views::SetRowColour(fixtures, 255, 200, 200) : views::SetRowColour(fixtures, 200, 255, 200);
            } else if (played) {
                // Reached only with equal scores above zero, a draw.
                views::SetRowColour(fixtures, 255, 255, 200);
            }
            // Fixtures with a playoff value of -1 stay out of the upcoming list even when they
            // have no score.
            if (!played && f->playoff != -1) {
                const TTeam *opponent = atHome ? away : home;
                AddRow(upcoming, {f->Round, date, (atHome ? "" : "at ") + (opponent ? opponent->name : "")});
            }
        }
    }
    // Fixtures carry no id of their own: the rows keep the fixtures.
    shell::SetRowObjects(fixtures, rows);
}

void UpdateTeamHistory()
{
    ifsoGUI_MCListBox *history = EmptyList("mclTeamHistory");
    const TTeam *t = displayedTeam;
    if (!t || !history)
        return;
    // Newest season first, as the league history's sort leaves the lines
    // before this page is filled; sorted on a copy.
    std::vector<const TTeamHistory *> lines;
    for (const TTeamHistory *h : TTeamHistory::list)
        if (h->teamid == t->id) lines.push_back(h);
    // Only the pointers are reordered, so the registry keeps its own order.
    StableMergeSort(lines, [](const TTeamHistory *a, const TTeamHistory *b) { return TTeamHistory::Compare(a, b); });
    for (const TTeamHistory *h : lines) {
        // Games played is not read from a field but added up: 14 wins, 1 draw and 7 losses give
        // 22.
        AddRow(history, {std::to_string(h->season), h->name, h->leagueabbr, std::to_string(h->rank),
                         std::to_string(h->wins + h->draws + h->losses), std::to_string(h->wins),
                         std::to_string(h->losses), std::to_string(h->draws), std::to_string(h->goals),
                         std::to_string(h->against), std::to_string(h->points), PercentageText(h->pctage), h->finals});
    }
}

void UpdateTeamRecords()
{
    ifsoGUI_MCListBox *records = EmptyList("mclTeamRecords");
    const TTeam *t = displayedTeam;
    if (!t || !records)
        return;
    // Titles and texts are paired by slot number, so recordText needs an entry for every title,
    // and both must keep the same order.
    for (size_t slot = 0; slot < recordTitles.size(); ++slot)
        AddRow(records, {std::string(recordTitles[slot]), t->recordText[slot]});
}

void UpdateTeamColours()
{
    const TTeam *t = displayedTeam;
    if (!t)
        return;
    // These hold no value until HexColour returns true, which is why each use below is guarded by
    // its result.
    int r, g, b;
    if (ifsoGUI_Base *panel = shell::Gadget("pnlTeam")) {
        // A club whose background colour cannot be drawn gets the default tint, so the panel does
        // not keep the colour of the club shown before.
        if (HexColour(t->bgcolor, r, g, b))
            panel->SetGadgetColor(r, g, b);
        else
            shell::TintWithColour(panel, defaultBackgroundColour);
    }
    // The trim removes the space left over when the name or the nickname is empty. The caption is
    // written only if the tabber already has a first tab.
    if (auto *tabs = shell::GadgetAs<ifsoGUI_Tabber>("tabTeam"); tabs && !tabs->Captions.empty())
        tabs->Captions[0] = TrimSpaces(t->name + " " + t->nickname);
    const auto &swatches = shell::GadgetsNamed("lblEditorTeamColor3");
    // A colour the pictures cannot draw leaves its swatch empty.
    const std::string *colours[] = {&t->bgcolor, &t->fgcolor};
    // Swatch 0 shows the background colour and swatch 1 the foreground; the second bound copes
    // with a page that has fewer swatches.
    for (size_t i = 0; i < 2 && i < swatches.size(); ++i) {
        auto *swatch = dynamic_cast<ifsoGUI_Label *>(swatches[i]);
        if (!swatch) continue;
        const bool drawn = HexColour(*colours[i], r, g, b);
        if (drawn) swatch->SetGadgetColor(r, g, b);
        // Set both ways on every refresh, so a swatch left empty for one club is drawn again for
        // the next.
        swatch->SetDrawBackground(drawn ? 1 : 0);
    }
    if (auto *logo = shell::GadgetAs<ifsoGUI_ImageButton>("btnMainTeamLogo"))
        logo->SetImages(ImageOf(t->imgLogo), nullptr, nullptr);
}

void UpdateTeamCoaches()
{
    // Stands before the list is emptied, so with no coaches in the registry the rows are left as
    // they are.
    if (TCoach::list.Empty())
        return;
    ifsoGUI_MCListBox *coaches = views::EmptyListIn("mclAllCoaches", "tabTeam");
    const TTeam *t = displayedTeam;
    if (!t || !coaches)
        return;
    for (const TCoach *c : TCoach::list) {
        if (c->teamid != t->id)
            continue;
        // The size is cast to int so that the comparison is signed; a role outside the table gives
        // a blank cell.
        const std::string role = c->employedas >= 0 && c->employedas < static_cast<int>(coachRoleNames.size())
                                     ? std::string(coachRoleNames[static_cast<size_t>(c->employedas)])
                                     : std::string();
        AddRow(coaches, {c->firstname + " " + c->lastname, std::to_string(c->age), role, FormatMoney(c->salary),
                         std::to_string(c->contract) + "yr"});
    }
}

void UpdateTeamTransactions()
{
    ifsoGUI_MCListBox *log = EmptyList("mclTeamTransactions");
    const TTeam *t = displayedTeam;
    if (!t || !log)
        return;
    // The club's lines through the log's index: after many seasons the log
    // is long and few of its lines are the club's.
    const std::vector<const TTransactionLog *> lines = TransactionsOfClub(t->id);
    // The appender is told the number of rows beforehand, which the finished vector supplies.
    shell::RowAppender rows(log, lines.size());
    for (const TTransactionLog *line : lines) rows.Add({line->logdate, line->transaction});
}

// Lists this season's figures for the displayed club, one row per matching TSeasonStats record, in
// registry order.
void UpdateTeamStats()
{
    ifsoGUI_MCListBox *stats = EmptyList("mclTeamInfoStats");
    const TTeam *t = displayedTeam;
    if (!t || !stats)
        return;
    // A club without a league has no season to go by, and 0 is used in its place.
    const int season = t->league ? t->league->season : 0;
    std::vector<int> ids;
    for (const TSeasonStats *s : TSeasonStats::list) {
        // The club and season are taken from the record itself, not from the player's present
        // club. Records without a player are skipped because the row needs his name and id.
        if (s->ClubId() != t->id || s->season != season || !s->player)
            continue;
        // Disposals are kicks and handballs together: 210 and 140 make 350. The second position is
        // passed as 0, so only the main one is given.
        AddRow(stats, {std::to_string(s->jumpernumber), s->player->firstname + " " + s->player->lastname,
                       views::PositionsText(s->player->position, 0), std::to_string(s->games),
                       std::to_string(s->kicks), std::to_string(s->handballs), std::to_string(s->kicks + s->handballs),
                       views::DisposalAverageText(s->kicks, s->handballs, s->games), std::to_string(s->marks),
                       std::to_string(s->goals), std::to_string(s->behinds), std::to_string(s->hitouts),
                       std::to_string(s->tackles), std::to_string(s->freekicksfor),
                       std::to_string(s->freekicksagainst)});
        // The id kept is the player's, not the record's, and is added in step with the row so that
        // row n leads to ids[n].
        ids.push_back(s->player->id);
    }
    shell::SetRowIds(stats, ids);
}

// Fills two top-ten lists from one selection of the club's career records. Both headings are
// written even when no club is displayed.
void UpdateTeamCareerStats()
{
    ifsoGUI_MCListBox *games = EmptyList("mclTeamCareerGames");
    ifsoGUI_MCListBox *goals = EmptyList("mclTeamCareerGoals");
    AddHeadingRow(games, {"MOST GAMES PLAYED"});
    AddHeadingRow(goals, {"MOST GOALS KICKED"});
    const TTeam *t = displayedTeam;
    if (!t)
        return;
    // The club's own records, in registry order, sorted on a copy: the
    // registry keeps its order for the game. Picking them out before a
    // stable sort gives the order a sort of the whole registry would.
    std::vector<const TTeamCareerStats *> club;
    for (const TTeamCareerStats *c : TTeamCareerStats::list)
        if (c->team == t->id && c->player) club.push_back(c);
    // The page's last sort was by goals, and the sorts are stable: players
    // level on games stand by goals, those level on goals by games.
    auto fill = [&club](ifsoGUI_MCListBox *list, bool byGoals) {
        // Each list sorts its own copy, so the second fill starts from registry order and is not
        // affected by the first.
        std::vector<const TTeamCareerStats *> order = club;
        const auto sortBy = [&order](int code) {
            StableMergeSort(order, [code](const TTeamCareerStats *a, const TTeamCareerStats *b) {
                return CompareCareerCounts(a, b, code);
            });
        };
        // The tie-break is sorted first and the main count last; the stable sort then keeps the
        // first order among equals. For the games list, two players on 200 games with 90 and 50
        // goals are put in goal order by code 2, and code 1 leaves them so.
        sortBy(byGoals ? 1 : 2);
        sortBy(byGoals ? 2 : 1);
        // Cut only after both sorts, so the ten kept are the leaders; a club with fewer records
        // shows them all.
        if (order.size() > 10) order.resize(10);
        for (const TTeamCareerStats *c : order)
            AddRow(list, {c->player->firstname + " " + c->player->lastname,
                          std::to_string(byGoals ? c->goals : c->games)});
    };
    fill(games, false);
    fill(goals, true);
}
