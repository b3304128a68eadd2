// The fixture, finals, forecast, news, transaction window and transaction
// log blocks; only the fixtures have a heading ("Teams").
#include "career/save/link_fields.h"
#include "career/save/pending_links.h"
#include "career/save/sections.h"
#include "world/records/coach.h"
#include "world/records/finals.h"
#include "world/records/fixture.h"
#include "world/records/league.h"
#include "world/records/news.h"
#include "world/records/team.h"
#include "world/records/transaction_log.h"
#include "world/records/transaction_window.h"
#include "world/records/weather.h"

// The sizes the tables below were written for (64-bit). A field added to a
// record stops the build here until it is saved, or noted here as never read.
static_assert(sizeof(TFixture) == 232, "a field was added to TFixture: save it in this file's table, then update the size");
static_assert(sizeof(TPlayoff) == 88, "a field was added to TPlayoff: save it in this file's table, then update the size");
static_assert(sizeof(TPromotion) == 48, "a field was added to TPromotion: save it in this file's table, then update the size");
static_assert(sizeof(TForecast) == 20, "a field was added to TForecast: save it in this file's table, then update the size");
static_assert(sizeof(TNews) == 136, "a field was added to TNews: save it in this file's table, then update the size");
static_assert(sizeof(TTransactionWindow) == 56, "a field was added to TTransactionWindow: save it in this file's table, then update the size");
static_assert(sizeof(TTransactionLog) == 72, "a field was added to TTransactionLog: save it in this file's table, then update the size");

