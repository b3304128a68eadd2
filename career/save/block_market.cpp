// The scouting report, draft pick, contract, contract structure, trade,
// tribunal and shortlist blocks, none with a heading line.
#include "career/save/link_fields.h"
#include "career/save/sections.h"
#include "world/records/coach.h"
#include "world/records/contract.h"
#include "world/records/draft_pick.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/scouting.h"
#include "world/records/team.h"
#include "world/records/trade.h"
#include "world/records/tribunal.h"

// The sizes the tables below were written for (64-bit). A field added to a
// record stops the build here until it is saved, or noted here as never read.
static_assert(sizeof(TScoutingReport) == 48, "a field was added to TScoutingReport: save it in this file's table, then update the size");
static_assert(sizeof(TDraftPick) == 112, "a field was added to TDraftPick: save it in this file's table, then update the size");
static_assert(sizeof(TContract) == 96, "a field was added to TContract: save it in this file's table, then update the size");
static_assert(sizeof(TContractStructure) == 96, "a field was added to TContractStructure: save it in this file's table, then update the size");
static_assert(sizeof(TTrade) == 88, "a field was added to TTrade: save it in this file's table, then update the size");
static_assert(sizeof(TTribunal) == 72, "a field was added to TTribunal: save it in this file's table, then update the size");
// The members in kShortlist account for the whole size: four ints take 16 bytes and the player
// pointer 8, which makes 24. sizeof counts padding too, so one more int would give 28, rounded up
// to 32 for the pointer's alignment, and not 28.
static_assert(sizeof(TShortlist) == 24, "a field was added to TShortlist: save it in this file's table, then update the size");

