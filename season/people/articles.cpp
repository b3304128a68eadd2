// News templates: a headline and a body drawn for a key, their placeholders
// filled from the objects the news is about.
#include <functional>
#include <vector>

#include "common/frontend.h"
#include "common/random.h"
#include "common/table.h"
#include "common/text.h"
#include "world/records/fixture.h"
#include "world/records/contract.h"
#include "world/records/news.h"
#include "world/newgame/data_folder.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/stadium.h"
#include "world/records/team.h"

namespace {
// Trims blanks and control characters from both ends and upper-cases the rest, so a cell holding "
// h " still counts as H.
std::string Kind(const std::string &txttype)
{
    size_t b = 0, e = txttype.size();
    // The cast matters where char is signed: bytes above 127, as in accented letters, would be
    // negative and be trimmed as blanks.
    while (b < e && static_cast<unsigned char>(txttype[b]) <= ' ')
        ++b;
    while (e > b && static_cast<unsigned char>(txttype[e - 1]) <= ' ')
        --e;
    return ToUpper(txttype.substr(b, e - b));
}

// The name includes its leading percent sign, which Fill relies on when it compares from that
// character. The function writes the replacement into its argument and returns true, or returns
// false when the object it needs is absent.
struct Placeholder {
    const char *name;
    std::function<bool(std::string &)> value;  // false: leave it in the text
};

// Replaces every placeholder in one pass, so a value (a club's or a
// player's name) can never be taken for a placeholder itself.
std::string Fill(const std::string &text, const std::vector<Placeholder> &placeholders)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '%') {
            const Placeholder *best = nullptr;
            size_t bestLength = 0;
            // The longest matching name wins, so table order would not matter if one name began
            // another: with %team and %team1 both listed, %team1 would be taken whole. Nothing
            // checks where the word ends, so "%team10" becomes the club's name followed by 0.
            for (const Placeholder &p : placeholders) {
                const size_t n = std::char_traits<char>::length(p.name);
                if (n > bestLength && text.compare(i, n, p.name) == 0) {
                    best = &p;
                    bestLength = n;
                }
            }
            std::string value;
            // When the value is refused, only the percent sign is copied and the scan moves on one
            // character. The rest of the name then follows as ordinary text, leaving the
            // placeholder readable in the result.
            if (best && best->value(value)) {
                out += value;
                i += bestLength;
                continue;
            }
        }
        out.push_back(text[i++]);
    }
    return out;
}

// Draws one template with equal standing for each; duplicates in the table therefore raise a
// text's chance. Three choices draw 1 to 3, giving index 0 to 2. An empty list returns before the
// draw, which would otherwise have no valid index.
std::string Pick(const std::vector<const TArticle *> &choices)
{
    if (choices.empty())
        return std::string();
    return choices[static_cast<size_t>(Rand(1, static_cast<int>(choices.size())) - 1)]->body;
}
}  // namespace

void TArticle::LoadData()
{
    const Table table = ReadDataTable("Articles.csv");
    LoadTable(table);
}

// Reads the key, the kind and the text from the first three columns. The list is emptied first, so
// loading again replaces the templates instead of adding a second set.
void TArticle::LoadTable(const Table &table)
{
    list.ClearItems();
    for (const TableRow &row : table.rows) {
        TArticle *a = New();
        a->articletype = row.Text(0);
        a->txttype = row.Text(1);
        a->body = row.Text(2);
    }
}

