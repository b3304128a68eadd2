// The player screen's contract page: where the active player stands with his
// contract, and the delisting button for a player of the user's club.
#include <string>

#include "common/money.h"
#include "kit/kit.h"
#include "shell/gadgets/mltextbox.h"
#include "shell/layout.h"
#include "views/list_fill.h"
#include "views/player_page.h"
#include "world/records/contract.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {
constexpr int kInSeason = 2;
}  // namespace

void UpdatePlayerContractInfo()
{
    const TPlayer *p = activePlayer;
    if (!p) return;
    if (auto *offer = shell::GadgetAs<ifsoGUI_MLTextBox>("lblContractCurrentOffer")) offer->SetValue("");
    ifsoGUI_MCListBox *info = views::EmptyList("mclPlayerContractInfo");
    const TTeam *user = activeUserTeam;
    views::AddRow(info, {"Skill", std::to_string(p->skill)});
    if (user) views::AddRow(info, {"Potential", p->MostRecentScouting(user->id)});
    views::AddRow(info, {"Age", std::to_string(p->age)});
    if (p->team) {
        views::AddRow(info, {"Position", views::PositionsText(p->position, 0) + " " + views::PositionsText(p->position2, 0)});
        views::AddRow(info, {"Current Contract", std::to_string(p->contract)});
        views::AddRow(info, {"Current Salary", "$" + std::to_string(p->salary) + "k"});
        views::AddRow(info, {"Morale", p->MoraleString()});
    }
    shell::Hide("btnDelistPlayer");
    if (!user) return;
    if (p->team == user && !(user->league && user->league->seasonstatus == kInSeason)) shell::Show("btnDelistPlayer");
}
