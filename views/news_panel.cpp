// Every screen's news lists, refilled after each refresh: the league's
// items and headlines, the displayed club's items and the user's inbox. One
// walk over the news feeds them all, for the registry is long in an old world.
#include "shell/gadgets/mclistbox.h"
#include "shell/layout.h"
#include "shell/list_rows.h"
#include "views/league_updaters.h"
#include "world/records/game_state.h"
#include "world/records/news.h"
#include "world/records/team.h"
#include "views/view_updaters.h"

#include <vector>

namespace {
constexpr size_t kHeadlines = 5;  // the newest items, as many as the box shows

// A list being filled and the items its rows show (news items carry no id).
struct Fill {
    explicit Fill(ifsoGUI_MCListBox *l) : list(l)
    {
        if (list) list->RemoveAllRows();
    }
    void Add(const TNews *n, std::vector<std::string> cells)
    {
        if (!list) return;
        list->AddRowWithData(cells, -1);
        shown.push_back(n);
    }
    void Keep() { shell::SetRowObjects(list, shown); }
    ifsoGUI_MCListBox *list;
    std::vector<const void *> shown;
};

ifsoGUI_MCListBox *List(const char *name, int k = 0) { return shell::GadgetAs<ifsoGUI_MCListBox>(name, k); }
}  // namespace

void UpdateNewsPanel()
{
    Fill league(List("mclLeagueNews")), headlines(List("mclLeagueOverviewHeadlines", 0)), team(List("mclTeamNews")),
        inbox(List("mclUserNews"));
    // The inbox: items addressed to the active club's head coach (or to the
    // user's coach while he has no club); unread ones light green.
    const int coach = activeUserTeam ? activeUserTeam->headcoachid : unemployedCoachId;
    for (const TNews *n : TNews::list) {
        if (n->InLeagueNews(displayedLeague)) {
            league.Add(n, {n->daystr, n->news});
            if (headlines.shown.size() < kHeadlines) headlines.Add(n, {n->news});
        }
        if (n->InTeamNews(displayedTeam)) team.Add(n, {n->daystr, n->news});
        if (coach > 0 && n->usermsg == coach && inbox.list) {
            inbox.Add(n, {n->daystr, n->news});
            const int row = inbox.list->NumRows - 1;
            n->read == 0 ? inbox.list->SetRowBackgroundColor(row, 200, 255, 200)
                         : inbox.list->SetRowBackgroundColor(row, 255, 255, 255);
        }
    }
    for (Fill *f : {&league, &headlines, &team, &inbox}) f->Keep();
}
