// The league editor (page "Editor"): names and award titles at any time;
// rounds, byes, dates, salaries, interchanges, percentage and finals shown
// in the offseason only. An apply reads every box, shown or not: out of the
// offseason the hidden ones still hold what the last fill put there, so they
// write the league's own values back. Names are taken as typed. A bye beyond
// the rounds becomes no bye, a negative salary tier 0 and interchanges are
// cut to 0 to 10000. Otherwise a number outside what a saved game, the
// season and the money texts can carry, or letters, are refused: the league
// keeps its value, the box shows it again and the page says why.
#include "common/text.h"
#include "kit/check_box.h"
#include "kit/text_box.h"
#include "views/editor_input.h"
#include "views/league_updaters.h"
#include "views/league_view_support.h"
#include "views/league_window_boxes.h"
#include "season/calendar/finals_templates.h"
#include "world/newgame/value_bounds.h"
#include "world/records/dates.h"
#include "world/records/finals.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/team.h"

#include <algorithm>
#include <array>
#include <climits>

using namespace league_view;

namespace {
// The text boxes named txtEditorLeagueRounds, in the panel's order.
enum Box {
    kRounds, kPreseason, kBye1, kBye2, kStartDay, kStartDate, kCap, kFloor, kTier0, kTier1, kTier2, kTier3, kTier4,
    kHeadCoach, kStaff, kInterchangesBox,
};
// The text boxes named txtEditorLeagueName: the name, then the award titles.
enum NameBox { kName, kTalvenor, kRisingStar, kQuorrin };

constexpr const char *kMessageBox = "lblEditorLeagueMessage";

// What each box takes. Rounds as a saved game may hold them (a round a
// week); beyond ten preseason rounds a season cannot be laid out; money in
// thousands of dollars, either way up to what a salary figure carries (the
// club's cap room is worked out in whole numbers from the cap).
const FieldRange kRoundsRange{"Rounds (League Games)", kLeagueRounds.lo, kLeagueRounds.hi};
const FieldRange kPreseasonRange{"Preseason Rounds", 0, 10};
const FieldRange kStartRange{"Starting Date (Day of Year)", 1, 365};
const FieldRange kCapRange{"Salary Cap (in thousands)", -kMaxMoney, kMaxMoney};
const FieldRange kFloorRange{"Salary Floor (in thousands)", -kMaxMoney, kMaxMoney};
const char *const kTierFields[] = {
    "Superstar Salary (in thousands)", "Great Player Salary (in thousands)", "Good Player Salary (in thousands)",
    "Average Salary (in thousands)", "Minimum Salary (in thousands)",
};
const FieldRange kHeadCoachRange{"Head Coach Average Salary (in thousands)", 1, 65534};
const FieldRange kStaffRange{"Staff Average Salary (in thousands)", 1, 65534};
constexpr const char *kInterchangesField = "Interchanges";

ifsoGUI_TextBox *Box(int k) { return shell::GadgetAs<ifsoGUI_TextBox>("txtEditorLeagueRounds", k); }
ifsoGUI_TextBox *NameBox(int k) { return shell::GadgetAs<ifsoGUI_TextBox>("txtEditorLeagueName", k); }

void Put(ifsoGUI_TextBox *box, const std::string &text)
{
    if (box) box->SetText(text);
}
std::string Text(ifsoGUI_TextBox *box) { return box ? box->GetText() : std::string(); }

// The refusals of one apply, shown together on the page.
struct Refusals {
    std::string text;
    bool typed = false;  // any box whose text differs from the league's value
    void Add(const std::string &why)
    {
        if (!why.empty()) text += (text.empty() ? "" : "\n") + why;
    }
    // An apply with nothing typed (a combo box chosen) leaves what the page says.
    void Show() const
    {
        if (typed) ShowEditorMessage(kMessageBox, text);
    }
};

// Box k read within its range into `value`; refused, the box shows `value`
// (the league's own) again and the refusal is kept.
void ReadBox(int k, const FieldRange &range, int &value, Refusals &refusals)
{
    const std::string text = Text(Box(k));
    if (text == std::to_string(value)) return;
    refusals.typed = true;
    long long n = 0;
    const std::string why = ReadFieldNumber(text, range, n);
    if (why.empty()) {
        value = static_cast<int>(n);
        return;
    }
    refusals.Add(why);
    Put(Box(k), std::to_string(value));
}

// Box k read as any whole number up to `most`, which `shape` turns into
// what the league keeps; the box then shows the value kept. Letters and
// numbers beyond `most` are refused as above.
template <typename Shape>
void ReadShaped(int k, const char *field, int &value, Refusals &refusals, Shape shape, long long most = LLONG_MAX)
{
    const std::string text = Text(Box(k));
    if (text == std::to_string(value)) return;
    refusals.typed = true;
    long long n = 0;
    std::string why = ReadAnyNumber(text, field, n);
    if (why.empty() && n > most) why = RefusalMessage(field, text, "type a whole number up to " + GroupedNumber(most));
    if (why.empty()) value = shape(n);
    refusals.Add(why);
    Put(Box(k), std::to_string(value));
}

// A name box: taken as typed.
void ReadName(ifsoGUI_TextBox *box, std::string &value, Refusals &refusals)
{
    if (!box || box->GetText() == value) return;
    refusals.typed = true;
    value = box->GetText();
}

int &FilledFor()
{
    static int id = 0;
    return id;
}

constexpr std::array<int, 5> kTierEntries = {0, 2, 4, 6, 7};

int ClubsOf(const TLeague &l)
{
    int n = 0;
    for (const TTeam *t : TTeam::list)
        n += t->league == &l;
    return n;
}

void Check(const char *name, bool ticked)
{
    if (auto *c = shell::GadgetAs<ifsoGUI_CheckBox>(name)) c->SetChecked(ticked ? 1 : 0);
}

void FillFinalsTypes(int finalstype)
{
    ifsoGUI_Combobox *combo = Combo("cmbEditorFinalsType");
    if (!combo) return;
    combo->RemoveAll();
    std::string last;
    bool any = false;
    for (const TMasterPlayoff *t : TMasterPlayoff::list)
        if (!any || t->finalsname != last) {
            combo->AddItem(t->finalsname, t->finals_id);
            last = t->finalsname;
            any = true;
        }
    combo->SetSelectedData(finalstype);
}
}  // namespace

