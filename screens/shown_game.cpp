#include "screens/shown_game.h"

#include "kit/kit.h"
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mltextbox.h"
#include "shell/layout.h"
#include "views/draft_views.h"
#include "views/league_updaters.h"
#include "views/trade_views.h"
#include "world/records/game_state.h"

namespace shell {

void ForgetTheShownGame()
{
    for (const char *panel : {"pnlUserNewsRight", "pnlLeagueNewsRight"}) Hide(panel);
    for (const char *label : {"lblUserNewsHeadline", "lblUserNewsDate", "lblLeagueNewsHeadline"})
        if (auto *l = GadgetAs<ifsoGUI_Label>(label)) l->SetCaption({});
    for (const char *body : {"lblUserNewsBody", "lblLeagueNewsBody"})
        if (auto *box = GadgetAs<ifsoGUI_MLTextBox>(body)) box->SetValue({});
    for (const char *picker : {"cmbLeague", "cmbTeams", "cmbYourActiveTeam"})
        if (auto *combo = GadgetAs<ifsoGUI_Combobox>(picker)) combo->RemoveAll();
    displayedTeam = nullptr;
    displayedLeague = nullptr;
    ClearDraftRoom();
    ForgetLeagueEditorFill();
    ResetTradeAnalysis();
}

}  // namespace shell
