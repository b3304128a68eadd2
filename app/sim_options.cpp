// kallendra-sim's options as one table: the name, what follows it, the help
// text and what it sets.
#include "app/sim_options.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "common/text.h"
#include "season/calendar/day_matches.h"

namespace {
// What an option made of its values: go on, refuse them, or end the run
// there (exit code 0).
enum class Took { Ok, Bad, Done };

// One row of the table that the parser and the help both read. The take functions are lambdas
// without captures, which is what lets them be stored as plain function pointers.
struct SimOption {
    const char *name;
    const char *alias;  // another spelling, or null
    const char *arg;    // what follows it in the help, or ""
    // The parser checks that this many words are there and then skips them, so it must match what
    // take reads from its array.
    int values;         // how many words follow it
    const char *needs;  // the message's end when they are missing or bad
    const char *help;   // lines after the first start at the help column
    // Called with a pointer to the first word after the option. On Bad the parser prints the
    // option's name and needs, so a row that can return Bad has to fill needs.
    Took (*take)(SimArgs &, char **values);
};

// A whole number of digits only, at most `most` (a longer one is refused
// rather than cut to what fits).
bool WholeNumber(const char *text, long long &out, long long most)
{
    const std::string_view v = text;
    // Digits only, so "-5", "+5" and " 5" are refused as well as the empty word.
    if (v.empty() || v.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    long long number = 0;
    for (const char c : v) {
        // The bound is tested after each digit, so the number never grows far enough to overflow.
        // With a bound of 256, "300" goes 3, 30, 300 and is refused at the last step; out is then
        // left as it was.
        number = number * 10 + (c - '0');
        if (number > most)
            return false;
    }
    out = number;
    return true;
}

// Marks that there is a game to run. Without this or --match, Run only prints the help, so options
// that return Ok directly, such as --threads, start nothing when given alone.
Took Begin(SimArgs &a)
{
    a.start = true;
    return Took::Ok;
}

// Zero counts as an advance too: "--days 0" sets the flag, and RunGame then prints the report of a
// run instead of the world's summary.
Took Advance(SimArgs &a, const char *value, long long &out, long long most)
{
    if (!WholeNumber(value, out, most))
        return Took::Bad;
    a.advance = true;
    return Begin(a);
}

constexpr const char *kValue = "needs a value";
constexpr const char *kFileNeeds = "needs a file name";
// The same bound as the 0x7ffffffe that Run tests.
constexpr long long kMostSeed = 2147483646;
constexpr const char *kSeedNeeds = "needs a whole number from 1 to 2147483646";

// A file name, never empty.
Took TakeFile(SimArgs &a, const char *value, std::string &out)
{
    // An empty name is refused because RunGame and Run take an empty loadFile or saveFile to mean
    // that the option was not given.
    if (!*value)
        return Took::Bad;
    out = value;
    return Begin(a);
}
constexpr const char *kLongerRun = "(the save of a longer run would be more than the game can load back)";
// The bounds as the messages give them.
static_assert(kMostRunSeasons == 75 && kMostRunDays == 27375);
// The numbers are typed out in both texts, so changing the limits stops the build at the assertion
// above until these are changed with them.
constexpr const char *kSeasonsNeed =
    "needs a whole number from 0 to 75 (the save of a longer run would be more than the game can load back)";
constexpr const char *kDaysNeed =
    "needs a whole number from 0 to 27375 (the save of a longer run would be more than the game can load back)";

// The order of the rows is the order of the help. A repeated option simply sets its value again,
// so the last one counts.
const SimOption kOptions[] = {
    {"--scenario", nullptr, "NAME", 1, kValue, "start a new game from this scenario folder (default 2020)",
     [](SimArgs &a, char **v) { a.options.scenario = v[0]; return Begin(a); }},
    {"--seed", nullptr, "N", 1, kSeedNeeds, "seed of the game's generators, 1 to 2147483646 (default 1)",
     [](SimArgs &a, char **v) {
         // 0 is refused with the others' lengths known (sim_main).
         if (!WholeNumber(v[0], a.seed, kMostSeed))
             return Took::Bad;
         return Begin(a);
     }},
    {"--club", nullptr, "ID", 1, "needs a club's id, a whole number", "the user's coach takes over this club",
     [](SimArgs &a, char **v) {
         long long id = 0;
         // The bound is the largest 32-bit int, so the cast below loses nothing. Whether such a
         // club exists is not checked here.
         if (!WholeNumber(v[0], id, 2147483647))
             return Took::Bad;
         a.options.clubId = static_cast<int>(id);
         // SimArgs starts with the coach unemployed, so naming a club has to clear that. Between
         // --club and --unemployed the later one decides this flag.
         a.options.startUnemployed = false;
         return Begin(a);
     }},
    {"--unemployed", nullptr, "", 0, "", "the user's coach starts without a club (the default)",
     [](SimArgs &a, char **) { a.options.startUnemployed = true; return Begin(a); }},
    {"--fictional", nullptr, "", 0, "", "generate every player and coach",
     [](SimArgs &a, char **) { a.options.fictionalPlayers = true; return Begin(a); }},
    {"--fantasy-draft", nullptr, "", 0, "", "the top leagues hold a fantasy draft on day 3",
     [](SimArgs &a, char **) { a.options.fantasyDraft = true; return Begin(a); }},
    {"--data", nullptr, "DIR", 1, kValue, "folder of the scenario folders; its tables are used when it has them",
     [](SimArgs &a, char **v) { a.dataDir = v[0]; return Begin(a); }},
    {"--seasons", nullptr, "S", 1, kSeasonsNeed,
     "advance the game headless to day 1 of the year S years on\n"
     "(at most 75), then print the season summary",
     [](SimArgs &a, char **v) { return Advance(a, v[0], a.seasons, kMostRunSeasons); }},
    {"--days", nullptr, "D", 1, kDaysNeed,
     "advance it D days (after the --seasons years when both are given:\n"
     "--seasons 2 --days 100 ends on day 101 of the second year on;\n"
     "both together at most 75 years of 365 days)",
     [](SimArgs &a, char **v) { return Advance(a, v[0], a.days, kMostRunDays); }},
    {"--threads", nullptr, "N", 1, "needs a whole number up to 256",
     "play each day's matches on N threads (default 0: every core)",
     [](SimArgs &, char **v) {
         long long threads = 0;
         if (!WholeNumber(v[0], threads, 256))
             return Took::Bad;
         // Goes straight to the global setting rather than into args, so it holds from the moment
         // the option is read.
         matchThreads = static_cast<int>(threads);
         return Took::Ok;
     }},
    {"--load", nullptr, "FILE", 1, kFileNeeds,
     "go on from a saved game instead of starting a new one\n"
     "(the generators go on from the saved states; --seed is ignored)",
     [](SimArgs &a, char **v) { return TakeFile(a, v[0], a.loadFile); }},
    {"--save", nullptr, "FILE", 1, kFileNeeds,
     "save the game to FILE after the advance (the save it\n"
     "replaces is kept as .bak; a file that is not a save\n"
     "is not replaced; checked before the advance)",
     [](SimArgs &a, char **v) { return TakeFile(a, v[0], a.saveFile); }},
    {"--match", nullptr, "HOME AWAY", 2, "needs two clubs",
     "play one match between two clubs of the scenario\n"
     "(abbreviation, short name or name) and print it",
     [](SimArgs &a, char **v) {
         // The names are only stored here; PlayMatch looks them up once the scenario is loaded.
         // Run tests this flag before it would begin a game, so --load and the advance have no
         // effect beside it.
         a.match = true;
         a.home = v[0];
         a.away = v[1];
         return Took::Ok;
     }},
    {"--final", nullptr, "", 0, "", "play that match as a final (extra time when level)",
     [](SimArgs &a, char **) { a.final = true; return Took::Ok; }},
    {"--version", nullptr, "", 0, "", "print the version and exit",
     [](SimArgs &, char **) {
         std::printf("kallendra-sim %s\n", KALLENDRA_VERSION);
         // Done stops the parser at once: "--version --nonsense" exits with 0, while "--nonsense
         // --version" has already failed with 2.
         return Took::Done;
     }},
    {"--help", "-h", "", 0, "", "print this help and exit",
     [](SimArgs &, char **) {
         PrintSimHelp();
         return Took::Done;
     }},
};

// Compares whole words, so neither a shortened name nor "--seed=5" is found. Null means unknown.
const SimOption *FindOption(const char *word)
{
    for (const SimOption &o : kOptions)
        if (std::strcmp(word, o.name) == 0 || (o.alias && std::strcmp(word, o.alias) == 0))
            return &o;
    return nullptr;
}
}  // namespace

void PrintSimHelp()
{
    // The option and what follows it in a column of 20, then the help.
    std::string text = "Usage: kallendra-sim [options]\n";
    for (const SimOption &o : kOptions) {
        std::string head = std::string(o.name) + (*o.arg ? " " : "") + o.arg;
        // Pads to 20 but always leaves at least one space, so a longer head would push its help to
        // the right rather than touch it. "--seed N" has 8 characters and gets 12 spaces.
        head.resize(std::max<size_t>(head.size() + 1, 20), ' ');
        text += "  " + head;
        // A line break in the help is followed by 22 spaces: the two before the head and the 20 of
        // its column.
        for (const char *c = o.help; *c; ++c)
            text += *c == '\n' ? "\n" + std::string(22, ' ') : std::string(1, *c);
        text += '\n';
    }
    std::fputs(text.c_str(), stdout);
}

std::optional<int> ParseSimArgs(int argc, char **argv, SimArgs &args)
{
    for (int i = 1; i < argc; ++i) {
        const SimOption *o = FindOption(argv[i]);
        if (!o) {
            std::fprintf(stderr, "kallendra-sim: unknown option '%s' (try --help)\n", argv[i]);
            return 2;
        }
        // The count is checked before take runs, so take can read its words freely. For "--match
        // A" argc is 3, and 1 + 2 is not below it, so it is Bad.
        const Took took = i + o->values < argc ? o->take(args, argv + i + 1) : Took::Bad;
        if (took == Took::Done)
            return 0;
        if (took == Took::Bad) {
            std::fprintf(stderr, "kallendra-sim: %s %s\n", o->name, o->needs);
            return 2;
        }
        // Steps over the option's words; the loop's own step passes the option itself.
        i += o->values;
    }
    // Each value is within its own bound by now, so only the sum is left to test, and it cannot
    // overflow. 75 seasons and 1 day make 27376 against 27375 and are refused; 2 seasons and 100
    // days make 830.
    if (args.seasons * 365 + args.days > kMostRunDays) {
        std::fprintf(stderr, "kallendra-sim: --seasons %lld and --days %lld together run past %lld years %s\n",
                     args.seasons, args.days, kMostRunSeasons, kLongerRun);
        return 2;
    }
    return std::nullopt;
}
