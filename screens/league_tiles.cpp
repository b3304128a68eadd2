// The league screen's repeated tiles and fixed combo items.
#include "common/text.h"
#include "gfx/interface_fonts.h"
#include "gfx/interface_images.h"
#include "kit/kit.h"
#include "shell/gadgets/combobox.h"
#include "shell/combo_items.h"
#include "shell/scroll_holder.h"
#include "screens/league_screen.h"
#include "shell/shell_state.h"

#include <deque>
#include <string>
#include <vector>

namespace shell {

namespace {
// Text drawn straight on a page: the skin's pages are light, so it is dark
// (white text on them would not be read).
constexpr int kInk[3] = {24, 20, 72};


// Names of the generated gadgets live as long as the program.
const char *Keep(const std::string &name)
{
    // A deque keeps its elements in place when push_back adds more, so pointers handed out earlier
    // stay valid. In a vector, growth would move the short strings, whose characters lie inside
    // the string object, and leave those pointers dangling.
    static std::deque<std::string> names;
    // A name asked for twice gives back the pointer from the first time, so a name shared by
    // several rows is stored once.
    for (const std::string &n : names)
        if (n == name) return n.c_str();
    names.push_back(name);
    return names.back().c_str();
}
// The index is joined on without a separator and counts from 0: Nth("pnlLeagueMatch", 3) is
// "pnlLeagueMatch3". The builders look gadgets up again with the same call, so base and index must
// match the ones used for the row.
std::string Nth(const char *base, int i) { return std::string(base) + std::to_string(i); }

// Only the name goes through Keep. Parent and caption enter the row as the pointers given, so a
// caller passes a literal or a Keep result, not the c_str() of a temporary string. The three nulls
// are the picture slots, which none of the rows made here use.
const GadgetRow Row(Kind kind, const std::string &name, const char *parent, Dim x, Dim y, Dim w, Dim h,
                    const char *caption = "", uint32_t flags = 0, const gfx::FontPtr *font = nullptr)
{
    return GadgetRow{kind, Keep(name), parent, x, y, w, h, caption, flags, nullptr, nullptr, nullptr, font};
}

// Accepts null, so the result of a lookup by name can be passed straight in; a gadget that was not
// found is skipped.
void Colour(ifsoGUI_Base *g, int r, int gr, int b)
{
    if (g) g->SetGadgetColor(r, gr, b);
}
void Ink(ifsoGUI_Base *g, int r, int gr, int b)
{
    if (g) g->SetTextColor(r, gr, b);
}

// A red score label in the large font: the look of every score and seed.
void RedScore(ifsoGUI_Base *g)
{
    Colour(g, 255, 0, 0);
    Ink(g, 255, 255, 255);
}

// The round's games below the round chooser: more of them than the page
// holds scroll there (the chooser stays put).
void BuildMatchPanels()
{
    // Each tile is cut into three equal columns: home club, away club, match details. With
    // guiWidth 1024, panelW is 940 and third is 313, so the columns start at 0, 313 and 626; the
    // pixel or two lost in the division stays free at the right.
    const int panelW = guiWidth - 84;
    const int third = panelW / 3;
    std::vector<GadgetRow> rows;
    // The holder's row goes in first because the match panels after it name it as their parent.
    rows.push_back(Row(Kind::Panel, "pnlLeagueMatches", "pgLeagueMatches", 0, 36, W(-44), H(-258), "", kNoBorder));
    for (int i = 0; i < kLeagueMatchPanels; ++i) {
        const char *panel = Keep(Nth("pnlLeagueMatch", i));
        // A pitch of 100 with a height of 81 leaves 19 pixels between panels: number 3 runs from
        // 304 to 385. The kept name is used as the parent of the rows below, so it has to outlive
        // this loop.
        rows.push_back(Row(Kind::Panel, panel, "pnlLeagueMatches", 10, 4 + 100 * i, panelW, 81, "", kHidden));
        for (int side = 0; side < 2; ++side) {
            const int x0 = side * third;
            const char *img = side == 0 ? "imgLeagueMatchHome" : "imgLeagueMatchAway";
            const char *team = side == 0 ? "lblLeagueMatchHomeTeam" : "lblLeagueMatchAwayTeam";
            const char *seed = side == 0 ? "lblLeagueMatchHomeSeed" : "lblLeagueMatchAwaySeed";
            const char *score = side == 0 ? "lblLeagueMatchHomeScore" : "lblLeagueMatchAwayScore";
            rows.push_back(Row(Kind::ImageButton, Nth(img, i), panel, x0, 0, 80, 80, "", kNoFocusFrame));
            // The width is what the logo and the score leave over. With third at 313 the label is
            // 137 wide and runs from 86 to 223, the score from 229 to 309, and the next column
            // starts at 313. Changing one of these offsets means changing the others.
            rows.push_back(Row(Kind::Label, Nth(team, i), panel, x0 + 86, 10, third - 176, 30, "", 0,
                               &fontExpressway18));
            rows.push_back(Row(Kind::Label, Nth(seed, i), panel, x0 + 86, 44, third - 176, 26, "", kNoBackground));
            rows.push_back(Row(Kind::Label, Nth(score, i), panel, x0 + third - 84, 0, 80, 80, "", kCentre,
                               &fontExpressway36));
        }
        const int x2 = 2 * third;
        // The offsets of the last column are counted back from its right edge. With third at 313
        // and x2 at 626, the date ends at 763, the weather picture starts at 767, the temperature
        // at 809, and the button covers 853 to 933 of a 940 wide panel.
        rows.push_back(Row(Kind::Label, Nth("lblLeagueMatchDate", i), panel, x2 + 4, 8, third - 180, 30));
        rows.push_back(Row(Kind::Label, Nth("lblLeagueMatchStadium", i), panel, x2 + 4, 42, third - 180, 30));
        rows.push_back(Row(Kind::ImageButton, Nth("imgLeagueMatchWeather", i), panel, x2 + third - 172, 20, 40, 40,
                           "", kDisabled | kNoFocusFrame));
        // A label in spite of its img prefix; the styling loops below look it up by this exact
        // name.
        rows.push_back(Row(Kind::Label, Nth("imgLeagueMatchTemperature", i), panel, x2 + third - 130, 20, 40, 40,
                           "", kCentre | kNoBackground));
        // The stats buttons carry no number and so share one name. What tells them apart is the
        // gameid property set after the layout is built.
        rows.push_back(Row(Kind::Button, "btnLeagueMatchShowStats", panel, x2 + third - 86, 20, 80, 40, "Stats"));
    }
    // The rows become gadgets here, so fitting the holder and the lookups by name have to come
    // after it.
    BuildLayout(rows);
    FitScrollHolder("pnlLeagueMatches");
    // The list is taken to be in build order, so entry i is the button on panel i. The size check
    // in the loop keeps the index inside the list if it is shorter than the number of panels.
    const auto &stats = GadgetsNamed("btnLeagueMatchShowStats");
    for (int i = 0; i < kLeagueMatchPanels; ++i) {
        // The panel is used without a null test, so it depends on the layout above having built a
        // panel for each i under this numbered name.
        Gadget(Nth("pnlLeagueMatch", i))->SetGadgetAlpha(0.7f);
        for (const char *name : {"lblLeagueMatchHomeTeam", "lblLeagueMatchAwayTeam", "lblLeagueMatchDate",
                                 "lblLeagueMatchStadium", "imgLeagueMatchWeather", "imgLeagueMatchTemperature"})
            if (ifsoGUI_Base *g = Gadget(Nth(name, i))) g->SetGadgetAlpha(0.9f);
        // These labels were built without a background, so their text lies straight on the light
        // panel and needs the dark ink.
        for (const char *name : {"lblLeagueMatchHomeSeed", "lblLeagueMatchAwaySeed", "imgLeagueMatchTemperature"})
            Ink(Gadget(Nth(name, i)), kInk[0], kInk[1], kInk[2]);
        RedScore(Gadget(Nth("lblLeagueMatchHomeScore", i)));
        RedScore(Gadget(Nth("lblLeagueMatchAwayScore", i)));
        // The property holds the tile's index as text, "0" for the first panel, not an identifier
        // of the game itself.
        if (static_cast<size_t>(i) < stats.size()) stats[static_cast<size_t>(i)]->SetProperty("gameid", std::to_string(i));
    }
}

void BuildFinalsTiles()
{
    // The round captions, and after them the fixture tiles, are all built hidden at one and the
    // same spot (0,10 and 10,40). This function gives them size and look but no places of their
    // own.
    std::vector<GadgetRow> rows;
    for (int i = 0; i < kFinalsTiles; ++i)
        rows.push_back(Row(Kind::Label, Nth("lblFinalsRound", i), "pgLeagueFinals", 0, 10, 160, 24,
                           Keep(Nth("Round ", i)), kHidden | kCentre));
    for (int i = 0; i < kFinalsTiles; ++i) {
        // Kept because the six rows that follow use it as their parent.
        const char *tile = Keep(Nth("pnlFinalsFixture", i));
        rows.push_back(Row(Kind::Panel, tile, "pgLeagueFinals", 10, 40, 160, 104, "", kHidden | kNoBorder));
        rows.push_back(Row(Kind::ImageButton, Nth("imgFinalsHome", i), tile, 0, 0, 80, 80, "", kNoFocusFrame));
        rows.push_back(Row(Kind::ImageButton, Nth("imgFinalsAway", i), tile, 80, 0, 80, 80, "", kNoFocusFrame));
        // The strip below the logos repeats their widths: a seed of 24 and a score of 56 make the
        // 80 of one logo, twice over for the tile's 160. The logo's 80 and the strip's 24 make the
        // tile's height of 104.
        rows.push_back(Row(Kind::Label, Nth("lblFinalsHomeSeed", i), tile, 0, 80, 24, 24, "", kCentre));
        rows.push_back(Row(Kind::Label, Nth("lblFinalsHomeScore", i), tile, 24, 80, 56, 24, "", kCentre));
        rows.push_back(Row(Kind::Label, Nth("lblFinalsAwaySeed", i), tile, 80, 80, 24, 24, "", kCentre));
        rows.push_back(Row(Kind::Label, Nth("lblFinalsAwayScore", i), tile, 104, 80, 56, 24, "", kCentre));
    }
    BuildLayout(rows);
    for (int i = 0; i < kFinalsTiles; ++i) {
        Gadget(Nth("pnlFinalsFixture", i))->SetGadgetAlpha(0.1f);
        RedScore(Gadget(Nth("lblFinalsHomeSeed", i)));
        RedScore(Gadget(Nth("lblFinalsAwaySeed", i)));
        Colour(Gadget(Nth("lblFinalsRound", i)), 200, 200, 255);
    }
}

// The tiles lie in the overview's holder (built with the page's other rows):
// on a short interface the last rows are scrolled to.
void BuildOverviewTiles()
{
    std::vector<GadgetRow> rows;
    for (int k = 0; k < kOverviewTiles; ++k) {
        // Tiles are 80 high with one pixel between them: tile 2 starts at 196 and ends at 276.
        const int y = 34 + 81 * k;
        // A row of tiles reads from left to right as logo, two numbers, logo, at 335, 415, 495 and
        // 575, and ends at 655. After a gap of 10 the pair for the next game follows at 665 and
        // 745.
        rows.push_back(Row(Kind::ImageButton, Nth("imgLeagueOverviewHome", k), "pnlLeagueOverview", 335, y, 80, 80,
                           "", kNoFocusFrame | kHidden));
        // Both number labels share one name over all the tiles, so in build order tile k owns
        // entries 2k and 2k + 1. The caption k is a placeholder, kept because the row holds only a
        // pointer to it.
        rows.push_back(Row(Kind::Label, "lblFinalsSeedHome", "pnlLeagueOverview", 415, y, 80, 80,
                           Keep(std::to_string(k)), kCentre | kHidden, &fontExpressway36));
        rows.push_back(Row(Kind::Label, "lblFinalsSeedHome", "pnlLeagueOverview", 495, y, 80, 80,
                           Keep(std::to_string(k)), kCentre | kHidden, &fontExpressway36));
        rows.push_back(Row(Kind::ImageButton, Nth("imgLeagueOverviewAway", k), "pnlLeagueOverview", 575, y, 80, 80,
                           "", kNoFocusFrame | kHidden));
        // The next game's two clubs: both buttons carry the home name.
        rows.push_back(Row(Kind::ImageButton, Nth("imgLeagueOverviewHome", k), "pnlLeagueOverview", 665, y, 80, 80,
                           "", kNoFocusFrame | kHidden));
        // For one k, three buttons answer to the same name, and only build order separates them:
        // entry 0 is the result's first logo, entries 1 and 2 are the next game's pair. Moving
        // these rows changes which one an index finds.
        rows.push_back(Row(Kind::ImageButton, Nth("imgLeagueOverviewHome", k), "pnlLeagueOverview", 745, y, 80, 80,
                           "", kNoFocusFrame | kHidden));
    }
    BuildLayout(rows);
    // Fitted once the tiles exist, since the amount to scroll depends on them.
    FitScrollHolder("pnlLeagueOverview");
    for (ifsoGUI_Base *g : GadgetsNamed("lblFinalsSeedHome")) RedScore(g);
}

// The offseason panel of the editor: one caption and its field(s) a row.
struct EditorRow {
    const char *caption;
    Kind kind;
    const char *name;
};
// The order matters. A row's position gives its label number and its height on the panel, and the
// text boxes share one name, so they are told apart by build order. That order is not the row
// number: combos are skipped and the start day adds a second box, so the salary cap in row 8 is
// text box 6 of those built here.
const EditorRow kEditorRows[] = {
    {"Rounds (League Games):", Kind::TextBox, "txtEditorLeagueRounds"},
    {"Preseason Rounds:", Kind::TextBox, "txtEditorLeagueRounds"},
    {"Bye Type 1:", Kind::Combo, "cmbEditorLeagueBye1Type"},
    {"Bye Round 1:", Kind::TextBox, "txtEditorLeagueRounds"},
    {"Bye Type 2:", Kind::Combo, "cmbEditorLeagueBye2Type"},
    {"Bye Round 2:", Kind::TextBox, "txtEditorLeagueRounds"},
    {"Quarter Length:", Kind::Combo, "cmbEditorQuarterLength"},
    {"Starting Date (Day of Year):", Kind::TextBox, "txtEditorLeagueRounds"},  // and its date box
    {"Salary Cap:", Kind::TextBox, "txtEditorLeagueRounds"},
    {"Salary Floor:", Kind::TextBox, "txtEditorLeagueRounds"},
    {"Superstar Salary (98%):", Kind::TextBox, "txtEditorLeagueRounds"},
    {"Great Player Salary (90%):", Kind::TextBox, "txtEditorLeagueRounds"},
    {"Good Player Salary (67%):", Kind::TextBox, "txtEditorLeagueRounds"},
    {"Average Salary (50%):", Kind::TextBox, "txtEditorLeagueRounds"},
    {"Minimum Salary:", Kind::TextBox, "txtEditorLeagueRounds"},
    {"Head Coach Average Salary:", Kind::TextBox, "txtEditorLeagueRounds"},
    {"Staff Average Salary:", Kind::TextBox, "txtEditorLeagueRounds"},
    {"Interchanges (0 for unlimited):", Kind::TextBox, "txtEditorLeagueRounds"},
    {"Percentage Type:", Kind::Combo, "cmbEditorLeaguePercentage"},
    {"Finals Structure:", Kind::Combo, "cmbEditorFinalsType"},
    {"Enable Trades:", Kind::CheckBox, "chkEditorLeagueEnableTrades"},
    {"Enable Zoning:", Kind::CheckBox, "chkEditorLeagueEnableZoning"},
    {"Enable Rookies:", Kind::CheckBox, "chkEditorLeagueEnableRookies"},
    {"Enable Draft:", Kind::CheckBox, "chkEditorLeagueEnableDraft"},
    {"Enable Midseason Draft:", Kind::CheckBox, "chkEditorLeagueEnableMidseasonDraft"},
};

// The first of the five check boxes in kEditorRows.
constexpr int kFirstCheckRow = 20;

void BuildEditorPanel()
{
    std::vector<GadgetRow> rows;
    int i = 0;
    for (const EditorRow &e : kEditorRows) {
        // The check boxes make a second column: in one, the last rows fall
        // below a 768-line interface.
        const bool check = e.kind == Kind::CheckBox;
        // The check boxes start again at the top of their own column: row 20 becomes 0 and row 24
        // becomes 4, which puts it at y 108. They must stay together at the end of the table, and
        // a row added before them has to raise kFirstCheckRow too.
        const int row = check ? i - kFirstCheckRow : i;
        const int y = 8 + 25 * row;
        // Captions are right-aligned and end 6 pixels before their field: 6 + 220 = 226 against
        // 232, and 545 + 190 = 735 against 741. The widest field of the first column, a combo,
        // ends at 532 and so clears the second.
        const int left = check ? 545 : 6;
        rows.push_back(Row(Kind::Label, Nth("lblEditorOffseasonArray", i), "pnlEditorOffseason", left, y,
                           check ? 190 : 220, 24, e.caption, kWhiteText | kNoBackground | kRight));
        // Tied by number to the "Starting Date" row of the table; if that row moves, this index
        // must follow it.
        const bool startDay = i == 7;
        // The combo boxes are wide enough for their longest item ("Make up game (if odd # of teams)").
        const int w = check ? 24 : startDay ? 50 : e.kind == Kind::Combo ? 300 : 180;
        rows.push_back(Row(e.kind, e.name, "pnlEditorOffseason", check ? 741 : 232, y, w, 24, "",
                           e.kind == Kind::TextBox ? uint32_t{kGreyBox} : uint32_t{0}));
        // The day box ends at 282 and the date box runs from 286 to 412, the same right edge as
        // the other text boxes. It is read-only and takes the next place among the boxes of that
        // name.
        if (startDay)
            rows.push_back(Row(Kind::TextBox, "txtEditorLeagueRounds", "pnlEditorOffseason", 286, y, 126, 24, "",
                               kGreyBox | kReadOnly));
        ++i;
    }
    BuildLayout(rows);
    if (auto *p = Gadget("pnlEditorOffseason")) p->SetGadgetAlpha(0.9f);
    ScrollWhenShort("pnlEditorOffseason");
}

// The number belongs to the item and is not its position: "Most Goals in a Game" is listed third
// in its box but carries 14. Lines can change places within a box as long as each caption keeps
// its number. For the quarter lengths the number is the minutes themselves.
const ComboItem kItems[] = {
    {"cmbLeaguePlayerList", "All Players", 1}, {"cmbLeaguePlayerList", "Expiring Contracts", 2},
    {"cmbLeaguePlayerList", "Out of contract", 3}, {"cmbLeaguePlayerList", "Free Agents", 4},
    {"cmbDraftHistoryType", "National", 1}, {"cmbDraftHistoryType", "Rookie", 2},
    {"cmbDraftHistoryType", "Preseason", 3}, {"cmbDraftHistoryType", "Midseason", 4},
    {"cmbLeagueStatsYear", "Career", -1},
    {"cmbLeagueGameExplorer", "Highest Score in a Game", 1}, {"cmbLeagueGameExplorer", "Lowest Score in a Game", 2},
    {"cmbLeagueGameExplorer", "Most Goals in a Game", 14}, {"cmbLeagueGameExplorer", "Fewest Goals in a Game", 19},
    {"cmbLeagueGameExplorer", "Highest Margin of Victory", 3}, {"cmbLeagueGameExplorer", "Highest Combined Score", 4},
    {"cmbLeagueGameExplorer", "Lowest Combined Score", 5}, {"cmbLeagueGameExplorer", "Highest Losing Score", 11},
    {"cmbLeagueGameExplorer", "Most Scoring Shots", 6}, {"cmbLeagueGameExplorer", "Least Scoring Shots", 7},
    {"cmbLeagueGameExplorer", "More Scoring Shots in Loss", 13},
    {"cmbLeagueGameExplorer", "Biggest Losses, More Scoring Shots", 12},
    {"cmbLeagueGameExplorer", "Biggest 3Q Comeback", 8}, {"cmbLeagueGameExplorer", "Biggest Second Half Comeback", 9},
    {"cmbLeagueGameExplorer", "Biggest 1Q Comeback", 10}, {"cmbLeagueGameExplorer", "Highest Score, Q1", 15},
    {"cmbLeagueGameExplorer", "Highest Score, Q2", 16}, {"cmbLeagueGameExplorer", "Highest Score, Q3", 17},
    {"cmbLeagueGameExplorer", "Highest Score, Q4", 18},
    {"cmbEditorLeagueBye1Type", "Ignore Bye Round (No bye)", 0},
    {"cmbEditorLeagueBye1Type", "Double Bye (three rounds)", 1},
    {"cmbEditorLeagueBye1Type", "Single Bye (two rounds)", 2},
    {"cmbEditorLeagueBye1Type", "Make up game (if odd # of teams)", 3},
    {"cmbEditorLeagueBye1Type", "A full week off for everyone", 4},
    {"cmbEditorLeagueBye2Type", "Ignore Bye Round (No bye)", 0},
    {"cmbEditorLeagueBye2Type", "Double Bye (three rounds)", 1},
    {"cmbEditorLeagueBye2Type", "Single Bye (two rounds)", 2},
    {"cmbEditorLeagueBye2Type", "Make up game (if odd # of teams)", 3},
    {"cmbEditorLeagueBye2Type", "A full week off for everyone", 4},
    {"cmbEditorQuarterLength", "20 Minutes (normal, men))", 20},
    {"cmbEditorQuarterLength", "16 Minutes (2020, men)", 16},
    {"cmbEditorQuarterLength", "15 Minutes (normal, women)", 15},
    {"cmbEditorLeaguePercentage", "Australian (Goals / Against)", 0},
    {"cmbEditorLeaguePercentage", "South Australian (goal %)", 1},
    {"cmbEditorLeaguePercentage", "Goal Difference", 2},
};

void FillLeagueCombos()
{
    // The items have to be in place before one is selected below. The two Bye boxes and the
    // quarter length live on the editor panel, so BuildEditorPanel must have run.
    FillCombos(kItems);
    // The 0 is a position, not an item's number, since none of these boxes has an item numbered 0.
    // It picks "All Players", "National", "Career" and "Highest Score in a Game".
    for (const char *name : {"cmbLeaguePlayerList", "cmbDraftHistoryType", "cmbLeagueStatsYear",
                             "cmbLeagueGameExplorer"})
        if (auto *combo = GadgetAs<ifsoGUI_Combobox>(name))
            combo->SetSelected(0);
    if (auto *c = GadgetAs<ifsoGUI_Combobox>("cmbEditorLeaguePercentage")) c->SetShowItems(3);
    if (auto *c = GadgetAs<ifsoGUI_Combobox>("cmbEditorFinalsType")) c->SetShowItems(10);
}

void Look()
{
    if (auto *p = Gadget("pnlLeague")) p->SetGadgetColor(49, 0, 155);
    for (const char *name : {"lblLeagueOverviewResults", "lblLeagueOverviewFixtures", "lblLeagueOverviewHeadlines"})
        Colour(Gadget(name), 200, 200, 255);
    // Several labels can share this name, so the whole list is coloured rather than one lookup.
    for (ifsoGUI_Base *g : GadgetsNamed("lblLeagueOverviewGoalScorers")) Colour(g, 200, 200, 255);
    Colour(Gadget("lblLeagueNewsHeadline"), 240, 240, 255);
    for (const char *name : {"lblNoFixturesYet", "lblNoFinalsYet"}) Ink(Gadget(name), kInk[0], kInk[1], kInk[2]);
    // Here the labels share a plain name and are reached by index; Ink skips an index that finds
    // nothing. The loop after this one reaches the labels whose names carry the number. Both stop
    // at 25, the number of rows in kEditorRows, and must grow with that table.
    for (const char *name : {"lblEditorArray", "lblEditorOffseasonArray"})
        for (int i = 0; i < 25; ++i)
            Ink(Gadget(name, i), kInk[0], kInk[1], kInk[2]);
    // These labels were built with the white text flag; this call replaces that colour, so it must
    // run after BuildEditorPanel.
    for (int i = 0; i < 25; ++i)
        Ink(Gadget(Nth("lblEditorOffseasonArray", i)), kInk[0], kInk[1], kInk[2]);
}
}  // namespace

// Call this once the screen's fixed rows are built, since the tiles name pages and panels from
// there as their parents. The four builders come first, then the combos, some of which the editor
// panel has just created, and Look comes last because it recolours labels that the builders made.
void BuildLeagueTiles()
{
    BuildOverviewTiles();
    BuildMatchPanels();
    BuildFinalsTiles();
    BuildEditorPanel();
    FillLeagueCombos();
    Look();
}

}  // namespace shell