void ForgetLeagueEditorFill() { FilledFor() = 0; }

void UpdateLeagueEditorPanel()
{
    const TLeague *l = displayedLeague;
    if (!l) return;
    // A refusal stays on the page through a refresh, but not onto another league.
    if (FilledFor() != l->id) ShowEditorMessage(kMessageBox, "");
    FilledFor() = l->id;
    shell::Hide("pnlEditorOffseason");
    if (l->seasonstatus == 4) shell::Show("pnlEditorOffseason");
    Put(NameBox(kName), l->name);
    Put(shell::GadgetAs<ifsoGUI_TextBox>("txtEditorLeagueAbbr"), l->abbr);
    Put(NameBox(kTalvenor), l->strTalvenor);
    Put(NameBox(kRisingStar), l->strRisingStar);
    Put(NameBox(kQuorrin), l->strQuorrin);
    Put(Box(kRounds), std::to_string(l->games));
    Put(Box(kPreseason), std::to_string(l->preseasongames));
    Put(Box(kBye1), std::to_string(l->bye[0]));
    Put(Box(kBye2), std::to_string(l->bye[1]));
    Put(Box(kStartDay), std::to_string(l->startweek));
    Put(Box(kStartDate), GetDateString(currentYear, l->startweek));
    Put(Box(kCap), std::to_string(l->salarycap));
    Put(Box(kFloor), std::to_string(l->salaryfloor));
    for (size_t i = 0; i < kTierEntries.size(); ++i)
        Put(Box(kTier0 + static_cast<int>(i)), std::to_string(l->salaryrank[static_cast<size_t>(kTierEntries[i])]));
    Put(Box(kHeadCoach), std::to_string(l->headcoachsalaryavg));
    Put(Box(kStaff), std::to_string(l->coachsalaryavg));
    Put(Box(kInterchangesBox), std::to_string(l->interchanges));
    if (ifsoGUI_Combobox *c = Combo("cmbEditorLeagueBye1Type")) c->SetSelected(l->byetype[0]);
    if (ifsoGUI_Combobox *c = Combo("cmbEditorLeagueBye2Type")) c->SetSelected(l->byetype[1]);
    if (ifsoGUI_Combobox *c = Combo("cmbEditorLeaguePercentage")) c->SetSelected(l->percentagetype);
    if (ifsoGUI_Combobox *c = Combo("cmbEditorQuarterLength")) c->SetSelectedData(l->quarterlength);
    for (const LeagueWindowBox &box : LeagueWindowBoxes()) Check(box.gadget, LeagueWindowBoxTicked(*l, box));
    FillFinalsTypes(l->finalstype);
}

