// The player screen's contract page: where the active player stands with his
// contract, what he asks of the user's club and what its list manager thinks
// of it, and the offer rows (one salary a year) with their running total.
#include <algorithm>
#include <climits>
#include <string>

#include "common/money.h"
#include "kit/kit.h"
#include "season/market/contract_rules.h"
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mltextbox.h"
#include "shell/layout.h"
#include "views/contract_offer.h"
#include "views/list_fill.h"
#include "views/money_box.h"
#include "views/player_page.h"
#include "world/records/coach.h"
#include "world/records/contract.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"
#include "world/records/team_history.h"

namespace {
// A season status of the league; the two below are statuses of a player.
constexpr int kInSeason = 2;
constexpr int kRetired = 3;
constexpr int kSemiRetired = 6;

// Each button name has one gadget a row, indexed from 0 like the labels and boxes, so
// ShowSalaryRows can treat them alike.
const char *const kStepButtons[] = {"btnContractYearSubtract10000", "btnContractYearSubtract1000",
                                    "btnContractYearAdd1000", "btnContractYearAdd10000"};

void SetOfferInfo(const std::string &text)
{
    if (auto *info = shell::GadgetAs<ifsoGUI_MLTextBox>("lblContractOfferInfo")) info->SetValue(text);
}

void SetCurrentOffer(const std::string &text)
{
    if (auto *offer = shell::GadgetAs<ifsoGUI_MLTextBox>("lblContractCurrentOffer")) offer->SetValue(text);
}

std::string Pronoun(const TPlayer &p) { return p.GetPronoun(); }

// The first contract in the list between this player and this club, or null. The arguments are
// only compared, not followed, so OfferMadeText can pass the active player and club without
// testing them first.
const TContract *PendingOffer(const TPlayer *p, const TTeam *club)
{
    for (const TContract *c : TContract::list)
        if (c->player == p && c->team == club) return c;
    return nullptr;
}

// A premiership or a grand final in the current season or the one before.
bool RecentlyInAGrandFinal(const TTeam &club)
{
    // With a current year of 2030, the seasons 2030 and 2029 count.
    for (const TTeamHistory *h : TTeamHistory::list)
        if (h->teamid == club.id && (h->season == currentYear || h->season == currentYear - 1) &&
            (h->finals == "Premiers" || h->finals == "Runners-Up"))
            return true;
    return false;
}

// The room the league office will check an offer to him against. A club
// already over the cap is told so, and by how much, rather than shown a
// negative sum.
std::string CapRoomText(const TPlayer &p, const TTeam &user)
{
    const OfferRoom offer = OfferCapRoom(p, user);
    // The lower bound is -INT_MAX and not INT_MIN, because a negative room is negated below and
    // -INT_MIN does not fit an int. A room of exactly 0 is still shown as money available.
    const int room = static_cast<int>(std::clamp<long long>(offer.room, -INT_MAX, INT_MAX));
    if (room >= 0)
        return " You currently have " + FormatMoney(room) + " available for contracts.";
    return std::string(" You have no room under the salary cap: ") +
           (offer.nextYear ? "next season's payroll" : "your payroll") + " is " + FormatMoney(-room) + " over it.";
}

std::string WantsText(const TPlayer &p, int demand)
{
    // The two years named here are the two that PrepareSalaryRows sets; change them together.
    return p.lastname + " wants a contract of " + FormatMoney(demand) + " a year for " + "2" + " years. ";
}

// The list manager's view of a re-signing demand, against his own estimate.
std::string Advice(const TPlayer &p, const TCoach &manager, int demand)
{
    // The size of the player's variance counts, not its sign, and the manager's skill is taken off
    // it: a variance of 8 or -8 against a skill of 5 passes 3 to the estimate. Players under 23
    // are judged by the manager's first scouting skill, older ones by the second.
    const int variance = p.variance < 0 ? -p.variance : p.variance;
    const int estimate = p.EstimateSalary(variance - manager.scoutskill[p.age < 23 ? 0 : 1]);
    const std::string &L = p.lastname;
    std::string text;
    // The steps run upwards with inclusive limits, so the first that fits decides. With an
    // estimate of 200 they end at 200, 211, 223, 235, 249, 271 and 324: a demand of 230 is past
    // 223 but within 235, and gets the advice that warns of upsetting him. The order must stay
    // ascending or the later advice could not be reached.
    if (demand <= estimate)
        text = " thinks the offer requested by " + L +
               (p.loyalty < 3 ? " is very reasonable." : " is very reasonable because of the player's loyalty.");
    else if (demand <= estimate + 11)
        text = " thinks " + L + "'s offer is reasonable and around what " + Pronoun(p) + " worth on the market would be.";
    else if (demand <= estimate + 23)
        text = " thinks we may be able to negotiate down a little bit but still thinks the offer is reasonable.";
    else if (demand <= estimate + 35)
        text = " thinks we may be able to negotiate the offer down slightly, though we may risk upsetting " + L + ".";
    else if (demand <= estimate + 49)
        text = " thinks " + L +
               "'s offer is high and recommends making a counter-offer unless you want to just get the deal over with.";
    else if (demand <= estimate + 71)
        text = " thinks " + L +
               "'s offer is very high and recommends making a counter-offer unless you want to just get the deal over "
               "with.";
    else if (demand <= estimate + 124)
        text = " thinks " + L + "'s offer is unreasonably high and strongly recommends a counteroffer.";
    else
        text = " thinks " + L +
               "'s offer is exorbitantly high and reminds you to make a counter offer if you are indeed still "
               "interested.";
    // Each text above begins with a space and a verb, so it follows straight on from the manager's
    // name.
    return "Your list manager " + manager.firstname + " " + manager.lastname + text;
}

// What the scouts of a user-run club think of another club's player in the
// last year of his contract.
std::string ScoutsNote(const TPlayer &p, const TTeam &user)
{
    // The player's club is followed just below, so a player without one leaves here.
    if (user.usercontrolled != 1 || !p.team) return "";
    const TTeam &club = *p.team;
    const std::string &L = p.lastname;
    // The note is built in an order that matters: low morale replaces this opening guess,
    // homesickness and ambition add to whichever stands, and the delisting note at the end
    // replaces them all.
    std::string note = " Your scouts think " + L + " is likely to sign a contract extension.";
    if (p.morale < 0)
        note = "Your scouts think " + L + " will look to sign with another team after " + Pronoun(p) +
               " contract finishes.";
    if (p.state != club.state && p.homesickness > 1)
        note += L + " may be struggling with homesickness and will want to return to " + Pronoun(p) +
                " home state of " + p.state + ". ";
    // Ambition is scaled by 20 to compare with success: an ambition of 3 is disappointed by a club
    // whose recent success is below 60.
    if (club.recentsuccess < 20 * p.ambition)
        note += " Your scouts think " + L + " has more ambition than " + Pronoun(p) + " current club can provide.";
    // The position is checked against the table's range before it is used as an index. This test
    // stays last because it assigns the note instead of adding to it.
    if (p.position >= 0 && p.position < TTeam::kPositions && p.skill < club.needsmin[static_cast<size_t>(p.position)])
        note = " Your scouts think " + Pronoun(p) + " will likely be delisted at the end of the season. Your scouts think " +
               L + " isn't a good enough player for the club.";
    return note;
}

void ShowOfferGadgets()
{
    // UpdatePlayerContractInfo hides these before it picks a case, so only a case that ends in an
    // offer brings them back.
    shell::Show("cmbContractYears");
    shell::Show("lblContractYears");
    shell::Show("btnOfferActualContract");
    shell::Show("lblContractYear", 0);
    shell::Show("txtContractYear", 0);
}

// Rows 1 and 2 asking the demand, the years set to two, and the total.
void PrepareSalaryRows(int demand)
{
    // All nine boxes are filled with the demand, though two rows are shown, so a longer contract
    // opens rows that already hold a figure. The first label is next year's: in 2030 the rows run
    // from 2031 to 2039.
    if (auto *years = shell::GadgetAs<ifsoGUI_Combobox>("cmbContractYears")) years->SetSelectedData(2);
    for (int i = 1; i <= kSalaryRows; ++i) {
        if (auto *label = shell::GadgetAs<ifsoGUI_Label>("lblContractYear", i - 1))
            label->SetCaption(std::to_string(currentYear + i) + " Salary:");
        if (auto *box = shell::GadgetAs<ifsoGUI_TextBox>("txtContractYear", i - 1)) box->SetText(FormatMoney(demand));
    }
    ShowSalaryRows(2);
    // Comes after the boxes are filled, because the total is read back from their text.
    UpdateContractCurrentOffer(2);
}

void ResigningCase(const TPlayer &p, const TTeam &user, int demand)
{
    const std::string &L = p.lastname;
    // A negative demand or a negative morale means he will not talk; everything after this block
    // only explains why.
    if (demand >= 0 && p.morale >= 0) {
        std::string text = WantsText(p, demand) + CapRoomText(p, user);
        // The advice needs a list manager; a club without one gets the demand and the cap room
        // alone.
        if (user.listmanager) text += "\r\r" + Advice(p, *user.listmanager, demand);
        SetOfferInfo(text);
        PrepareSalaryRows(demand);
        ShowOfferGadgets();
        return;
    }
    // The reasons collect in turn and may end up empty, which leaves only the general sentence at
    // the end.
    std::string reasons;
    if (p.morale < 0) reasons = L + " isn't happy enough with the club to sign a new contract at the moment. ";
    if (p.state != user.state && p.homesickness > 1)
        reasons += L + " is struggling with homesickness and might prefer to sign with a team in " + Pronoun(p) +
                   " state of " + p.state + ". ";
    // A recent grand final silences this reason even where the club's success falls short of his
    // ambition.
    if (user.recentsuccess < 20 * p.ambition && !RecentlyInAGrandFinal(user))
        reasons += L + " would like to explore playing on a team with a winning culture. ";
    // A spotlight of 4 asks for a prestige of at least 12. "Also, " is put in front only when
    // another reason comes before it.
    if (user.prestige < 3 * p.spotlight)
        reasons += (reasons.empty() ? "" : "Also, ") + L + " is looking to play for a team with a bigger profile.";
    // Retirement makes the other reasons pointless, so these two assign and must come after the
    // ones that add.
    if (p.status == kSemiRetired) reasons = L + " will retire after " + Pronoun(p) + " contract expires.";
    if (p.status == kRetired) reasons = L + " has retired from football.";
    SetOfferInfo(L + " is not willing to sign a contract extension right now. " + reasons);
}

void FreeAgentCase(const TPlayer &p, const TTeam &user, int demand)
{
    const std::string &L = p.lastname;
    const TLeague *league = user.league;
    std::string refusal;
    // The first refusal that fits is the one given. A semi-retired player is refused outright only
    // by a level 1 league; elsewhere he still has to pass the free agency test. That test catches
    // a club without a league before the league's id is read.
    if (p.status == kRetired)
        refusal = L + " has retired from football.";
    else if (p.status == kSemiRetired && league && league->level == 1)
        refusal = L + " has retired from top tier football.";
    else if (!league || p.freeagencyleague != league->id)
        refusal = L + " must be drafted as " + Pronoun(p) +
                  " is not eligible to be signed through free agency. Players must have been delisted by a team in the "
                  "league in order to be eligible to be signed as a free agent ";
    // Leaving here keeps the offer rows hidden, as the caller put them.
    if (!refusal.empty()) {
        SetOfferInfo(L + " is not willing to sign a contract right now. " + refusal);
        return;
    }
    std::string text = WantsText(p, demand) + CapRoomText(p, user);
    if (user.listmanager)
        text += "\r\rYour list manager notes because this is an open market, negotiating down may cause us to lose out "
                "on " + L + "'s services.";
    SetOfferInfo(text);
    // The rows are filled and totalled before the rest of the offer gadgets are shown.
    PrepareSalaryRows(demand);
    ShowOfferGadgets();
}

}  // namespace

