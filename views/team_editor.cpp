// The team editor: the fill copies the displayed club into the fields and
// remembers what each showed; the apply writes back only what the user
// changed. Texts and colours are taken as typed (a colour that is no
// RRGGBB is kept, with a note on the page); numbers outside their range
// are refused: the club keeps its value, shown again in its box, and the
// page says why. The club's pictures are redrawn only by their own buttons.
#include <string>
#include <vector>

#include "common/text.h"
#include "kit/kit.h"
#include "shell/gadgets/combobox.h"
#include "shell/layout.h"
#include "views/club_images.h"
#include "views/editor_input.h"
#include "views/header_label.h"
#include "views/league_updaters.h"
#include "views/team_editor.h"
#include "views/view_updaters.h"
#include "world/newgame/value_bounds.h"
#include "world/records/game_state.h"
#include "world/records/stadium.h"
#include "world/records/team.h"

namespace {

constexpr const char *kShown = "shown";

constexpr const char *kMessageBox = "lblEditorTeamMessage";

enum class Rule { Text, Colour, Number };

// A text box, the club field behind it and what it takes: ratings 0 to 10,
// the games at a second ground and supporters as many as a saved game may
// hold (its reader refuses a larger number).
struct Field {
    const char *name;
    int k;
    const char *caption;
    Rule rule;
    std::string TTeam::*text = nullptr;
    int TTeam::*number = nullptr;
    int lo = 0;
    int hi = 0;
};
const Field kFields[] = {
    {"txtEditorTeamName", 0, "Team Name", Rule::Text, &TTeam::name},
    {"txtEditorTeamName", 1, "Nickname", Rule::Text, &TTeam::nickname},
    {"txtEditorTeamName", 2, "Shortened Name", Rule::Text, &TTeam::shortname},
    {"txtEditorTeamAbbr", 0, "Abbreviation", Rule::Text, &TTeam::abbr},
    {"txtEditorTeamState", 0, "State", Rule::Text, &TTeam::state},
    {"txtEditorTeamColor1", 0, "Colour 1 (RGB)", Rule::Colour, &TTeam::bgcolor},
    {"txtEditorTeamColor2", 0, "Colour 2 (RGB)", Rule::Colour, &TTeam::fgcolor},
    {"txtEditorTeamClash", 0, "Home Colour", Rule::Text, &TTeam::clash},
    {"txtEditorTeamPrestige", 0, "Prestige", Rule::Number, nullptr, &TTeam::prestige, 0, 10},
    {"txtEditorTeamPrestige", 1, "Finances", Rule::Number, nullptr, &TTeam::finances, 0, 10},
    {"txtEditorTeamPrestige", 2, "Facilities", Rule::Number, nullptr, &TTeam::facilities, 0, 10},
    {"txtEditorTeamPrestige", 3, "Games/year at secondary", Rule::Number, nullptr, &TTeam::secondarygamesayear,
     kSecondaryGroundGames.lo, kSecondaryGroundGames.hi},
    {"txtEditorMembers", 0, "Members", Rule::Number, nullptr, &TTeam::members, kMembers.lo, kMembers.hi},
    {"txtEditorReserveMembers", 0, "Non-Member Supporters", Rule::Number, nullptr, &TTeam::reservemembers,
     kMembers.lo, kMembers.hi},
    {"txtEditorTeamBestFairest", 0, "Best and Fairest Award", Rule::Text, &TTeam::strBestAndFairest},
    {"txtEditorTeamLogoText", 0, "Logo Text", Rule::Text, &TTeam::logoText},
};

int &FilledFor()
{
    static int id = 0;
    return id;
}

// The game day the page's message was written on: a refusal is news on the
// day it happens, not after the calendar has moved on.
long long &MessageDay()
{
    static long long day = 0;
    return day;
}

long long Today() { return static_cast<long long>(currentYear) * 1000 + currentDay; }

ifsoGUI_Combobox *Combo(const char *name) { return shell::GadgetAs<ifsoGUI_Combobox>(name); }

bool Changed(const ifsoGUI_Combobox *combo)
{
    return combo && combo->SelectedIndex >= 0 &&
           std::to_string(combo->GetSelectedData()) != combo->GetProperty(kShown);
}

void Remember(ifsoGUI_Combobox *combo, int data)
{
    if (combo) combo->SetProperty(kShown, std::to_string(data));
}

std::string FieldText(const TTeam &t, const Field &f) { return f.text ? t.*f.text : std::to_string(t.*f.number); }

// Writes one changed field. "" when taken as typed; otherwise the note to
// show, with `refused` set when the club kept its value.
std::string Write(TTeam &t, const Field &f, const std::string &text, bool &refused)
{
    refused = false;
    switch (f.rule) {
    case Rule::Text: t.*f.text = text; return {};
    case Rule::Colour:
        // Pure black is the shading of the jumper templates: kept just off it.
        // Whether it can be drawn is said with the other colour boxes.
        t.*f.text = text == "000000" ? "010101" : text;
        return {};
    case Rule::Number: break;
    }
    long long n = 0;
    std::string why = ReadFieldNumber(text, FieldRange{f.caption, f.lo, f.hi}, n);
    if (why.empty()) t.*f.number = static_cast<int>(n);
    refused = !why.empty();
    return why;
}

// One note naming every colour box whose colour cannot be drawn, typed now
// or before: "" when each can.
std::string ColourNote(const TTeam &t)
{
    std::vector<std::string> named;
    for (const Field &f : kFields)
        if (f.rule == Rule::Colour && !IsClubColourText(t.*f.text))
            named.push_back(std::string(f.caption) + ": " + QuotedTyped(t.*f.text));
    if (named.empty()) return {};
    const bool one = named.size() == 1;
    std::string note;
    for (size_t i = 0; i < named.size(); ++i)
        note += (i == 0 ? "" : i + 1 == named.size() ? " and " : ", ") + named[i];
    return note + (one ? " was kept as typed, but it is no colour" : " were kept as typed, but neither is a colour") +
           " of six hexadecimal digits (RRGGBB, such as 1E90FF): until then " + (one ? "it is" : "each is") +
           " left out: its swatch stays empty, and a jumper or logo drawn from it keeps the template's own colour "
           "there (logo letters in it stay hollow).";
}

void FillButton(const TTeam &t)
{
    auto *button = shell::GadgetAs<ifsoGUI_Button>("btnDeactivateTeam");
    if (!button) return;
    const bool leaving = t.expansionStatus == -1;
    button->SetGadgetColor(255, leaving ? 128 : 255, leaving ? 128 : 255);
    button->SetLabel(leaving ? "Team Set To Disband - Click to Cancel" : "Click to Disband Team At End Of Season");
}

void FillGrounds(const TTeam &t)
{
    ifsoGUI_Combobox *ground = Combo("cmbEditorStadium");
    ifsoGUI_Combobox *second = Combo("cmbEditorSecondaryStadium");
    if (TStadium::list.Empty() || !ground || !second) return;
    ground->RemoveAll();
    second->RemoveAll();
    second->AddItem("None", -1, "", !t.secondarystadium);
    for (const TStadium *s : TStadium::list) {
        ground->AddItem(s->name, s->id, "", s == t.stadium);
        second->AddItem(s->name, s->id, "", s == t.secondarystadium);
    }
    Remember(ground, ground->SelectedIndex >= 0 ? ground->GetSelectedData() : 0);
    Remember(second, second->GetSelectedData());
}

// The style the club's jumper gives its shield: the box shows the club's own,
// not the one last chosen for another club or before a load.
void FillLogoStyle(const TTeam &t)
{
    ifsoGUI_Combobox *style = Combo("cmbTeamLogoStyle");
    if (!style) return;
    const std::string shown = LogoStyleForJumper(t.jumpertype);
    for (size_t i = 0; i < style->Items.size(); ++i)
        if (style->Items[i].Name == shown) style->SetSelected(static_cast<int>(i));
}

void FillRivals(const TTeam &t)
{
    const int rival[2] = {t.rivalry, t.rivalry2};
    const char *names[2] = {"cmbEditorRival1", "cmbEditorRival2"};
    for (int i = 0; i < 2; ++i) {
        ifsoGUI_Combobox *box = Combo(names[i]);
        if (!box) continue;
        // A club without a league shows no rivals, and an apply then leaves them.
        box->RemoveAll();
        if (!t.league) continue;
        box->AddItem("None", -1, "", rival[i] == 0);
        for (const TTeam *other : TTeam::list)
            if (other->league == t.league) box->AddItem(other->name, other->id, "", other->id == rival[i]);
        Remember(box, box->SelectedIndex >= 0 ? box->GetSelectedData() : 0);
    }
}

}  // namespace

