// The player block: one per player of the registry, no heading line.
#include "career/save/pending_links.h"
#include "career/save/sections.h"
#include "world/records/career_stats.h"
#include "world/records/player.h"
#include "world/records/team.h"

// The sizes the tables below were written for (64-bit). A field added to a
// record stops the build here until it is saved, or noted here as never read.
static_assert(sizeof(TPlayer) == 816, "a field was added to TPlayer: save it in this file's table, then update the size");

namespace save {

namespace {
using R = TPlayer;
using F = Fields<R>;

// "injury": days out, the injury's name, the long-term list, then a blank
// before the TAB of the suspension.
constexpr Field<R> Injury()
{
    return {"injury",
            [](SaveOut &o, const char *k, const R &r) {
                o.Raw(k, std::to_string(r.injury) + '\t' + CleanText(r.injurytype) + '\t' +
                             std::to_string(r.injurylist) + " \t" + std::to_string(r.suspension));
            },
            [](R &r, std::string_view &v) {
                r.injury = PopInt(v);
                r.injurytype = PopText(v);
                r.injurylist = PopInt(v);
                r.suspension = PopInt(v);
            }};
}

constexpr Field<R> Contract()
{
    return {"contract",
            [](SaveOut &o, const char *k, const R &r) {
                o.Raw(k, std::to_string(r.contract) + '\t' + std::to_string(r.contractdecision) + '\t' +
                             std::to_string(r.contractweight) + " \t" + std::to_string(r.contractdemand));
            },
            [](R &r, std::string_view &v) {
                r.contract = PopInt(v);
                r.contractdecision = PopInt(v);
                r.contractweight = PopInt(v);
                r.contractdemand = PopInt(v);
            }};
}

template <auto A, auto B>
constexpr Field<R> Pair(const char *key)
{
    return {key,
            [](SaveOut &o, const char *k, const R &r) {
                const int values[] = {r.*A, r.*B};
                o.Ints(k, values, 2, Layout::Joined);
            },
            [](R &r, std::string_view &v) {
                r.*A = PopInt(v);
                r.*B = PopInt(v);
            }};
}

constexpr Field<R> Salary()
{
    return {"salary",
            [](SaveOut &o, const char *k, const R &r) {
                const int values[] = {r.salary, r.salarynextyear, r.salaryrank, r.salarydesire};
                o.Ints(k, values, 4, Layout::Joined);
            },
            [](R &r, std::string_view &v) {
                r.salary = PopInt(v);
                r.salarynextyear = PopInt(v);
                r.salaryrank = PopInt(v);
                r.salarydesire = PopInt(v);
            }};
}

// A player read keeps the id counter above every id read.
constexpr Field<R> Id()
{
    return {"id", [](SaveOut &o, const char *k, const R &r) { o.Int(k, r.id); },
            [](R &r, std::string_view &v) {
                r.id = PopInt(v);
                if (!checkingOnly)
                    TPlayer::NoteIdRead(r.id);
            }};
}

// 70 is an older file's code of a re-signed player (7).
constexpr Field<R> Status()
{
    return {"status", [](SaveOut &o, const char *k, const R &r) { o.Int(k, r.status); },
            [](R &r, std::string_view &v) {
                r.status = PopIntUnchecked(v);
                if (r.status == 70)
                    r.status = 7;
                if (fieldCheck.bounds)
                    CheckFieldValue(r.status);
            }};
}

// The clubs keen on a free agent, by id; linked again after the load.
constexpr Field<R> InterestedTeams()
{
    return {"interestedteams",
            [](SaveOut &o, const char *k, const R &r) { o.Raw(k, JoinIds(r.interestedteams)); },
            [](R &r, std::string_view &v) {
                std::vector<int> ids = PopIdList(v);
                if (!checkingOnly)
                    Pending().interestedTeams[&r] = std::move(ids);
            }};
}

// The league of the career record the player's link points at (the one the
// game last added a match to, which retirement news reads), -1 for none.
// Only in the current layout: the older ones (and their files) go without
// it, and on a values line the clubs list before it takes the rest.
constexpr Field<R> CareerLink()
{
    return {"careerstatsleague",
            [](SaveOut &o, const char *k, const R &r) {
                if (!o.OnOneLine() && o.Version() >= kCheckedLayout)
                    o.Int(k, r.careerstats ? r.careerstats->league : -1);
            },
            [](R &r, std::string_view &v) {
                const int league = PopInt(v);
                if (league != 0 && !checkingOnly)
                    Pending().careerLeague[&r] = league;
            }};
}

constexpr Field<R> kPlayer[] = {
    Id(),
    F::Name(),
    F::Int<&R::age>("age"),
    F::Int<&R::gender>("gender"),
    F::Int<&R::height>("height"),
    F::Int<&R::weight>("weight"),
    F::Text<&R::state>("state"),
    F::Int<&R::teamid>("teamid"),
    F::Int<&R::zoneteamid>("zoneteamid"),
    F::Int<&R::fathersonteamid>("fathersonteamid"),
    F::Int<&R::birthdate>("birthdate"),
    Pair<&R::position, &R::position2>("position"),
    Pair<&R::jumpernumber, &R::preferredjumpernumber>("jumpernumber"),
    Injury(),
    Contract(),
    Salary(),
    F::Int<&R::kickaccuracy>("kickaccuracy"),
    F::Int<&R::setshotaccuracy>("setshotaccuracy"),
    F::Int<&R::kickdistance>("kickdistance"),
    F::Int<&R::handball>("handball"),
    F::Int<&R::stamina>("stamina"),
    F::Int<&R::marking>("marking"),
    F::Int<&R::speed>("speed"),
    F::Int<&R::crumbing>("crumbing"),
    F::Int<&R::tackling>("tackling"),
    F::Int<&R::tackling_avoidance>("tackling_avoidance"),
    F::Int<&R::spoiling>("spoiling"),
    F::Int<&R::fouling>("fouling"),
    F::Int<&R::getfoul>("getfoul"),
    F::Int<&R::hitouts>("hitouts"),
    F::Int<&R::jumping>("jumping"),
    F::Int<&R::acceleration>("acceleration"),
    F::Int<&R::fitness>("fitness"),
    F::Int<&R::discipline>("discipline"),
    F::Int<&R::leadership>("leadership"),
    F::Int<&R::iscaptain>("iscaptain"),
    F::Int<&R::trainingintensity>("trainingintensity"),
    F::Int<&R::contractextension>("contractextension"),
    F::Int<&R::salaryextension>("salaryextension"),
    F::Int<&R::renewalcounter>("renewalcounter"),
    F::Int<&R::renewalreminderday>("renewalreminderday"),
    F::Int<&R::contractsoffered>("contractsoffered"),
    Status(),
    F::Int<&R::draftstatus>("draftstatus"),
    F::Int<&R::tradestatus>("tradestatus"),
    F::Int<&R::freeagencystatus>("freeagencystatus"),
    F::Int<&R::restrictedfreeagencyteam>("restrictedfreeagencyteam"),
    F::Int<&R::yearswithteam>("yearswithteam"),
    F::Int<&R::skill>("skill"),
    F::Int<&R::skill_ai>("skill_ai"),
    F::Int<&R::form>("form"),
    F::Int<&R::workethic>("workethic"),
    F::Int<&R::naturalskill>("naturalskill"),
    F::Int<&R::peak>("peak"),
    F::Int<&R::fatigue>("fatigue"),
    F::Int<&R::fatherson>("fatherson"),
    F::Int<&R::posrank>("posrank"),
    F::Int<&R::overallrank>("overallrank"),
    F::Int<&R::universalrank>("universalrank"),
    F::Int<&R::youthrank>("youthrank"),
    F::Int<&R::selectedLastGame>("selectedLastGame"),
    F::Int<&R::homesickness>("homesickness"),
    F::Int<&R::ambition>("ambition"),
    F::Int<&R::ego>("ego"),
    F::Int<&R::loyalty>("loyalty"),
    F::Int<&R::expectedrole>("expectedrole"),
    F::Int<&R::morale>("morale"),
    F::Int<&R::greed>("greed"),
    F::Int<&R::spotlight>("spotlight"),
    F::Int<&R::freeagencylevel>("freeagencylevel"),
    F::Int<&R::mentalhealth>("mentalhealth"),
    F::Int<&R::alcoholism>("alcoholism"),
    F::Int<&R::gambling>("gambling"),
    F::Int<&R::addiction>("addiction"),
    F::Int<&R::charitable>("charitable"),
    F::Int<&R::empathetic>("empathetic"),
    F::Int<&R::variance>("variance"),
    F::Int<&R::eventlikeliness>("eventlikeliness"),
    F::Int<&R::role>("role"),
    F::Int<&R::keyskill>("keyskill"),
    F::Int<&R::stat_homesick>("stat_homesick"),
    F::Int<&R::stat_winner>("stat_winner"),
    F::Int<&R::stat_playing>("stat_playing"),
    F::Int<&R::tactic_istarget>("tactic_istarget"),
    F::Int<&R::tactic_longshots>("tactic_longshots"),
    F::Int<&R::tactic_rotationlength>("tactic_rotationlength"),
    F::Int<&R::trainingfocus>("trainingfocus"),
    F::Int<&R::pregnant>("pregnant"),
    F::Int<&R::canbepregnant>("canbepregnant"),
    F::Int<&R::desiredchildren>("desiredchildren"),
    F::Int<&R::AIResignTarget>("airesigntarget"),
    F::Ints<&R::trainingchange>("trainingchange"),
    F::Ints<&R::durability, Layout::Trailing>("durability"),
    F::Ints<&R::aiFutureSkillEstimate, Layout::Trailing>("aiFutureSkillEstimate"),
    // Values later days read that the older layout dropped.
    F::Int<&R::weeklychange>("weeklychange"),
    F::Int<&R::freeagencyleague>("freeagencyleague"),
    F::Int<&R::contractoffers>("contractoffers"),
    F::Int<&R::unselectedsince>("unselectedsince"),
    // A list of any length: the last row, so that it ends the values line.
    InterestedTeams(),
    CareerLink(),
};
}  // namespace

Section PlayerSection() { return {"Player", nullptr, 8, WriteAllOnOneLine<R, kPlayer>, CreateRecord<R>, ApplyLine<R, kPlayer>, nullptr}; }

}  // namespace save
