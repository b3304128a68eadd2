// The custom game's world: default leagues with their windows, generated
// clubs named after a country's cities, and their grounds.
#include "career/custom_game.h"

#include "career/clear_all.h"
#include "career/club_palette.h"
#include "common/frontend.h"
#include "common/random.h"
#include "common/table.h"
#include "common/text.h"
#include "world/newgame/table_fields.h"
#include "season/calendar/finals_templates.h"
#include "world/records/finals.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/name_tables.h"
#include "world/records/news.h"
#include "world/records/stadium.h"
#include "world/records/team.h"
#include "world/records/transaction_window.h"
#include "world/records/weather.h"

#include <algorithm>
#include <array>

namespace {

// One default league: its definition in the "Leagues.csv" layout after the
// id, and its transaction windows (keyword, first day, last day).
struct DefaultLeague {
    // The key that CreateDefaultLeague looks up: 1, 2 or 4. The windows below carry the same key,
    // which ties them to their league.
    int kind;
    const char *name;
    const char *abbr;
    // With the id, name and abbreviation in front, these 33 numbers make a row of 36 fields. They
    // are passed on by position, so a value added or left out shifts all that follow.
    std::array<int, 33> numbers;  // level .. finalsstadium, as the table orders them
};
// A kind may have several windows, and a keyword may come more than once: kind 1 has nine, three
// of them freeagency. The draft entries have 0 as their end.
struct DefaultWindow {
    int kind;
    const char *keyword;
    int start, end;
};

// clang-format off
const DefaultLeague kDefaultLeagues[] = {
    //                                       level games start pre-start pre-games bye0 type0 bye1 type1 pct reset draft rookie inter subst cap   floor rank0 rank2 rank4 rank6 rank7 hc   coach list rookies season to zoning gender field finals stadium
    {1, "New Custom League",    "NCL",  {1,    22,   59,   1,        3,        14,  1,    22,  2,    0,  7,    326,  327,   120,  1,    12450, 8750, 1200, 300,  200,  90,   67,   1000, 60,  38,  6,      2020,  0, 0,     0,     18,   80,    0}},
    {2, "New State League",     "NSL",  {2,    18,   66,   1,        0,        0,   0,    0,   0,    0,  7,    -1,   -1,    -1,   1,    200,   0,    10,   0,    0,    0,    0,    60,   40,  44,  0,      2020,  0, 1,     0,     18,   80,    0}},
    {4, "New Under-18s League", "U-18", {4,    17,   66,   1,        0,        0,   0,    0,   0,    0,  7,    -1,   -1,    -1,   1,    0,     0,    0,    0,    0,    0,    0,    60,   60,  44,  0,      2020,  0, 1,     0,     18,   80,    0}},
};
// clang-format on

const DefaultWindow kDefaultWindows[] = {
    {1, "restrictedfreeagency", 7, 16}, {1, "freeagency", 32, 39}, {1, "freeagency", 41, 48},
    {1, "freeagency", 56, 57},          {1, "tradeperiod", 9, 19}, {1, "draft", 55, 0},
    {1, "rookiedraft", 58, 0},          {1, "preseasondraft", 59, 0}, {1, "midseasondraft", 78, 0},
    {2, "freeagency", 29, 70},
    {4, "zoning", 14, 28},
};

// Picked with Rand(0, 7), and the ground suffixes below with Rand(0, 6); both ranges are written
// as numbers and must follow the length of their table.
const char *const kJumperTypes[] = {"Plain", "Stripes", "Sash", "Panel", "Hoops", "V", "Yoke", "Wings"};
const char *const kCustomGroundSuffixes[] = {"Football Ground", "Oval", "Stadium", "Arena", "Park", "Fields", "Reserve"};

const char *const kNoInitialCustomLeague =
    "There was a problem creating the initial custom league. This is not technically a crash, but the behaviour "
    "was not expected and the program will now exit as a precaution against a future crash.";

// Gives 0 for an empty list, so the first league made gets id 1. HighestClubId does the same for
// clubs.
int HighestLeagueId()
{
    int highest = 0;
    for (const TLeague *l : TLeague::list) highest = std::max(highest, l->id);
    return highest;
}

int HighestClubId()
{
    int highest = 0;
    for (const TTeam *t : TTeam::list) highest = std::max(highest, t->id);
    return highest;
}

// The first n characters (UTF-8 code points) of a text.
std::string FirstChars(const std::string &text, size_t n)
{
    size_t end = 0, chars = 0;
    while (end < text.size() && chars < n) {
        // Takes the lead byte, then the continuation bytes after it, whose top two bits are 10.
        // For a two-byte letter such as É, end moves by 2 while chars grows by 1, so a letter is
        // never cut in half.
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        ++chars;
    }
    return text.substr(0, end);
}
}  // namespace

