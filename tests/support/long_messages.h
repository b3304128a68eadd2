/*
 * Supplies a fixed set of named texts for tests of message layout. Each entry pairs a short name
 * with the full text, and LongMessages builds the set once and hands the same one to every caller.
 * Many texts are joined around kDeepData, so changing that one path lengthens or shortens them
 * together; others spell out their own path or have none. Beyond plain length, the set covers
 * paths without spaces, mixed line ends and letters outside ASCII.
 */
#pragma once
// The longest texts the game puts in a message box, as it words them, with
// the data folder of a deep install (a scenario folder named on the command
// line, or a player's documents folder, is named whole in them), and texts
// made to be hard to lay out.
#include <string>
#include <vector>

// Ends in a slash because the entries append a file name directly. It has 65 characters and no
// space, so a layout that breaks only at spaces must keep it and the file name in one piece. The
// first entry holds it three times, which makes 195 characters of path alone. It is a std::string
// so that a literal can be joined to it with +.
inline const std::string kDeepData = "/home/someone/games/kallendra-2020/build/bin/GameMedia/Data/2020/";

// A plain aggregate: the entries below fill it by position, name first and then text, so the order
// of the fields matters.
struct LongMessage {
    // Points to a string literal, so nothing has to free it. The names differ from each other but
    // hold spaces, hyphens and an apostrophe, which gtest does not accept in a parameterised
    // test's name; they suit failure output.
    const char *name;
    // Owns its characters, since entries with kDeepData are joined at run time. It may hold line
    // ends and characters of several bytes, so its size is neither a line length nor a count of
    // letters.
    std::string text;
};