void ApplyLeagueEditor()
{
    TLeague *l = displayedLeague;
    if (!l) return;
    // Boxes filled for another league (or none) hold no edit of this one:
    // the page is filled for this league and says so, nothing is written.
    if (l->id != FilledFor()) {
        UpdateLeagueEditorPanel();
        ShowEditorMessage(kMessageBox, "This page showed another league: it now shows " + l->name +
                                           ". Nothing was changed; type the change again.");
        return;
    }
    Refusals refusals;
    ReadName(NameBox(kName), l->name, refusals);
    ReadName(shell::GadgetAs<ifsoGUI_TextBox>("txtEditorLeagueAbbr"), l->abbr, refusals);
    ReadName(NameBox(kTalvenor), l->strTalvenor, refusals);
    ReadName(NameBox(kRisingStar), l->strRisingStar, refusals);
    ReadName(NameBox(kQuorrin), l->strQuorrin, refusals);

    ReadBox(kRounds, kRoundsRange, l->games, refusals);
    ReadBox(kPreseason, kPreseasonRange, l->preseasongames, refusals);
    if (ifsoGUI_Combobox *c = Combo("cmbEditorLeagueBye1Type"); c && c->SelectedIndex >= 0) l->byetype[0] = c->GetSelectedData();
    if (ifsoGUI_Combobox *c = Combo("cmbEditorLeagueBye2Type"); c && c->SelectedIndex >= 0) l->byetype[1] = c->GetSelectedData();
    // Checked against the rounds just taken: a bye beyond them is no bye,
    // also one kept from before fewer rounds.
    const auto byeRound = [games = l->games](long long n) { return n < 0 || n > games ? 0 : static_cast<int>(n); };
    for (int i = 0; i < 2; ++i) {
        int &bye = l->bye[static_cast<size_t>(i)];
        ReadShaped(i == 0 ? kBye1 : kBye2, i == 0 ? "Bye Round 1" : "Bye Round 2", bye, refusals, byeRound);
        if (bye != byeRound(bye)) {
            bye = 0;
            Put(Box(i == 0 ? kBye1 : kBye2), "0");
        }
    }
    if (ifsoGUI_Combobox *c = Combo("cmbEditorQuarterLength"); c && c->SelectedIndex >= 0) l->quarterlength = c->GetSelectedData();
    ReadBox(kStartDay, kStartRange, l->startweek, refusals);
    Put(Box(kStartDate), GetDateString(currentYear, l->startweek));
    ReadBox(kCap, kCapRange, l->salarycap, refusals);
    ReadBox(kFloor, kFloorRange, l->salaryfloor, refusals);
    std::array<int, 5> tiers{};
    for (size_t i = 0; i < tiers.size(); ++i) {
        tiers[i] = l->salaryrank[static_cast<size_t>(kTierEntries[i])];
        ReadShaped(kTier0 + static_cast<int>(i), kTierFields[i], tiers[i], refusals,
                   [](long long n) { return static_cast<int>(std::max(n, 0LL)); }, kMaxMoney);
    }
    std::sort(tiers.begin(), tiers.end(), std::greater<>());
    for (size_t i = 0; i < tiers.size(); ++i) {
        l->salaryrank[static_cast<size_t>(kTierEntries[i])] = tiers[i];
        Put(Box(kTier0 + static_cast<int>(i)), std::to_string(tiers[i]));  // in the order kept
    }
    auto &s = l->salaryrank;
    s[1] = s[2] + (s[0] - s[2]) / 2;
    s[3] = s[4] + (s[2] - s[4]) / 2;
    s[5] = s[6] + (s[4] - s[6]) / 2;
    ReadBox(kHeadCoach, kHeadCoachRange, l->headcoachsalaryavg, refusals);
    ReadBox(kStaff, kStaffRange, l->coachsalaryavg, refusals);
    ReadShaped(kInterchangesBox, kInterchangesField, l->interchanges, refusals,
               [](long long n) { return static_cast<int>(std::clamp<long long>(n, 0, kInterchanges.hi)); });
    if (ifsoGUI_Combobox *c = Combo("cmbEditorLeaguePercentage"); c && c->SelectedIndex >= 0) l->percentagetype = c->GetSelectedData();
    if (ifsoGUI_Combobox *c = Combo("cmbEditorFinalsType"); c && c->SelectedIndex >= 0) {
        const int type = c->GetSelectedData();
        // Finals that take more clubs than the league has could never be
        // played: refused, and the box shows the league's own again.
        const std::string refusal = type != l->finalstype && type > 0 ? FinalsTypeRefusal(type, ClubsOf(*l)) : "";
        if (!refusal.empty()) {
            refusals.typed = true;
            refusals.Add(refusal);
            c->SetSelectedData(l->finalstype);
        } else if (type != l->finalstype && type > 0) {
            l->finalstype = type;
            l->UpdateFinalsType();
        }
    }
    refusals.Show();
}
