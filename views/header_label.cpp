#include "views/header_label.h"

#include "common/ordinal.h"
#include "kit/label.h"
#include "shell/layout.h"
#include "views/club_images.h"
#include "views/league_view_support.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/team.h"

namespace {
void SetHeader(const std::string &text)
{
    if (auto *label = shell::GadgetAs<ifsoGUI_Label>("lblYourTeamInfo", 0))
        label->SetCaption(text);
}
}  // namespace

std::string YourTeamInfoText(const TTeam *team, const TCoach *coach)
{
    if (!team)
        return coach ? coach->firstname + " " + coach->lastname + " | Unemployed" : std::string();
    std::string text;
    if (team->headcoach)
        text = team->headcoach->firstname + " " + team->headcoach->lastname;
    text += " | " + team->name;
    text += " | " + std::to_string(team->wins) + "-" + std::to_string(team->losses);
    if (team->draws != 0)
        text += "-" + std::to_string(team->draws);
    text += " | ";
    if (team->leaguepos > 0)
        text += std::to_string(team->leaguepos) + GetOrdinalSuffix(team->leaguepos) + " | ";
    // Four for a win and two for a draw, whatever the league's own rules.
    text += std::to_string(static_cast<long long>(team->wins) * 4 + static_cast<long long>(team->draws) * 2) + " pts";
    return text;
}

void UpdateYourTeamInfo()
{
    // The place is worked out now from the ladder's own order: the ladder
    // may show another league, or not have been drawn since the last game.
    if (activeUserTeam)
        league_view::SetLadderPlaces(activeUserTeam->leagueid);
    SetHeader(YourTeamInfoText(activeUserTeam, yourCoach));
}

void UpdateYourTeamLabel()
{
    if (!activeUserTeam) {
        SetHeader("Unemployed");
        return;
    }
    SetBannerLogo(activeUserTeam);
    UpdateYourTeamInfo();
}
