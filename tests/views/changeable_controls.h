#pragma once
// Every gadget a player can change on the screens, with what each keeps:
// the record field it is stored in, or why it acts at once and keeps nothing.
// control_round_trip_test.cpp checks the table against the gadgets the
// screens build (a changeable gadget missing here fails) and runs one case
// for each stored entry: change, a day, a save, a load, read back.
#include <span>
#include <string>

namespace controls {

enum class Keeps {
    Field,      // stored in the world (or the game's options) and saved
    AtOnce,     // acts when changed or when its form's button is pressed; keeps nothing itself
};

// The page a stored control is changed on, opened as a player opens it.
enum class Page {
    None, GameOptions, Stadium, LeagueEditor, TeamEditor, PlayerEditor, CoachOptions, CoachSelection, Training,
    TeamTactics, Targets, Scouts, MatchActions,
};

// The records a case works on, by id (a load makes new records).
struct Ids {
    int club = 0, player = 0, league = 0, stadium = 0, scout = 0;
};

struct Control {
    const char *name;
    int k;  // which gadget of the name; -1 every one of them
    Keeps keeps;
    // The field it is stored in (Field), or why it acts at once.
    const char *what;
    // For a stored entry: the page, the value set, the field read back.
    Page page = Page::None;
    // A text box: the text typed. A check box or a check cell: "!" ticks it
    // over. A combo box or a combo cell: "next" picks the item after the
    // shown one, a number the item of that data.
    const char *value = "";
    std::string (*field)(const Ids &) = nullptr;
    int column = -1;  // a cell of a list: the editable column
    // The field may move on a day by the game's own rules (training, injury
    // healing): the day's value is the one read back after the load.
    bool dayMoves = false;
};

std::span<const Control> ChangeableControls();

}  // namespace controls
