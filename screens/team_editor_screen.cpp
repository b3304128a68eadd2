// The team screen's editor page: the club's names, colours, ratings,
// grounds, rivals and award title on the left; its logo text and style and
// the buttons that draw its pictures again on the right.
#include "kit/kit.h"
#include "shell/gadgets/combobox.h"
#include "shell/generated_rows.h"
#include "shell/combo_items.h"
#include "shell/scroll_holder.h"
#include "screens/screen.h"
#include "views/club_images.h"
#include "views/team_editor.h"
#include "views/view_updaters.h"
#include "world/records/game_state.h"
#include "world/records/team.h"

#include <string>
#include <vector>

namespace shell {

namespace {
// The editor lies in a holder on the page: on a short interface the disband
// button at its foot is scrolled to.
constexpr const char *kPage = "pnlTeamEditor";

// One line of the left-hand form: its caption and the field beside it. Build turns each into a
// label, a field if there is one, and a colour swatch if the field is narrowed.
struct EditorRow {
    const char *caption;
    Kind kind;
    const char *field;  // none for a row without a field
    // Also acts as a switch: a width under 200 makes Build add a swatch in the space left over.
    int width = 200;
};
// The order here is the order on the page and the order in which the gadgets are made. Several
// rows share a field name, such as the three name boxes and the four number boxes called
// txtEditorTeamPrestige, so the name alone does not tell them apart. Moving a row among its
// namesakes changes its place in that group.
const EditorRow kRows[] = {
    {"Team Name:", Kind::TextBox, "txtEditorTeamName"},
    {"Nickname:", Kind::TextBox, "txtEditorTeamName"},
    {"Shortened Name:", Kind::TextBox, "txtEditorTeamName"},
    {"Abbreviation:", Kind::TextBox, "txtEditorTeamAbbr"},
    {"State", Kind::TextBox, "txtEditorTeamState"},
    {"Colour 1 (RGB):", Kind::TextBox, "txtEditorTeamColor1", 176},
    {"Colour 2 (RGB):", Kind::TextBox, "txtEditorTeamColor2", 176},
    {"Home Colour (text, For clash):", Kind::TextBox, "txtEditorTeamClash"},
    {"Prestige (0-10):", Kind::TextBox, "txtEditorTeamPrestige"},
    {"Finances (0-10):", Kind::TextBox, "txtEditorTeamPrestige"},
    {"Facilities (0-10):", Kind::TextBox, "txtEditorTeamPrestige"},
    {"Stadium:", Kind::Combo, "cmbEditorStadium"},
    {"Secondary Stadium:", Kind::Combo, "cmbEditorSecondaryStadium"},
    {"Games/year at secondary:", Kind::TextBox, "txtEditorTeamPrestige"},
    {"Members (in thousands):", Kind::TextBox, "txtEditorMembers"},
    {"Non-Member Supporters:", Kind::TextBox, "txtEditorReserveMembers"},
    {"Rival:", Kind::Combo, "cmbEditorRival1"},
    {"Rival:", Kind::Combo, "cmbEditorRival2"},
    {"Parent Team:", Kind::Label, nullptr},
    {"Best and Fairest Award:", Kind::TextBox, "txtEditorTeamBestFairest"},
};

// The number is the item's data, and the caption is only what the user sees. Build selects by that
// number, and LogoStyleChanged stores the selected style in the club's jumpertype, so renumbering
// would change what stored values mean.
const ComboItem kLogoStyles[] = {
    {"cmbTeamLogoStyle", "Plain", 1}, {"cmbTeamLogoStyle", "Stripes", 2}, {"cmbTeamLogoStyle", "Sash", 3},
    {"cmbTeamLogoStyle", "Panel", 4}, {"cmbTeamLogoStyle", "Hoops", 5},   {"cmbTeamLogoStyle", "V", 6},
    {"cmbTeamLogoStyle", "Yoke", 7},  {"cmbTeamLogoStyle", "Wings", 8},
    {"cmbTeamLogoStyle", "Plain-Logo-Reversed", 9},
};

// Makes the form in code because positions, label numbers and swatches follow from kRows. All rows
// are collected first, then created in one call, and only after that are gadgets looked up for
// borders, colours and combo items.
void Build()
{
    std::vector<GadgetRow> rows;
    // The holder goes in first because every later row names it as its parent. Its own parent,
    // pgTeamEditor, comes from the team screen's table, so that screen has to be built before this
    // one.
    rows.push_back(MadeRow(Kind::Panel, kPage, "pgTeamEditor", 0, 0, W(-44), H(-308), "", kNoBorder));
    int y = 10;
    int row = 0;
    for (const EditorRow &r : kRows) {
        // The running number makes the label names unique, from lblEditorArray0 to
        // lblEditorArray19 for the 20 rows.
        rows.push_back(MadeRow(Kind::Label, "lblEditorArray" + std::to_string(row), kPage, 10, y, 200, 24, r.caption));
        // The "Parent Team:" row has no field, so it gets only its numbered label.
        if (r.field) {
            GadgetRow field = MadeRow(r.kind, r.field, kPage, 210, y, r.width, 24, "", r.kind == Kind::TextBox ? uint32_t{kGreyBox} : uint32_t{0});
            // Set on text boxes as well as combos, which keeps one path for both kinds.
            field.showItems = 24;
            rows.push_back(field);
        }
        // A colour field starts at 210 and is 176 wide, so it ends at 386, where the swatch
        // begins. The swatch's 24 brings the pair to 410, level with the full-width fields.
        if (r.width < 200)  // the colour rows: a swatch of the colour
            rows.push_back(MadeRow(Kind::Label, "lblEditorTeamColor3", kPage, 386, y, 24, 24, " "));
        y += 25;
        ++row;
    }
    // This position is fixed and does not follow y. Twenty rows of 25 from 10 end at 510, so one
    // more row would still fit above the button, but a second would start at 535 and lie on top of
    // it.
    rows.push_back(MadeRow(Kind::Button, "btnDeactivateTeam", kPage, 10, 535, 400, 24, "Disband Team After Season"));
    // The labels step down by 25 from 10, level with the controls on the right at 10, 35, 60 and
    // 85. The last two are blank because the buttons beside them carry their own captions.
    const char *const second[] = {"Logo Text:", "Logo Style:", "", ""};
    for (int i = 0; i < 4; ++i)
        rows.push_back(MadeRow(Kind::Label, "lblEditorArray2" + std::to_string(i), kPage, 420, 10 + 25 * i, 200, 24,
                               second[i]));
    rows.push_back(MadeRow(Kind::TextBox, "txtEditorTeamLogoText", kPage, 620, 10, 200, 24, "", kGreyBox));
    GadgetRow style = MadeRow(Kind::Combo, "cmbTeamLogoStyle", kPage, 620, 35, 200, 24);
    style.showItems = 10;
    rows.push_back(style);
    rows.push_back(MadeRow(Kind::Button, "btnEditorRegenLogo", kPage, 620, 60, 200, 24, "Update Logo"));
    rows.push_back(MadeRow(Kind::Button, "btnEditorRegenJumper", kPage, 620, 85, 200, 24, "Update Jumper"));
    // Why typed text was refused.
    rows.push_back(MadeRow(Kind::MLText, "lblEditorTeamMessage", kPage, 420, 120, 400, 120, "",
                           kReadOnly | kWordWrap | kDisabled | kNoBorder));
    // Everything below looks gadgets up by name, so it has to come after this call.
    BuildLayout(rows);
    FitScrollHolder(kPage);
    // Both swatches have the same name, so a lookup of a single gadget would leave one of them
    // without its border. The cast skips anything of that name that is not a label.
    for (ifsoGUI_Base *swatch : GadgetsNamed("lblEditorTeamColor3"))
        if (auto *label = dynamic_cast<ifsoGUI_Label *>(swatch)) label->SetShowBorder(1);
    for (const char *name : {"btnEditorRegenLogo", "btnEditorRegenJumper"})
        if (ifsoGUI_Base *b = Gadget(name)) b->SetGadgetColor(192, 192, 192);
    // The items must be in the combo before one of them can be selected by its data; 1 is "Plain".
    FillCombos(kLogoStyles);
    if (auto *combo = GadgetAs<ifsoGUI_Combobox>("cmbTeamLogoStyle")) combo->SetSelectedData(1);
}

bool Clicked(const ifsoGUI_Event &e) { return e.id == ifsoGUI_EVENT_CLICK; }

// Shared by the plain fields and combos. ApplyTeamEditor is given no gadget, so the handler does
// not say which field changed, and an edit to any of them leads to the same call.
Flow Apply(const ifsoGUI_Event &e)
{
    if (e.id == ifsoGUI_EVENT_CHANGE) ApplyTeamEditor();
    return Flow::Next;
}

// The swatches follow the colours just written; the pictures wait for
// their own buttons.
Flow ApplyColour(const ifsoGUI_Event &e)
{
    if (e.id != ifsoGUI_EVENT_CHANGE) return Flow::Next;
    // The club's record has to take the new colours before the swatches are refreshed from it.
    ApplyTeamEditor();
    UpdateTeamColours();
    return Flow::Next;
}

Flow LogoStyleChanged(const ifsoGUI_Event &e)
{
    // Stores the choice only. No picture is drawn until one of the two update buttons is clicked.
    if (e.id == ifsoGUI_EVENT_CHANGE && displayedTeam) displayedTeam->jumpertype = SelectedLogoStyle();
    return Flow::Next;
}

Flow RegenLogo(const ifsoGUI_Event &e)
{
    if (!Clicked(e) || !displayedTeam) return Flow::Next;
    // Brings the record up to date with the form first, so the logo is built from what the page
    // shows now. The style is passed separately, straight from the combo.
    ApplyTeamEditor();
    RebuildClubLogo(displayedTeam, SelectedLogoStyle());
    UpdateTeamColours();
    return Flow::Next;
}

Flow RegenJumper(const ifsoGUI_Event &e)
{
    // Draws from the club's record as it stands, relying on the change handlers to have stored the
    // fields already.
    if (Clicked(e) && displayedTeam) CreateJumperImage(displayedTeam);
    return Flow::Next;
}

// Switches the pending disbanding on and off. A first click takes expansionStatus from 0 to -1 and
// turns the button red with the cancel label; a second takes it from -1 back to 0 and leaves the
// neutral look. A positive status is left untouched, so the button then does nothing to the club.
Flow Disband(const ifsoGUI_Event &e)
{
    if (!Clicked(e)) return Flow::Next;
    auto *button = GadgetAs<ifsoGUI_Button>("btnDeactivateTeam");
    if (!button) return Flow::Next;
    // The neutral look is set before the status is examined, so only the branch that starts a
    // disbanding has to change it. The no-club, cancelling and positive-status cases all end with
    // this colour and label.
    button->SetGadgetColor(255, 255, 255);
    button->SetLabel("Disband Team At End Of Season");
    TTeam *t = displayedTeam;
    if (!t) return Flow::Next;
    if (t->expansionStatus == 0) {
        t->expansionStatus = -1;
        button->SetGadgetColor(255, 128, 128);
        button->SetLabel("Cancel Team Disbanding");
    } else if (t->expansionStatus < 0) {
        // Any negative status is cleared, not just the -1 set above.
        t->expansionStatus = 0;
    }
    return Flow::Next;
}

// Gadgets that share a name share one entry, so txtEditorTeamName here covers three boxes and
// txtEditorTeamPrestige four. A new field in kRows needs an entry only if its name is new; without
// one, its edits would not reach the handlers in this table.
const Handler kHandlers[] = {
    {"txtEditorTeamName", ActionKind::Other, Apply},
    {"txtEditorTeamAbbr", ActionKind::Other, Apply},
    {"txtEditorTeamState", ActionKind::Other, Apply},
    {"txtEditorTeamPrestige", ActionKind::Other, Apply},
    {"txtEditorMembers", ActionKind::Other, Apply},
    {"txtEditorTeamBestFairest", ActionKind::Other, Apply},
    {"txtEditorReserveMembers", ActionKind::Other, Apply},
    // Typed text is kept at once, so a club chosen next cannot lose it.
    {"txtEditorTeamClash", ActionKind::Other, Apply},
    {"txtEditorTeamLogoText", ActionKind::Other, Apply},
    {"cmbEditorStadium", ActionKind::Other, Apply},
    {"cmbEditorSecondaryStadium", ActionKind::Other, Apply},
    {"cmbEditorRival1", ActionKind::Other, Apply},
    {"cmbEditorRival2", ActionKind::Other, Apply},
    {"txtEditorTeamColor1", ActionKind::Other, ApplyColour},
    {"txtEditorTeamColor2", ActionKind::Other, ApplyColour},
    {"cmbTeamLogoStyle", ActionKind::Other, LogoStyleChanged},
    {"btnEditorRegenLogo", ActionKind::Other, RegenLogo},
    {"btnEditorRegenJumper", ActionKind::Other, RegenJumper},
    {"btnDeactivateTeam", ActionKind::Other, Disband},
};
}  // namespace

// Gives the one definition of the editor page, which depends on the team screen having made
// pgTeamEditor beforehand.
const ScreenDef &TeamEditorScreen()
{
    // The row table is left empty because Build makes the rows itself. The static is set up on the
    // first call and lives until the program ends, so the returned reference stays valid.
    static const ScreenDef screen{{}, kHandlers, &Build};
    return screen;
}

}  // namespace shell
