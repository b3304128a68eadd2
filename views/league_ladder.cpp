// The ladder (page "Ladder") and the short ladder of the overview, with the
// finals places in their promotion colours. The one world write of the
// league screen's views: every listed club's ladder position.
#include "common/text.h"
#include <cstdio>
#include <cstdlib>
#include "shell/list_rows.h"
#include "views/league_updaters.h"
#include "views/league_view_support.h"
#include "views/view_updaters.h"
#include "world/records/finals.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/team.h"

using namespace league_view;

// Gives six decimals, so 123.47 becomes "123.470000"; PercentageText and AverageText both cut
// their shorter texts from this one. The buffer bounds the text at 63 characters.
std::string FixedText(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%f", value);
    return buffer;
}

// Cuts to one decimal without rounding: in "123.470000" the dot is at 3, so the text is resized to
// 5 and reads "123.4". A text with no dot, such as that of an infinity, comes back whole.
std::string PercentageText(double pctage)
{
    std::string text = FixedText(pctage);
    const size_t dot = text.find('.');
    if (dot != std::string::npos && text.size() > dot + 2)
        text.resize(dot + 2);
    return text;
}

void UpdateLadder()
{
    ifsoGUI_MCListBox *ladder = List("mclLadder");
    ifsoGUI_MCListBox *overview = List("mclLadderOverview");
    // Emptied before the league is tested, so with no league displayed both lists stay empty.
    if (ladder) ladder->RemoveAllRows();
    if (overview) overview->RemoveAllRows();
    if (!displayedLeague)
        return;
    std::vector<int> ids;
    int pos = 0;
    for (TTeam *t : ClubsInLadderOrder(displayedLeague->id)) {
        // Positions count from 1, and pos ends as the number of clubs listed, which bounds the
        // promotion ranks below.
        t->leaguepos = ++pos;
        ids.push_back(t->id);
        const std::string games = std::to_string(t->wins + t->draws + t->losses);
        const std::string pct = PercentageText(t->pctage);
        if (ladder)
            ladder->AddRowWithData({"  " + t->name + " " + t->nickname, games, std::to_string(t->wins),
                                    std::to_string(t->losses), std::to_string(t->draws), std::to_string(t->goals),
                                    std::to_string(t->against), std::to_string(t->points), pct, t->form},
                                   -1);
        if (overview)
            overview->AddRowWithData({"  " + t->name, games, std::to_string(t->points), pct}, -1);
    }
    shell::SetRowIds(ladder, ids);
    shell::SetRowIds(overview, ids);
    for (const TPromotion *p : TPromotion::list) {
        // Seven characters are needed because the pairs are read at offsets 1, 3 and 5, and the
        // rank must name an existing row.
        if (p->league != displayedLeague->id || p->color.size() < 7 || p->rank < 1 || p->rank > pos)
            continue;
        // Reads two characters as hexadecimal: "#FF8000" gives 255, 128 and 0.
        const auto channel = [&](size_t at) { return static_cast<int>(std::strtol(p->color.substr(at, 2).c_str(), nullptr, 16)); };
        const int r = channel(1), g = channel(3), b = channel(5);
        if (ladder) ladder->SetRowBackgroundColor(p->rank - 1, r, g, b);
        if (overview) overview->SetRowBackgroundColor(p->rank - 1, r, g, b);
    }
}