namespace save {

namespace {
using S = TScoutingReport;
using FS = Fields<S>;
// The player and scout rows name both the pointer and the id member, because a file can carry an
// id but not a pointer that means anything in the next run. The club is kept as a bare number
// without a link.
constexpr Field<S> kReport[] = {
    AlwaysLinkId<S, &S::player, &S::playerid>("playerid"),
    AlwaysLinkId<S, &S::scout, &S::scoutid>("scoutid"),
    FS::Int<&S::teamid>("teamid"),
    FS::Int<&S::skill>("skill"),
    FS::Int<&S::potential>("potential"),
    FS::Int<&S::peak>("peak"),
    FS::Int<&S::day>("day"),
    FS::Int<&S::year>("year"),
};
// A report read is appended, keeping the saved order.
void *NewReport()
{
    // Set before New() is called, since New() takes no argument and has to find the flag in place.
    // It is set again on each call, so the result does not hang on what other code left in this
    // static.
    TScoutingReport::loader = 1;
    // The record leaves as a void pointer, so the compiler no longer checks its type. The Section
    // entry must pair this function with the ApplyLine of the same record, S.
    return TScoutingReport::New();
}

using D = TDraftPick;
using FD = Fields<D>;
// Two keys lead to the member Round: "draftround" and, through the ReadInt row, "round". isDeleted
// has no row, which is why LivePick has to keep deleted picks out of the file: once read back,
// nothing would tell them from live ones.
constexpr Field<D> kPick[] = {
    LinkId<D, &D::league, &D::leagueid>("leagueid"),
    FD::Int<&D::pick>("pick"),
    FD::Int<&D::Round>("draftround"),
    FD::ReadInt<&D::Round>("round"),
    LinkId<D, &D::player, &D::playerid>("playerid"),
    LinkId<D, &D::team, &D::teamid>("teamid"),
    FD::Int<&D::draft>("draft"),
    FD::Int<&D::estskill>("estskill"),
    FD::Int<&D::year>("year"),
    FD::Int<&D::drafted>("drafted"),
    FD::Int<&D::value>("value"),
    // Dropped by the older layout.
    FD::Text<&D::draftedfrom>("draftedfrom"),
};
// Any mark other than 0 drops the pick, which is stricter than LiveTrade: a pick marked 2 is left
// out, while a trade marked 2 is saved.
bool LivePick(const D &p) { return p.isDeleted == 0; }

using C = TContract;
using FC = Fields<C>;
// An older file's years above 10 read as one year.
constexpr Field<C> Years()
{
    // The writer saves the years as they stand; the limit is applied on reading alone.
    return {"years", [](SaveOut &o, const char *k, const C &r) { o.Int(k, r.years); },
            [](C &r, std::string_view &v) {
                r.years = PopInt(v);
                // The value is replaced and not cut down to the limit: 10 stays 10, but 11 becomes
                // 1. Zero and negative years pass through unchanged.
                if (r.years > 10)
                    r.years = 1;
            }};
}
// Years() takes the place of a plain Int row so that the limit is applied as the value is read.
// The remaining rows store what the line holds without a check of their own in this table.
constexpr Field<C> kContract[] = {
    FC::Int<&C::id>("id"),
    LinkId<C, &C::team, &C::teamid>("teamid"),
    AlwaysLinkId<C, &C::player, &C::playerid>("playerid"),
    FC::Int<&C::salary>("salary"),
    Years(),
    FC::Int<&C::weight>("weight"),
    FC::Int<&C::decision>("decision"),
    FC::Ints<&C::salarystructure, Layout::Trailing>("salarystructure"),
    FC::Int<&C::userOffered>("userOffered"),
};

using T = TContractStructure;
using FT = Fields<T>;
// The key "player" carries the player's id, not a name; the other tables here use "playerid" for
// the same kind of link.
constexpr Field<T> kStructure[] = {
    AlwaysLinkId<T, &T::player, &T::playerid>("player"),
    FT::Int<&T::years>("years"),
    FT::Ints<&T::salary, Layout::Trailing>("salary"),
};
// The test looks at the pointer and not at playerid, so a structure that still has an id but is
// linked to no player is not written.
bool OwnedStructure(const T &s) { return s.player != nullptr; }

using R = TTrade;
using FR = Fields<R>;
// Clubs and players are links, while the four picks are plain numbers. isDeleted needs its row
// because LiveTrade lets marks other than 1 through: a trade marked 2 is written with that 2 and
// has it again after a load.
constexpr Field<R> kTrade[] = {
    FR::Int<&R::id>("id"),
    LinkId<R, &R::team1, &R::team1id>("team1id"),
    LinkId<R, &R::team2, &R::team2id>("team2id"),
    LinkId<R, &R::player1, &R::player1id>("player1id"),
    LinkId<R, &R::player2, &R::player2id>("player2id"),
    FR::Int<&R::pick1>("pick1"),
    FR::Int<&R::pick2>("pick2"),
    FR::Int<&R::pick3>("pick3"),
    FR::Int<&R::pick4>("pick4"),
    FR::Int<&R::resolution>("resolution"),
    FR::Int<&R::attempt>("attempt"),
    FR::Int<&R::isDeleted>("isDeleted"),
};
// Only a trade marked 1 is gone; any other mark travels with it.
bool LiveTrade(const R &t) { return t.isDeleted != 1; }

using U = TTribunal;
using FU = Fields<U>;
// The league is saved as a bare number; the player is the one link of this record.
constexpr Field<U> kTribunal[] = {
    FU::Int<&U::id>("id"),
    FU::Int<&U::conduct>("conduct"),
    FU::Int<&U::impact>("impact"),
    FU::Int<&U::area>("area"),
    FU::Int<&U::league>("league"),
    AlwaysLinkId<U, &U::player, &U::playerid>("playerid"),
    FU::Text<&U::txt>("txt"),
    FU::Int<&U::randomint>("randomint"),
};

using H = TShortlist;
using FH = Fields<H>;
// The coach who owns the entry is kept by number alone, while the player is linked through pointer
// and id.
constexpr Field<H> kShortlist[] = {
    FH::Int<&H::coachid>("coachid"),
    AlwaysLinkId<H, &H::player, &H::playerid>("playerid"),
    FH::Int<&H::expirydate>("expirydate"),
    FH::Int<&H::expiryyear>("expiryyear"),
};
}  // namespace

Section ScoutingReportSection()
{
    // NewReport stands where the other sections of this file use CreateRecord, because the loader
    // flag must be set before a report is made.
    return {"ScoutingReport", nullptr, 56, WriteAll<S, kReport>, NewReport, ApplyLine<S, kReport>, nullptr};
}
Section DraftPickSection()
{
    // LivePick is the third template argument of WriteAll and so affects saving alone; ApplyLine
    // makes no use of it and a pick found in a file is loaded as it is.
    return {"DraftPick", nullptr, 60, WriteAll<D, kPick, LivePick>, CreateRecord<D>, ApplyLine<D, kPick>, nullptr};
}
Section ContractSection()
{
    return {"Contract", nullptr, 64, WriteAll<C, kContract>, CreateRecord<C>, ApplyLine<C, kContract>, nullptr};
}
Section ContractStructureSection()
{
    // OwnedStructure keeps structures without a linked player out of the file, so a load does not
    // bring back entries that belong to nobody.
    return {"ContractStructure", nullptr, 68, WriteAll<T, kStructure, OwnedStructure>, CreateRecord<T>, ApplyLine<T, kStructure>, nullptr};
}
// With LiveTrade as the filter, trades marked 0 or 2 are written and one marked 1 is not.
Section TradeSection() { return {"Trade", nullptr, 0, WriteAll<R, kTrade, LiveTrade>, CreateRecord<R>, ApplyLine<R, kTrade>, nullptr}; }
// Read back too: a charge laid before the save is still heard after a load.
Section TribunalSection()
{
    return {"Tribunal", nullptr, 100, WriteAll<U, kTribunal>, CreateRecord<U>, ApplyLine<U, kTribunal>, nullptr};
}
// Shortlists are kept too: a coach's list does not vanish with a load.
Section ShortlistSection()
{
    // No filter is given, so this section does not test the expiry day or year: an entry past its
    // date is written like the others.
    return {"Shortlist", nullptr, 0, WriteAll<H, kShortlist>, CreateRecord<H>, ApplyLine<H, kShortlist>, nullptr};
}

}  // namespace save
