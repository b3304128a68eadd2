// The league block: one per league, no heading line.
#include "career/save/sections.h"
#include "world/records/league.h"

// The sizes the tables below were written for (64-bit). A field added to a
// record stops the build here until it is saved, or noted here as never read.
static_assert(sizeof(TLeague) == 1416, "a field was added to TLeague: save it in this file's table, then update the size");

namespace save {

namespace {
using R = TLeague;
using F = Fields<R>;

// Fills the elements in turn and stops where the value runs out, so a
// shorter line leaves the later elements as they were.
constexpr Field<R> SalaryStructure()
{
    // The row carries its own reader instead of the F::Ints one, and that reader alone holds the
    // rule for a short value; the writer hands over the whole array. Both lambdas capture nothing
    // and work on what they are given: a const record when saving, the record being filled and the
    // rest of its value when loading.
    return {"salarystructure",
            [](SaveOut &o, const char *k, const R &r) { o.Ints(k, r.salarystructure, Layout::Trailing); },
            [](R &r, std::string_view &v) {
                // Each element is taken by reference so that the number lands in the record
                // itself; with a copy the record would stay unchanged. The array's length bounds
                // the loop, so numbers past the last element are left in v and not stored.
                for (int &element : r.salarystructure) {
                    // Tested before each pop, so that no element is assigned from an empty value.
                    // If a value holds three numbers and nothing more, elements 0 to 2 are set,
                    // the fourth pass finds v empty and breaks, and element 3 onwards keeps what
                    // the record held.
                    if (v.empty())
                        break;
                    // The loop relies on PopInt shortening v, which it takes by reference: that
                    // moves the next pass on to the next number and in the end makes v empty.
                    element = PopInt(v);
                }
            }};
}

// Each row ties a key to a member, and the same table serves writing and reading, so one row
// covers both directions. The key need not match the member: recordValue is saved as
// "recordvalues" and recordText as "recordtext". Renaming a member must therefore leave its string
// alone, or values saved under the old key no longer find their row.
constexpr Field<R> kLeague[] = {
    F::Int<&R::id>("id"),
    F::Text<&R::name>("name"),
    F::Text<&R::abbr>("abbr"),
    F::Int<&R::level>("level"),
    F::Int<&R::games>("games"),
    F::Int<&R::gender>("gender"),
    F::Int<&R::playersonfield>("playersonfield"),
    F::Int<&R::playoffseedweek>("playoffseedweek"),
    F::Int<&R::playoffseedday>("playoffseedday"),
    F::Int<&R::startweek>("startweek"),
    F::Int<&R::preseasonstartdate>("preseasonstartdate"),
    F::Int<&R::offseasonstartdate>("offseasonstartdate"),
    F::Int<&R::contractresetfixeddate>("contractresetfixeddate"),
    F::Int<&R::contractresetdate>("contractresetdate"),
    F::Int<&R::preseasongames>("preseasongames"),
    F::Int<&R::salarycap>("salarycap"),
    F::Int<&R::salaryfloor>("salaryfloor"),
    F::Int<&R::topsalary>("topsalary"),
    F::Int<&R::avgsalary>("avgsalary"),
    F::Int<&R::twothirdssalary>("twothirdssalary"),
    F::Int<&R::avgsalary>("avgsalary"),
    F::Int<&R::minimumsalary>("minimumsalary"),
    F::Int<&R::players>("players"),
    F::Int<&R::headcoachsalaryavg>("headcoachsalaryavg"),
    F::Int<&R::coachsalaryavg>("coachsalaryavg"),
    F::Int<&R::interchanges>("interchanges"),
    F::Int<&R::substitutionrule>("substitutionrule"),
    F::Int<&R::draftsto>("draftsto"),
    F::Int<&R::percentagetype>("percentagetype"),
    F::Int<&R::averageage>("averageage"),
    F::Int<&R::freeagencyperiod>("freeagencyperiod"),
    F::Int<&R::tradeperiod>("tradeperiod"),
    F::Int<&R::restrictedfreeagencyperiod>("restrictedfreeagencyperiod"),
    F::Int<&R::zoningperiod>("zoningperiod"),
    F::Int<&R::freeagency>("freeagency"),
    F::Int<&R::freeagencyenddate>("freeagencyenddate"),
    F::Int<&R::hastrades>("hastrades"),
    F::Int<&R::restrictedfreeagency>("restrictedfreeagency"),
    F::Int<&R::zoning>("zoning"),
    F::Int<&R::teams>("teams"),
    F::Double<&R::salarycoefficient>("salarycoefficient"),
    F::Double<&R::salaryexponent>("salaryexponent"),
    F::Int<&R::finalstype>("finalstype"),
    F::Int<&R::season>("season"),
    F::Int<&R::leaguestate>("leaguestate"),
    F::Int<&R::seasonstatus>("seasonstatus"),
    F::Ints<&R::bye>("bye"),
    F::Ints<&R::byetype>("byetype"),
    F::Int<&R::active>("active"),
    F::Int<&R::draftday>("draftday"),
    F::Int<&R::preseasondraftday>("preseasondraftday"),
    F::Int<&R::rookiedraftday>("rookiedraftday"),
    F::Int<&R::midseasondraftday>("midseasondraftday"),
    F::Int<&R::playersonteam>("playersonteam"),
    F::Int<&R::maxrookies>("maxrookies"),
    F::Int<&R::playersinleague>("playersinleague"),
    F::Int<&R::zonedplayers>("zonedplayers"),
    F::Int<&R::expansionflag>("expansionflag"),
    F::Text<&R::strRisingStar>("strRisingStar"),
    F::Text<&R::strAllAustralian>("strAllAustralian"),
    F::Text<&R::strTalvenor>("strTalvenor"),
    F::Text<&R::strQuorrin>("strQuorrin"),
    F::Text<&R::strBestOnGround>("strBestOnGround"),
    F::Text<&R::geography>("geography"),
    F::Ints<&R::salaryrank, Layout::Trailing>("salaryrank"),
    F::Ints<&R::skillrank, Layout::Trailing>("skillrank"),
    F::Ints<&R::freeagencyranks, Layout::Trailing>("freeagencyranks"),
    F::Ints<&R::adjustedsalaryrank, Layout::Trailing>("adjustedsalaryrank"),
    SalaryStructure(),
    F::Ints<&R::recordValue>("recordvalues"),
    F::Texts<&R::recordText>("recordtext"),
    // Values later days read that the older layout dropped.
    F::Int<&R::quarterlength>("quarterlength"),
    F::Int<&R::finalsstadium>("finalsstadium"),
    F::Int<&R::scoutedtimes>("scoutedtimes"),
    F::Int<&R::scoutedflag>("scoutedflag"),
    F::Int<&R::uses666>("uses666"),
    F::Int<&R::fantasydraftday>("fantasydraftday"),
    F::Int<&R::finalsstructure>("finalsstructure"),
};
}  // namespace

// The null second entry is the missing heading line. WriteAll gets no filter here, unlike the
// draft pick, trade and contract structure blocks, so no league is held back by a test in this
// table. R has to be the same type in all three templates, since the record that CreateRecord
// makes is the one ApplyLine fills.
Section LeagueSection() { return {"League", nullptr, 16, WriteAll<R, kLeague>, CreateRecord<R>, ApplyLine<R, kLeague>, nullptr}; }

}  // namespace save
