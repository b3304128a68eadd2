#include "views/game_views.h"

#include <algorithm>

#include "common/text.h"
#include "kit/kit.h"
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/layout.h"
#include "shell/list_rows.h"
#include "views/editor_input.h"
#include "views/league_view_support.h"
#include "views/view_updaters.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/stadium.h"
#include "world/records/team.h"

namespace {

// The edited ground is kept by id: a ground can be removed from the world
// while the editor still shows it.
int editedStadiumId = 0;

// The game screen's own list of the name (the team screen has an
// mclAllCoaches too).
ifsoGUI_MCListBox *EmptiedList(const char *name)
{
    auto *list = shell::GadgetAs<ifsoGUI_MCListBox>(name, shell::IndexIn(name, "tabGame"));
    if (list)
        list->RemoveAllRows();
    return list;
}

constexpr const char *kStadiumMessage = "lblEditorStadiumMessage";

ifsoGUI_TextBox *EditorBox(int k) { return shell::GadgetAs<ifsoGUI_TextBox>("txtEditorStadiumName", k); }

// A job's row, with the club's id kept beside it: an application goes to
// the club the row showed.
void AddJobRow(ifsoGUI_MCListBox *jobs, const TTeam *club, std::vector<int> &ids)
{
    jobs->AddRowWithData({club->name, club->league->name, "Apply"}, -1);
    ids.push_back(club->id);
}

}  // namespace

const char *SecurityText(int security)
{
    if (security > 10)
        return "Very Secure";
    if (security >= -2)
        return "Secure";
    if (security >= -10)
        return "Insecure";
    return "Very Insecure";
}

void UpdateCoachesAndJobs()
{
    if (auto *coaches = EmptiedList("mclAllCoaches"))
        for (const TCoach *c : TCoach::list) {
            if (c->employedas != 1 || !c->team)
                continue;
            // Reputation and skill ride along beyond the six columns, unseen.
            coaches->AddRowWithData({c->firstname + " " + c->lastname, c->team->name,
                                     c->team->league ? c->team->league->abbr : std::string(), std::to_string(c->age),
                                     std::to_string(c->contract), SecurityText(c->security),
                                     std::to_string(c->reputation), std::to_string(c->skill)},
                                    -1);
        }
    auto *jobs = EmptiedList("mclAvailableJobs");
    if (!jobs)
        return;
    // The vacancies by league, then club name; the club registry keeps its
    // own order, since the simulation walks it.
    const std::vector<TTeam *> clubs = league_view::ClubsByName();
    std::vector<int> ids;
    for (const TTeam *club : clubs)
        if (!club->headcoach && club->league)
            AddJobRow(jobs, club, ids);
    shell::SetRowIds(jobs, std::move(ids));
}

void UpdateAvailableJobs()
{
    auto *jobs = EmptiedList("mclAvailableJobs");
    if (!jobs)
        return;
    std::vector<int> ids;
    for (const TTeam *club : TTeam::list)
        if (club->league)
            AddJobRow(jobs, club, ids);
    shell::SetRowIds(jobs, std::move(ids));
}

void UpdateStadiumList()
{
    shell::Hide("pnlStadiumEdit");
    auto *list = EmptiedList("mclStadiums");
    if (!list)
        return;
    for (const TStadium *s : TStadium::list)
        list->AddRowWithData({s->name, std::to_string(s->height) + "x" + std::to_string(s->width), s->city,
                              std::to_string(s->capacity), "Edit"},
                             -1);
}

bool EditStadiumAtRow(int row)
{
    if (row < 0 || static_cast<size_t>(row) >= TStadium::list.Count())
        return false;
    const std::vector<TStadium *> grounds = TStadium::list.Snapshot();
    editedStadiumId = grounds[static_cast<size_t>(row)]->id;
    return true;
}

TStadium *EditedStadium() { return editedStadiumId ? TStadium::list.FindById(editedStadiumId) : nullptr; }

void ShowStadiumEditor()
{
    const TStadium *s = EditedStadium();
    if (!s)
        return;
    const std::string values[] = {s->name, std::to_string(s->height), std::to_string(s->width),
                                  std::to_string(s->capacity)};
    for (int k = 0; k < 4; ++k)
        if (ifsoGUI_TextBox *box = EditorBox(k))
            box->SetText(values[k]);
    ShowEditorMessage(kStadiumMessage, "");
}

void ApplyStadiumEditor()
{
    TStadium *s = EditedStadium();
    if (!s)
        return;
    // Any number is cut to what a match can be played on and a ground can hold.
    static const FieldRange kRanges[] = {{"Height", 135, 200}, {"Width", 100, 160}, {"Capacity", 100, 150000}};
    int *values[] = {&s->height, &s->width, &s->capacity};
    std::string refused;
    const auto refuse = [&](int k, const std::string &why, const std::string &kept) {
        refused += (refused.empty() ? "" : "\n") + why;
        EditorBox(k)->SetText(kept);
    };
    if (ifsoGUI_TextBox *box = EditorBox(0))
        s->name = box->GetText();
    // Every apply cuts all three, a value the data tables gave included;
    // text that is no number keeps the old value, cut as well.
    for (int k = 1; k <= 3; ++k) {
        ifsoGUI_TextBox *box = EditorBox(k);
        int &value = *values[k - 1];
        const FieldRange &range = kRanges[k - 1];
        long long n = value;
        std::string why;
        if (box)
            why = ReadAnyNumber(box->GetText(), range.field, n);
        if (!why.empty())
            n = value;
        value = static_cast<int>(std::clamp(n, range.lo, range.hi));
        if (!why.empty())
            refuse(k, why, std::to_string(value));
    }
    ShowEditorMessage(kStadiumMessage, refused);
    UpdateStadiumList();
    // Refused text leaves the editor open, saying why.
    if (!refused.empty())
        shell::Show("pnlStadiumEdit");
}

namespace {
// A value no item offers leaves the choice as it was.
void SelectData(const char *name, int data)
{
    if (auto *combo = shell::GadgetAs<ifsoGUI_Combobox>(name))
        for (size_t i = 0; i < combo->Items.size(); ++i)
            if (combo->Items[i].Data == data)
                combo->SetSelected(static_cast<int>(i));
}
}  // namespace

void UpdateGameOptions()
{
    // Every option shows the running game's value: after a load the page
    // holds the loaded game's choices, not those made before it.
    SelectData("cmbGameInjury", injuryWeight);
    SelectData("cmbAutosave", autoSave);
    if (auto *stamps = shell::GadgetAs<ifsoGUI_CheckBox>("chkTimestampSaves"))
        stamps->SetChecked(saveByDate == 1);
    const bool on = commissionerMode == 1;
    if (auto *box = shell::GadgetAs<ifsoGUI_CheckBox>("chkCommissionerMode"))
        box->SetChecked(on);
    shell::SetShown("cmbYourActiveTeam", on);
    shell::SetShown("btnEditorScoutingReport", on);
}
