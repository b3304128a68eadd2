// The league screen in a real window: the default world played through its
// season and finals, every page of the screen opened, the ladder, the finals
// bracket and the records checked against the world, and the ladder, the
// bracket, the records and the overview saved as screenshots. Run under a
// display (ctest uses Xvfb); the pictures are kept beside the other test
// output.
#include "../shell/league_world.h"

#include "gfx/renderer.h"
#include "kit/kit.h"
#include "kit/tabber.h"
#include "screens/game_shell.h"
#include "shell/gadgets/combobox.h"
#include "shell/layout.h"
#include "screens/panels.h"
#include "views/club_images.h"
#include "views/league_view_support.h"
#include "views/view_updaters.h"
#include "world/records/fixture.h"
#include "world/records/team.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
bool Shot(shell::Shell &shell, const std::string &path)
{
    // Two ordinary frames let the gadgets take up the new page; the frame to be saved is then
    // drawn on a cleared target and read straight after.
    shell.RunFrames(2);
    shell.Renderer().Clear();
    shell.MainLoopFrame();
    const bool ok = shell.Renderer().SaveScreenshot(path);
    std::printf("league smoke: %s %s\n", ok ? "saved" : "could not save", path.c_str());
    return ok;
}

bool Page(shell::Shell &shell, const char *tabber, int page)
{
    auto *tabs = shell::GadgetAs<ifsoGUI_Tabber>(tabber);
    // A missing tabber or a page past the end is refused before the tab is changed, so callers can
    // treat a changed layout as an ordinary failure.
    if (!tabs || page >= tabs->GetTabCount()) return false;
    tabs->SetCurrentTab(page);
    shell.MainLoopFrame();
    return true;
}

// Every page of the screen's tabbers opens and draws.
bool EveryPageOpens(shell::Shell &shell)
{
    bool ok = true;
    for (const char *tabber : {"tabLeague", "tabLeagueHistory", "tabLeagueInjury"}) {
        auto *tabs = shell::GadgetAs<ifsoGUI_Tabber>(tabber);
        const int pages = tabs ? tabs->GetTabCount() : 0;
        // Without this a missing or empty tabber would pass, as the loop below would simply have
        // nothing to do.
        if (pages == 0) {
            std::fprintf(stderr, "league smoke: no pages in %s\n", tabber);
            ok = false;
        }
        for (int page = 0; page < pages; ++page) {
            Page(shell, tabber, page);
            // The panels are filled after the page has been opened, and the further frame draws
            // them with their contents. Nothing is compared here; the rows are checked later.
            UpdateLeaguePanels();
            shell.MainLoopFrame();
        }
    }
    std::printf("league smoke: every page opened\n");
    return ok;
}

// Hands its argument back so that callers can gather results with &=, which lets the later checks
// run and report after one has failed.
bool Check(bool ok, const char *what)
{
    std::printf("league smoke: %s %s\n", what, ok ? "as in the world" : "NOT as in the world");
    return ok;
}

// The ladder's rows are the world's ladder (order and points), the bracket's
// grand final holds the premiers and the records page has its twenty rows.
bool RowsMatchTheWorld(const TLeague &league)
{
    bool ok = true;
    const std::vector<TTeam *> ladder = league_view::ClubsInLadderOrder(league.id);
    const auto *rows = shell::GadgetAs<ifsoGUI_MCListBox>("mclLadder");
    // A missing list or an empty ladder makes this false, and the loop then stops before it
    // touches rows.
    bool same = rows && !ladder.empty() && rows->NumRows == static_cast<int>(ladder.size());
    for (size_t i = 0; same && i < ladder.size(); ++i) {
        const int r = static_cast<int>(i);
        // The first cell is two spaces, the name and the nickname; cell 7 holds the points. Rows
        // count from 0 and ladder positions from 1, so row 0 must be the club whose leaguepos is
        // 1.
        same = rows->GetCellValueString(0, r) == "  " + ladder[i]->name + " " + ladder[i]->nickname &&
               rows->GetCellValueInt(7, r) == ladder[i]->points && ladder[i]->leaguepos == r + 1;
    }
    ok &= Check(same, "ladder");

    const TTeam *premiers = nullptr;
    for (const TTeam *t : TTeam::list)
        if (t->leagueid == league.id && t->finals == "Premiers") premiers = t;
    // The finals are drawn tile by tile in fixture order; the grand final is
    // the last, under its round's caption.
    const TFixture *grandFinal = nullptr;
    // Starts at -1 so that it ends as the number of the last final counted: three finals give 2.
    // That number is the suffix of the gadgets' names, so the filter must skip the same fixtures
    // as the screen does.
    int tile = -1;
    for (const TFixture *f : TFixture::list)
        if (f->league == league.id && f->playoff > 0 && !f->isDeleted) {
            grandFinal = f;
            ++tile;
        }
    bool bracket = premiers && grandFinal && (grandFinal->hometeam == premiers || grandFinal->awayteam == premiers);
    if (bracket) {
        // The premiers may have been drawn on either side, and this picks both the label and the
        // score to compare.
        const bool home = grandFinal->hometeam == premiers;
        const std::string n = std::to_string(tile);
        // A missing gadget yields a text that equals no score or caption, so the check fails and
        // the message below can still be printed.
        const auto text = [](const std::string &name) {
            const ifsoGUI_Base *g = shell::Gadget(name);
            return g ? g->GetText() : std::string("(no such gadget)");
        };
        const ifsoGUI_Base *shown = shell::Gadget("pnlFinalsFixture" + n);
        // Round is text and its leading number names the caption: a round of "3" is looked up as
        // lblFinalsRound3. The captions go by round, while the panels and scores go by tile.
        bracket = shown && shown->Visible &&
                  text((home ? "lblFinalsHomeScore" : "lblFinalsAwayScore") + n) ==
                      std::to_string(home ? grandFinal->homescore : grandFinal->awayscore) &&
                  text("lblFinalsRound" + std::to_string(std::atoi(grandFinal->Round.c_str()))) == "Grand Final";
        if (!bracket)
            std::printf("league smoke: grand final (round %s) on tile %s: %s %s - %s %s\n", grandFinal->Round.c_str(),
                        n.c_str(), text("lblFinalsRound" + std::to_string(std::atoi(grandFinal->Round.c_str()))).c_str(),
                        text("lblFinalsHomeScore" + n).c_str(), text("lblFinalsAwayScore" + n).c_str(),
                        premiers->name.c_str());
    }
    ok &= Check(bracket, "grand final with the premiers");

    const auto *records = shell::GadgetAs<ifsoGUI_MCListBox>("mclLeagueRecords");
    ok &= Check(records && records->NumRows == 20, "records");
    return ok;
}
}  // namespace