// Returns the headline and then the body, drawn independently, so a headline is not tied to one
// body. The key must match exactly, while the kind is compared after Kind has tidied it, and rows
// of another kind are skipped. An object pointer may be null: its placeholders then stay in the
// text.
std::array<std::string, 2> TArticle::GetArticle(const std::string &key, const TFixture *fixture, const TTeam *team1,
                                                 const TTeam *team2, const TLeague *league, const TPlayer *player1,
                                                 const TCoach *coach)
{
    std::vector<const TArticle *> headlines, bodies;
    for (const TArticle *a : list) {
        if (a->articletype != key)
            continue;
        const std::string kind = Kind(a->txttype);
        if (kind == "H")
            headlines.push_back(a);
        else if (kind == "B")
            bodies.push_back(a);
    }
    std::array<std::string, 2> texts;
    texts[0] = Pick(headlines);  // the headline is drawn before the body
    texts[1] = Pick(bodies);

    // A draw counts as an away win here, which is harmless to the scores because both are equal
    // and the margin is 0. At 80 to 95 the winner's score is the away 95, the loser's is 80 and
    // the margin 15.
    const bool homeWins = fixture && fixture->homescore > fixture->awayscore;
    // This and the next helper read the fixture without testing it, so a placeholder must test the
    // fixture before calling them.
    const auto score = [&](bool winner) {
        return (homeWins == winner) ? fixture->homescore : fixture->awayscore;
    };
    // Winner and loser are those of the final result, so the winner's figure here can be the lower
    // one. A goal counts six and a behind one: 10 goals and 7 behinds make 67.
    const auto threeQuarter = [&](bool winner) {
        const bool home = homeWins == winner;
        return home ? fixture->homebehinds[2] + 6LL * fixture->homegoals[2]
                    : fixture->awaybehinds[2] + 6LL * fixture->awaygoals[2];
    };
    const TContract *offer = player1 ? player1->contractoffer : nullptr;
    // Both setters return true so that a table entry can chain its null tests with the call: the
    // first missing object yields false and leaves the output untouched.
    const auto set = [](std::string &out, const std::string &v) {
        out = v;
        return true;
    };
    const auto number = [](std::string &out, long long v) {
        out = std::to_string(v);
        return true;
    };

    // The entries capture the arguments and local helpers by reference, so the table must not
    // outlive this call.
    const std::vector<Placeholder> placeholders = {
        {"%hometeam", [&](std::string &o) { return fixture && fixture->hometeam && set(o, fixture->hometeam->name); }},
        {"%awayteam", [&](std::string &o) { return fixture && fixture->awayteam && set(o, fixture->awayteam->name); }},
        {"%stadium",
         [&](std::string &o) { return fixture && fixture->stadiumfield && set(o, fixture->stadiumfield->name); }},
        {"%homescore", [&](std::string &o) { return fixture && number(o, fixture->homescore); }},
        {"%awayscore", [&](std::string &o) { return fixture && number(o, fixture->awayscore); }},
        {"%winnerscore", [&](std::string &o) { return fixture && number(o, score(true)); }},
        {"%loserscore", [&](std::string &o) { return fixture && number(o, score(false)); }},
        {"%3qtrwinnerscore", [&](std::string &o) { return fixture && number(o, threeQuarter(true)); }},
        {"%3qtrloserscore", [&](std::string &o) { return fixture && number(o, threeQuarter(false)); }},
        {"%margin",
         [&](std::string &o) {
             return fixture && number(o, static_cast<long long>(score(true)) - score(false));
         }},
        {"%team1", [&](std::string &o) { return team1 && set(o, team1->name); }},
        {"%nicknameteam1",
         [&](std::string &o) { return team1 && set(o, team1->nickname.empty() ? team1->name : team1->nickname); }},
        {"%team2", [&](std::string &o) { return team2 && set(o, team2->name); }},
        {"%nicknameteam2",
         [&](std::string &o) { return team2 && set(o, team2->nickname.empty() ? team2->name : team2->nickname); }},
        {"%leaguename", [&](std::string &o) { return league && set(o, league->name); }},
        {"%leagueabbr", [&](std::string &o) { return league && set(o, league->abbr); }},
        {"%playersonteam", [&](std::string &o) { return league && number(o, league->playersonteam); }},
        {"%coachfirstname", [&](std::string &o) { return coach && set(o, coach->firstname); }},
        {"%coachlastname", [&](std::string &o) { return coach && set(o, coach->lastname); }},
        {"%coachpronoun", [&](std::string &o) { return coach && set(o, coach->GetPronoun()); }},
        {"%coachcontract", [&](std::string &o) { return coach && number(o, coach->contract); }},
        {"%player1firstname", [&](std::string &o) { return player1 && set(o, player1->firstname); }},
        {"%player1lastname", [&](std::string &o) { return player1 && set(o, player1->lastname); }},
        {"%player1name",
         [&](std::string &o) { return player1 && set(o, player1->firstname + " " + player1->lastname); }},
        {"%player1pronoun", [&](std::string &o) { return player1 && set(o, player1->GetPronoun()); }},
        {"%ctrSalary", [&](std::string &o) { return offer && set(o, FE().FormatMoney(offer->salary)); }},
        {"%ctrYears", [&](std::string &o) { return offer && number(o, offer->years); }},
        {"%ctrPluralYears", [&](std::string &o) { return offer && set(o, offer->years < 2 ? "year" : "years"); }},
        {"%year", [&](std::string &o) { return number(o, currentYear); }},
    };

    for (std::string &text : texts) {
        // Line breaks are converted before the names go in, so markup-like characters inside a
        // club's or player's name are left alone.
        text = ReplaceAll(ReplaceAll(text, "<br>", "\r"), "<p>", "\r\r");
        text = Fill(text, placeholders);
    }
    return texts;
}
