// The player editor: the fill copies the active player into the fields and
// remembers what each field showed; the apply writes back only the fields
// whose text the user changed, so a field left alone never alters the player
// (an unknown salary, a height of 0 or a state with odd text stay as they were).
#include <string>

#include "common/money.h"
#include "common/random.h"
#include "common/text.h"
#include "kit/kit.h"
#include "platform/sdl/message_box.h"
#include "shell/gadgets/combobox.h"
#include "shell/layout.h"
#include "views/money_box.h"
#include "views/player_page.h"
#include "views/view_updaters.h"
#include "world/records/game_state.h"
#include "world/records/player.h"

namespace {

constexpr const char *kShown = "shown";

enum class Rule { Text, Number, Guernsey, Height, Weight, Salary };

// A text box of the editor and the player field behind it.
struct Field {
    const char *name;
    int k;
    Rule rule;
    std::string TPlayer::*text = nullptr;
    int TPlayer::*number = nullptr;
};
const Field kFields[] = {
    {"txtEditorPlayerFirstName", 0, Rule::Text, &TPlayer::firstname},
    {"txtEditorPlayerLastName", 0, Rule::Text, &TPlayer::lastname},
    {"txtEditorPlayerJumperNumber", 0, Rule::Guernsey, nullptr, &TPlayer::jumpernumber},
    {"txtEditorPlayerAge", 0, Rule::Number, nullptr, &TPlayer::age},
    {"txtEditorPlayerState", 0, Rule::Text, &TPlayer::state},
    {"txtEditorPlayerHeight", 0, Rule::Height, nullptr, &TPlayer::height},
    {"txtEditorPlayerWeight", 0, Rule::Weight, nullptr, &TPlayer::weight},
    {"txtEditorPlayerInjury", 0, Rule::Number, nullptr, &TPlayer::injury},
    {"txtEditorPlayerInjuryType", 0, Rule::Text, &TPlayer::injurytype},
    {"txtEditorPlayerContract", 0, Rule::Number, nullptr, &TPlayer::contract},
    {"txtEditorPlayerSalary", 0, Rule::Salary, nullptr, &TPlayer::salary},
    {"txtEditorPlayer", 0, Rule::Number, nullptr, &TPlayer::kickaccuracy},
    {"txtEditorPlayer", 1, Rule::Number, nullptr, &TPlayer::setshotaccuracy},
    {"txtEditorPlayer", 2, Rule::Number, nullptr, &TPlayer::kickdistance},
    {"txtEditorPlayer", 3, Rule::Number, nullptr, &TPlayer::handball},
    {"txtEditorPlayer", 4, Rule::Number, nullptr, &TPlayer::stamina},
    {"txtEditorPlayer", 5, Rule::Number, nullptr, &TPlayer::marking},
    {"txtEditorPlayer", 6, Rule::Number, nullptr, &TPlayer::speed},
    {"txtEditorPlayer", 7, Rule::Number, nullptr, &TPlayer::crumbing},
    {"txtEditorPlayer", 8, Rule::Number, nullptr, &TPlayer::tackling},
    {"txtEditorPlayer", 9, Rule::Number, nullptr, &TPlayer::tackling_avoidance},
    {"txtEditorPlayer", 10, Rule::Number, nullptr, &TPlayer::spoiling},
    {"txtEditorPlayer", 11, Rule::Number, nullptr, &TPlayer::fouling},
    {"txtEditorPlayer", 12, Rule::Number, nullptr, &TPlayer::getfoul},
    {"txtEditorPlayer", 13, Rule::Number, nullptr, &TPlayer::hitouts},
    {"txtEditorPlayer", 14, Rule::Number, nullptr, &TPlayer::jumping},
    {"txtEditorPlayer", 15, Rule::Number, nullptr, &TPlayer::acceleration},
    {"txtEditorPlayer", 16, Rule::Number, nullptr, &TPlayer::fitness},
    {"txtEditorPlayer", 17, Rule::Number, nullptr, &TPlayer::leadership},
    {"txtEditorPlayer", 18, Rule::Number, nullptr, &TPlayer::discipline},
    {"txtEditorPlayer", 19, Rule::Number, nullptr, &TPlayer::workethic},
};

struct PositionBox {
    const char *name;
    int TPlayer::*field;
    int lowest;
};
const PositionBox kPositionBoxes[] = {
    {"cmbEditorPlayerPosition", &TPlayer::position, 1},
    {"cmbEditorPlayerPosition2", &TPlayer::position2, 0},
};

// The player the fields were last filled from: an apply writes to him only.
int &FilledFor()
{
    static int id = 0;
    return id;
}

std::string FieldText(const TPlayer &p, const Field &f)
{
    if (f.text) return p.*f.text;
    if (f.rule == Rule::Salary) return FormatMoney(p.*f.number);
    return std::to_string(p.*f.number);
}

// A guernsey is positive and at most two digits: 123 keeps 12.
int Guernsey(int n)
{
    long long v = n < 0 ? -static_cast<long long>(n) : n;
    while (v > 99) v /= 10;
    return static_cast<int>(v);
}

int Height(int cm)
{
    if (cm > 230) cm = 230;
    if (cm <= 0) cm = Rand(169, 199);
    return cm < 150 ? 150 : cm;
}

int Weight(int kg)
{
    if (kg > 120) kg = 120;
    if (kg <= 0) kg = Rand(67, 110);
    return kg < 60 ? 60 : kg;
}

// Writes one changed field; false (with the player untouched) when refused.
bool Write(TPlayer &p, const Field &f, const std::string &text)
{
    if (f.text) {
        p.*f.text = text;
        return true;
    }
    const int n = StrToInt(text);
    switch (f.rule) {
    case Rule::Guernsey: p.*f.number = Guernsey(n); return true;
    case Rule::Height: p.*f.number = Height(n); return true;
    case Rule::Weight: p.*f.number = Weight(n); return true;
    case Rule::Salary: {
        int thousands = 0;
        std::string message;
        if (!ReadSalaryBox(text, thousands, message)) {
            platform::ShowMessageBox("Kallendra 2020", message + " The salary was left as it was.",
                                     platform::MessageKind::Warning);
            return false;
        }
        p.*f.number = thousands;
        return true;
    }
    default: p.*f.number = n; return true;
    }
}

}  // namespace