namespace save {

namespace {
using X = TFixture;
using FX = Fields<X>;

// The scouts sent to the game, by id; linked again after the load.
constexpr Field<X> Scouts()
{
    // The ids are written with Raw, already joined into one string by JoinIds. Loading can't turn
    // them back into links yet, so they are parked in the shared Pending() store, keyed by the
    // fixture's address. The record must therefore stay at that address until the links are made.
    return {"scouting", [](SaveOut &o, const char *k, const X &r) { o.Raw(k, JoinIds(r.scouting)); },
            [](X &r, std::string_view &v) {
                // The list is taken off `v` before checkingOnly is looked at, so a check consumes
                // the same text as a real load but leaves Pending() untouched.
                std::vector<int> ids = PopIdList(v);
                if (!checkingOnly)
                    Pending().fixtureScouts[&r] = std::move(ids);
            }};
}

// The two LinkId rows pair a team pointer with its plain id, `home` or `away`. While `finished` is
// 0, CheckCalendar demands that a nonzero id name a club in the file; a played game may name one
// that is gone. CheckGamesOnce compares league, year, week, both clubs, playoff and round_bye, so
// two rows alike except for round_bye 0 and 1 count as two games.
constexpr Field<X> kFixture[] = {
    FX::Int<&X::league>("league"),
    FX::Int<&X::week>("week"),
    FX::Int<&X::dayofweek>("dayofweek"),
    LinkId<X, &X::hometeam, &X::home>("hometeamid"),
    LinkId<X, &X::awayteam, &X::away>("awayteamid"),
    FX::Int<&X::playoff>("playoff"),
    FX::Int<&X::stadium>("stadium"),
    FX::Text<&X::Round>("round"),
    FX::Int<&X::round_bye>("round_bye"),
    FX::Int<&X::homescore>("homescore"),
    FX::Int<&X::awayscore>("awayscore"),
    FX::Int<&X::weather>("weather"),
    FX::Int<&X::temperature>("temperature"),
    FX::Int<&X::finished>("finished"),
    FX::Int<&X::year>("year"),
    FX::Ints<&X::homegoals>("homegoals"),
    FX::Ints<&X::homebehinds>("homebehinds"),
    FX::Ints<&X::awaygoals>("awaygoals"),
    FX::Ints<&X::awaybehinds>("awaybehinds"),
    FX::Int<&X::showgame>("showgame"),
    FX::Ints<&X::odds>("odds"),
    FX::Ints<&X::skills>("skills"),
    // Dropped by the older layout: the fixture order's tie-break and the scouts
    // (a list of any length: the last row, so that it ends the values line).
    FX::Int<&X::randomnumber>("randomnumber"),
    Scouts(),
};
// The filter FixtureSection hands to the writer: a fixture marked 1 is left out of the save, and
// any other value counts as live. That is why isDeleted has no row in kFixture.
bool LiveFixture(const X &f) { return f.isDeleted != 1; }

using P = TPlayoff;
using FP = Fields<P>;
// CheckWorld refuses a file in which two playoffs share an id. The "round" key holds a number
// here, while the fixture key of the same name holds text.
constexpr Field<P> kPlayoff[] = {
    FP::Int<&P::id>("id"),
    FP::Int<&P::league>("league"),
    FP::Ints<&P::Team>("team"),
    FP::Ints<&P::rank>("rank"),
    FP::Int<&P::week>("week"),
    FP::Int<&P::day>("day"),
    FP::Int<&P::winner>("winner"),
    FP::Int<&P::loser>("loser"),
    FP::Int<&P::neutral>("neutral"),
    FP::Int<&P::stadium>("stadium"),
    FP::Int<&P::scheduled>("scheduled"),
    FP::Int<&P::Round>("round"),
    FP::Text<&P::name>("name"),
};

using M = TPromotion;
using FM = Fields<M>;
// `playoffid` goes out and comes back as a plain number: it has no LinkId row, so no pointer is
// set from it.
constexpr Field<M> kPromotion[] = {
    FM::Int<&M::id>("id"),
    FM::Int<&M::league>("league"),
    FM::Int<&M::rank>("rank"),
    FM::Int<&M::playoffid>("playoffid"),
    FM::Text<&M::color>("color"),
};

using W = TForecast;
using FW = Fields<W>;
constexpr Field<W> kForecast[] = {
    FW::Int<&W::location>("location"),
    FW::Int<&W::daysuntil>("daysuntil"),
    FW::Int<&W::weather>("weather"),
    FW::Int<&W::temperature>("temperature"),
    FW::Int<&W::pitchcondition>("pitchcondition"),
};

using N = TNews;
using FN = Fields<N>;
// A body's line breaks (CR) travel as "|".
constexpr Field<N> Body()
{
    // Save lines end in CR LF, so a raw CR inside a body would upset the line structure.
    // "Won\rLost" is written as "Won|Lost" and gets its CR back when read.
    return {"body", [](SaveOut &o, const char *k, const N &r) { o.Text(k, ReplaceAll(r.body, "\r", "|")); },
            [](N &r, std::string_view &v) { r.body = ReplaceAll(PopText(v), "|", "\r"); }, Field<N>::Plain::kText};
}
// `team` and `team2` are kept as plain numbers, so a news item leaves no team link to make after
// the load.
constexpr Field<N> kNews[] = {
    FN::Int<&N::id>("id"),
    FN::Text<&N::news>("news"),
    Body(),
    FN::Int<&N::day>("day"),
    FN::Text<&N::daystr>("daystr"),
    FN::Int<&N::league>("league"),
    FN::Int<&N::team>("team"),
    FN::Int<&N::team2>("team2"),
    FN::Int<&N::usermsg>("usermsg"),
    FN::Int<&N::read>("read"),
};

using T = TTransactionWindow;
using FT = Fields<T>;
// Unlike a fixture, whose league is checked only while the game is unplayed, each window must name
// a league in the file, and both dates must lie from 0 to kMaxDay, or CheckCalendar rejects the
// save.
constexpr Field<T> kWindow[] = {
    AlwaysLinkId<T, &T::league, &T::leagueid>("leagueid"),
    FT::Text<&T::transaction>("transaction"),
    FT::Int<&T::startdate>("startdate"),
    FT::Int<&T::enddate>("enddate"),
};

using L = TTransactionLog;
using FL = Fields<L>;
// `logdate` is saved as text, not as a day number like the window's dates.
constexpr Field<L> kLog[] = {
    FL::Int<&L::team>("team"),
    FL::Int<&L::league>("league"),
    FL::Text<&L::transaction>("transaction"),
    FL::Text<&L::logdate>("logdate"),
};
// A log line read is appended, keeping the saved order.
void *NewLogLine()
{
    // `loader` is static and New() takes no argument, so the flag has to be set before the call
    // for the new line to be appended.
    TTransactionLog::loader = 1;
    return TTransactionLog::New();
}
}  // namespace

// The tag "Fixture" is part of the file format: BlockOpenedBy strips "New" from "NewFixture" and
// looks up the rest, and ClosesBlock expects "EndFixture". Renaming it would leave the blocks of
// existing saves unrecognised.
Section FixtureSection()
{
    return {"Fixture", "Teams", 20, WriteAllOnOneLine<X, kFixture, LiveFixture>, CreateRecord<X>, ApplyLine<X, kFixture>, nullptr};
}
Section PlayoffSection() { return {"Playoff", nullptr, 72, WriteAll<P, kPlayoff>, CreateRecord<P>, ApplyLine<P, kPlayoff>, nullptr}; }
Section PromotionSection()
{
    return {"Promotion", nullptr, 76, WriteAll<M, kPromotion>, CreateRecord<M>, ApplyLine<M, kPromotion>, nullptr};
}
Section ForecastSection()
{
    return {"Forecast", nullptr, 40, WriteAll<W, kForecast>, CreateRecord<W>, ApplyLine<W, kForecast>, nullptr};
}
Section NewsSection() { return {"News", nullptr, 52, WriteAllOnOneLine<N, kNews>, CreateRecord<N>, ApplyLine<N, kNews>, nullptr}; }
Section WindowSection()
{
    return {"TransactionWindow", nullptr, 84, WriteAll<T, kWindow>, CreateRecord<T>, ApplyLine<T, kWindow>, nullptr};
}
// Records here come from NewLogLine instead of the CreateRecord template the other sections in
// this file use, because the order of the log has to survive a load.
Section TransactionLogSection()
{
    return {"TransactionLog", nullptr, 88, WriteAllOnOneLine<L, kLog>, NewLogLine, ApplyLine<L, kLog>, nullptr};
}

}  // namespace save
