// The player editor page: the player's vital details on the left, his
// attributes on the right. A change in any field writes the fields the user
// changed back into the player (views/player_editor.cpp).
#include "kit/kit.h"
#include "shell/gadgets/combobox.h"
#include "shell/generated_rows.h"
#include "shell/combo_items.h"
#include "shell/scroll_holder.h"
#include "screens/screen.h"
#include "views/player_page.h"

#include <vector>

namespace shell {

namespace {
// The editor's rows lie in a holder on the page: on a short interface the
// last attributes are scrolled to.
constexpr const char *kPage = "pnlPlayerEditor";

// One line of the left column: a caption and the field beside it. A row with a null field makes
// only its label and so leaves a gap of one row.
struct EditorRow {
    const char *caption;
    Kind kind;
    const char *field;  // none for an empty row
};
// Each field named here also needs an entry in kHandlers below, otherwise a change in it is never
// passed to ApplyPlayerEditor.
const EditorRow kDetails[] = {
    {"First Name:", Kind::TextBox, "txtEditorPlayerFirstName"},
    {"Last Name:", Kind::TextBox, "txtEditorPlayerLastName"},
    {"Guernsey #:", Kind::TextBox, "txtEditorPlayerJumperNumber"},
    {"Age:", Kind::TextBox, "txtEditorPlayerAge"},
    {"", Kind::Label, nullptr},
    {"State:", Kind::TextBox, "txtEditorPlayerState"},
    {"Height (in cm):", Kind::TextBox, "txtEditorPlayerHeight"},
    {"Weight (in kg):", Kind::TextBox, "txtEditorPlayerWeight"},
    {"Primary Position:", Kind::Combo, "cmbEditorPlayerPosition"},
    {"Secondary Position:", Kind::Combo, "cmbEditorPlayerPosition2"},
    {"Injury Length:", Kind::TextBox, "txtEditorPlayerInjury"},
    {"Injury Type:", Kind::TextBox, "txtEditorPlayerInjuryType"},
    {"Contract Years:", Kind::TextBox, "txtEditorPlayerContract"},
    {"Salary This Year:", Kind::TextBox, "txtEditorPlayerSalary"},
};

// The attribute captions; every one but the first has a box named
// txtEditorPlayer beside it (the first shows the skill, which is computed).
const char *const kAttributeCaptions[] = {
    "Overall Skill:", "Kick Accuracy:", "Set Shot Accuracy:", "Kick Distance:", "Handballing:", "Stamina:",
    "Marking:", "Speed:", "Loose Ball Gets:", "Tackling:", "Evade Tackles:", "Spoiling:",
    "Fouling (lower=more fouls):", "Draw Foul Ability:", "Hitouts:", "Jumping:", "Acceleration:", "Fitness:",
    "Leadership:", "Discipline:", "Work Ethic (1-12):",
};

// Both combos use the same numbers, 1 to 7, for the same positions. Only the secondary one has
// None, as 0, so a primary position cannot be cleared here.
const ComboItem kPositions[] = {
    {"cmbEditorPlayerPosition", "B", 1},       {"cmbEditorPlayerPosition", "HB", 2},
    {"cmbEditorPlayerPosition", "C", 3},       {"cmbEditorPlayerPosition", "HF", 4},
    {"cmbEditorPlayerPosition", "FF", 5},      {"cmbEditorPlayerPosition", "Ruck", 6},
    {"cmbEditorPlayerPosition", "Rover", 7},   {"cmbEditorPlayerPosition2", "None", 0},
    {"cmbEditorPlayerPosition2", "B", 1},      {"cmbEditorPlayerPosition2", "HB", 2},
    {"cmbEditorPlayerPosition2", "C", 3},      {"cmbEditorPlayerPosition2", "HF", 4},
    {"cmbEditorPlayerPosition2", "FF", 5},     {"cmbEditorPlayerPosition2", "Ruck", 6},
    {"cmbEditorPlayerPosition2", "Rover", 7},
};

// Makes the holder first, because the rows after it name it as their parent. The holder itself
// sits on pgPlayerEditor, a tab page of the player screen, so that screen has to be built before
// this one.
void Build()
{
    std::vector<GadgetRow> rows;
    rows.push_back(MadeRow(Kind::Panel, kPage, "pgPlayerEditor", 0, 0, W(-44), H(-308), "", kNoBorder));
    // The details start at 10 and step by 25, so the fourteenth and last row lies at 10 + 13 * 25
    // = 335.
    int y = 10;
    for (const EditorRow &r : kDetails) {
        rows.push_back(MadeRow(Kind::Label, "lblEditorPlayerCaption", kPage, 10, y, 200, 24, r.caption));
        if (r.field) {
            // Only text boxes get the grey box flag; the two position combos are made with no
            // flags.
            GadgetRow field = MadeRow(r.kind, r.field, kPage, 210, y, 200, 24, "", r.kind == Kind::TextBox ? uint32_t{kGreyBox} : uint32_t{0});
            // Ten covers the longest list here, the eight entries of the secondary position.
            field.showItems = 10;
            rows.push_back(field);
        }
        y += 25;
    }
    // The attributes form a second column from the same top. With 21 captions the last row lies at
    // 10 + 20 * 25 = 510, which makes this the taller column.
    y = 10;
    bool first = true;
    for (const char *caption : kAttributeCaptions) {
        rows.push_back(MadeRow(Kind::Label, "lblEditorPlayerAttribute", kPage, 420, y, 200, 24, caption));
        // The first row shows a figure in a label, so it cannot be typed over. The other twenty
        // boxes share one name and differ only by the order they are made in, so moving a caption
        // changes which box stands beside it.
        if (first)
            rows.push_back(MadeRow(Kind::Label, "lblEditorPlayerSkill", kPage, 620, y, 50, 24, "0"));
        else
            rows.push_back(MadeRow(Kind::TextBox, "txtEditorPlayer", kPage, 620, y, 50, 24, "", kGreyBox));
        first = false;
        y += 25;
    }
    // Made hidden. Its click is handled among the player screen's buttons in PlayerHandlers, not
    // in the table below.
    rows.push_back(MadeRow(Kind::Button, "btnEditorScoutingReport", kPage, 680, 10, 200, 24,
                           "Generate New Scouting Report", kHidden));
    // Why typed text was refused.
    rows.push_back(MadeRow(Kind::MLText, "lblEditorPlayerMessage", kPage, 680, 40, 300, 140, "",
                           kReadOnly | kWordWrap | kDisabled | kNoBorder));
    // The gadgets have to exist before the holder is fitted around them and before the combos can
    // be filled by name.
    BuildLayout(rows);
    FitScrollHolder(kPage);
    FillCombos(kPositions);
}

Flow Changed(const ifsoGUI_Event &e)
{
    // Runs on each change event of a field, so typed text reaches the player without a save
    // button.
    if (e.id == ifsoGUI_EVENT_CHANGE) ApplyPlayerEditor();
    return Flow::Next;
}

// The single txtEditorPlayer entry serves all twenty attribute boxes, since they share that name.
const Handler kHandlers[] = {
    {"txtEditorPlayerFirstName", ActionKind::Other, Changed}, {"txtEditorPlayerLastName", ActionKind::Other, Changed},
    {"txtEditorPlayerJumperNumber", ActionKind::Other, Changed}, {"txtEditorPlayerAge", ActionKind::Other, Changed},
    {"txtEditorPlayerState", ActionKind::Other, Changed}, {"txtEditorPlayerHeight", ActionKind::Other, Changed},
    {"txtEditorPlayerWeight", ActionKind::Other, Changed}, {"cmbEditorPlayerPosition", ActionKind::Other, Changed},
    {"cmbEditorPlayerPosition2", ActionKind::Other, Changed}, {"txtEditorPlayerInjury", ActionKind::Other, Changed},
    {"txtEditorPlayerInjuryType", ActionKind::Other, Changed}, {"txtEditorPlayerContract", ActionKind::Other, Changed},
    {"txtEditorPlayerSalary", ActionKind::Other, Changed}, {"txtEditorPlayer", ActionKind::Other, Changed},
};
}  // namespace

// The row table is left empty because Build makes all the gadgets itself. The definition is a
// static local, so the returned reference stays valid.
const ScreenDef &PlayerEditorScreen()
{
    static const ScreenDef screen{{}, kHandlers, &Build};
    return screen;
}

}  // namespace shell
