// The coach, child and ground blocks, none with a heading line.
#include "career/save/link_fields.h"
#include "career/save/sections.h"
#include "world/records/child.h"
#include "world/records/coach.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/stadium.h"
#include "world/records/tactic.h"

// The sizes the tables below were written for (64-bit). A field added to a
// record stops the build here until it is saved, or noted here as never read.
static_assert(sizeof(TCoach) == 360, "a field was added to TCoach: save it in this file's table, then update the size");
static_assert(sizeof(TChild) == 136, "a field was added to TChild: save it in this file's table, then update the size");
// Unlike TCoach and TChild, this record has no pointer and id pair in its table, so a new member
// that points at another record would need the link helpers as well as a new size here.
static_assert(sizeof(TStadium) == 128, "a field was added to TStadium: save it in this file's table, then update the size");

namespace save {

namespace {
using C = TCoach;
using FC = Fields<C>;

// A coach read keeps the id counter at or above every id read.
constexpr Field<C> CoachId()
{
    // A plain Int row would restore the id but leave the class's counter behind, and a coach made
    // after the load could then be given an id already in use. That is why the id has its own
    // reader.
    return {"id", [](SaveOut &o, const char *k, const C &r) { o.Int(k, r.id); },
            [](C &r, std::string_view &v) {
                // The id is stored in the record in both modes; the checkingOnly test below guards
                // just the step that reaches beyond this record.
                r.id = PopInt(v);
                // The counter is shared by all coaches, so a pass that merely checks a file must
                // not move it. In a real load, reading the ids 3, 9 and 5 leaves the counter at 9
                // or above, whatever their order.
                if (!checkingOnly)
                    TCoach::NoteIdRead(r.id);
            }};
}

// The scouting league, the tactic and the two kick-in tactics are links with a pointer and an id,
// while teamid, preferredteam and avoidteam are bare numbers. Some keys differ from their members
// in case, such as "requireconfirmation" for requireConfirmation and "ignorenews" for ignoreNews;
// the string is what a saved file holds, so keep it when a member is renamed.
constexpr Field<C> kCoach[] = {
    CoachId(),
    FC::Name(),
    FC::Int<&C::age>("age"),
    FC::Text<&C::state>("state"),
    FC::Int<&C::gender>("gender"),
    FC::Int<&C::birthdate>("birthdate"),
    FC::Int<&C::teamid>("teamid"),
    FC::Int<&C::experience>("experience"),
    FC::Int<&C::skill>("skill"),
    FC::Int<&C::reputation>("reputation"),
    FC::Int<&C::desiredrole>("desiredrole"),
    FC::Int<&C::specialty>("specialty"),
    FC::Int<&C::role>("role"),
    FC::Int<&C::wins>("wins"),
    FC::Int<&C::losses>("losses"),
    FC::Int<&C::ties>("ties"),
    FC::Int<&C::wins_minor>("wins_minor"),
    FC::Int<&C::losses_minor>("losses_minor"),
    FC::Int<&C::ties_minor>("ties_minor"),
    FC::Int<&C::hotseat>("hotseat"),
    FC::Int<&C::security>("security"),
    FC::Int<&C::employedas>("employedas"),
    FC::Int<&C::preferredteam>("preferredteam"),
    FC::Int<&C::youthpreference>("youthpreference"),
    FC::Int<&C::requireConfirmation>("requireconfirmation"),
    LinkId<C, &C::scoutleague, &C::scoutleagueid>("scoutleagueid"),
    FC::Int<&C::overallskill>("overallskill"),
    FC::Int<&C::salary>("salary"),
    FC::Int<&C::contract>("contract"),
    FC::Int<&C::human>("human"),
    FC::Int<&C::retired>("retired"),
    FC::Int<&C::avoidteam>("avoidteam"),
    FC::Int<&C::headcoachdesire>("headcoachdesire"),
    FC::Int<&C::selectionreminder>("selectionreminder"),
    FC::Int<&C::showmatchscores>("showmatchscores"),
    FC::Int<&C::simulategames>("simulategames"),
    LinkId<C, &C::tactic, &C::tacticid>("tacticid"),
    LinkId<C, &C::kickinoffense, &C::kickinoffenseid>("kickinoffenseid"),
    LinkId<C, &C::kickindefense, &C::kickindefenseid>("kickindefenseid"),
    FC::Int<&C::selectionreminder>("selectionreminder"),
    FC::Int<&C::showmatchscores>("showmatchscores"),
    FC::Int<&C::simulategames>("simulategames"),
    FC::Int<&C::ignoreNews>("ignorenews"),
    FC::Int<&C::tactic_kickorhandball>("tactic_kickorhandball"),
    FC::Int<&C::tactic_corridororwings>("tactic_corridororwings"),
    FC::Int<&C::tactic_kicklength>("tactic_kicklength"),
    FC::Int<&C::tactic_tempo>("tactic_tempo"),
    FC::Ints<&C::trainskill, Layout::Trailing>("trainskill"),
    FC::Ints<&C::scoutskill, Layout::Trailing>("scoutskill"),
    // Values later days read that the older layout dropped.
    FC::Int<&C::loyaltypreference>("loyaltypreference"),
    FC::Int<&C::aiListManager>("aiListManager"),
};

using K = TChild;
using FK = Fields<K>;
// A child has no id row of its own. What ties it to the rest of the career is the link to its
// parent, saved as "parentid", so that row must survive any change to the table.
constexpr Field<K> kChild[] = {
    AlwaysLinkId<K, &K::parent, &K::parentid>("parentid"),
    FK::Int<&K::height>("height"),
    FK::Int<&K::footballinterest>("footballinterest"),
    FK::Int<&K::footballpotential>("footballpotential"),
    FK::Int<&K::age>("age"),
    FK::Int<&K::gender>("gender"),
    FK::Int<&K::birthdate>("birthdate"),
    FK::Name(),
    FK::Text<&K::state>("state"),
};

using S = TStadium;
using FS = Fields<S>;
// All rows are plain numbers and texts, so a ground can be restored from its own lines without
// waiting for another block. Its id is read by an ordinary Int row, with no counter to move as
// there is for coaches.
constexpr Field<S> kGround[] = {
    FS::Int<&S::id>("id"),
    FS::Text<&S::name>("name"),
    FS::Text<&S::city>("city"),
    FS::Text<&S::state>("state"),
    FS::Int<&S::generic>("generic"),
    FS::Int<&S::capacity>("capacity"),
    FS::Int<&S::height>("height"),
    FS::Int<&S::width>("width"),
    FS::Int<&S::weather>("weather"),
    FS::Int<&S::roof>("roof"),
};
}  // namespace

// Coaches are written with WriteAllOnOneLine, as players are, while the two blocks below use
// WriteAll. The place of a row in kCoach therefore matters more than in their tables: put new rows
// at the end, as was done for the last two.
Section CoachSection() { return {"Coach", nullptr, 36, WriteAllOnOneLine<C, kCoach>, CreateRecord<C>, ApplyLine<C, kCoach>, nullptr}; }
Section ChildSection() { return {"Child", nullptr, 96, WriteAll<K, kChild>, CreateRecord<K>, ApplyLine<K, kChild>, nullptr}; }
// The block is called "Stadium" in the file although the function speaks of a ground. Files
// already saved carry that name, so it has to stay if the function is renamed.
Section GroundSection() { return {"Stadium", nullptr, 44, WriteAll<S, kGround>, CreateRecord<S>, ApplyLine<S, kGround>, nullptr}; }

}  // namespace save
