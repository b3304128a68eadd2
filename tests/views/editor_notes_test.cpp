// Every editor with several boxes holding what it cannot take: its note names
// each of them, whether they were typed in one go (one apply reads them all)
// or one after another, as a user leaves each box. A number refused goes
// back to the value kept, so only the refusal just made is left to name; a
// colour that cannot be drawn is kept as typed and is named for as long as
// the club holds it.
#include "tests/shell/new_game_fixture.h"

#include "kit/text_box.h"
#include "screens/panels.h"
#include "views/game_views.h"
#include "views/league_updaters.h"
#include "views/player_page.h"
#include "views/view_updaters.h"
#include "world/records/game_state.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <string>
#include <vector>

namespace {

enum class NotedEditor { Team, Player, League, Ground };

struct TypedInto {
    const char *box;
    int k;
    const char *text;
};

struct EditorNoteCase {
    const char *name;
    NotedEditor editor;
    bool together;               // every box typed before one apply; else each box left in turn
    std::vector<TypedInto> typed;
    std::vector<const char *> named;     // fields the note names at the end
    std::vector<const char *> notNamed;  // fields it no longer names
};

const EditorNoteCase kEditorNoteCases[] = {
    {"team_together", NotedEditor::Team, true,
     {{"txtEditorTeamColor1", 0, "12345"}, {"txtEditorTeamColor2", 0, "XYZXYZ"}, {"txtEditorTeamPrestige", 0, "abc"},
      {"txtEditorMembers", 0, "-3"}},
     {"Colour 1 (RGB): \"12345\"", "Colour 2 (RGB): \"XYZXYZ\"", "Prestige: \"abc\"", "Members: \"-3\""},
     {}},
    {"team_both_colours_in_turn", NotedEditor::Team, false,
     {{"txtEditorTeamColor1", 0, "12345"}, {"txtEditorTeamColor2", 0, "XYZXYZ"}},
     {"Colour 1 (RGB): \"12345\"", "Colour 2 (RGB): \"XYZXYZ\""},
     {}},
    {"team_colour_then_a_number_in_turn", NotedEditor::Team, false,
     {{"txtEditorTeamColor2", 0, "XYZXYZ"}, {"txtEditorTeamPrestige", 1, "-5"}},
     {"Colour 2 (RGB): \"XYZXYZ\"", "Finances: \"-5\""},
     {}},
    {"team_colour_then_a_name_in_turn", NotedEditor::Team, false,
     {{"txtEditorTeamColor1", 0, "zzz"}, {"txtEditorTeamName", 0, "Renamed"}},
     {"Colour 1 (RGB): \"zzz\""},
     {}},
    {"team_one_colour_mended", NotedEditor::Team, false,
     {{"txtEditorTeamColor1", 0, "12345"}, {"txtEditorTeamColor2", 0, "XYZXYZ"}, {"txtEditorTeamColor1", 0, "1E90FF"}},
     {"Colour 2 (RGB): \"XYZXYZ\""},
     {"Colour 1"}},
    {"player_together", NotedEditor::Player, true,
     {{"txtEditorPlayerAge", 0, "abc"}, {"txtEditorPlayer", 5, "-5"}, {"txtEditorPlayerContract", 0, "5000"},
      {"txtEditorPlayerSalary", 0, "abc"}},
     {"Age: \"abc\"", "Marking: \"-5\"", "Contract Years: \"5000\"", "Salary This Year"},
     {}},
    {"league_together", NotedEditor::League, true,
     {{"txtEditorLeagueRounds", 0, "abc"}, {"txtEditorLeagueRounds", 6, "abc"}, {"txtEditorLeagueRounds", 14, "0"}},
     {"Rounds (League Games): \"abc\"", "Salary Cap (in thousands): \"abc\"", "Staff Average Salary (in thousands): \"0\""},
     {}},
    {"ground_together", NotedEditor::Ground, true,
     {{"txtEditorStadiumName", 1, "tall"}, {"txtEditorStadiumName", 3, "abc"}},
     {"Height: \"tall\"", "Capacity: \"abc\""},
     {}},
};

const char *EditorNoteBox(NotedEditor e)
{
    switch (e) {
    case NotedEditor::Team: return "lblEditorTeamMessage";
    case NotedEditor::Player: return "lblEditorPlayerMessage";
    case NotedEditor::League: return "lblEditorLeagueMessage";
    case NotedEditor::Ground: return "lblEditorStadiumMessage";
    }
    return "";
}

class EditorNotesTest : public NewGameTest, public ::testing::WithParamInterface<EditorNoteCase> {
protected:
    void Open(NotedEditor e)
    {
        PickFirstLeague();
        ASSERT_NE(displayedTeam, nullptr);
        ASSERT_NE(displayedLeague, nullptr);
        switch (e) {
        case NotedEditor::Team:
            UpdateTeamEditor();
            shell::Show("pnlTeam");
            break;
        case NotedEditor::Player:
            ASSERT_FALSE(displayedTeam->playerlist.empty());
            activePlayer = displayedTeam->playerlist.front();
            FillPlayerEditor();
            shell::Show("pnlPlayer");
            break;
        case NotedEditor::League:
            displayedLeague->seasonstatus = 4;  // every box shown
            UpdateLeagueEditorPanel();
            shell::Show("pnlLeague");
            break;
        case NotedEditor::Ground:
            shell::Show("pnlGame");
            ASSERT_TRUE(EditStadiumAtRow(0));
            ShowStadiumEditor();
            shell::Show("pnlStadiumEdit");
            break;
        }
        shell.MainLoopFrame();
    }
    static ifsoGUI_TextBox *Box(const TypedInto &t) { return shell::GadgetAs<ifsoGUI_TextBox>(t.box, t.k); }
    // The box's change, as leaving it sends, and the frame that applies it.
    void Leave(ifsoGUI_TextBox *box)
    {
        GUI.QueueEvent(ifsoGUI_Event{box, ifsoGUI_EVENT_CHANGE, 0, 0, 0});
        shell.MainLoopFrame();
    }
};

TEST_P(EditorNotesTest, TheNoteNamesEveryBoxHoldingWhatTheEditorCannotTake)
{
    const EditorNoteCase &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Open(c.editor));
    for (const TypedInto &t : c.typed) {
        ifsoGUI_TextBox *box = Box(t);
        ASSERT_NE(box, nullptr) << t.box << "[" << t.k << "]";
        box->SetText(t.text);
        if (!c.together) Leave(box);
    }
    if (c.together) Leave(Box(c.typed.back()));
    const std::string note = shell::Gadget(EditorNoteBox(c.editor))->GetText();
    for (const char *field : c.named) EXPECT_NE(note.find(field), std::string::npos) << field << " not in: " << note;
    for (const char *field : c.notNamed) EXPECT_EQ(note.find(field), std::string::npos) << field << " in: " << note;
}

INSTANTIATE_TEST_SUITE_P(Editors, EditorNotesTest, ::testing::ValuesIn(kEditorNoteCases),
                         [](const ::testing::TestParamInfo<EditorNoteCase> &info) { return std::string(info.param.name); });

}  // namespace