// A name without a blank gives its first four letters, one with a blank the initials around the
// first blank: Melbourne becomes MELB and Gold Coast becomes G.C. Words after the second are
// ignored.
std::string GetInitials(const std::string &name)
{
    const size_t blank = name.find(' ');
    if (blank == std::string::npos)
        return ToUpper(FirstChars(name, 4));
    return ToUpper(FirstChars(name, 1) + "." + FirstChars(name.substr(blank + 1), 1) + ".");
}

// The four tables are emptied before they are read, so calling this again does not add their rows
// twice.
void ReadCustomGameTables()
{
    TCities::ClearItems();
    TCities::LoadData();
    TArticle::ClearItems();
    TArticle::LoadData();
    TWeather::ClearItems();
    TWeather::LoadData("");
    TNickname::ClearItems();
    TNickname::LoadData();
    LoadFinalsTemplates();
}

// Drops only repeats that follow each other, so it relies on the cities being grouped by country:
// A, A, B gives A, B, but A, B, A would list A twice.
std::vector<std::string> CustomGameCountries()
{
    std::vector<std::string> countries;
    for (const TCities *c : TCities::list)
        if (countries.empty() || countries.back() != c->country)
            countries.push_back(c->country);
    return countries;
}

// Works like CustomGameCountries, comparing names of neighbouring rows; the id kept is that of the
// first row of each name.
std::vector<std::pair<int, std::string>> CustomGameFinalsTypes()
{
    std::vector<std::pair<int, std::string>> types;
    for (const TMasterPlayoff *p : TMasterPlayoff::list)
        if (types.empty() || types.back().second != p->finalsname)
            types.emplace_back(p->finals_id, p->finalsname);
    return types;
}

// Builds a league and its windows as table rows and passes them to the same kind of create
// functions that take table data. An unknown kind returns null before anything is made.
TLeague *CreateDefaultLeague(int kind)
{
    const DefaultLeague *def = nullptr;
    for (const DefaultLeague &d : kDefaultLeagues)
        if (d.kind == kind)
            def = &d;
    if (!def)
        return nullptr;
    const int id = HighestLeagueId() + 1;
    std::vector<std::string> fields = {std::to_string(id), def->name, def->abbr};
    for (int n : def->numbers) fields.push_back(std::to_string(n));
    TLeague::CreateLeague(TableRow(std::move(fields)), 0, 1);
    // Each window is a line of four fields joined by tabs: for league 1 the first holds 1,
    // restrictedfreeagency, 7 and 16.
    for (const DefaultWindow &w : kDefaultWindows)
        if (w.kind == kind)
            TTransactionWindow::CreateTransactionWindow(std::to_string(id) + "\t" + w.keyword + "\t" +
                                                        std::to_string(w.start) + "\t" + std::to_string(w.end));
    return TLeague::FindById(id);
}

// Makes one club for the city at the given index of the country. Both early returns come before
// the ground is created, so a country with too few cities leaves no ground without a club.
void TTeam::CreateCustomTeam(TLeague *league, int index, const std::string &country)
{
    if (!league)
        return;
    const int id = HighestClubId() + 1;
    const TCities *city = TCities::GetCity(index, country);
    if (!city)
        return;
    // The random values are drawn one after another in a fixed order; moving or adding a draw
    // changes what the later ones give for the same random state.
    const PaletteEntry &colours = kClubPalette[Rand(0, 24)];
    const int ground = TStadium::CreateStadium(city->city);
    const int prestige = Rand(3, 8);
    const int facilities = Rand(3, 8);
    const int finances = Rand(3, 8);
    const std::string jumper = kJumperTypes[Rand(0, 7)];
    // Built field by field: a city name cannot shift the columns.
    TTeam::CreateTeam(TableRow({std::to_string(id), city->city, city->city, GetInitials(city->city),
                                TNickname::GetNickname(), std::to_string(league->id), std::to_string(ground), "0", "0",
                                "0", city->state, colours.fg, colours.bg, colours.clash, "0", "0", "20", "8",
                                std::to_string(prestige), std::to_string(facilities), std::to_string(finances), "0", "",
                                "0", "0", jumper, "white"}),
                      0);
}

// Brings the league to count clubs by adding or removing. Fewer are added when the country runs
// out of cities.
void TLeague::CreateCustomTeams(int count, const std::string &country)
{
    CountTeams();
    // Goes on from the clubs already there: with 10 clubs and a count of 12 it asks for cities 11
    // and 12, so the new clubs do not start again at the first city.
    for (int k = teams + 1; k <= count; ++k) TTeam::CreateCustomTeam(this, k, country);
    // With 14 clubs and a count of 12, the first twelve in list order stay and the last two are
    // destroyed.
    if (teams > count) {
        int kept = 0;
        for (TTeam *club : TTeam::list) {
            if (club->league != this)
                continue;
            if (++kept > count)
                club->Destroy();
        }
    }
    CountTeams();
}

