// The table of every match player's statistics and the user club's slot
// panels on the interchange page.
#include "views/live_match.h"

#include "common/lookup_tables.h"
#include "common/text.h"
#include "match/engine/engine.h"
#include "match/players/match_player.h"
#include "views/match_gadgets.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <algorithm>

using namespace matchview;

namespace {
// A code outside the table gives an empty text, so an unexpected position leaves a gap in the name
// column rather than indexing past the table.
std::string PositionText(int code)
{
    return code >= 0 && code < static_cast<int>(positionAbbreviations.size())
               ? std::string(positionAbbreviations[static_cast<size_t>(code)])
               : std::string();
}

// Eight ticks make a second and 480 a minute. 1000 ticks give 2 minutes and 125 - 120 = 5 seconds;
// "005" is cut to its last two digits, so the text is "2:05".
std::string Minutes(int ticks)
{
    const int minutes = ticks / 480;
    const std::string seconds = "00" + std::to_string(ticks / 8 - minutes * 60);
    return std::to_string(minutes) + ":" + seconds.substr(seconds.size() - 2);
}

// Clamps before narrowing, since a negative value cast straight to uint8_t would wrap round to a
// bright channel.
uint8_t Channel(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

// The player's id picks his slot. Gadgets named pnlPlayerInterchange are indexed three to a slot,
// so id 4 has its panel at 12 and its number label at 14. If one of the five gadgets is missing,
// the slot is left untouched.
void ShowInSlotPanel(const TMatchPlayer &m)
{
    const int s = m.id;
    ifsoGUI_Base *panel = At("pnlPlayerInterchange", 3 * s);
    ifsoGUI_Label *number = LabelAt("pnlPlayerInterchange", 3 * s + 2);
    ifsoGUI_Label *skill = LabelAt("lblPlayerInterchangeSkill", s);
    ifsoGUI_Label *fatigue = LabelAt("lblPlayerInterchangeFatigue", s);
    ifsoGUI_Label *name = LabelAt("lblPlayerInterchange", s);
    if (!panel || !number || !skill || !fatigue || !name)
        return;
    // Fatigue is kept at 100000 to the percent: 8750000 shows as 87%. The label below then gets
    // green and blue of 8 * 87 - 545 = 151; at 68% or less both are 0, at 100% both are 255.
    const int f = m.fatigue / 100000;
    name->SetCaption(m.lastname);
    number->SetCaption(std::to_string(m.jumpernumber));
    const int rating = m.player ? m.player->skill : 0;
    skill->SetCaption(std::to_string(rating));
    skill->SetVisible(1);
    ColourBadge(skill, m.fatigue < 50 ? gfx::Color{0, 0, 51, 255} : MatchSkillColour(rating));
    fatigue->SetCaption(std::to_string(f) + "%");
    fatigue->SetVisible(1);
    fatigue->SetGadgetColor(255, Channel(8 * f - 545), Channel(8 * f - 545));
    // A pending interchange takes precedence over the selection, so a slot that is both gets the
    // first colour.
    if (m.interchangewith >= 0)
        panel->SetGadgetColor(128, 128, 255);
    else if (s == interchangeSelection)
        panel->SetGadgetColor(128, 255, 128);
    else
        panel->SetGadgetColor(255, 255, 255);
}
}  // namespace

// A single walk over the stats order builds the table rows and refreshes the slot panels on the
// way; the list itself is written once, at the end.
void UpdateMatchPlayerStats()
{
    ifsoGUI_MCListBox *list = List("mclGamePlayerStats");
    Rows rows;
    if (TMatchPlayer::list.Count() == 0) {
        FillRows(list, rows);
        return;
    }
    for (const TMatchPlayer *m : TMatchPlayer::stats) {
        if (!m)
            continue;
        const TPlayer *p = m->player;
        // The mark for an injury comes first in the cell and stands alone when the match player
        // has no linked player.
        std::string who = m->injury > 0 ? "+" : "";
        if (p)
            who += PositionText(p->position) + " " + TrimSpaces(PositionText(p->position2)) + " " + p->firstname + " " +
                   p->lastname;
        rows.push_back({std::to_string(m->jumpernumber), who, m->team ? m->team->abbr : std::string(),
                      Minutes(m->stats_minutes), std::to_string(m->stats_kicks), std::to_string(m->stats_handballs),
                      std::to_string(m->stats_kicks + m->stats_handballs), std::to_string(m->stats_marks),
                      std::to_string(m->stats_goals), std::to_string(m->stats_behinds),
                      std::to_string(m->stats_hitouts), std::to_string(m->stats_tackles),
                      std::to_string(m->stats_freekicksfor), std::to_string(m->stats_freekicksagainst),
                      std::to_string(m->stats_metersgained) + "m", std::to_string(m->fatigue / 100000) + "%"});
        // Every match player gets a table row, but only the user club's ids 0 to 21 have a slot
        // panel.
        if (m->team && m->team->usercontrolled == 1 && m->id >= 0 && m->id <= 21)
            ShowInSlotPanel(*m);
    }
    FillRows(list, rows);
}
