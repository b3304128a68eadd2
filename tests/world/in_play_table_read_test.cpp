// A table read in play says what went wrong in one message, shown where the
// reader finishes the read; a read cut short by an exception shows none (the
// exception goes on to say what happened, and no message box opens while it
// unwinds).
#include "common/frontend.h"
#include "common/load_warnings.h"
#include "tests/support/message_frontend.h"
#include "world/newgame/data_folder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace in_play_table_read_test {
struct Case {
    const char *name;
    std::vector<std::string> reports;   // the table's own problems
    std::vector<std::string> warnings;  // its rows', raised while it is read
    bool cutShort;                      // an exception leaves the read
    int finishes;                       // times the reader calls Finish()
    std::vector<std::string> shown;     // the messages, in order
};

const Case kCases[] = {
    {"a_report_finished", {"t.csv is not a table."}, {}, false, 1, {"t.csv is not a table."}},
    {"row_warnings_finished", {}, {"t.csv, line 2: a", "t.csv, line 3: b"}, false, 1,
     {"t.csv, line 2: a\nt.csv, line 3: b"}},
    {"a_report_then_row_warnings", {"t.csv gives no game."}, {"t.csv, line 2: a"}, false, 1,
     {"t.csv gives no game.\nt.csv, line 2: a"}},
    {"nothing_to_say", {}, {}, false, 1, {}},
    {"finished_twice", {"t.csv is not a table."}, {}, false, 2, {"t.csv is not a table."}},
    {"a_report_cut_short", {"t.csv is not a table."}, {}, true, 0, {}},
    {"row_warnings_cut_short", {}, {"t.csv, line 2: a"}, true, 0, {}},
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

class InPlayTableReadMessage : public ::testing::TestWithParam<Case> {
protected:
    MessageFrontend screens_;
    void SetUp() override
    {
        ClearLoadWarnings();
        SetFrontend(&screens_);
    }
    void TearDown() override
    {
        SetFrontend(nullptr);
        ClearLoadWarnings();
    }
};

TEST_P(InPlayTableReadMessage, IsShownOnceWhereTheReaderFinishesAndNeverWhileUnwinding)
{
    const Case &c = GetParam();
    bool thrown = false;
    try {
        InPlayTableRead read;
        for (const std::string &r : c.reports)
            read.Report(r);
        for (const std::string &w : c.warnings)
            AddLoadWarning(w);
        if (c.cutShort)
            throw std::runtime_error("the read went wrong");
        for (int i = 0; i < c.finishes; ++i)
            read.Finish();
        // Once finished, nothing more is shown when the read goes.
        EXPECT_EQ(screens_.messages, c.shown);
    } catch (const std::runtime_error &) {
        thrown = true;
    }
    EXPECT_EQ(thrown, c.cutShort);
    EXPECT_EQ(screens_.messages, c.shown);
    // A finished read keeps its reports with the readers' warnings.
    size_t kept = c.warnings.size();
    if (!c.cutShort && c.finishes > 0)
        kept += c.reports.size();
    EXPECT_EQ(LoadWarnings().size(), kept);
}

INSTANTIATE_TEST_SUITE_P(Reads, InPlayTableReadMessage, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });
}  // namespace in_play_table_read_test