void UpdateTeamEditor()
{
    const TTeam *t = displayedTeam;
    if (!t) return;
    // A refusal stays on the page through a refresh of the same day, but not
    // onto another club or into another day.
    if (FilledFor() != t->id || MessageDay() != Today()) ShowEditorMessage(kMessageBox, "");
    FilledFor() = t->id;
    for (const Field &f : kFields)
        if (auto *box = shell::GadgetAs<ifsoGUI_TextBox>(f.name, f.k)) {
            const std::string text = FieldText(*t, f);
            box->SetText(text);
            box->SetProperty(kShown, text);
        }
    FillButton(*t);
    FillGrounds(*t);
    FillRivals(*t);
    FillLogoStyle(*t);
}

void ApplyTeamEditor()
{
    TTeam *t = displayedTeam;
    if (!t || t->id != FilledFor()) return;
    bool written = false;
    std::string notes;
    const ifsoGUI_Base *notedAt = nullptr;  // the first box with a note: the message goes beside it
    bool typed = false;
    for (const Field &f : kFields) {
        auto *box = shell::GadgetAs<ifsoGUI_TextBox>(f.name, f.k);
        if (!box || box->GetText() == box->GetProperty(kShown)) continue;
        typed = true;
        bool refused = false;
        const std::string why = Write(*t, f, box->GetText(), refused);
        if (!why.empty()) {
            notes += (notes.empty() ? "" : "\n") + why;
            if (!notedAt) notedAt = box;
        }
        if (!refused) {
            box->SetProperty(kShown, box->GetText());
            written = true;
            continue;
        }
        // The box shows the value kept again; the page says why.
        const std::string kept = FieldText(*t, f);
        box->SetText(kept);
        box->SetProperty(kShown, kept);
    }
    // An apply with nothing typed (a position chosen, a second event of the
    // same change) leaves what the page says. Otherwise the page names every
    // box the club now holds what cannot be drawn in, not only the one just
    // typed into.
    if (typed) {
        if (const std::string colours = ColourNote(*t); !colours.empty()) {
            notes += (notes.empty() ? "" : "\n") + colours;
            for (const Field &f : kFields)
                if (!notedAt && f.rule == Rule::Colour && !IsClubColourText(t->*f.text))
                    notedAt = shell::Gadget(f.name, f.k);
        }
        ShowEditorMessage(kMessageBox, notes, notedAt);
        MessageDay() = Today();
    }
    ifsoGUI_Combobox *ground = Combo("cmbEditorStadium"), *second = Combo("cmbEditorSecondaryStadium");
    if (Changed(ground)) {
        if (TStadium *s = TStadium::FindById(ground->GetSelectedData())) t->SetStadium(s);
        Remember(ground, ground->GetSelectedData());
        written = true;
    }
    if (Changed(second)) {
        t->SetSecondaryStadium(TStadium::FindById(second->GetSelectedData()));
        Remember(second, second->GetSelectedData());
        written = true;
    }
    int *rivals[2] = {&t->rivalry, &t->rivalry2};
    const char *names[2] = {"cmbEditorRival1", "cmbEditorRival2"};
    for (int i = 0; i < 2; ++i)
        if (ifsoGUI_Combobox *box = Combo(names[i]); Changed(box)) {
            *rivals[i] = box->GetSelectedData();
            Remember(box, box->GetSelectedData());
        }
    if (!written) return;
    // The pages that show what was just written follow at once.
    UpdateTeamInfo();
    UpdateLeagueFinances();
    if (t == activeUserTeam) UpdateYourTeamInfo();
}

std::string SelectedLogoStyle()
{
    ifsoGUI_Combobox *style = Combo("cmbTeamLogoStyle");
    return style && style->SelectedIndex >= 0 ? style->GetSelectedName() : std::string();
}

