// The coach screen's selection page: the user club's players in the list,
// its 22 selected players on the board, the colours that tell them apart and
// the floating panel of a dragged player.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "common/lookup_tables.h"
#include "common/stable_sort.h"
#include "gfx/color.h"
#include "gfx/image.h"
#include "kit/kit.h"
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/layout.h"
#include "shell/list_rows.h"
#include "views/club_images.h"
#include "views/coach_views.h"
#include "views/jumper_ink.h"
#include "views/list_fill.h"
#include "views/view_updaters.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/season_stats.h"
#include "world/records/team.h"

namespace {

// Slots 0 to 17 are on the ground and the later ones on the bench. Standing and the slot name
// colours both divide there, so they must change together.
constexpr int kFieldSlots = 18;
constexpr int kStatsMode = 1;

ifsoGUI_MCListBox *SelectionList() { return shell::GadgetAs<ifsoGUI_MCListBox>("mclPlayerSelection"); }

void SetInk(ifsoGUI_Label *label, gfx::Color ink) { label->SetTextColor(ink.r, ink.g, ink.b); }

// The data of the chosen row, or 0 when the box is missing or nothing is chosen. The callers read
// 0 as the plain columns and as every position.
int ComboData(const char *name)
{
    const auto *combo = shell::GadgetAs<ifsoGUI_Combobox>(name);
    return combo && combo->SelectedIndex >= 0 ? combo->GetSelectedData() : 0;
}

// Position 0 lets the whole club through; any other matches either of his two positions.
bool Listed(const TPlayer *p, const TTeam *club, int position)
{
    return p->team == club && (position == 0 || p->position == position || p->position2 == position);
}

// The player's record of this season at the club, kept on the player once found.
const TSeasonStats *SeasonRecord(TPlayer *p, const TTeam *club)
{
    const int season = club->league ? club->league->season : 0;
    // The kept record counts only while both its club and its season still match. After a move or
    // a new season the search below runs and replaces it.
    if (p->seasonstats && p->seasonstats->team == club && p->seasonstats->season == season)
        return p->seasonstats;
    // A failed search leaves the old pointer in place, which the test above turns down again next
    // time.
    for (TSeasonStats *s : TSeasonStats::list)
        if (s->team == club && s->season == season && s->player == p) {
            p->seasonstats = s;
            return s;
        }
    return nullptr;
}

// Four cells in the order of the kStats headings. A player without a record gets four zeros, so
// the role and morale cells after them stay in their columns.
std::vector<std::string> StatisticCells(TPlayer *p, const TTeam *club)
{
    const TSeasonStats *s = SeasonRecord(p, club);
    if (!s)
        return {"0", "0", "0", "0.0"};
    return {std::to_string(s->games), std::to_string(s->goals), std::to_string(s->marks),
            views::DisposalAverageText(s->kicks, s->handballs, s->games)};
}

// A code outside the table gives an empty cell instead of reading past its end.
std::string NameIn(std::span<const std::string_view> names, int code)
{
    return code >= 0 && static_cast<size_t>(code) < names.size() ? std::string(names[static_cast<size_t>(code)]) : "";
}

// Where a player stands in the club's side: 0 not selected, 1 on the ground, 2 on the bench.
int Standing(const TTeam *club, const TPlayer *p)
{
    // The first slot holding him decides: slot 17 gives 1, slot 18 gives 2.
    for (int s = 0; s < TTeam::kSelectionSlots; ++s)
        if (club->selection[static_cast<size_t>(s)] == p)
            return s < kFieldSlots ? 1 : 2;
    return 0;
}

ifsoGUI_Label *Label(const char *name, int k) { return shell::GadgetAs<ifsoGUI_Label>(name, k); }

}  // namespace

std::string SkillWithForm(int skill, int form)
{
    // Only exactly 5 or -5 earns the double mark, so those tests come before the plain sign tests:
    // 72 with form 3 is "72+", with form -5 it is "72--".
    const char *mark = form == -5 ? "--" : form < 0 ? "-" : form == 5 ? "++" : form > 0 ? "+" : "";
    return std::to_string(skill) + mark;
}

// The drop is 0 up to 50, 100 at 75 and 204 from 101 on. The cap keeps 204 minus the drop from
// going negative in UpdateSelectionSlots.
int SkillTintDrop(int skill) { return skill <= 49 ? 0 : std::min(4 * skill - 200, 204); }

