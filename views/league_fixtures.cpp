// The fixture list (page "Fixtures") and the finals bracket (page "Finals")
// of the league chosen in the main frame's league picker.
#include <algorithm>

#include "shell/list_rows.h"
#include "common/text.h"
#include "views/league_updaters.h"
#include "views/league_view_support.h"
#include "views/view_updaters.h"
#include "world/records/dates.h"
#include "world/records/finals.h"
#include "world/records/fixture.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/stadium.h"
#include "world/records/team.h"

using namespace league_view;

namespace {
std::string Nth(const char *base, int i) { return std::string(base) + std::to_string(i); }

const char *GameType(int playoff)
{
    if (playoff < 0) return "Preseason";
    return playoff == kHomeAndAwayGame ? "Regular Season" : "Finals";
}

void PlaceTile(int i, const TFixture *f, int column, int step)
{
    ifsoGUI_Base *tile = shell::Gadget(Nth("pnlFinalsFixture", i));
    if (!tile)
        return;
    tile->x = 170 * column - 160;
    tile->y = 40 + 114 * step;
    tile->SetVisible(1);
    SetLogo(shell::Gadget(Nth("imgFinalsHome", i)), f->hometeam);
    SetLogo(shell::Gadget(Nth("imgFinalsAway", i)), f->awayteam);
    SetCaption(Nth("lblFinalsHomeSeed", i), 0, f->hometeam ? std::to_string(f->hometeam->rank) : "");
    SetCaption(Nth("lblFinalsAwaySeed", i), 0, f->awayteam ? std::to_string(f->awayteam->rank) : "");
    SetCaption(Nth("lblFinalsHomeScore", i), 0, std::to_string(f->homescore));
    SetCaption(Nth("lblFinalsAwayScore", i), 0, std::to_string(f->awayscore));
}

void ShowRoundCaption(int round, int column, const TFixture *f)
{
    // Round texts come from the finals tables: one outside the 32 captions has none.
    if (round < 0 || round >= kFinalsTiles)
        return;
    ifsoGUI_Base *caption = shell::Gadget(Nth("lblFinalsRound", round));
    if (!caption)
        return;
    caption->x = 170 * column - 160;
    caption->SetVisible(1);
    for (const TPlayoff *p : TPlayoff::list)
        if (p->id == f->playoff) {
            SetCaption(caption, p->name);
            break;
        }
}
}  // namespace

void UpdateLeagueFixtures()
{
    for (int i = 0; i < kFinalsTiles; ++i) {
        shell::Hide(Nth("pnlFinalsFixture", i));
        if (ifsoGUI_Base *caption = shell::Gadget(Nth("lblFinalsRound", i))) {
            caption->SetVisible(0);
            caption->x = 0;
        }
    }
    ifsoGUI_MCListBox *list = List("mclLeagueFixture");
    if (list) list->RemoveAllRows();
    shell::Show("lblNoFinalsYet");
    ifsoGUI_Combobox *picker = Combo("cmbLeague");
    // The league picked in the main frame; the displayed one while nothing is picked.
    const int leagueId = picker && picker->SelectedIndex >= 0 ? picker->GetSelectedData()
                                                              : (displayedLeague ? displayedLeague->id : -1);

    std::vector<int> rows;
    int placed = 0, lastRound = -1, step = 0;
    for (const TFixture *f : TFixture::list) {
        if (f->league != leagueId || f->isDeleted)
            continue;
        if (list)
            list->AddRowWithData({GetDateString(currentYear, f->week), GameType(f->playoff), f->Round,
                                  f->stadiumfield ? f->stadiumfield->name : std::string(),
                                  f->hometeam ? f->hometeam->name : std::string(), std::to_string(f->homescore),
                                  f->awayteam ? f->awayteam->name : std::string(), std::to_string(f->awayscore)},
                                 -1);
        rows.push_back(f->home);
        if (f->playoff <= kHomeAndAwayGame)
            continue;
        shell::Hide("lblNoFinalsYet");
        if (placed >= kFinalsTiles)
            continue;  // listed, not drawn
        const int round = StrToInt(f->Round);
        step = placed > 0 && round == lastRound ? step + 1 : 0;
        lastRound = round;
        // The round number picks the column and its caption: a number outside
        // the 32 captions (a broken finals table) is drawn at the nearest column.
        const int column = std::clamp(round, 1, kFinalsTiles - 1);
        PlaceTile(placed, f, column, step);
        // Every final of the round names its caption: the round's last final
        // gives the text shown.
        ShowRoundCaption(round, column, f);
        ++placed;
    }
    shell::SetRowIds(list, rows);
}