// Renames the league's clubs in list order, the first after city 1, the second after city 2 and so
// on. A club for which the country has no city left keeps its name, ground and logo.
void TLeague::UpdateTeamCities(const std::string &country)
{
    int k = 0;
    for (TTeam *club : TTeam::list) {
        if (club->league != this)
            continue;
        const TCities *city = TCities::GetCity(++k, country);
        if (!city)
            continue;
        club->name = city->city;
        club->shortname = city->city;
        club->state = city->state;
        if (TStadium *ground = club->stadium) {
            // The ground first gets a random climate, which stays unless a weather entry has the
            // city's name; that entry then replaces it. The name compared is the new one set
            // above.
            ground->name = club->name + " " + kCustomGroundSuffixes[Rand(0, 6)];
            if (const TWeather *climate = TWeather::ReturnRandomWeather())
                ground->weather = climate->id;
            for (const TWeather *climate : TWeather::list)
                if (climate->name == club->name)
                    ground->weather = climate->id;
        }
        club->abbr = GetInitials(club->name);
        // Up to 8 characters fit as they are: Ballarat keeps its name, while Melbourne with 9 is
        // shown as MELB. The abbreviation must be set first, as it is the fallback.
        club->logoText = Utf8Length(club->name) <= 8 ? club->name : club->abbr;
        // A logo drawn for the old city would carry the old name.
        club->imgLogo = nullptr;
        club->showLogoText = 0;
        // A logo found under the new name is used without text; otherwise one is made and the
        // club's text is shown on it.
        if (!FE().LoadClubLogoByName(club)) {
            FE().CreateClubLogo(club);
            club->showLogoText = 1;
        }
    }
    CountTeams();
}

CustomGameStart InitCustomGame(const std::string &shownCountry)
{
    loaddirectory.clear();
    // Must come before the tables are read and the league is made, since it empties the world's
    // registries.
    ClearAllData();
    TWeather::LoadData("");
    TCities::LoadData();

    CustomGameStart start;
    start.countries = CustomGameCountries();
    // The first country is taken while none is chosen, and Australia replaces it if listed:
    // Argentina, Australia, Canada gives index 1. With no countries the index is left alone and
    // the name below may be empty.
    for (size_t i = 0; i < start.countries.size(); ++i)
        if (start.country < 0 || start.countries[i] == "Australia")
            start.country = static_cast<int>(i);
    const std::string country = start.country >= 0 ? start.countries[start.country] : std::string();

    start.league = CreateDefaultLeague(kCustomSenior);
    if (!start.league)
        FE().FatalMessage(kNoInitialCustomLeague);
    displayedLeague = start.league;
    // The first clubs take the cities of the country the list shows before
    // it is filled again; the chosen country's names follow below.
    start.league->CreateCustomTeams(12, shownCountry);
    // Set by hand so that UpdateFinalsType runs with 12 whatever number of cities shownCountry
    // has; UpdateTeamCities then counts the clubs afresh.
    start.league->teams = 12;
    start.league->UpdateFinalsType();
    start.league->UpdateTeamCities(country);
    start.finalsTypes = CustomGameFinalsTypes();
    return start;
}

// A senior league starts with 12 clubs, the other kinds with 10. The displayed league is left as
// it is, and an unknown kind gives null.
TLeague *AddCustomLeague(int kind, const std::string &country)
{
    TLeague *league = CreateDefaultLeague(kind);
    if (!league)
        return nullptr;
    league->CreateCustomTeams(kind == kCustomSenior ? 12 : 10, country);
    league->UpdateFinalsType();
    return league;
}

// Refuses null and the last league of level 1: with one such league it returns false, with two
// either may go. Leagues of other levels are not held back by this count.
bool DeleteCustomLeague(TLeague *league)
{
    int topLevel = 0;
    for (const TLeague *l : TLeague::list)
        if (l->level == 1)
            ++topLevel;
    if (!league || (league->level == 1 && topLevel <= 1))
        return false;
    // Clubs and windows are found through their link to the league, so they are destroyed before
    // the league itself.
    for (TTeam *club : TTeam::list)
        if (club->league == league)
            club->Destroy();
    // Its windows go with it: nothing may open a market of a league that is gone.
    for (TTransactionWindow *w : TTransactionWindow::list)
        if (w->league == league)
            w->Destroy();
    if (displayedLeague == league)
        displayedLeague = nullptr;
    league->Destroy();
    // The first league left is shown next, even if the one deleted was not on display; null when
    // none remains.
    displayedLeague = TLeague::list.Empty() ? nullptr : TLeague::list.Front();
    return true;
}
