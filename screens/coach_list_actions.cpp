// The coach screen's list management lists (contracts, rookies, zoned
// players, the injury lists and the leadership group), the user's messages
// and the coach's option boxes.
#include "screens/coach_list_actions.h"

#include <algorithm>
#include <vector>

#include "kit/kit.h"
#include "platform/sdl/message_box.h"
#include "screens/drag_and_drop.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/gadgets/mltextbox.h"
#include "shell/layout.h"
#include "shell/list_rows.h"
#include "screens/panels.h"
#include "views/player_navigation.h"
#include "shell/shell_state.h"
#include "views/coach_views.h"
#include "views/view_updaters.h"
#include "world/records/coach.h"
#include "world/records/dates.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/news.h"
#include "world/records/player.h"
#include "world/records/player_log.h"
#include "world/records/team.h"
#include "world/records/transaction_log.h"

namespace shell {

namespace {
// Turns clicks and box changes on the coach screen into changes to players, messages and option
// values. kHandlers pairs gadget names with functions, and each function returns Flow::Next for an
// event it does not act on. Player lists turn a row into an id and look it up with
// TPlayer::FindById, while the message list matches the row's object against TNews::list.
// TNews::activenews carries the open message from one click to the next, so deleting works on
// whatever was opened last. Zoned signing is split into a test and an action, and the action runs
// the test itself before it changes anything.
constexpr int kHeaderRow = -2;
constexpr int kContractPage = 5;
constexpr int kSignColumn = 10;

bool Clicked(const ifsoGUI_Event &e) { return e.id == ifsoGUI_EVENT_CLICK; }
bool Changed(const ifsoGUI_Event &e) { return e.id == ifsoGUI_EVENT_CHANGE; }
// Gives the second code only when the list is already sorted by the first: with playersort at 6,
// Toggle(6, 27) gives 27, and with playersort at 27 or anything else it gives 6.
int Toggle(int code, int again) { return TPlayer::playersort == code ? again : code; }

void SortAndRefresh(int code)
{
    if (code == 0)
        return;
    TPlayer::SortList(code);
    RefreshCoachPanels();
}

// Column numbers follow the order of the mclExpiringContracts columns in coach_pages.cpp. Role,
// Morale, Renew and Offered? give 0, which SortAndRefresh takes as no sort.
int ExpiringHeaderCode(int column)
{
    switch (column) {
    case 0: return 11;
    case 1: return Toggle(6, 27);
    case 2: return Toggle(3, 28);
    case 3: return 5;
    case 5: return Toggle(2, 21);
    case 6: return Toggle(10, 23);
    default: return 0;
    }
}

// Kept apart from ExpiringHeaderCode because Contract sits at column 6 here and does not sort,
// which moves Salary's codes 10 and 23 to column 7.
int RookiesHeaderCode(int column)
{
    switch (column) {
    case 0: return 11;
    case 1: return Toggle(6, 27);
    case 2: return Toggle(3, 28);
    case 3: return 5;
    case 5: return Toggle(2, 21);
    case 7: return Toggle(10, 23);
    default: return 0;
    }
}

// Name (1) and Renew (8) both open the player; Renew then also switches tabPlayer to the contract
// page. Row -1 is neither the header nor a player and is ignored.
Flow ExpiringClicked(const ifsoGUI_Event &e)
{
    if (!Clicked(e))
        return Flow::Next;
    if (e.y == kHeaderRow) {
        SortAndRefresh(ExpiringHeaderCode(e.x));
    } else if (e.y >= 0 && (e.x == 1 || e.x == 8)) {
        OpenClickedPlayer(e.gadget, e.y, kExpiringList, MenuImage::Plain);
        if (e.x == 8)
            if (auto *tabs = GadgetAs<ifsoGUI_Tabber>("tabPlayer")) tabs->SetCurrentTab(kContractPage);
    }
    return Flow::Next;
}

Flow RookiesClicked(const ifsoGUI_Event &e)
{
    if (!Clicked(e))
        return Flow::Next;
    if (e.y == kHeaderRow)
        SortAndRefresh(RookiesHeaderCode(e.x));
    else if (e.y >= 0 && e.x == 1)
        OpenClickedPlayer(e.gadget, e.y, kRookieList, MenuImage::Plain);
    return Flow::Next;
}

Flow ZonedClicked(const ifsoGUI_Event &e)
{
    if (!Clicked(e) || e.y < 0 || !activeUserTeam)
        return Flow::Next;
    TPlayer *p = TPlayer::FindById(RowId(e.gadget, e.y));
    if (!p)
        return Flow::Next;
    if (e.x == 1) {
        OpenPlayerPage(p->id);
        return Flow::EndPass;
    }
    if (e.x != kSignColumn)
        return Flow::Next;
    // A club without a league or with a full list signs no one and says
    // nothing: the row simply stays until a place is free.
    const TLeague *league = activeUserTeam->league;
    if (!league || activeUserTeam->players >= league->playersonteam)
        return Flow::EndPass;
    // League and free places were tested just above, so a reason that reaches the message box is
    // about the player: his zone, or a place on another club's list.
    if (const std::string why = SignZonedPlayer(activeUserTeam, p); !why.empty())
        platform::ShowMessageBox("Zoned player", why);
    return Flow::EndPass;
}

// A press in one of the lists the leadership group and the injury list are
// dragged between.
Flow DragFrom(const ifsoGUI_Event &e, int mode)
{
    auto *list = dynamic_cast<ifsoGUI_MCListBox *>(e.gadget);
    if (!Changed(e) || !list || !activeUserTeam)
        return Flow::Next;
    // Row and player are read before the selection is cleared, since the drag needs the player who
    // was pressed. Clearing it leaves no row marked in the list.
    const int row = list->GetSelectedRow();
    TPlayer *p = TPlayer::FindById(RowId(list, row));
    if (row >= 0)
        list->SetSelected(row, 0);
    list->LastSelected = -1;
    if (p)
        StartDrag(mode, p);
    return Flow::Next;
}

// --- the user's messages
TNews *Listed(const ifsoGUI_Event &e)
{
    // The row's pointer is only compared, never followed, so a row whose message has left
    // TNews::list gives nullptr instead of a dead object.
    const void *shown = RowObject(e.gadget, e.y);
    for (TNews *n : TNews::list)
        if (shown && n == shown)
            return n;
    return nullptr;
}

// Callers act only on an id above 0: a deleted message has usermsg -1, and no inbox may match
// that.
int InboxCoach() { return activeUserTeam ? activeUserTeam->headcoachid : unemployedCoachId; }

// Needs a non-null item. It does not redraw the list, so callers follow it with UpdateNewsPanel to
// show the new read state.
void OpenMessage(TNews *item)
{
    Show("pnlUserNewsRight");
    if (auto *headline = GadgetAs<ifsoGUI_Label>("lblUserNewsHeadline")) headline->SetCaption(item->news);
    if (auto *date = GadgetAs<ifsoGUI_Label>("lblUserNewsDate")) date->SetCaption(item->daystr);
    if (auto *body = GadgetAs<ifsoGUI_MLTextBox>("lblUserNewsBody")) body->SetValue(item->body);
    item->read = 1;
    TNews::activenews = item;
}

// Compares addresses only, so it can be asked about a message that may no longer exist.
bool InRegistry(const TNews *item)
{
    for (const TNews *n : TNews::list)
        if (n == item)
            return true;
    return false;
}

Flow MessageClicked(const ifsoGUI_Event &e)
{
    if (!Clicked(e) || e.y < 0)
        return Flow::Next;
    TNews *item = Listed(e);
    if (!item)
        return Flow::Next;
    OpenMessage(item);
    UpdateNewsPanel();
    return Flow::EndPass;
}

Flow DeleteMessage(const ifsoGUI_Event &e)
{
    TNews *item = TNews::activenews;
    if (!Clicked(e) || !item || !InRegistry(item))
        return Flow::Next;
    // The follower is looked up before CheckForDeletion, which may change the list. With A, B and
    // C in the inbox and B open, deleting B opens C; with nothing later in the list the right
    // panel is hidden.
    TNews *next = nullptr;
    bool after = false;
    for (TNews *n : TNews::list) {
        if (n == item) {
            after = true;
        } else if (after && n->usermsg > 0) {
            next = n;
            break;
        }
    }
    item->usermsg = -1;
    TNews::activenews = nullptr;
    item->CheckForDeletion();
    if (next)
        OpenMessage(next);
    else
        Hide("pnlUserNewsRight");
    UpdateNewsPanel();
    return Flow::Next;
}

Flow MarkAllRead(const ifsoGUI_Event &e)
{
    if (!Clicked(e))
        return Flow::Next;
    const int coach = InboxCoach();
    for (TNews *n : TNews::list)
        if (coach > 0 && n->usermsg == coach) n->read = 1;
    UpdateNewsPanel();
    return Flow::Next;
}

Flow DeleteAllRead(const ifsoGUI_Event &e)
{
    if (!Clicked(e))
        return Flow::Next;
    const int coach = InboxCoach();
    // Matches are gathered first, because CheckForDeletion may change TNews::list while a loop is
    // still walking it.
    std::vector<TNews *> read;
    for (TNews *n : TNews::list)
        if (coach > 0 && n->usermsg == coach && n->read == 1) read.push_back(n);
    for (TNews *n : read) {
        if (TNews::activenews == n) TNews::activenews = nullptr;
        n->usermsg = -1;
        n->CheckForDeletion();
    }
    UpdateNewsPanel();
    return Flow::Next;
}

// --- the coach's options: each box sets one value of the head coach or the club
int Ticked(const ifsoGUI_Event &e)
{
    // A gadget that is not a check box counts as unticked.
    const auto *box = dynamic_cast<const ifsoGUI_CheckBox *>(e.gadget);
    return box && box->GetChecked() ? 1 : 0;
}

// The field is a template argument, so each option gets its own plain function for the table and
// needs no captured state.
template <int TCoach::*Field>
Flow CoachOption(const ifsoGUI_Event &e)
{
    if (Changed(e) && activeUserTeam && activeUserTeam->headcoach)
        activeUserTeam->headcoach->*Field = Ticked(e);
    return Flow::Next;
}

Flow SelectOption(const ifsoGUI_Event &e)
{
    if (Changed(e) && activeUserTeam)
        activeUserTeam->aiteamselect = Ticked(e);
    return Flow::Next;
}

// The value is the club's, yet it changes only while the club has a head coach; SelectOption needs
// just the club.
Flow TrainingOption(const ifsoGUI_Event &e)
{
    if (Changed(e) && activeUserTeam && activeUserTeam->headcoach)
        activeUserTeam->aitraining = Ticked(e);
    return Flow::Next;
}

// Ticking also brings up btnContinue; unticking only stores 0.
Flow ConfirmOption(const ifsoGUI_Event &e)
{
    if (!Changed(e) || !activeUserTeam)
        return Flow::Next;
    activeUserTeam->selectionConfirmed = Ticked(e);
    if (activeUserTeam->selectionConfirmed == 1)
        Show("btnContinue");
    return Flow::Next;
}

// The names must equal those in the screen's gadget table. The four drag lists share DragFrom,
// each lambda fixing its own mode.
const Handler kHandlers[] = {
    {"mclExpiringContracts", ActionKind::Other, ExpiringClicked},
    {"mclRookies", ActionKind::Other, RookiesClicked},
    {"mclCoachZonedList", ActionKind::Other, ZonedClicked},
    {"mclCoachLeadershipList", ActionKind::Other, [](const ifsoGUI_Event &e) { return DragFrom(e, kDragToCaptains); }},
    {"mclCoachCaptains", ActionKind::Other, [](const ifsoGUI_Event &e) { return DragFrom(e, kDragFromCaptains); }},
    {"mclCoachInjuredPlayers", ActionKind::Other, [](const ifsoGUI_Event &e) { return DragFrom(e, kDragToInjuryList); }},
    {"mclCoachInjuryList", ActionKind::Other, [](const ifsoGUI_Event &e) { return DragFrom(e, kDragFromInjuryList); }},
    {"mclUserNews", ActionKind::Other, MessageClicked},
    {"btnUserDeleteMessage", ActionKind::Other, DeleteMessage},
    {"btnUserMarkMessagesRead", ActionKind::Other, MarkAllRead},
    {"btnUserDeleteAllMessages", ActionKind::Other, DeleteAllRead},
    {"chkSimulateGames", ActionKind::Other, CoachOption<&TCoach::simulategames>},
    {"chkSelectionReminder", ActionKind::Other, CoachOption<&TCoach::selectionreminder>},
    {"chkRequireConfirmation", ActionKind::Other, CoachOption<&TCoach::requireConfirmation>},
    {"chkResignPlayers", ActionKind::Other, CoachOption<&TCoach::aiListManager>},
    {"chkIgnoreNews", ActionKind::Other, CoachOption<&TCoach::ignoreNews>},
    {"chkShowMatchScores", ActionKind::Other, CoachOption<&TCoach::showmatchscores>},
    {"chkAISelect", ActionKind::Other, SelectOption},
    {"chkConductTraining", ActionKind::Other, TrainingOption},
    {"chkConfirmPlayers", ActionKind::Other, ConfirmOption},
};
}  // namespace

std::span<const Handler> CoachListHandlers() { return kHandlers; }

// The order matters: a null club ends at the league test, so later lines can read both club and
// league. With playersonteam at 40, a club of 40 is refused and a club of 39 passes.
std::string ZonedSigningRefusal(const TTeam *club, const TPlayer *player)
{
    const TLeague *league = club ? club->league : nullptr;
    if (!league)
        return "Your club plays in no league: it has no list to sign a zoned player onto.";
    if (!player || player->zoneteamid != club->id)
        return "This player is not zoned to your club.";
    if (club->players >= league->playersonteam)
        return "Your list is full: delist a player before signing a zoned player.";
    // Taking him off another club's list would leave that club's count and
    // contracts wrong.
    if (player->team && player->team != club)
        return player->firstname + " " + player->lastname + " is on " + player->team->name +
               "'s list and cannot be signed as a zoned player.";
    return "";
}

// Null arguments are safe to pass, as the refusal test catches them before any record changes.
// Clearing zoneteamid takes him out of the zone, and the raised count is what the next full-list
// test reads.
std::string SignZonedPlayer(TTeam *club, TPlayer *player)
{
    if (std::string why = ZonedSigningRefusal(club, player); !why.empty())
        return why;
    const TLeague *league = club->league;
    player->SetTeam(club);
    player->zoneteamid = 0;
    player->contract = 2;
    player->salary = league->minimumsalary;
    ++club->players;
    activePlayer = player;
    const std::string name = player->firstname + " " + player->lastname;
    // Club id and league id come first, each followed by a tab, then the sentence: club 12 in
    // league 3 gives "12", tab, "3", tab, text.
    TTransactionLog::CreateLog(std::to_string(club->id) + "\t" + std::to_string(league->id) + "\t" + name +
                               " signs with " + club->name + " as a zoned player selection.");
    TPlayerLog::CreateLog(player, "Signs a contract with " + club->name + " as a zoned player selection.",
                          GetDateString(currentYear, currentDay));
    // Comes last so the lists are redrawn from the finished signing.
    UpdateCoachLists();
    return "";
}

}  // namespace shell
