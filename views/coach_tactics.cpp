// The coach screen's tactics and training pages: the user club's ten tactic
// choices with their help texts, its training week and template, and each
// player's training.
#include <numeric>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/gadgets/mltextbox.h"
#include "shell/kick_in_choices.h"
#include "shell/layout.h"
#include "shell/list_rows.h"
#include "views/coach_views.h"
#include "views/list_fill.h"
#include "views/view_updaters.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/tactic.h"
#include "world/records/team.h"

namespace {

constexpr int kTacticRows = 10;
// A value of the league's season status, whereas the next two are day codes of the training
// schedule.
constexpr int kOffseason = 4;
constexpr int kGameDay = 2;
constexpr int kTravelDay = 3;
// Columns of the training list that hold combo boxes; the cells added for them are empty and their
// values are set by row afterwards.
constexpr int kFocusColumn = 6;
constexpr int kIntensityColumn = 7;

// The coach screen's gadget of a name shared with the in-match panel and the options page.
ifsoGUI_Base *OnTeamTactics(const std::string &name)
{
    // The same gadget name occurs on more than one page, so the index is looked up within the
    // tactics page; a negative index means it is not there.
    const int k = shell::IndexIn(name, "pgCoachTeamTactics");
    return k < 0 ? nullptr : shell::Gadget(name, k);
}

ifsoGUI_Combobox *TacticCombo(int row) { return shell::GadgetAs<ifsoGUI_Combobox>("cmbTacticArray", row); }

const char *const kKeyLines[] = {
    "Rest: Heals team fatigue", "Skill: Trains general skill", "Fitness: Trains fitness",
    "Individual: Uses individual training", "Positional: Improves positional skills",
    "Recovery: Heals some team fatigue + fitness", "",
    "Change column represents total attribute change since start of year, not overall skill change",
};

std::string TrainingKey()
{
    std::string text;
    // The break goes before each line but the first, so the text does not end in one.
    for (const char *line : kKeyLines) text += std::string(text.empty() ? "" : "\r") + line;
    return text;
}

}  // namespace

void FillCoachKickInChoices()
{
    FillKickInCombos(TacticCombo(0), TacticCombo(1));
}

void UpdateTacticComboInfo()
{
    const TTeam *club = activeUserTeam;
    if (!club)
        return;
    // Row 0 with nothing selected is taken to mean that the kick-in choices are not filled yet.
    // They must be there before the loop selects among them; once row 0 has a selection, later
    // refreshes leave the choices alone.
    if (const ifsoGUI_Combobox *offence = TacticCombo(0); offence && offence->SelectedIndex < 0)
        FillCoachKickInChoices();
    for (int row = 0; row < kTacticRows; ++row) {
        const int value = club->tacticvalues[static_cast<size_t>(row)];
        ifsoGUI_Combobox *combo = TacticCombo(row);
        if (!combo)
            return;
        combo->SetSelectedData(value);
        // The in-match panel's box for the same row is kept in step when there is one; its absence
        // does not stop the loop.
        if (auto *inMatch = shell::GadgetAs<ifsoGUI_Combobox>("cmbTacticArray2", row)) inMatch->SetSelectedData(value);
        // The choice is read back from the box, so the help text describes what the box shows and
        // not merely what the club has stored. If no tactic matches the row and the choice, the
        // old text stays.
        const int chosen = combo->GetSelectedData();
        for (const TTacticInfo *info : TTacticInfo::list)
            if (info->cmb_id == row && info->tactic_id == chosen)
                if (auto *help = dynamic_cast<ifsoGUI_Label *>(OnTeamTactics("lblTacticInformation" + std::to_string(row))))
                    help->SetCaption(info->info);
    }
}

void UpdateTrainingPanel()
{
    auto *info = shell::GadgetAs<ifsoGUI_MLTextBox>("mltTrainingInfo");
    auto *list = views::EmptyList("mclPlayerTraining");
    if (!info || !list)
        return;
    // Text and row ids are emptied before the club is tested, so with no club the page keeps
    // nothing of the last one.
    info->SetValue("");
    shell::SetRowIds(list, {});
    const TTeam *club = activeUserTeam;
    if (!club)
        return;
    if (!club->league)
        info->SetValue("This team does not currently participate in a league, no players should remain but any that "
                       "do will train on their own.");
    else
        info->SetValue((club->league->seasonstatus == kOffseason
                            ? std::string("The league is currently in the offseason, players will train on their own.\r")
                            : std::string()) +
                       TrainingKey());
    std::vector<int> ids;
    for (const TPlayer *p : TPlayer::list) {
        if (p->team != club)
            continue;
        // Rises and falls cancel out here: changes of 2, -1 and 1 show as 2.
        const int change = std::accumulate(p->trainingchange.begin(), p->trainingchange.end(), 0);
        views::AddRow(list, {std::to_string(p->jumpernumber), p->firstname + " " + p->lastname,
                             views::PositionsText(p->position, p->position2), std::to_string(p->skill),
                             std::to_string(p->fatigue), std::to_string(p->fitness), "", "", std::to_string(change)});
        // The row just added is the last one. Its focus and intensity boxes can only be set now
        // that the row exists.
        const int row = list->NumRows - 1;
        list->SetComboBoxData(kFocusColumn, row, p->trainingfocus);
        list->SetComboBoxData(kIntensityColumn, row, p->trainingintensity);
        ids.push_back(p->id);
    }
    // One id was pushed for each row added, so the two stay in the same order.
    shell::SetRowIds(list, std::move(ids));
    for (int d = 0; d < 7; ++d) {
        ifsoGUI_Combobox *week = shell::GadgetAs<ifsoGUI_Combobox>("cmbTrainingWeekday", d);
        if (!week)
            break;
        const int code = club->trainingschedule[static_cast<size_t>(d)];
        // An earlier refresh may have hidden this box for a game or travel day, so it is shown
        // again before the day's code is looked at.
        week->SetVisible(1);
        // The day's note is the second label of its row, under the combo box;
        // it is wider than the box, so it shows only in the box's place.
        auto *note = shell::GadgetAs<ifsoGUI_Label>("lblTrainingWeekday", 3 + 2 * d);
        if (HasTrainingBox(code)) {
            week->SetSelectedData(code);
        } else if (code == kGameDay || code == kTravelDay) {
            week->SetVisible(0);
            if (note) note->SetCaption(code == kGameDay ? "No training, game day" : "No training, travel day");
        }
        // Follows the box as the branches above left it, so a day shows its box or its note but
        // not both.
        if (note) note->SetVisible(week->Visible ? 0 : 1);
        // The template is kept apart from the week above. A template day whose code has no box to
        // choose in leaves the user's box as it was.
        const int template_ = club->usertrainingschedule[static_cast<size_t>(d)];
        if (auto *user = shell::GadgetAs<ifsoGUI_Combobox>("cmbTrainingUser", d); user && HasTrainingBox(template_))
            user->SetSelectedData(template_);
    }
}

// Codes 2 and 3 are the game and travel days; 0 and 4 to 8 are the six trainings.
bool HasTrainingBox(int dayCode) { return dayCode == 0 || (dayCode >= 4 && dayCode <= 8); }