void ShowSalaryRows(int years)
{
    for (int i = 1; i <= kSalaryRows; ++i) {
        // Passing 0 hides every row, which is how the page is reset.
        const bool shown = i <= years;
        shell::SetShown("lblContractYear", shown, i - 1);
        shell::SetShown("txtContractYear", shown, i - 1);
        for (const char *button : kStepButtons) shell::SetShown(button, shown, i - 1);
    }
}

void PutAwayOfferRows()
{
    for (const char *name : {"cmbContractYears", "lblContractYears", "btnOfferActualContract"}) shell::Hide(name);
    // The rows' labels and boxes only: the step buttons stay as they were,
    // and a press of one says the offer sent is not changed.
    shell::Hide("lblContractYear");
    shell::Hide("txtContractYear");
}

namespace {
// The summary of the offer pending with the active player, as it was sent;
// "" for none.
std::string OfferMadeText()
{
    const TContract *offer = PendingOffer(activePlayer, activeUserTeam);
    // Having no offer and having one without years both give "", which the callers take as nothing
    // to report.
    if (!offer || offer->years < 1) return "";
    long long total = 0;
    // The yearly salaries start at index 1, so three years read entries 1 to 3 and need a
    // structure of four. A shorter structure ends the sum early instead of being read past its
    // end.
    for (int i = 1; i <= offer->years && i < static_cast<int>(offer->salarystructure.size()); ++i)
        total += offer->salarystructure[static_cast<size_t>(i)];
    return "You offered a total of " + FormatMoney(static_cast<int>(total)) + " over " + std::to_string(offer->years) +
           (offer->years == 1 ? " year" : " years") + ", for an average of " + FormatMoney(offer->salary) + " a year.";
}
}  // namespace

