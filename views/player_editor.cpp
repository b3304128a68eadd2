// The player editor: the fill copies the active player into the fields and
// remembers what each field showed; the apply writes back only the fields
// whose text the user changed, so a field left alone never alters the player
// (an unknown salary, a height of 0 or a state with odd text stay as they were).
// Names, state and injury type are taken as typed. The guernsey number,
// height and weight take any whole number and reshape it into what a player
// can have (250 becomes 25, a height of 140 becomes 150, an empty height a
// random one). Elsewhere a number outside what a saved game may hold for its
// field, letters or a salary that is no amount of money are refused: the
// player keeps his value, the box shows it again and the page says what was
// refused.
#include <string>

#include "common/money.h"
#include "common/random.h"
#include "common/text.h"
#include "kit/kit.h"
#include "shell/gadgets/combobox.h"
#include "shell/layout.h"
#include "views/editor_input.h"
#include "views/money_box.h"
#include "views/player_page.h"
#include "views/view_updaters.h"
#include "world/newgame/value_bounds.h"
#include "world/records/game_state.h"
#include "world/records/player.h"

namespace {

constexpr const char *kShown = "shown";
constexpr const char *kMessageBox = "lblEditorPlayerMessage";

enum class Rule { Text, Number, Reshaped, Salary };

// A guernsey keeps its first two digits; a minus sign is dropped.
int Guernsey(long long n)
{
    if (n < 0) n = -n;
    while (n > 99) n /= 10;
    return static_cast<int>(n);
}
// A height or weight beyond the tallest or heaviest is cut to it; none (0,
// an empty box) or less draws a usual one; then it is raised to the least.
int Measure(long long n, int least, int most, int drawLo, int drawHi)
{
    if (n > most) return most;
    if (n <= 0) n = Rand(drawLo, drawHi);
    return static_cast<int>(n < least ? least : n);
}
int Height(long long n) { return Measure(n, 150, 230, 169, 199); }
int Weight(long long n) { return Measure(n, 60, 120, 67, 110); }

// A text box of the editor, the player field behind it and what the field
// takes: numbers within [lo, hi] (the twenty attributes, the injury and the
// contract as far as a saved game holds them, less the year the next
// contract reset takes off), or any number reshaped.
struct Field {
    const char *name;
    int k;
    const char *caption;
    Rule rule;
    std::string TPlayer::*text = nullptr;
    int TPlayer::*number = nullptr;
    int lo = 0;
    int hi = 0;
    int (*reshape)(long long) = nullptr;
    bool emptyIsNone = false;  // an empty box reads as 0 rather than being refused
};
const Field kFields[] = {
    {"txtEditorPlayerFirstName", 0, "First Name", Rule::Text, &TPlayer::firstname},
    {"txtEditorPlayerLastName", 0, "Last Name", Rule::Text, &TPlayer::lastname},
    {"txtEditorPlayerJumperNumber", 0, "Guernsey #", Rule::Reshaped, nullptr, &TPlayer::jumpernumber, 0, 0, Guernsey},
    {"txtEditorPlayerAge", 0, "Age", Rule::Number, nullptr, &TPlayer::age, kPersonAge.lo, kPersonAge.hi},
    {"txtEditorPlayerState", 0, "State", Rule::Text, &TPlayer::state},
    {"txtEditorPlayerHeight", 0, "Height (in cm)", Rule::Reshaped, nullptr, &TPlayer::height, 0, 0, Height, true},
    {"txtEditorPlayerWeight", 0, "Weight (in kg)", Rule::Reshaped, nullptr, &TPlayer::weight, 0, 0, Weight, true},
    {"txtEditorPlayerInjury", 0, "Injury Length", Rule::Number, nullptr, &TPlayer::injury, kInjuryDays.lo, kInjuryDays.hi},
    {"txtEditorPlayerInjuryType", 0, "Injury Type", Rule::Text, &TPlayer::injurytype},
    {"txtEditorPlayerContract", 0, "Contract Years", Rule::Number, nullptr, &TPlayer::contract, kYearsLeft.lo + 1, kYearsLeft.hi},
    {"txtEditorPlayerSalary", 0, "Salary This Year", Rule::Salary, nullptr, &TPlayer::salary},
    {"txtEditorPlayer", 0, "Kick Accuracy", Rule::Number, nullptr, &TPlayer::kickaccuracy, kAttribute.lo, kAttribute.hi},
    {"txtEditorPlayer", 1, "Set Shot Accuracy", Rule::Number, nullptr, &TPlayer::setshotaccuracy, kAttribute.lo, kAttribute.hi},
    {"txtEditorPlayer", 2, "Kick Distance", Rule::Number, nullptr, &TPlayer::kickdistance, kAttribute.lo, kAttribute.hi},
    {"txtEditorPlayer", 3, "Handballing", Rule::Number, nullptr, &TPlayer::handball, kAttribute.lo, kAttribute.hi},
    {"txtEditorPlayer", 4, "Stamina", Rule::Number, nullptr, &TPlayer::stamina, kAttribute.lo, kAttribute.hi},
    {"txtEditorPlayer", 5, "Marking", Rule::Number, nullptr, &TPlayer::marking, kAttribute.lo, kAttribute.hi},
    {"txtEditorPlayer", 6, "Speed", Rule::Number, nullptr, &TPlayer::speed, kAttribute.lo, kAttribute.hi},
    {"txtEditorPlayer", 7, "Loose Ball Gets", Rule::Number, nullptr, &TPlayer::crumbing, kAttribute.lo, kAttribute.hi},
    {"txtEditorPlayer", 8, "Tackling", Rule::Number, nullptr, &TPlayer::tackling, kAttribute.lo, kAttribute.hi},
    {"txtEditorPlayer", 9, "Evade Tackles", Rule::Number, nullptr, &TPlayer::tackling_avoidance, kAttribute.lo, kAttribute.hi},
    {"txtEditorPlayer", 10, "Spoiling", Rule::Number, nullptr, &TPlayer::spoiling, kAttribute.lo, kAttribute.hi},
    {"txtEditorPlayer", 11, "Fouling", Rule::Number, nullptr, &TPlayer::fouling, kAttribute.lo, kAttribute.hi},
    {"txtEditorPlayer", 12, "Draw Foul Ability", Rule::Number, nullptr, &TPlayer::getfoul, kAttribute.lo, kAttribute.hi},
    {"txtEditorPlayer", 13, "Hitouts", Rule::Number, nullptr, &TPlayer::hitouts, kAttribute.lo, kAttribute.hi},
    {"txtEditorPlayer", 14, "Jumping", Rule::Number, nullptr, &TPlayer::jumping, kAttribute.lo, kAttribute.hi},
    {"txtEditorPlayer", 15, "Acceleration", Rule::Number, nullptr, &TPlayer::acceleration, kAttribute.lo, kAttribute.hi},
    {"txtEditorPlayer", 16, "Fitness", Rule::Number, nullptr, &TPlayer::fitness, kCondition.lo, kCondition.hi},
    {"txtEditorPlayer", 17, "Leadership", Rule::Number, nullptr, &TPlayer::leadership, kAttribute.lo, kAttribute.hi},
    {"txtEditorPlayer", 18, "Discipline", Rule::Number, nullptr, &TPlayer::discipline, kAttribute.lo, kAttribute.hi},
    {"txtEditorPlayer", 19, "Work Ethic", Rule::Number, nullptr, &TPlayer::workethic, kTrait.lo, kTrait.hi},
};

// The position boxes and what a saved game may hold in each: a rover has
// no second position of that name (the box offers it, the save refuses it).
struct PositionBox {
    const char *name;
    const char *caption;
    int TPlayer::*field;
    ValueBounds bounds;
};
const PositionBox kPositionBoxes[] = {
    {"cmbEditorPlayerPosition", "Primary Position", &TPlayer::position, kPosition},
    {"cmbEditorPlayerPosition2", "Secondary Position", &TPlayer::position2, kSecondPosition},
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

// Writes one changed field: "" when taken, else why it was refused (the
// player keeps his value).
std::string Write(TPlayer &p, const Field &f, const std::string &text)
{
    switch (f.rule) {
    case Rule::Text: p.*f.text = text; return {};
    case Rule::Salary: {
        int thousands = 0;
        std::string message;
        if (!ReadSalaryBox(text, thousands, message)) return std::string(f.caption) + ": " + message + " The salary was left as it was.";
        p.*f.number = thousands;
        return {};
    }
    case Rule::Reshaped: {
        long long n = 0;
        if (!(f.emptyIsNone && Trim(text).empty())) {
            std::string refused = ReadAnyNumber(text, f.caption, n);
            if (!refused.empty()) return refused;
        }
        p.*f.number = f.reshape(n);
        return {};
    }
    case Rule::Number: break;
    }
    long long n = 0;
    std::string refused = ReadFieldNumber(text, FieldRange{f.caption, f.lo, f.hi}, n);
    if (refused.empty()) p.*f.number = static_cast<int>(n);
    return refused;
}

}  // namespace

void FillPlayerEditor()
{
    TPlayer *p = activePlayer;
    if (!p) return;
    // A refusal stays on the page through the refresh that follows it, but
    // not onto another player.
    if (FilledFor() != p->id) ShowEditorMessage(kMessageBox, "");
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
    std::string refused;
    const ifsoGUI_Base *refusedAt = nullptr;  // the first box refused: the message goes beside it
    bool typed = false;
    bool written = false;  // a refused edit alone must not move the skill either
    for (const Field &f : kFields) {
        auto *box = shell::GadgetAs<ifsoGUI_TextBox>(f.name, f.k);
        if (!box || box->GetText() == box->GetProperty(kShown)) continue;
        typed = true;
        const std::string why = Write(*p, f, box->GetText());
        if (why.empty()) {
            // A reshaped number shows as kept.
            if (f.rule == Rule::Reshaped) box->SetText(FieldText(*p, f));
            box->SetProperty(kShown, box->GetText());
            written = true;
            continue;
        }
        // The box shows the value kept again; the page says why.
        refused += (refused.empty() ? "" : "\n") + why;
        if (!refusedAt) refusedAt = box;
        const std::string kept = FieldText(*p, f);
        box->SetText(kept);
        box->SetProperty(kShown, kept);
    }
    for (const PositionBox &b : kPositionBoxes) {
        auto *combo = shell::GadgetAs<ifsoGUI_Combobox>(b.name);
        if (!combo || combo->SelectedIndex < 0) continue;
        const std::string chosen = std::to_string(combo->GetSelectedData());
        if (chosen == combo->GetProperty(kShown)) continue;
        typed = true;
        if (!b.bounds.Holds(combo->GetSelectedData())) {
            refused += (refused.empty() ? "" : "\n") + std::string(b.caption) + ": \"" + combo->GetSelectedName() +
                       "\" was not taken; a player cannot hold it as this position. The old position was kept.";
            combo->SetSelectedData(p->*b.field);
            if (!refusedAt) refusedAt = combo;
            continue;
        }
        p->*b.field = combo->GetSelectedData();
        combo->SetProperty(kShown, chosen);
        written = true;
    }
    // An apply with nothing typed or chosen (a second event of the same
    // change) leaves what the page says.
    if (typed) ShowEditorMessage(kMessageBox, refused, refusedAt);
    if (written) p->UpdateSkill();
    if (auto *skill = shell::GadgetAs<ifsoGUI_Label>("lblEditorPlayerSkill")) skill->SetCaption(std::to_string(p->skill));
    UpdatePlayerInfoPanel();
}
