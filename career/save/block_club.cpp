// The club block: the heading "Teams", then one block per club.
#include "career/save/link_fields.h"
#include "career/save/sections.h"
#include "world/records/coach.h"
#include "world/records/player.h"
#include "world/records/tactic.h"
#include "world/records/team.h"

// The sizes the tables below were written for (64-bit). A field added to a
// record stops the build here until it is saved, or noted here as never read.
static_assert(sizeof(TTeam) == 3408, "a field was added to TTeam: save it in this file's table, then update the size");

namespace save {

namespace {
using R = TTeam;
using F = Fields<R>;

// The players of the current side, slot by slot (0 for an empty slot).
constexpr Field<R> Selection()
{
    // The writer takes the id from the linked player and falls back on selectionId where the
    // pointer is null, so a side that was read but not yet linked is saved again unchanged. The
    // reader fills selectionId alone and leaves the pointers in selection as they were; they have
    // to be set from the ids before code uses them.
    return {"selection",
            [](SaveOut &o, const char *k, const R &r) {
                // Each slot gets an entry, filled or not, because only the position in the list
                // tells which slot an id belongs to.
                std::array<int, R::kSelectionSlots> ids{};
                // With no pointer in slot 3 and 512 in selectionId[3], the fourth number is 512.
                // Emptying a slot therefore means setting its selectionId to 0 as well, or the old
                // id is written.
                for (int s = 0; s < R::kSelectionSlots; ++s)
                    ids[s] = r.selection[s] ? r.selection[s]->id : r.selectionId[s];
                o.Ints(k, ids, Layout::Joined);
            },
            [](R &r, std::string_view &v) { PopInts(v, r.selectionId); }};
}

// One side out of the saved selections, which are stored by slot first and side second. Side is a
// template argument, so both lambdas use it without capturing anything.
template <int Side>
constexpr Field<R> SavedSelection(const char *key)
{
    return {key,
            [](SaveOut &o, const char *k, const R &r) {
                std::array<int, R::kSelectionSlots> ids{};
                for (int s = 0; s < R::kSelectionSlots; ++s) {
                    const TPlayer *p = r.savedSelection[s][Side];
                    // Pointer first, kept id second, as for the current side. For Side 1, slot 4
                    // takes savedSelection[4][1], which becomes the fifth number under
                    // savedselection1.
                    ids[s] = p ? p->id : r.savedSelectionId[s][Side];
                }
                o.Ints(k, ids, Layout::Joined);
            },
            [](R &r, std::string_view &v) {
                // Takes one number off the text per slot, in the slot order the writer used, and
                // puts it in this side's column. The other two sides stay as they are, since each
                // has a key of its own.
                for (auto &slot : r.savedSelectionId)
                    slot[Side] = PopInt(v);
            }};
}

// The list both directions share: WriteClubs writes from it and ApplyLine reads by it. The string
// is the name in the file and need not equal the member's: recordValue is kept as recordvalues and
// logoText as logotext. Renaming a member therefore leaves the file alone, while a changed key no
// longer matches saves already written. Ints and Texts take members with several values, Int,
// Double and Text single ones, and LinkId names a pointer together with the id kept beside it.
constexpr Field<R> kClub[] = {
    F::Int<&R::id>("id"),
    F::Text<&R::name>("name"),
    F::Text<&R::shortname>("shortname"),
    F::Text<&R::abbr>("abbr"),
    F::Text<&R::nickname>("nickname"),
    F::Int<&R::wins>("wins"),
    F::Int<&R::draws>("draws"),
    F::Int<&R::losses>("losses"),
    F::Int<&R::points>("points"),
    F::Int<&R::goals>("goals"),
    F::Int<&R::against>("against"),
    F::Double<&R::pctage>("pctage"),
    F::Int<&R::rank>("rank"),
    F::Int<&R::leaguepos>("leaguepos"),
    F::Text<&R::finals>("finals"),
    F::Int<&R::rivalry>("rivalry"),
    F::Int<&R::rivalry2>("rivalry2"),
    F::Int<&R::playoff>("playoff"),
    F::Int<&R::prestige>("prestige"),
    F::Int<&R::parentclub>("parentclub"),
    F::Int<&R::finances>("finances"),
    F::Int<&R::facilities>("facilities"),
    F::Int<&R::stadiumid>("stadiumid"),
    F::Int<&R::secondarystadiumid>("secondarystadiumid"),
    F::Int<&R::secondarygamesayear>("secondarygamesayear"),
    F::Int<&R::focus>("focus"),
    F::Int<&R::keyplayerstosign>("keyplayerstosign"),
    F::Int<&R::capspace>("capspace"),
    F::Int<&R::draftrank>("draftrank"),
    F::Int<&R::skillrank>("skillrank"),
    F::Int<&R::youthrank>("youthrank"),
    LinkId<R, &R::headcoach, &R::headcoachid>("headcoachid"),
    LinkId<R, &R::listmanager, &R::listmanagerid>("listmanagerid"),
    F::Text<&R::form>("form"),
    F::Text<&R::fgcolor>("fgcolor"),
    F::Text<&R::bgcolor>("bgcolor"),
    F::Text<&R::clash>("clash"),
    F::Int<&R::players>("players"),
    F::Int<&R::rookies>("rookies"),
    F::Int<&R::zonedplayers>("zonedplayers"),
    F::Int<&R::zonestrength>("zonestrength"),
    F::Int<&R::usercontrolled>("usercontrolled"),
    F::Text<&R::state>("state"),
    F::Int<&R::members>("members"),
    F::Int<&R::reservemembers>("reservemembers"),
    F::Int<&R::scheduledgames>("scheduledgames"),
    F::Int<&R::leagueid>("leagueid"),
    F::Int<&R::salary>("salary"),
    F::Int<&R::salarynextyear>("salarynextyear"),
    F::Int<&R::strengthrank>("strengthrank"),
    F::Int<&R::offseason>("offseason"),
    F::Int<&R::defensetraining>("defensetraining"),
    F::Int<&R::midfieldtraining>("midfieldtraining"),
    F::Int<&R::forwardstraining>("forwardstraining"),
    F::Int<&R::hireperiod>("hireperiod"),
    F::Int<&R::listmanagerhireperiod>("listmanagerhireperiod"),
    F::Text<&R::jumpernumbercolour>("jumpernumbercolour"),
    F::Int<&R::selectionConfirmed>("selectionconfirmed"),
    F::Int<&R::expansionStatus>("expansionStatus"),
    F::Int<&R::nextLeagueId>("nextLeagueId"),
    F::Ints<&R::trainingschedule>("trainingschedule"),
    F::Ints<&R::usertrainingschedule>("usertrainingschedule"),
    F::Ints<&R::needsmin>("needsmin"),
    F::Ints<&R::needsmax>("needsmax"),
    F::Ints<&R::needsweight>("needsweight"),
    F::Ints<&R::posplayers>("posplayers"),
    F::Ints<&R::needsrank>("needsrank"),
    F::Ints<&R::top24>("top24"),
    F::Ints<&R::agesum>("agesum"),
    F::Ints<&R::tacticvalues>("tacticvalues"),
    F::Ints<&R::recordValue>("recordvalues"),
    F::Texts<&R::recordText>("recordtext"),
    Selection(),
    SavedSelection<0>("savedselection0"),
    SavedSelection<1>("savedselection1"),
    SavedSelection<2>("savedselection2"),
    F::Int<&R::defence>("defence"),
    F::Int<&R::forwardline>("forwardline"),
    F::Int<&R::wingerwidth>("wingerwidth"),
    F::Int<&R::distribution>("distribution"),
    F::Int<&R::kicklength>("kicklength"),
    F::Int<&R::forwardtarget>("forwardtarget"),
    F::Int<&R::defensivepressure>("defensivepressure"),
    F::Int<&R::pressurevalve>("pressurevalve"),
    F::Int<&R::tempo>("tempo"),
    F::Int<&R::recentsuccess>("recentsuccess"),
    F::Int<&R::premierships>("premierships"),
    F::Text<&R::premiershipseasons>("premiershipseasons"),
    F::Int<&R::minorpremiers>("minorpremiers"),
    F::Int<&R::woodenspoons>("woodenspoons"),
    F::Int<&R::aiteamselect>("aiteamselect"),
    F::Int<&R::userlastupdated>("userlastupdated"),
    F::Text<&R::jumpertype>("jumpertype"),
    F::Text<&R::jumpercolour1>("jumpercolour1"),
    F::Text<&R::jumpercolour2>("jumpercolour2"),
    F::Text<&R::jumpercolour3>("jumpercolour3"),
    F::Text<&R::jumpercolour4>("jumpercolour4"),
    F::Text<&R::jumpernumbercolour>("jumpernumbercolour"),
    F::Int<&R::showLogoText>("showLogoText"),
    F::Text<&R::logocolour1>("logocolour1"),
    F::Text<&R::logocolour2>("logocolour2"),
    F::Text<&R::logocolour3>("logocolour3"),
    F::Text<&R::logocolour4>("logocolour4"),
    F::Text<&R::logotextcolour>("logotextcolour"),
    F::Text<&R::logoText>("logotext"),
    F::Text<&R::strBestAndFairest>("strBestAndFairest"),
    LinkId<R, &R::tactic, &R::tacticid>("tacticid"),
    LinkId<R, &R::kickinoffense, &R::kickinoffenseid>("kickinoffenseid"),
    LinkId<R, &R::kickindefense, &R::kickindefenseid>("kickindefenseid"),
    // Values later days read that the older layout dropped.
    F::Int<&R::patience>("patience"),
    F::Int<&R::dailyTrade>("dailyTrade"),
    F::Int<&R::gamesAudit>("gamesAudit"),
    F::Int<&R::oldGamesAudit>("oldGamesAudit"),
    F::Int<&R::aitraining>("aitraining"),
    F::Int<&R::canEditTeam>("canEditTeam"),
    F::Ints<&R::rotations>("rotations"),
    F::Int<&R::coachpoints>("coachpoints"),
    F::Int<&R::preseason_leadership>("preseason_leadership"),
    F::Int<&R::preseason_workethic>("preseason_workethic"),
    F::Int<&R::preseason_discipline>("preseason_discipline"),
};

// Gives WriteAll, bound to this record and table, a plain name for the writer slot of the Section
// below.
void WriteClubs(SaveOut &out, const char *tag) { WriteAll<R, kClub>(out, tag); }
}  // namespace

// Ties the tag and heading to the functions that write the clubs, create a record and apply a line
// to it. Writer and reader must be given the same table, or one would write keys the other does
// not know. The last slot is null, where TeamGameStatsSection names CreateRecordRun.
Section ClubSection() { return {"Team", "Teams", 12, WriteClubs, CreateRecord<R>, ApplyLine<R, kClub>, nullptr}; }

}  // namespace save