void ShowOfferMade()
{
    const std::string made = OfferMadeText();
    // Without a pending offer the summary keeps what it says.
    if (!made.empty()) SetCurrentOffer(made);
}

void SayTheOfferIsSent()
{
    const std::string made = OfferMadeText();
    if (made.empty() || !activePlayer) return;
    SetCurrentOffer(made + " It is with " + activePlayer->lastname + " now, and an offer sent is not changed.");
}

void UpdatePlayerContractInfo()
{
    const TPlayer *p = activePlayer;
    if (!p) return;
    // Cleared at once, so the last player's total does not linger; a case that prepares salary
    // rows writes it anew.
    SetCurrentOffer("");
    ifsoGUI_MCListBox *info = views::EmptyList("mclPlayerContractInfo");
    const TTeam *user = activeUserTeam;
    views::AddRow(info, {"Skill", std::to_string(p->skill)});
    // The potential is what the user's own club last scouted, so it is left out when there is no
    // such club.
    if (user) views::AddRow(info, {"Potential", p->MostRecentScouting(user->id)});
    views::AddRow(info, {"Age", std::to_string(p->age)});
    // A player without a club gets no position, contract, salary or morale rows.
    if (p->team) {
        // Each position is turned into text on its own, with 0 as the second, and the two are
        // joined by a space.
        views::AddRow(info, {"Position", views::PositionsText(p->position, 0) + " " + views::PositionsText(p->position2, 0)});
        views::AddRow(info, {"Current Contract", std::to_string(p->contract)});
        views::AddRow(info, {"Current Salary", "$" + std::to_string(p->salary) + "k"});
        views::AddRow(info, {"Morale", p->MoraleString()});
        // The contract's structure as it stands, a year a row from this one.
        if (const TContractStructure *s = p->contractstructure)
            for (int i = 0; i < p->contract && i < static_cast<int>(s->salary.size()); ++i)
                views::AddRow(info, {std::to_string(currentYear + i), "$" + std::to_string(s->salary[static_cast<size_t>(i)])});
    }
    // Hidden for everyone first. It returns only for the user's own player while his league is not
    // in season; a club without a league does not hold it back.
    shell::Hide("btnDelistPlayer");
    if (!user) return;
    if (p->team == user && !(user->league && user->league->seasonstatus == kInSeason)) shell::Show("btnDelistPlayer");

    // The panel opens with nothing on offer: years box, offer button and all rows are hidden, and
    // the cases below bring back what they need.
    shell::Show("pnlOfferContract");
    shell::Hide("pnlAgentResponse");
    shell::Hide("cmbContractYears");
    shell::Hide("lblContractYears");
    shell::Hide("btnOfferActualContract");
    ShowSalaryRows(0);

    const TContract *pending = PendingOffer(p, user);
    // A contract of 1 is its last year. Only then, and only at the user's club, is he asked for a
    // re-signing figure; in all other cases the demand is his plain estimate.
    const bool lastYearHere = p->contract == 1 && p->team == user;
    const int demand = lastYearHere ? p->EstimateResignSalary() : p->EstimateSalary(0);
    const std::string &L = p->lastname;
    // From here the first case that fits wins, and later ones lean on the earlier tests. An
    // extension already signed comes first, since it settles the matter whatever else is pending.
    if (p->contractextension >= 1) {
        SetOfferInfo(L + " has signed a " + std::to_string(p->contractextension) + "-year contract extension worth " +
                     FormatMoney(p->salaryextension) + ".");
    } else if (lastYearHere && !pending) {
        // A pending offer keeps him out of this case, so that he falls through to the one that
        // reports it.
        ResigningCase(*p, *user, demand);
    } else if (p->contract == 1 && p->team && p->team != user) {
        // The scouts speak only about the last year of a contract elsewhere; longer ones get the
        // bare sentence further down.
        SetOfferInfo(L + " is contracted to another team." + ScoutsNote(*p, *user));
    } else if (pending && (!p->team || p->contract == 0 || lastYearHere)) {
        // Covers players who could take the offer: without a club, out of contract, or in their
        // last year here.
        SetOfferInfo(L + " is currently considering an offer from " + user->name + " of " + FormatMoney(pending->salary) +
                     " a year over " + std::to_string(pending->years) + " year" + (pending->years == 1 ? "" : "s") + ".");
    } else if (p->contract == 0 && p->team == user) {
        // Out of contract but still on the user's list: handled as a re-signing, though the demand
        // is the plain estimate.
        ResigningCase(*p, *user, demand);
    } else if (p->contract == 0) {
        // Pending offers to players out of contract were answered above, so none is open with this
        // club here.
        FreeAgentCase(*p, *user, demand);
    } else if (p->team && p->team != user) {
        SetOfferInfo(L + " is contracted to another team.");
    } else if (p->team == user) {
        // Contracts of 0 and 1 at this club were dealt with above, which leaves the longer ones.
        SetOfferInfo(L + " does not want to discuss signing a new contract as there are still multiple years to run on " +
                     Pronoun(*p) + " current contract.");
    } else {
        // Without a club yet under contract (a draftee between lists): nothing to offer.
        SetOfferInfo(L + " is not available to sign a contract right now.");
    }
}

