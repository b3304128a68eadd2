// The team editor: the fill copies the displayed club into the fields and
// remembers what each showed; the apply writes back only what the user
// changed. Colours take six hexadecimal digits or keep the old colour, and
// new colours redraw the club's jumper and logo.
#include <string>

#include "common/text.h"
#include "kit/kit.h"
#include "shell/gadgets/combobox.h"
#include "shell/layout.h"
#include "views/club_images.h"
#include "views/header_label.h"
#include "views/league_updaters.h"
#include "views/team_editor.h"
#include "views/view_updaters.h"
#include "world/records/game_state.h"
#include "world/records/stadium.h"
#include "world/records/team.h"

namespace {

constexpr const char *kShown = "shown";

enum class Rule { Text, Colour, Rating, Count };

struct Field {
    const char *name;
    int k;
    Rule rule;
    std::string TTeam::*text = nullptr;
    int TTeam::*number = nullptr;
};
const Field kFields[] = {
    {"txtEditorTeamName", 0, Rule::Text, &TTeam::name},
    {"txtEditorTeamName", 1, Rule::Text, &TTeam::nickname},
    {"txtEditorTeamName", 2, Rule::Text, &TTeam::shortname},
    {"txtEditorTeamAbbr", 0, Rule::Text, &TTeam::abbr},
    {"txtEditorTeamState", 0, Rule::Text, &TTeam::state},
    {"txtEditorTeamColor1", 0, Rule::Colour, &TTeam::bgcolor},
    {"txtEditorTeamColor2", 0, Rule::Colour, &TTeam::fgcolor},
    {"txtEditorTeamClash", 0, Rule::Text, &TTeam::clash},
    {"txtEditorTeamPrestige", 0, Rule::Rating, nullptr, &TTeam::prestige},
    {"txtEditorTeamPrestige", 1, Rule::Rating, nullptr, &TTeam::finances},
    {"txtEditorTeamPrestige", 2, Rule::Rating, nullptr, &TTeam::facilities},
    {"txtEditorTeamPrestige", 3, Rule::Count, nullptr, &TTeam::secondarygamesayear},
    {"txtEditorMembers", 0, Rule::Count, nullptr, &TTeam::members},
    {"txtEditorReserveMembers", 0, Rule::Count, nullptr, &TTeam::reservemembers},
    {"txtEditorTeamBestFairest", 0, Rule::Text, &TTeam::strBestAndFairest},
    {"txtEditorTeamLogoText", 0, Rule::Text, &TTeam::logoText},
};

int &FilledFor()
{
    static int id = 0;
    return id;
}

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

// Writes one changed field; false when the text is refused (the club keeps
// its value).
bool Write(TTeam &t, const Field &f, const std::string &text, bool &coloursChanged)
{
    if (f.rule == Rule::Text) {
        t.*f.text = text;
        return true;
    }
    if (f.rule == Rule::Colour) {
        if (!IsClubColourText(text)) return false;
        // Pure black is the shading of the jumper templates: kept just off it.
        t.*f.text = text == "000000" ? "010101" : text;
        coloursChanged = true;
        return true;
    }
    const int n = StrToInt(text);
    if (n < 0 || (f.rule == Rule::Rating && n > 10)) return false;
    t.*f.number = n;
    return true;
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

bool IsClubColourText(const std::string &text)
{
    if (text.size() != 6) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

void UpdateTeamEditor()
{
    const TTeam *t = displayedTeam;
    if (!t) return;
    FilledFor() = t->id;
    for (const Field &f : kFields)
        if (auto *box = shell::GadgetAs<ifsoGUI_TextBox>(f.name, f.k)) {
            const std::string text = f.text ? t->*f.text : std::to_string(t->*f.number);
            box->SetText(text);
            box->SetProperty(kShown, text);
        }
    FillButton(*t);
    FillGrounds(*t);
    FillRivals(*t);
}

void ApplyTeamEditor()
{
    TTeam *t = displayedTeam;
    if (!t || t->id != FilledFor()) return;
    bool coloursChanged = false, written = false;
    for (const Field &f : kFields) {
        auto *box = shell::GadgetAs<ifsoGUI_TextBox>(f.name, f.k);
        if (!box || box->GetText() == box->GetProperty(kShown)) continue;
        if (Write(*t, f, box->GetText(), coloursChanged)) {
            box->SetProperty(kShown, box->GetText());
            written = true;
        }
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
    if (coloursChanged) RedrawClubPictures(t, SelectedLogoStyle());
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

void RedrawClubPictures(TTeam *team, const std::string &logoStyle)
{
    if (!team) return;
    RebuildClubJumper(team);
    RebuildClubLogo(team, logoStyle);
    if (team == displayedTeam) UpdateTeamColours();
}