int main(int argc, char **argv)
{
    // The prefix of the pictures: league_ladder.png and so on.
    const std::string out = argc > 1 ? argv[1] : "league_";
    namespace fs = std::filesystem;
    const fs::path scratch = fs::temp_directory_path() / "kallendra-league-smoke";
    // Settings or documents left by an earlier run would change how the shell starts, so the
    // folder is emptied first.
    fs::remove_all(scratch);
    fs::create_directories(scratch / "Settings");
    int code = 0;
    {
        // The block ends the lives of the world and the shell before SDL_Quit. The world is made
        // second and so goes first, while the shell still exists.
        shell::GameShell shell;
        shell::ShellOptions options;
        options.settingsPath = (scratch / "Settings" / "Settings.txt").string();
        options.documentsFolder = (scratch / "Documents").string();
        options.fatalEndsProgram = false;
        std::string error;
        if (!shell.StartUp(options, &error)) {
            std::fprintf(stderr, "league smoke: cannot open the window: %s\n", error.c_str());
            return 1;
        }
        LeagueWorld world("2020", "smoke");
        if (!world.PlaySeason()) {
            std::fprintf(stderr, "league smoke: the season did not reach its grand finals\n");
            return 1;
        }
        // The league with the lowest level number is shown, the first in the list if several share
        // it. Clearing the pointer keeps an earlier choice out of the comparison.
        displayedLeague = nullptr;
        for (TLeague *l : TLeague::list)
            if (!displayedLeague || l->level < displayedLeague->level) displayedLeague = l;
        if (auto *picker = shell::GadgetAs<ifsoGUI_Combobox>("cmbLeague")) {
            picker->RemoveAll();
            // The id travels with each name, so the selection below is made by id and does not
            // depend on the order of the list.
            for (const TLeague *l : TLeague::list) picker->AddItem(l->name, l->id);
            picker->SetSelectedData(displayedLeague->id);
        }
        // Done once the season is played and before the league screen is first opened.
        for (TTeam *t : TTeam::list) AssignJumperAndLogo(t);
        displayedLeague->seasonstatus = 4;  // the editor's offseason page on show
        shell::HideAllPanels();
        shell::Show("pnlMain");
        // Opens the screen through its button's click event, which is queued here and handled by
        // the next frame; the panels are filled only after that.
        GUI.QueueEvent(ifsoGUI_Event{shell::Gadget("btnLeague"), ifsoGUI_EVENT_CLICK, 0, 0, 0});
        shell.MainLoopFrame();
        UpdateLeaguePanels();
        // The rows are compared only if the pages opened, since the panels are filled again as
        // each page is visited.
        if (!EveryPageOpens(shell) || !RowsMatchTheWorld(*displayedLeague)) code = 1;
        // Taken in this order. The entry without a name opens page 11 of tabLeague and saves
        // nothing, ahead of the pages of tabLeagueHistory; the editor comes last and goes back to
        // tabLeague.
        const struct {
            const char *tabber;
            int page;
            const char *name;
        } shots[] = {{"tabLeague", 0, "overview"}, {"tabLeague", 2, "ladder"}, {"tabLeague", 3, "matches"},
                     {"tabLeague", 5, "finals"}, {"tabLeague", 6, "statistics"}, {"tabLeague", 11, nullptr},
                     {"tabLeagueHistory", 2, "records"}, {"tabLeagueHistory", 0, "premiers"},
                     {"tabLeagueHistory", 4, "explorer"}, {"tabLeague", 12, "editor"}};
        for (const auto &s : shots) {
            if (!Page(shell, s.tabber, s.page)) {
                std::fprintf(stderr, "league smoke: no page %d of %s\n", s.page, s.tabber);
                // A missing page fails the run but does not stop it, so the remaining pictures are
                // still saved to look at.
                code = 1;
                continue;
            }
            if (s.name && !Shot(shell, out + s.name + ".png")) code = 1;
        }
        shell.ShutDown();
    }
    SDL_Quit();
    fs::remove_all(scratch);
    // Zero only if each page opened, the rows agreed with the world and the named pictures were
    // saved.
    return code;
}
