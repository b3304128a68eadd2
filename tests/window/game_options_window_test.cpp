// The real program in a real window (under Xvfb when there is no display):
// the game screen's options chosen in a running career change the game (the
// autosave rule saves on its days under time-stamped names; the injury
// weight is the game's), survive a save, other choices and a load through
// the Load Game screen, and the options page shows the loaded game's
// choices. Each step leaves a screenshot in the folder given as the last
// argument.
#include "window_steps.h"

#include "career/save/save_game.h"
#include "kit/button.h"
#include "kit/check_box.h"
#include "kit/file_selector.h"
#include "world/records/dates.h"
#include "world/records/game_state.h"

#include <SDL.h>

#include <filesystem>
#include <set>

namespace {

class GameOptionsWindowTest : public CareerWindowSteps {
protected:
    void OpenOptions()
    {
        Click("btnGame");
        SwitchTo("tabGame", "Options");
        ASSERT_TRUE(Shown("cmbAutosave"));
    }
    void SetTimestamps(bool on)
    {
        auto *box = shell::GadgetAs<ifsoGUI_CheckBox>("chkTimestampSaves");
        ASSERT_NE(box, nullptr);
        if ((box->GetChecked() != 0) != on) {
            ASSERT_TRUE(driver->Tick(box));
        }
        app.MainLoopFrame();
    }
    static std::set<std::string> SaveFiles()
    {
        std::set<std::string> names;
        std::error_code ec;
        for (const auto &e : std::filesystem::directory_iterator(savelocation + "Save/", ec))
            if (e.path().extension() == ".sav") names.insert(e.path().filename().string());
        return names;
    }
    // What the options page shows.
    struct PageValues {
        int autosave, injury, stamps;
        bool operator==(const PageValues &) const = default;
    };
    static PageValues OnThePage()
    {
        const auto *autosave = shell::GadgetAs<ifsoGUI_Combobox>("cmbAutosave");
        const auto *injury = shell::GadgetAs<ifsoGUI_Combobox>("cmbGameInjury");
        const auto *stamps = shell::GadgetAs<ifsoGUI_CheckBox>("chkTimestampSaves");
        return {autosave ? autosave->GetSelectedData() : -1, injury ? injury->GetSelectedData() : -1,
                stamps ? (stamps->GetChecked() ? 1 : 0) : -1};
    }
    // The file chosen in the Load Game screen's list, then Open.
    void LoadThroughTheScreen(const std::string &file)
    {
        Click("btnLoadGame");
        auto *selector = shell::GadgetAs<ifsoGUI_FileSelector>("fileLoadGame");
        ASSERT_NE(selector, nullptr);
        ASSERT_TRUE(selector->IsShown());
        int row = -1;
        for (size_t i = 0; i < selector->Files().size(); ++i)
            if (selector->Files()[i] == file) row = static_cast<int>(i);
        ASSERT_GE(row, 0) << file << " is not listed";
        ifsoGUI_ListBox *list = selector->List;
        for (int turn = 0; turn < 100 && row >= list->TopItem + list->VisibleRows; ++turn) driver->Wheel(list, -1);
        int ax, ay;
        list->AbsoluteRect(ax, ay);
        ASSERT_TRUE(driver->ClickAt(ax + 10, ay + (row - list->TopItem) * list->ItemHeight + list->ItemHeight / 2));
        app.MainLoopFrame();
        Shot("load_game");
        ASSERT_TRUE(driver->Click(selector->OpenButton));
        app.MainLoopFrame();
        app.MainLoopFrame();
    }
};

TEST_F(GameOptionsWindowTest, OptionsChangeTheRunningGameAndSurviveASaveAndALoad)
{
    StartCareer("Window Options");
    OpenOptions();
    Shot("options_at_start");
    Pick("cmbAutosave", "Day");
    Pick("cmbGameInjury", "Very Frequent");
    SetTimestamps(true);
    EXPECT_EQ(autoSave, 1);
    EXPECT_EQ(injuryWeight, 400);
    EXPECT_EQ(saveByDate, 1);
    Shot("options_chosen");

    // The running game now saves each day, under the day's date.
    const std::set<std::string> before = SaveFiles();
    ContinueUntil("Tomorrow");
    ContinueUntil("Tomorrow");
    std::set<std::string> made;
    for (const std::string &name : SaveFiles())
        if (!before.count(name)) made.insert(name);
    EXPECT_EQ(made.size(), 2u) << "one time-stamped save a day";
    for (const std::string &name : made) EXPECT_EQ(name.rfind("Window Options", 0), 0u) << name;
    EXPECT_EQ(injuryWeight, 400) << "the days keep the game's injury weight";

    // The choices to keep: weekly saves and frequent injuries, time-stamped;
    // the save made now carries them.
    OpenOptions();
    Pick("cmbAutosave", "Week");
    EXPECT_EQ(autoSave, 2);
    const std::string saved = std::filesystem::path(SaveFilePath(gamename)).filename().string();
    Click("btnMainSave");
    ASSERT_TRUE(SaveFiles().count(saved)) << saved;

    // Other choices after the save.
    OpenOptions();
    Pick("cmbAutosave", "Never Autosave");
    Pick("cmbGameInjury", "Rare");
    SetTimestamps(false);
    ASSERT_EQ(autoSave, 0);
    ASSERT_EQ(injuryWeight, 1000);
    ASSERT_EQ(saveByDate, 0);
    Shot("options_after_the_save");

    // To the main menu (the running game is saved under its own name there)
    // and the saved game loaded again through the Load Game screen.
    Click("btnMainExit");
    ASSERT_TRUE(Shown("pnlMainMenu"));
    LoadThroughTheScreen(saved);
    ASSERT_TRUE(Shown("pnlMain"));
    EXPECT_EQ(gamename, "Window Options");
    EXPECT_EQ(autoSave, 2);
    EXPECT_EQ(injuryWeight, 400);
    EXPECT_EQ(saveByDate, 1);
    // The page holds the loaded game's choices from the load on, not those
    // made before it.
    EXPECT_TRUE((OnThePage() == PageValues{2, 400, 1})) << OnThePage().autosave << " " << OnThePage().injury << " "
                                                   << OnThePage().stamps;
    OpenOptions();
    EXPECT_TRUE((OnThePage() == PageValues{2, 400, 1})) << OnThePage().autosave << " " << OnThePage().injury << " "
                                                   << OnThePage().stamps;
    EXPECT_EQ(Text("cmbAutosave"), "Week");
    EXPECT_EQ(Text("cmbGameInjury"), "Very Frequent");
    Shot("options_after_load");

    // The loaded rule runs the game: no save on a day that is not a Monday.
    const std::set<std::string> loaded = SaveFiles();
    ContinueUntil("Tomorrow");
    EXPECT_EQ(SaveFiles().size() - loaded.size(), GetWeekday(currentYear, currentDay) == Monday ? 1u : 0u);
}

}  // namespace