void FillPlayerEditor()
{
    TPlayer *p = activePlayer;
    if (!p) return;
    FilledFor() = p->id;
    for (const Field &f : kFields)
        if (auto *box = shell::GadgetAs<ifsoGUI_TextBox>(f.name, f.k)) {
            const std::string text = FieldText(*p, f);
            box->SetText(text);
            box->SetProperty(kShown, text);
        }
    if (p->position < 1 || p->position > 7) p->position = 1;
    if (p->position2 < 0 || p->position2 > 7) p->position2 = 0;
    for (const PositionBox &b : kPositionBoxes)
        if (auto *combo = shell::GadgetAs<ifsoGUI_Combobox>(b.name)) {
            combo->SetSelectedData(p->*b.field);
            combo->SetProperty(kShown, std::to_string(p->*b.field));
        }
    if (auto *skill = shell::GadgetAs<ifsoGUI_Label>("lblEditorPlayerSkill")) skill->SetCaption(std::to_string(p->skill));
}

void ApplyPlayerEditor()
{
    TPlayer *p = activePlayer;
    if (!p || p->id != FilledFor()) return;
    for (const Field &f : kFields) {
        auto *box = shell::GadgetAs<ifsoGUI_TextBox>(f.name, f.k);
        if (!box || box->GetText() == box->GetProperty(kShown)) continue;
        if (Write(*p, f, box->GetText())) box->SetProperty(kShown, box->GetText());
    }
    for (const PositionBox &b : kPositionBoxes) {
        auto *combo = shell::GadgetAs<ifsoGUI_Combobox>(b.name);
        if (!combo || combo->SelectedIndex < 0) continue;
        const std::string chosen = std::to_string(combo->GetSelectedData());
        if (chosen == combo->GetProperty(kShown)) continue;
        p->*b.field = combo->GetSelectedData();
    }
    p->UpdateSkill();
    if (auto *skill = shell::GadgetAs<ifsoGUI_Label>("lblEditorPlayerSkill")) skill->SetCaption(std::to_string(p->skill));
    UpdatePlayerInfoPanel();
}