void UpdatePlayerSelectionList()
{
    ifsoGUI_MCListBox *list = SelectionList();
    if (!list)
        return;
    // Rows and ids are cleared together and before the club is tested, so with no club the list is
    // empty and no row answers to an old player.
    list->RemoveAllRows();
    shell::SetRowIds(list, {});
    shell::Hide("chkConfirmPlayers");
    if (auto *confirm = shell::GadgetAs<ifsoGUI_CheckBox>("chkConfirmPlayers")) confirm->SetChecked(false);
    const bool stats = ComboData("cmbPlayerSelectionDisplay") == kStatsMode;
    static constexpr const char *kPlain[] = {"Hgt", "Wgt", "Fatigue", "Fitness"};
    static constexpr const char *kStats[] = {"Games", "Goals", "Marks", "Disp.Avg"};
    // Columns 5 to 8 serve both displays; the headings here and the middle cells below must keep
    // the same order.
    for (int c = 0; c < 4; ++c) list->SetColumnLabel(5 + c, stats ? kStats[c] : kPlain[c]);
    TTeam *club = activeUserTeam;
    if (!club)
        return;
    // The shared player list itself is sorted, so this has to come before the loop that takes rows
    // and ids from it.
    TPlayer::SortList(TPlayer::playersort);
    const int position = ComboData("cmbPlayerPositionDisplay");
    std::vector<int> ids;
    for (TPlayer *p : TPlayer::list) {
        if (!Listed(p, club, position))
            continue;
        std::vector<std::string> cells = {std::to_string(p->jumpernumber), p->firstname + " " + p->lastname,
                                          views::PositionsText(p->position, p->position2), std::to_string(p->age),
                                          SkillWithForm(p->skill, p->form)};
        // The cells before these fill columns 0 to 4, these four fill 5 to 8, and role and morale
        // end the row at 9 and 10.
        const std::vector<std::string> middle =
            stats ? StatisticCells(p, club)
                  : std::vector<std::string>{std::to_string(p->height), std::to_string(p->weight),
                                             std::to_string(p->fatigue), std::to_string(p->fitness)};
        cells.insert(cells.end(), middle.begin(), middle.end());
        cells.push_back(NameIn(playerRoleNames, p->role));
        cells.push_back(p->MoraleString());
        views::AddRow(list, cells);
        ids.push_back(p->id);
    }
    // The ids were gathered in step with the rows, so id k belongs to row k. ColourSelectionList
    // finds its players through them and must therefore run after this.
    shell::SetRowIds(list, std::move(ids));
    if (club->headcoach && club->headcoach->requireConfirmation == 1) {
        shell::Show("chkConfirmPlayers");
        if (auto *confirm = shell::GadgetAs<ifsoGUI_CheckBox>("chkConfirmPlayers"))
            confirm->SetChecked(club->selectionConfirmed == 1);
    }
    UpdateSelectionSlots();
    ColourSelectionList();
}

void UpdateSelectionSlots()
{
    const TTeam *club = activeUserTeam;
    if (!club)
        return;
    // A league with 16 on the field hides slots 16 and 17; the bench still begins at slot 18.
    const bool sixteen = club->league && club->league->playersonfield == 16;
    const gfx::ImagePtr jumper = ImageOf(club->imgJumper);
    for (int s = 0; s < TTeam::kSelectionSlots; ++s) {
        ifsoGUI_Base *panel = shell::Gadget("pnlPlayerSelection", s);
        if (!panel)
            return;
        panel->SetVisible(sixteen && (s == 16 || s == 17) ? 0 : 1);
        ifsoGUI_Label *name = Label("lblPlayerSelection", s);
        // The clicker gadgets come three to a slot: slot 5 has its number label at 15 and its
        // jumper image at 16.
        auto *number = Label("pnlPlayerSelectionClicker", 3 * s);
        auto *image = shell::GadgetAs<ifsoGUI_ImageButton>("pnlPlayerSelectionClicker", 3 * s + 1);
        ifsoGUI_Label *skill = Label("lblPlayerSelectionSkill", s);
        const TPlayer *p = club->selection[static_cast<size_t>(s)];
        if (!p) {
            skill->SetVisible(0);
            image->SetVisible(0);
            name->SetCaption("");
            number->SetCaption("");
        } else {
            name->SetCaption(p->lastname);
            number->SetCaption(std::to_string(p->jumpernumber));
            skill->SetCaption(std::to_string(p->skill));
            skill->SetVisible(1);
            // The tint darkens with skill: 50 gives 204, 204, 255, 75 gives 104, 104, 155, and 101
            // or more gives 0, 0, 51. The badge is coloured before its ink is picked, because the
            // ink is worked out from the label's colour.
            const int u = SkillTintDrop(p->skill);
            skill->SetGadgetColor(204 - u, 204 - u, 255 - u);
            // White reads on the darker badges of the better players only.
            SetInk(skill, gfx::InkOn({255, 255, 255, 255}, skill->Color));
            image->SetImages(jumper);
            image->SetVisible(1);
            SetInk(number, JumperNumberInk(*club, jumper, *image, *number));
        }
        // An injury outranks the slot, so an injured player is red on the ground and on the bench
        // alike; an empty slot takes its slot colour.
        if (p && p->injury > 0)
            name->SetGadgetColor(204, 0, 0);
        else if (s >= kFieldSlots)
            name->SetGadgetColor(220, 220, 255);
        else
            name->SetGadgetColor(200, 200, 255);
    }
}

void ColourSelectionList()
{
    const TTeam *club = activeUserTeam;
    ifsoGUI_MCListBox *list = SelectionList();
    if (!club || !list || TPlayer::list.Empty())
        return;
    for (int row = 0; row < list->NumRows; ++row) {
        const TPlayer *p = TPlayer::FindById(shell::RowId(list, row));
        // White stays for a player who is not selected and for a row whose id finds nobody.
        int r = 255, g = 255, b = 255;
        if (p) {
            const int standing = Standing(club, p);
            if (standing == 1) r = 200, g = 200, b = 255;
            if (standing == 2) r = 220, g = 220, b = 255;
            // Tested last so that it overrides the colour of his standing.
            if (p->injury > 0) r = 255, g = 200, b = 200;
        }
        list->SetRowBackgroundColor(row, r, g, b);
    }
}

void UpdateSelectionPanel(const TPlayer *player)
{
    if (!player)
        return;
    if (ifsoGUI_Label *name = Label("lblActivePlayerSelection", 0)) name->SetCaption(player->lastname);
    auto *number = Label("lblActivePlayerSelectionNumber", 0);
    auto *jumper = shell::GadgetAs<ifsoGUI_ImageButton>("btnActivePlayerJumper");
    // A player without a club is shown in the user club's jumper, and his number is left blank
    // below.
    const TTeam *club = player->team ? player->team : activeUserTeam;
    if (number) number->SetCaption(player->team ? std::to_string(player->jumpernumber) : "");
    if (jumper && club) jumper->SetImages(ImageOf(club->imgJumper));
    if (jumper && club && number) SetInk(number, JumperNumberInk(*club, ImageOf(club->imgJumper), *jumper, *number));
}
