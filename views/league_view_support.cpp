#include "views/league_view_support.h"

#include "common/stable_sort.h"
#include "kit/image_button.h"
#include "kit/label.h"
#include "views/club_images.h"
#include "world/records/team.h"

namespace league_view {

void SetCaption(ifsoGUI_Base *label, const std::string &text)
{
    if (auto *l = dynamic_cast<ifsoGUI_Label *>(label))
        l->SetCaption(text);
}

void SetCaption(std::string_view name, int k, const std::string &text) { SetCaption(shell::Gadget(name, k), text); }

void SetLogo(ifsoGUI_Base *button, const TTeam *team)
{
    if (auto *b = dynamic_cast<ifsoGUI_ImageButton *>(button))
        b->SetImages(team ? ImageOf(team->imgLogo) : nullptr);
}

std::vector<TTeam *> ClubsInLadderOrder(int leagueId)
{
    std::vector<TTeam *> clubs;
    for (TTeam *t : TTeam::list)
        if (t->leagueid == leagueId)
            clubs.push_back(t);
    // The league screen's refresh lists the finances by name just before it
    // draws the ladder again, and the ladder sort is stable: clubs level on
    // points, percentage and points for stand by name. Every view of the
    // ladder (the header's place, the team page, the tiles, the rankings)
    // takes its order from here, whatever order the day left the registry in.
    StableMergeSort(clubs, [](const TTeam *a, const TTeam *b) { return a->name.compare(b->name); });
    const int code = TTeam::sortby;
    TTeam::sortby = 0;
    StableMergeSort(clubs, [](const TTeam *later, const TTeam *earlier) { return -earlier->Compare(later); });
    TTeam::sortby = code;
    return clubs;
}

std::vector<TTeam *> ClubsByName()
{
    std::vector<TTeam *> clubs = TTeam::list.Snapshot();
    StableMergeSort(clubs, [](const TTeam *a, const TTeam *b) {
        if (a->leagueid != b->leagueid) return a->leagueid < b->leagueid ? -1 : 1;
        return a->name.compare(b->name);
    });
    return clubs;
}

void SetLadderPlaces(int leagueId)
{
    int place = 0;
    for (TTeam *t : ClubsInLadderOrder(leagueId))
        t->leaguepos = ++place;
}

std::string FullName(const std::string &first, const std::string &last) { return first + " " + last; }

}  // namespace league_view