// The reference stays valid until the program's statics are destroyed, so a test may keep it or
// pointers into it. The vector is const, so one test can't change what another sees.
inline const std::vector<LongMessage> &LongMessages()
{
    // Built on the first call, after kDeepData in normal use. Neighbouring literals merge before
    // any + applies, so only the joints around kDeepData need one. When editing a text, keep its
    // figures consistent: in the first, day 331 plus 39 days of offseason gives day 370. The
    // line-end entry holds one CR LF, one lone CR and three LFs; counting each as one break gives
    // six lines, the fourth empty and the last indented. In UTF-8 the accented letters take two
    // bytes each, so cutting by bytes could split one.
    static const std::vector<LongMessage> messages{
        {"late calendar",
         "Could not load " + kDeepData +
             "Leagues.csv, line 2: league 1 (Kallendra Football League) starts its season on day 120 and its "
             "offseason can start as late as day 331 (two days after its last finals game, " +
             kDeepData + "Playoffs.csv, line 10, week 26 of its finals), so the close of free agency (" +
             kDeepData +
             "Transactions.csv, line 4: days 32 to 39 of the offseason) can come as late as day 370, past the end "
             "of the year: that year it would never come"},
        {"period closing before it opens",
         "Could not load " + kDeepData +
             "Leagues.csv, line 2: league 1 (Kallendra Football League) starts its season on day 156 and its "
             "offseason can start as late as day 365 (two days after its last finals game, " +
             kDeepData + "Playoffs.csv, line 10, week 26 of its finals), so the close of restricted free agency (" +
             kDeepData +
             "Transactions.csv, line 2: days 1 to 2 of the offseason) would come on day 2, before the opening on "
             "day 365: the period would not close that offseason"},
        {"season length",
         "Could not load " + kDeepData +
             "Leagues.csv, line 2: the season of league 1 (Kallendra Football League) (from day 59, 40 rounds, then "
             "the finals to game 1009 (" +
             kDeepData + "Playoffs.csv, line 10, week 26)) would end on day 394, past the end of the year"},
        {"a later year's season",
         "Could not load " + kDeepData +
             "Fixtures_1_2021.csv, line 173: the season of league 1 (Kallendra Football League) in 2021 (its last "
             "round on day 346, then the finals to game 1009 (" +
             kDeepData + "Playoffs.csv, line 10, week 26)) would end on day 373, past the end of the year"},
        {"a first-name table of one gender",
         "/home/someone/games/kallendra-2020/build/bin/GameMedia/Data/First.csv: there is no first name of gender 1 "
         "(women); the women of a women's league and the players' daughters will have no first name"},
        {"a draft day past a year",
         "Could not load " + kDeepData +
             "Leagues.csv, line 2: league 1 (Kallendra Football League) has no rookiedraft window in " + kDeepData +
             "Transactions.csv, so it holds the rookie draft on day 366 of each year (rookiedraftday, column 16), "
             "past the end of a year of 365 days: in 2021 it would never come"},
        {"a rank twice",
         "Could not load " + kDeepData +
             "Promotions.csv, line 3: ladder rank 1 of league 1 (Kallendra Football League) goes to finals game "
             "1001, but " +
             kDeepData + "Promotions.csv, line 2 already sends that rank to finals game 1001; a club enters the "
             "finals once"},
        {"two files",
         "Could not load " + kDeepData + "Players.csv, line 2: the player 1 (Peter Carrwick) is at club 999, which " +
             kDeepData + "Clubs.csv does not have"},
        {"finals rank",
         "Could not load " + kDeepData +
             "Promotions.csv, line 9: ladder rank 8 of league 2 (Kallendra State League) goes to finals game 31, "
             "which is no finals game of the league"},
        {"rows left out",
         "Could not load " + kDeepData + "DraftPicks.csv, line 14: the pick 13 is of league 7, which " + kDeepData +
             "Leagues.csv does not have; the row is left out\n" + kDeepData +
             "DraftPicks.csv, line 15: the pick 14 is of club 999, which " + kDeepData +
             "Clubs.csv does not have; the row is left out\n(and 12 more rows changed or left out)"},
        {"save folder",
         "The game could not write a save file to the /home/someone/.local/share/Kallendra 2020/Saved Games/"
         "Save folder. Check to make sure it exists and that you have permissions to write to this folder. You "
         "should still be able to continue your game, but you will not be able to save."},
        {"not left",
         "Your game was not saved, so it was not left. The game could not write a save file to the "
         "/home/someone/.local/share/Kallendra 2020/Saved Games/Save folder. Check to make sure it exists and that "
         "you have permissions to write to this folder. You should still be able to continue your game, but you "
         "will not be able to save. To leave without saving, close the window."},
        {"settings not written",
         "The game could not write its settings file /home/someone/games/kallendra-2020/build/bin/Settings/"
         "Settings.txt, so the new resolution was not saved and the game was not closed."},
        {"path longer than a line",
         "Could not load /home/someone/games/kallendra-2020/build/bin/GameMedia/Data/"
         "Kallendra-Football-League-2020/Kallendra-State-League-2020/Leagues.csv: the file is empty."},
        {"folder name longer than a line",
         "Could not load /home/someone/games/kallendra-2020/build/bin/GameMedia/Data/"
         "a-scenario-folder-with-a-name-far-longer-than-any-line-of-a-message-box-can-hold-in-one-piece-or-two/"
         "Leagues.csv: the file is empty."},
        {"own line ends",
         "First line.\r\nSecond line, ended CR LF.\rThird, ended CR.\n\nAfter a blank line:\n    indented four."},
        {"names of other scripts",
         "Could not load " + kDeepData +
             "Players.csv, line 31: the player 30 (Zoë Ångström-Øverby, Łukasz Żółć and Ærøskøbing's Ñandú) is at "
             "club 999, which " +
             kDeepData + "Clubs.csv does not have"},
        {"a name of no spaces",
         "A saved game named \"ÄÖÜßÄÖÜßÄÖÜßÄÖÜßÄÖÜßÄÖÜßÄÖÜßÄÖÜßÄÖÜßÄÖÜßÄÖÜßÄÖÜßÄÖ\" exists and would be "
         "replaced. Press again to replace it, or choose another name."},
    };
    // Returned by reference, so repeated calls copy no text.
    return messages;
}
