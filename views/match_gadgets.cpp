/*
 * Turns club records into gadget colours and keeps match lists filled. A club's fill and text
 * colours come from its two colour texts, exchanged when swapped, and the text colour then goes
 * through gfx::InkOn against that same fill, so both must be read with the same swapped flag.
 */
#include "views/match_gadgets.h"

#include "views/club_images.h"
#include "world/records/team.h"

namespace matchview {

gfx::Color ClubColour(const std::string &hex, gfx::Color fallback)
{
    gfx::Color c;
    return gfx::ParseHexColor(DrawnClubColour(hex), c) ? c : fallback;
}

namespace {
gfx::Color ClubFill(const TTeam &club, bool swapped)
{
    return ClubColour(swapped ? club.fgcolor : club.bgcolor, gfx::Color{255, 255, 255, 255});
}
}  // namespace

gfx::Color ClubTextInk(const TTeam *club, bool swapped)
{
    if (!club)
        return gfx::Color{0, 0, 0, 255};
    const gfx::Color fg = ClubColour(swapped ? club->bgcolor : club->fgcolor, gfx::Color{0, 0, 0, 255});
    return gfx::InkOn(fg, ClubFill(*club, swapped));
}

void SetClubColours(ifsoGUI_Base *gadget, const TTeam *club, bool swapped)
{
    if (!gadget || !club)
        return;
    const gfx::Color bg = ClubFill(*club, swapped);
    const gfx::Color fg = ClubTextInk(club, swapped);
    gadget->SetGadgetColor(bg.r, bg.g, bg.b);
    gadget->SetTextColor(fg.r, fg.g, fg.b);
}

void ColourBadge(ifsoGUI_Base *badge, gfx::Color fill)
{
    if (!badge)
        return;
    const gfx::Color ink = gfx::InkOn({255, 255, 255, 255}, fill);
    badge->SetGadgetColor(fill.r, fill.g, fill.b);
    badge->SetTextColor(ink.r, ink.g, ink.b);
}

bool Clash(const TTeam *home, const TTeam *away) { return home && away && home->clash == away->clash; }

void AddRow(ifsoGUI_MCListBox *list, const std::vector<std::string> &cells)
{
    if (list)
        list->AddRowWithData(cells, -1);
}

void FillRows(ifsoGUI_MCListBox *list, const Rows &rows)
{
    if (!list)
        return;
    // Only a changed row count clears the list. Scores growing from 8 rows to 9 are rebuilt, while
    // 19 rows replacing 19 go cell by cell below.
    if (list->NumRows != static_cast<int>(rows.size())) {
        list->RemoveAllRows();
        for (const auto &row : rows)
            list->AddRowWithData(row, -1);
        return;
    }
    // The bound on Columns keeps a row with more texts than the list has columns from indexing
    // past them, and the comparison spares cells whose text is unchanged.
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size() && c < list->Columns.size(); ++c)
            if (list->Columns[c]->Rows[r].Value != rows[r][c])
                list->SetCellValueString(static_cast<int>(c), static_cast<int>(r), rows[r][c]);
}

}  // namespace matchview