namespace {
// The total and the Offer Contract button sit below the last salary row
// shown. Their own places (the total at 360, the button 40 below it) hold up
// to eight rows; a ninth row lies over the total, which then could not be read.
void PlaceOfferTotal(int years)
{
    constexpr int kTotalY = 360, kButtonBelowTotal = 40, kGap = 6;
    // The row count is capped at nine and lowered by one to give the gadget's index. The label is
    // measured by its place and height.
    const ifsoGUI_Base *last = shell::Gadget("lblContractYear", std::min(years, kSalaryRows) - 1);
    // The total moves down only when the last row needs the space. A label ending at 340 leaves it
    // at 360 with the button at 400; one ending at 380 pushes it to 386 and the button to 426.
    const int y = last ? std::max(kTotalY, last->y + last->h + kGap) : kTotalY;
    // Only the height on the page changes; each gadget keeps its own x.
    if (auto *total = shell::Gadget("lblContractCurrentOffer")) total->Move(total->x, y);
    if (auto *button = shell::Gadget("btnOfferActualContract")) button->Move(button->x, y + kButtonBelowTotal);
}
}  // namespace

void UpdateContractCurrentOffer(int years)
{
    // This also keeps the average at the end from dividing by zero.
    if (years < 1) return;
    PlaceOfferTotal(years);
    long long total = 0;
    // At most nine rows are added up while the average divides by the years passed in, so callers
    // should keep to 1 to 9, as SelectedContractYears does.
    for (int i = 1; i <= kSalaryRows && i <= years; ++i) {
        const auto *box = shell::GadgetAs<ifsoGUI_TextBox>("txtContractYear", i - 1);
        int thousands = 0;
        std::string message;
        // The first box that is not a salary puts its year and the reason in place of the total,
        // since a sum without it would mislead. A missing box adds 0.
        if (box && !ReadSalaryBox(box->GetText(), thousands, message)) {
            SetCurrentOffer("Year " + std::to_string(i) + ": " + message);
            return;
        }
        total += thousands;
    }
    // The average is cut to whole thousands: 250, 250 and 251 make 751, and over three years that
    // shows as 250.
    SetCurrentOffer("You are offering a total of " + FormatMoney(static_cast<int>(total)) + " over " +
                    std::to_string(years) + " years, for an average of " +
                    FormatMoney(static_cast<int>(total / years)) + " a year.");
}
