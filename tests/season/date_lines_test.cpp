// Every line that names the day a period opens or ends - the calendar's
// notices, the league's news and the league editor's line when a period is
// ticked - names the day that news of the opening or the end comes.
#include "season_world.h"

#include "season/calendar/window_switch.h"
#include "world/records/dates.h"
#include "world/records/game_state.h"
#include "world/records/news.h"
#include "world/records/transaction_window.h"

#include <ostream>
#include <string>

namespace {

enum class From { kNotice, kLeagueNews, kEditor };

struct DateLineCase {
    const char *type;   // the window type
    From from;          // where the line is read
    int today;          // the day the period is ticked (editor lines)
    const char *before; // the words before the date
    const char *event;  // the headline of the news of the day the line names
};

void PrintTo(const DateLineCase &c, std::ostream *os)
{
    *os << c.type << (c.from == From::kNotice ? " notice" : c.from == From::kLeagueNews ? " league news" : " editor")
        << " \"" << c.before << "\"";
}

class DateLinesTest : public SeasonWorld, public ::testing::WithParamInterface<DateLineCase> {
protected:
    void SetUp() override
    {
        SeasonWorld::SetUp();
        currentYear = 2020;  // a leap year, as the 2020 scenario's first
        league = League(3, "Coastal");
        league->offseasonstartdate = 265;
        league->draftday = 400;
        TTeam *human = Club(30, league);
        human->usercontrolled = 1;
        coach = Coach(human, 1);
        coach->ignoreNews = 1;
    }

    void Window(const std::string &type, int start, int end)
    {
        TTransactionWindow::CreateTransactionWindow(std::to_string(league->id) + "\t" + type + "\t" +
                                                    std::to_string(start) + "\t" + std::to_string(end));
    }

    static int Count(const std::string &headline)
    {
        int n = 0;
        for (const TNews *item : TNews::list) n += item->news == headline;
        return n;
    }

    // The date that follows the words in the text, up to its full stop.
    static std::string DateAfter(const std::string &text, const std::string &before)
    {
        const size_t at = text.find(before);
        if (at == std::string::npos) return "(no \"" + before + "\" in \"" + text + "\")";
        const std::string rest = text.substr(at + before.size());
        return rest.substr(0, rest.find('.'));
    }

    TLeague *league = nullptr;
    TCoach *coach = nullptr;
};

TEST_P(DateLinesTest, TheDateNamedIsTheDayTheEventComes)
{
    const DateLineCase c = GetParam();
    const std::string type = c.type;
    std::string named;
    int day = 0;  // the day the line is read
    if (c.from == From::kEditor) {
        currentDay = day = c.today;
        named = DateAfter(SwitchWindowType(*league, type, true).line, c.before);
    } else {
        // The editor's defaults of the 2020 scenario's shape.
        const int start = type == "restrictedfreeagency" ? 7 : type == "freeagency" ? 32 : type == "zoning" ? 28 : 15;
        const int end = type == "restrictedfreeagency" ? 16 : type == "freeagency" ? 39 : type == "zoning" ? 42 : 27;
        Window(type, start, end);
        while (named.empty() && day < 366) {
            currentDay = ++day;
            TTransactionWindow::ParseTransactionWindows();
            for (const TNews *item : TNews::list) {
                const bool notice = item->usermsg == coach->id;
                const bool leagueNews = item->usermsg == -1 && item->league == league->id;
                if ((c.from == From::kNotice ? notice : leagueNews) && item->body.find(c.before) != std::string::npos)
                    named = DateAfter(item->body, c.before);
            }
        }
        ASSERT_FALSE(named.empty()) << "no line names the date";
    }
    // The day the event's news comes, the following days' steps run.
    const int before = Count(c.event);
    int eventDay = -1;
    for (int d = day + 1; eventDay < 0 && d <= 366; ++d) {
        currentDay = d;
        TTransactionWindow::ParseTransactionWindows();
        if (Count(c.event) > before) eventDay = d;
    }
    ASSERT_GT(eventDay, 0) << "\"" << c.event << "\" never comes";
    EXPECT_EQ(named, GetDateString(currentYear, eventDay)) << "the event comes on day " << eventDay;
}

// type, read from, the day ticked, the words before the date, the news of its day
INSTANTIATE_TEST_SUITE_P(
    Table, DateLinesTest,
    ::testing::Values(
        DateLineCase{"zoning", From::kNotice, 0, "This period lasts until ", "Zoning period ends"},
        DateLineCase{"zoning", From::kLeagueNews, 0, "This period lasts until ", "Zoning period ends"},
        DateLineCase{"tradeperiod", From::kNotice, 0, "This period lasts until ", "Trading period ends"},
        DateLineCase{"freeagency", From::kNotice, 0, "This free agency period ends ", "Free agency period ends"},
        DateLineCase{"restrictedfreeagency", From::kNotice, 0, "The restricted free agency period ends ",
                     "Restricted free agency period ends"},
        // Ticked in the editor inside the period (26 October: its 28th day
        // of 42), and before it opens.
        DateLineCase{"zoning", From::kEditor, 300, "is open now, until ", "Zoning period ends"},
        DateLineCase{"tradeperiod", From::kEditor, 285, "is open now, until ", "Trading period ends"},
        DateLineCase{"zoning", From::kEditor, 270, "opens on ", "Zoned player signing period begins"},
        DateLineCase{"tradeperiod", From::kEditor, 270, "opens on ", "Trading period begins"},
        // Ticked on its last open day: it ends the next.
        DateLineCase{"zoning", From::kEditor, 306, "is open now, until ", "Zoning period ends"}));

}  // namespace
