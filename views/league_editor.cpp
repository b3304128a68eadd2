// The league editor (page "Editor"): names and award titles at any time;
// rounds, byes, dates, salaries, interchanges, percentage and finals in the
// offseason. Numbers typed in are kept within what the season and the money
// texts can carry.
#include "common/text.h"
#include "kit/check_box.h"
#include "kit/text_box.h"
#include "views/league_updaters.h"
#include "views/league_view_support.h"
#include "world/records/dates.h"
#include "world/records/finals.h"
#include "world/records/game_state.h"
#include "world/records/league.h"

#include <algorithm>
#include <array>

using namespace league_view;

namespace {
// The text boxes named txtEditorLeagueRounds, in the panel's order.
enum Box {
    kRounds, kPreseason, kBye1, kBye2, kStartDay, kStartDate, kCap, kFloor, kTier0, kTier1, kTier2, kTier3, kTier4,
    kHeadCoach, kStaff, kInterchanges,
};
// The text boxes named txtEditorLeagueName: the name, then the award titles.
enum NameBox { kName, kTalvenor, kRisingStar, kQuorrin };

// Beyond these a season cannot be laid out (the fixture generator walks
// every round) and money stops fitting a salary figure.
constexpr int kMaxRounds = 60;
constexpr int kMaxPreseasonRounds = 10;
constexpr long long kMaxMoney = 2'000'000;  // thousands of dollars

ifsoGUI_TextBox *Box(int k) { return shell::GadgetAs<ifsoGUI_TextBox>("txtEditorLeagueRounds", k); }
ifsoGUI_TextBox *NameBox(int k) { return shell::GadgetAs<ifsoGUI_TextBox>("txtEditorLeagueName", k); }

void Put(ifsoGUI_TextBox *box, const std::string &text)
{
    if (box) box->SetText(text);
}
std::string Text(ifsoGUI_TextBox *box) { return box ? box->GetText() : std::string(); }
long long Number(int k) { return StrToInt64(Text(Box(k))); }
int Clamped(long long v, long long lo, long long hi) { return static_cast<int>(std::clamp(v, lo, hi)); }

constexpr std::array<int, 5> kTierEntries = {0, 2, 4, 6, 7};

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

void UpdateLeagueEditorPanel()
{
    const TLeague *l = displayedLeague;
    if (!l) return;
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
    Put(Box(kInterchanges), std::to_string(l->interchanges));
    if (ifsoGUI_Combobox *c = Combo("cmbEditorLeagueBye1Type")) c->SetSelected(l->byetype[0]);
    if (ifsoGUI_Combobox *c = Combo("cmbEditorLeagueBye2Type")) c->SetSelected(l->byetype[1]);
    if (ifsoGUI_Combobox *c = Combo("cmbEditorLeaguePercentage")) c->SetSelected(l->percentagetype);
    if (ifsoGUI_Combobox *c = Combo("cmbEditorQuarterLength")) c->SetSelectedData(l->quarterlength);
    Check("chkEditorLeagueEnableTrades", l->hastrades == 1);
    Check("chkEditorLeagueEnableZoning", l->zoning == 1);
    Check("chkEditorLeagueEnableRookies", l->rookiedraftday >= 0);
    Check("chkEditorLeagueEnableDraft", l->draftday >= 0);
    Check("chkEditorLeagueEnableMidseasonDraft", l->midseasondraftday >= 0);
    FillFinalsTypes(l->finalstype);
}

void ApplyLeagueEditor()
{
    TLeague *l = displayedLeague;
    if (!l) return;
    l->name = Text(NameBox(kName));
    l->abbr = Text(shell::GadgetAs<ifsoGUI_TextBox>("txtEditorLeagueAbbr"));
    l->strTalvenor = Text(NameBox(kTalvenor));
    l->strRisingStar = Text(NameBox(kRisingStar));
    l->strQuorrin = Text(NameBox(kQuorrin));
    // The season's structure is on screen, and read back, only in the offseason.
    if (l->seasonstatus != 4) return;

    if (const long long games = Number(kRounds); games > 0) l->games = Clamped(games, 1, kMaxRounds);
    if (const long long preseason = Number(kPreseason); preseason >= 0)
        l->preseasongames = Clamped(preseason, 0, kMaxPreseasonRounds);
    if (ifsoGUI_Combobox *c = Combo("cmbEditorLeagueBye1Type"); c && c->SelectedIndex >= 0) l->byetype[0] = c->GetSelectedData();
    if (ifsoGUI_Combobox *c = Combo("cmbEditorLeagueBye2Type"); c && c->SelectedIndex >= 0) l->byetype[1] = c->GetSelectedData();
    for (int i = 0; i < 2; ++i) {
        const long long bye = Number(i == 0 ? kBye1 : kBye2);
        l->bye[static_cast<size_t>(i)] = bye >= 0 && bye <= l->games ? static_cast<int>(bye) : 0;
    }
    if (ifsoGUI_Combobox *c = Combo("cmbEditorQuarterLength"); c && c->SelectedIndex >= 0) l->quarterlength = c->GetSelectedData();
    if (const long long start = Number(kStartDay); start >= 1 && start <= 365) {
        l->startweek = static_cast<int>(start);
        Put(Box(kStartDate), GetDateString(currentYear, l->startweek));
    }
    l->salarycap = Clamped(Number(kCap), 0, kMaxMoney);
    l->salaryfloor = Clamped(Number(kFloor), 0, kMaxMoney);
    std::array<int, 5> tiers{};
    for (size_t i = 0; i < tiers.size(); ++i) tiers[i] = Clamped(Number(kTier0 + static_cast<int>(i)), 0, kMaxMoney);
    std::sort(tiers.begin(), tiers.end(), std::greater<>());
    for (size_t i = 0; i < tiers.size(); ++i) l->salaryrank[static_cast<size_t>(kTierEntries[i])] = tiers[i];
    auto &s = l->salaryrank;
    s[1] = s[2] + (s[0] - s[2]) / 2;
    s[3] = s[4] + (s[2] - s[4]) / 2;
    s[5] = s[6] + (s[4] - s[6]) / 2;
    if (const long long head = Number(kHeadCoach); head >= 1 && head <= 65534) l->headcoachsalaryavg = static_cast<int>(head);
    if (const long long staff = Number(kStaff); staff >= 1 && staff <= 65534) l->coachsalaryavg = static_cast<int>(staff);
    l->interchanges = Clamped(Number(kInterchanges), 0, 10000);
    if (ifsoGUI_Combobox *c = Combo("cmbEditorLeaguePercentage"); c && c->SelectedIndex >= 0) l->percentagetype = c->GetSelectedData();
    if (ifsoGUI_Combobox *c = Combo("cmbEditorFinalsType"); c && c->SelectedIndex >= 0) {
        const int type = c->GetSelectedData();
        if (type != l->finalstype && type > 0) {
            l->finalstype = type;
            l->UpdateFinalsType();
        }
    }
}
