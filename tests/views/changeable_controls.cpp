// The table of every gadget a player can change on the screens: where each
// keeps what he set, or why it keeps nothing.
#include "tests/views/changeable_controls.h"

#include "views/league_window_boxes.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/stadium.h"
#include "world/records/team.h"

#include <array>

namespace controls {

namespace {
// One name for the kinds of field the table reads. The templates below call Str on a field and the
// compiler picks the overload from its type, so a new field needs no reader of its own if it is an
// int, a string or an array of ints. A field of a floating type would also land here, converted to
// int, and a change in its fraction would not show in the text.
std::string Str(int n) { return std::to_string(n); }
std::string Str(const std::string &s) { return s; }
// An array is read whole, with N deduced from the field. The boxes for bye[0] and bye[1] therefore
// share one reader: with 4 and 6 stored both read "4 6 ", and a change to either entry changes the
// text of both. The text shows that the array changed, and only the place of the number in it
// tells which entry did.
template <size_t N>
std::string Str(const std::array<int, N> &a)
{
    std::string s;
    // The space after each number keeps the entries apart: 1 and 23 give "1 23 ", 12 and 3 give
    // "12 3 ", where bare digits would give "123" for both. The last number has its space too, so
    // a text compared with this one by hand must end in it.
    for (int v : a) s += std::to_string(v) + " ";
    return s;
}

// These lookups go by id at every read and keep no pointer between calls, so a reader called later
// finds the record that has the id then. The result can be null, and the readers below test it
// before they touch a field.
const TTeam *Club(const Ids &i) { return TTeam::FindById(i.club); }
const TPlayer *Player(const Ids &i) { return TPlayer::FindById(i.player); }
const TLeague *League(const Ids &i) { return TLeague::FindById(i.league); }
// The ground goes by its own id in Ids, not through the club: the stadium page's rows read this
// record, while Ground1 below reads which ground the club points to.
const TStadium *Ground(const Ids &i) { return TStadium::list.FindById(i.stadium); }
// A scout is a TCoach record as the head coach is, but found by an id of his own; the head coach
// is reached through the club in OfCoach.
const TCoach *Scout(const Ids &i) { return TCoach::FindById(i.scout); }

// The field of the record, as text ("<none>" when the record is gone).
template <auto M>
std::string OfClub(const Ids &i) { return Club(i) ? Str(Club(i)->*M) : "<none>"; }
// M is a pointer to a member fixed at compile time, so each field named in the table makes a
// function of its own that takes nothing but the Ids. That gives every reader the same signature
// and lets a row hold its address: &OfPlayer<&TPlayer::age> reads "31" from a player whose age is
// 31.
template <auto M>
std::string OfPlayer(const Ids &i) { return Player(i) ? Str(Player(i)->*M) : "<none>"; }
// The array fields come through here as well. The rows for salaryrank[0], [2], [4], [6] and [7]
// all name the same OfLeague<&TLeague::salaryrank>, whose text holds the whole array; the index in
// a row's description is for the reader of the table and does not pick an entry.
template <auto M>
std::string OfLeague(const Ids &i) { return League(i) ? Str(League(i)->*M) : "<none>"; }
// The name comes back as text and the height, width and capacity as plain digits, each through the
// Str overload that fits the member.
template <auto M>
std::string OfGround(const Ids &i) { return Ground(i) ? Str(Ground(i)->*M) : "<none>"; }
template <auto M>
std::string OfCoach(const Ids &i) { return Club(i) && Club(i)->headcoach ? Str(Club(i)->headcoach->*M) : "<none>"; }
template <int *G>
std::string Global(const Ids &) { return Str(*G); }

// A league editor window box: whether the league holds a window of its type,
// and the day the league keeps for it.
std::string WindowBox(const Ids &i, std::string_view gadget, int TLeague::*day)
{
    // Looked up once and kept for the call, since both the tick and the day are read from the same
    // league.
    const TLeague *l = League(i);
    if (!l) return "<none>";
    // The box is found by its gadget name, and the first match decides. Tick and day go into one
    // text, as in "on, day 120", so a change shows even if only one of the two moved: unticking
    // with the day kept gives "off, day 120".
    for (const LeagueWindowBox &box : LeagueWindowBoxes())
        if (box.gadget == gadget) return (LeagueWindowBoxTicked(*l, box) ? "on, day " : "off, day ") + Str(l->*day);
    return "<no such box>";
}
// A row can hold only a function of the Ids, so the gadget name and the day field are bound here.
// The name is written out again and must stay the same as in the table's row and in
// LeagueWindowBoxes(); the compiler does not check it, and a wrong one shows only as "<no such
// box>".
std::string RookieDraftBox(const Ids &i) { return WindowBox(i, "chkEditorLeagueEnableRookies", &TLeague::rookiedraftday); }
// The name and the day field are a pair: with another box's field beside this name the tick would
// still be right and the day would be that of another window.
std::string DraftBox(const Ids &i) { return WindowBox(i, "chkEditorLeagueEnableDraft", &TLeague::draftday); }
std::string MidseasonDraftBox(const Ids &i)
{
    return WindowBox(i, "chkEditorLeagueEnableMidseasonDraft", &TLeague::midseasondraftday);
}

// Reads the id the club stores, without following it to a ground, so the text does not depend on
// whether such a ground exists.
std::string SecondaryGround(const Ids &i) { return Club(i) ? Str(Club(i)->secondarystadiumid) : "<none>"; }
std::string Ground1(const Ids &i) { return Club(i) && Club(i)->stadium ? Str(Club(i)->stadium->id) : "<none>"; }
// The only reader of a scout's record: the league he is sent to, as its id.
std::string ScoutLeague(const Ids &i) { return Scout(i) ? Str(Scout(i)->scoutleagueid) : "<none>"; }

// Short names to keep the table's rows readable. An F row goes on after its description with the
// page, the value to set and the reader that gives the stored field as text.
constexpr Keeps F = Keeps::Field;
// An A row ends with its description, which tells where the choice goes or why no field holds it;
// the remaining members of Control take their defaults. A gadget that starts to write to a record
// needs F and the three further columns.
constexpr Keeps A = Keeps::AtOnce;

// What the form gadgets and the page choosers do (they keep nothing of their own).
constexpr const char *kNewCareer = "new-career form: read when Continue starts the career (game name, coach, club)";
// For the boxes that describe one custom league or the game's name. The list that picks which
// league they edit, lstCustomGameLeagues, has a text of its own.
constexpr const char *kCustom = "custom-game form: held by the form's league list until Continue builds the world";
// Shared by choosers on the league, coach and match screens, so a change of wording here has to
// hold for all of them.
constexpr const char *kChooser = "chooses what the page lists; the records are not changed";
// Not for chkManualInterchanges, which stands beside these rows but acts on the engine, and so has
// its own text.
constexpr const char *kLook = "the look of the match being watched (its player markers)";

// Rows are filled by position. The number after the name tells gadgets of one name apart, with -1
// where one row stands for several. Text boxes give the value literally, while combo boxes have
// "next" and check boxes "!". The number after the reader is set for the mcl lists (3, 6, 7, 8);
// other rows must write -1 there when they go on to the last flag. A typed value need not look
// like the text read: "$321,000" is typed for the salary, but Str gives digits without sign or
// comma.
const Control kControls[] = {
    // ---- main frame
    {"cmbLeague", 0, A, "which league the screens show (displayedLeague)"},
    {"cmbTeams", 0, A, "which club the screens show (displayedTeam)"},
    {"cmbYourActiveTeam", 0, A, "commissioner mode: which user club the screens act for (activeUserTeam)"},
    {"cmbSimulateUntil", 0, A, "the day the next Continue runs to"},
    // ---- main menu, new career, custom game, resolution
    {"txtNewGameName", 0, A, kNewCareer},
    {"cmbNewGameScenario", 0, A, kNewCareer},
    {"chkFictionalPlayers", 0, A, kNewCareer},
    {"txtNewGameFirstName", 0, A, kNewCareer},
    {"txtNewGameLastName", 0, A, kNewCareer},
    {"cmbGender", 0, A, kNewCareer},
    {"cmbNewGameLeague", -1, A, kNewCareer},  // the birth day, then the league
    {"cmbNewGameMonth", 0, A, kNewCareer},
    {"cmbNewGameYear", 0, A, kNewCareer},
    {"cmbNewGameTeam", 0, A, kNewCareer},
    {"chkStartUnemployed", 0, A, kNewCareer},
    {"chkFantasyDraft", 0, A, kNewCareer},
    {"fileLoadGame", 0, A, "opens the save picked"},
    {"lstCustomGameLeagues", 0, A, "picks the custom league the form edits"},
    {"txtEditorCustomGameName", 0, A, kCustom},
    {"txtEditorCustomLeagueName", 0, A, kCustom},
    {"txtEditorCustomLeagueAbbr", 0, A, kCustom},
    {"cmbEditorCustomLeagueTeams", 0, A, kCustom},
    {"cmbEditorCustomLeagueGames", 0, A, kCustom},
    {"cmbEditorCustomLeagueGeography", 0, A, kCustom},
    {"cmbEditorCustomLeagueFinalsType", 0, A, kCustom},
    {"cmbEditorCustomLeagueGender", 0, A, kCustom},
    {"cmbChangeResolution", 0, A, "written to the settings file by Continue, which starts the program again"},
    // ---- game screen
    {"cmbAutosave", 0, F, "autoSave (the game's options line)", Page::GameOptions, "next", &Global<&autoSave>},
    {"cmbGameInjury", 0, F, "injuryWeight", Page::GameOptions, "next", &Global<&injuryWeight>},
    {"chkTimestampSaves", 0, F, "saveByDate", Page::GameOptions, "!", &Global<&saveByDate>},
    {"chkCommissionerMode", 0, F, "commissionerMode", Page::GameOptions, "!", &Global<&commissionerMode>},
    {"txtEditorStadiumName", 0, F, "ground name", Page::Stadium, "Round Trip Oval", &OfGround<&TStadium::name>},
    {"txtEditorStadiumName", 1, F, "ground height", Page::Stadium, "171", &OfGround<&TStadium::height>},
    {"txtEditorStadiumName", 2, F, "ground width", Page::Stadium, "141", &OfGround<&TStadium::width>},
    {"txtEditorStadiumName", 3, F, "ground capacity", Page::Stadium, "45678", &OfGround<&TStadium::capacity>},
    // ---- league screen: the pages' choosers
    {"cmbShowRound", 0, A, kChooser},
    {"cmbLeagueStatsYear", 0, A, kChooser},
    {"cmbLeaguePlayerList", 0, A, kChooser},
    {"cmbLeagueHistoryYear", 0, A, kChooser},
    {"cmbLeagueGameExplorer", 0, A, kChooser},
    {"cmbLeagueTopPerformerYear", 0, A, kChooser},
    {"cmbLeagueTopPerformerRound", 0, A, kChooser},
    {"cmbDraftHistoryYear", 0, A, kChooser},
    {"cmbDraftHistoryType", 0, A, kChooser},
    // ---- league editor
    {"txtEditorLeagueName", 0, F, "league name", Page::LeagueEditor, "Round Trip League", &OfLeague<&TLeague::name>},
    {"txtEditorLeagueName", 1, F, "league strTalvenor", Page::LeagueEditor, "Round Trip Medal", &OfLeague<&TLeague::strTalvenor>},
    {"txtEditorLeagueName", 2, F, "league strRisingStar", Page::LeagueEditor, "Round Trip Rising Star", &OfLeague<&TLeague::strRisingStar>},
    {"txtEditorLeagueName", 3, F, "league strQuorrin", Page::LeagueEditor, "Round Trip Goals", &OfLeague<&TLeague::strQuorrin>},
    {"txtEditorLeagueAbbr", 0, F, "league abbr", Page::LeagueEditor, "RTL", &OfLeague<&TLeague::abbr>},
    {"txtEditorLeagueRounds", 0, F, "league games (rounds)", Page::LeagueEditor, "19", &OfLeague<&TLeague::games>},
    {"txtEditorLeagueRounds", 1, F, "league preseasongames", Page::LeagueEditor, "3", &OfLeague<&TLeague::preseasongames>},
    {"txtEditorLeagueRounds", 2, F, "league bye[0]", Page::LeagueEditor, "4", &OfLeague<&TLeague::bye>},
    {"txtEditorLeagueRounds", 3, F, "league bye[1]", Page::LeagueEditor, "6", &OfLeague<&TLeague::bye>},
    {"txtEditorLeagueRounds", 4, F, "league startweek", Page::LeagueEditor, "81", &OfLeague<&TLeague::startweek>},
    {"txtEditorLeagueRounds", 6, F, "league salarycap", Page::LeagueEditor, "12345", &OfLeague<&TLeague::salarycap>},
    {"txtEditorLeagueRounds", 7, F, "league salaryfloor", Page::LeagueEditor, "9876", &OfLeague<&TLeague::salaryfloor>},
    {"txtEditorLeagueRounds", 8, F, "league salaryrank[0]", Page::LeagueEditor, "1777", &OfLeague<&TLeague::salaryrank>},
    {"txtEditorLeagueRounds", 9, F, "league salaryrank[2]", Page::LeagueEditor, "1001", &OfLeague<&TLeague::salaryrank>},
    {"txtEditorLeagueRounds", 10, F, "league salaryrank[4]", Page::LeagueEditor, "701", &OfLeague<&TLeague::salaryrank>},
    {"txtEditorLeagueRounds", 11, F, "league salaryrank[6]", Page::LeagueEditor, "301", &OfLeague<&TLeague::salaryrank>},
    {"txtEditorLeagueRounds", 12, F, "league salaryrank[7]", Page::LeagueEditor, "101", &OfLeague<&TLeague::salaryrank>},
    {"txtEditorLeagueRounds", 13, F, "league headcoachsalaryavg", Page::LeagueEditor, "777", &OfLeague<&TLeague::headcoachsalaryavg>},
    {"txtEditorLeagueRounds", 14, F, "league coachsalaryavg", Page::LeagueEditor, "333", &OfLeague<&TLeague::coachsalaryavg>},
    {"txtEditorLeagueRounds", 15, F, "league interchanges", Page::LeagueEditor, "7", &OfLeague<&TLeague::interchanges>},
    {"cmbEditorLeagueBye1Type", 0, F, "league byetype[0]", Page::LeagueEditor, "next", &OfLeague<&TLeague::byetype>},
    {"cmbEditorLeagueBye2Type", 0, F, "league byetype[1]", Page::LeagueEditor, "next", &OfLeague<&TLeague::byetype>},
    {"cmbEditorQuarterLength", 0, F, "league quarterlength", Page::LeagueEditor, "next", &OfLeague<&TLeague::quarterlength>},
    {"cmbEditorLeaguePercentage", 0, F, "league percentagetype", Page::LeagueEditor, "next", &OfLeague<&TLeague::percentagetype>},
    {"cmbEditorFinalsType", 0, F, "league finalstype", Page::LeagueEditor, "next", &OfLeague<&TLeague::finalstype>},
    {"chkEditorLeagueEnableTrades", 0, F, "league hastrades (and the trade window)", Page::LeagueEditor, "!",
     &OfLeague<&TLeague::hastrades>},
    {"chkEditorLeagueEnableZoning", 0, F, "league zoning (and the zoning window)", Page::LeagueEditor, "!",
     &OfLeague<&TLeague::zoning>},
    {"chkEditorLeagueEnableRookies", 0, F, "league rookiedraftday (and the rookie draft window)", Page::LeagueEditor, "!",
     &RookieDraftBox},
    {"chkEditorLeagueEnableDraft", 0, F, "league draftday (and the draft window)", Page::LeagueEditor, "!",
     &DraftBox},
    {"chkEditorLeagueEnableMidseasonDraft", 0, F, "league midseasondraftday (and its window)", Page::LeagueEditor, "!",
     &MidseasonDraftBox},
    // ---- expansion proposal
    {"txtExpansionTeamName", -1, A, "expansion form: read by Add Team into the new club (name, nickname, state)"},
    {"cmbExpansionTeamLogoStyle", 0, A, "expansion form: read by Add Team into the new club's logo"},
    // ---- club editor
    {"txtEditorTeamName", 0, F, "club name", Page::TeamEditor, "Round Trip FC", &OfClub<&TTeam::name>},
    {"txtEditorTeamName", 1, F, "club nickname", Page::TeamEditor, "Trippers", &OfClub<&TTeam::nickname>},
    {"txtEditorTeamName", 2, F, "club shortname", Page::TeamEditor, "Round Trip", &OfClub<&TTeam::shortname>},
    {"txtEditorTeamAbbr", 0, F, "club abbr", Page::TeamEditor, "RTF", &OfClub<&TTeam::abbr>},
    {"txtEditorTeamState", 0, F, "club state", Page::TeamEditor, "TAS", &OfClub<&TTeam::state>},
    {"txtEditorTeamColor1", 0, F, "club bgcolor", Page::TeamEditor, "1E90FF", &OfClub<&TTeam::bgcolor>},
    {"txtEditorTeamColor2", 0, F, "club fgcolor", Page::TeamEditor, "FFD700", &OfClub<&TTeam::fgcolor>},
    {"txtEditorTeamClash", 0, F, "club clash", Page::TeamEditor, "Teal", &OfClub<&TTeam::clash>},
    {"txtEditorTeamPrestige", 0, F, "club prestige", Page::TeamEditor, "9", &OfClub<&TTeam::prestige>},
    {"txtEditorTeamPrestige", 1, F, "club finances", Page::TeamEditor, "2", &OfClub<&TTeam::finances>},
    {"txtEditorTeamPrestige", 2, F, "club facilities", Page::TeamEditor, "3", &OfClub<&TTeam::facilities>},
    {"txtEditorTeamPrestige", 3, F, "club secondarygamesayear", Page::TeamEditor, "2", &OfClub<&TTeam::secondarygamesayear>},
    {"txtEditorMembers", 0, F, "club members", Page::TeamEditor, "54321", &OfClub<&TTeam::members>},
    {"txtEditorReserveMembers", 0, F, "club reservemembers", Page::TeamEditor, "12345", &OfClub<&TTeam::reservemembers>},
    {"txtEditorTeamBestFairest", 0, F, "club strBestAndFairest", Page::TeamEditor, "Round Trip Medal",
     &OfClub<&TTeam::strBestAndFairest>},
    {"txtEditorTeamLogoText", 0, F, "club logoText", Page::TeamEditor, "RT", &OfClub<&TTeam::logoText>},
    {"cmbEditorStadium", 0, F, "club stadium (stadiumid)", Page::TeamEditor, "next", &Ground1},
    {"cmbEditorSecondaryStadium", 0, F, "club secondarystadium (secondarystadiumid)", Page::TeamEditor, "next",
     &SecondaryGround},
    {"cmbEditorRival1", 0, F, "club rivalry", Page::TeamEditor, "next", &OfClub<&TTeam::rivalry>},
    {"cmbEditorRival2", 0, F, "club rivalry2", Page::TeamEditor, "next", &OfClub<&TTeam::rivalry2>},
    {"cmbTeamLogoStyle", 0, F, "club jumpertype", Page::TeamEditor, "next", &OfClub<&TTeam::jumpertype>},
    // ---- player editor
    {"txtEditorPlayerFirstName", 0, F, "player firstname", Page::PlayerEditor, "Roundtrip", &OfPlayer<&TPlayer::firstname>},
    {"txtEditorPlayerLastName", 0, F, "player lastname", Page::PlayerEditor, "Tester", &OfPlayer<&TPlayer::lastname>},
    {"txtEditorPlayerJumperNumber", 0, F, "player jumpernumber", Page::PlayerEditor, "57", &OfPlayer<&TPlayer::jumpernumber>},
    {"txtEditorPlayerAge", 0, F, "player age", Page::PlayerEditor, "31", &OfPlayer<&TPlayer::age>},
    {"txtEditorPlayerState", 0, F, "player state", Page::PlayerEditor, "TAS", &OfPlayer<&TPlayer::state>},
    {"txtEditorPlayerHeight", 0, F, "player height", Page::PlayerEditor, "193", &OfPlayer<&TPlayer::height>},
    {"txtEditorPlayerWeight", 0, F, "player weight", Page::PlayerEditor, "91", &OfPlayer<&TPlayer::weight>},
    {"txtEditorPlayerInjury", 0, F, "player injury (days; heals a day a day)", Page::PlayerEditor, "30",
     &OfPlayer<&TPlayer::injury>, -1, true},
    {"txtEditorPlayerInjuryType", 0, F, "player injurytype", Page::PlayerEditor, "Hamstring", &OfPlayer<&TPlayer::injurytype>},
    {"txtEditorPlayerContract", 0, F, "player contract", Page::PlayerEditor, "4", &OfPlayer<&TPlayer::contract>},
    {"txtEditorPlayerSalary", 0, F, "player salary", Page::PlayerEditor, "$321,000", &OfPlayer<&TPlayer::salary>},
    {"cmbEditorPlayerPosition", 0, F, "player position", Page::PlayerEditor, "next", &OfPlayer<&TPlayer::position>},
    {"cmbEditorPlayerPosition2", 0, F, "player position2", Page::PlayerEditor, "next", &OfPlayer<&TPlayer::position2>},
    {"txtEditorPlayer", 0, F, "player kickaccuracy", Page::PlayerEditor, "61", &OfPlayer<&TPlayer::kickaccuracy>, -1, true},
    {"txtEditorPlayer", 1, F, "player setshotaccuracy", Page::PlayerEditor, "62", &OfPlayer<&TPlayer::setshotaccuracy>, -1, true},
    {"txtEditorPlayer", 2, F, "player kickdistance", Page::PlayerEditor, "63", &OfPlayer<&TPlayer::kickdistance>, -1, true},
    {"txtEditorPlayer", 3, F, "player handball", Page::PlayerEditor, "64", &OfPlayer<&TPlayer::handball>, -1, true},
    {"txtEditorPlayer", 4, F, "player stamina", Page::PlayerEditor, "65", &OfPlayer<&TPlayer::stamina>, -1, true},
    {"txtEditorPlayer", 5, F, "player marking", Page::PlayerEditor, "66", &OfPlayer<&TPlayer::marking>, -1, true},
    {"txtEditorPlayer", 6, F, "player speed", Page::PlayerEditor, "67", &OfPlayer<&TPlayer::speed>, -1, true},
    {"txtEditorPlayer", 7, F, "player crumbing", Page::PlayerEditor, "68", &OfPlayer<&TPlayer::crumbing>, -1, true},
    {"txtEditorPlayer", 8, F, "player tackling", Page::PlayerEditor, "69", &OfPlayer<&TPlayer::tackling>, -1, true},
    {"txtEditorPlayer", 9, F, "player tackling_avoidance", Page::PlayerEditor, "70", &OfPlayer<&TPlayer::tackling_avoidance>, -1, true},
    {"txtEditorPlayer", 10, F, "player spoiling", Page::PlayerEditor, "71", &OfPlayer<&TPlayer::spoiling>, -1, true},
    {"txtEditorPlayer", 11, F, "player fouling", Page::PlayerEditor, "72", &OfPlayer<&TPlayer::fouling>, -1, true},
    {"txtEditorPlayer", 12, F, "player getfoul", Page::PlayerEditor, "73", &OfPlayer<&TPlayer::getfoul>, -1, true},
    {"txtEditorPlayer", 13, F, "player hitouts", Page::PlayerEditor, "74", &OfPlayer<&TPlayer::hitouts>, -1, true},
    {"txtEditorPlayer", 14, F, "player jumping", Page::PlayerEditor, "75", &OfPlayer<&TPlayer::jumping>, -1, true},
    {"txtEditorPlayer", 15, F, "player acceleration", Page::PlayerEditor, "76", &OfPlayer<&TPlayer::acceleration>, -1, true},
    {"txtEditorPlayer", 16, F, "player fitness", Page::PlayerEditor, "77", &OfPlayer<&TPlayer::fitness>, -1, true},
    {"txtEditorPlayer", 17, F, "player leadership", Page::PlayerEditor, "78", &OfPlayer<&TPlayer::leadership>, -1, true},
    {"txtEditorPlayer", 18, F, "player discipline", Page::PlayerEditor, "79", &OfPlayer<&TPlayer::discipline>, -1, true},
    {"txtEditorPlayer", 19, F, "player workethic", Page::PlayerEditor, "4", &OfPlayer<&TPlayer::workethic>, -1, true},
    // ---- player screen: the contract page
    {"cmbContractYears", 0, A, "contract offer rows: sent by Offer Contract as an offer (years)"},
    {"txtContractYear", -1, A, "contract offer rows: sent by Offer Contract as an offer (salarystructure)"},
    // ---- coach screen
    {"cmbPlayerSelectionDisplay", 0, A, kChooser},
    {"cmbPlayerPositionDisplay", 0, A, kChooser},
    // A confirmation is for the club's next match: the match clears it.
    {"chkConfirmPlayers", 0, F, "club selectionConfirmed (until the club's next match)", Page::CoachSelection, "!",
     &OfClub<&TTeam::selectionConfirmed>, -1, true},
    {"cmbTacticArray", -1, F, "club tacticvalues (a row an entry)", Page::TeamTactics, "next", &OfClub<&TTeam::tacticvalues>},
    {"cmbTacticArray2", -1, F, "club tacticvalues (the match's tactics panel)", Page::MatchActions, "next",
     &OfClub<&TTeam::tacticvalues>},
    {"mclTacticIndividual", 0, F, "player tactic_istarget", Page::Targets, "!", &OfPlayer<&TPlayer::tactic_istarget>, 3},
    {"mclPlayerTraining", 0, F, "player trainingfocus", Page::Training, "next", &OfPlayer<&TPlayer::trainingfocus>, 6},
    {"mclPlayerTraining", 0, F, "player trainingintensity", Page::Training, "next", &OfPlayer<&TPlayer::trainingintensity>, 7},
    {"cmbTrainingWeekday", -1, F, "club trainingschedule (a day an entry)", Page::Training, "next",
     &OfClub<&TTeam::trainingschedule>},
    {"cmbTrainingUser", -1, F, "club usertrainingschedule (a day an entry)", Page::Training, "next",
     &OfClub<&TTeam::usertrainingschedule>},
    {"mclCoachScouts", 0, F, "scout scoutleagueid", Page::Scouts, "next", &ScoutLeague, 8},
    {"chkReports", -1, A, "filters of the scouting reports list: " "chooses what the page lists"},
    {"chkSimulateGames", 0, F, "head coach simulategames", Page::CoachOptions, "!", &OfCoach<&TCoach::simulategames>},
    {"chkAISelect", 0, F, "club aiteamselect", Page::CoachOptions, "!", &OfClub<&TTeam::aiteamselect>},
    {"chkSelectionReminder", 0, F, "head coach selectionreminder", Page::CoachOptions, "!", &OfCoach<&TCoach::selectionreminder>},
    {"chkRequireConfirmation", 0, F, "head coach requireConfirmation", Page::CoachOptions, "!",
     &OfCoach<&TCoach::requireConfirmation>},
    {"chkShowMatchScores", 0, F, "head coach showmatchscores", Page::CoachOptions, "!", &OfCoach<&TCoach::showmatchscores>},
    {"chkConductTraining", 0, F, "club aitraining", Page::CoachOptions, "!", &OfClub<&TTeam::aitraining>},
    {"chkResignPlayers", 0, F, "head coach aiListManager", Page::CoachOptions, "!", &OfCoach<&TCoach::aiListManager>},
    {"chkIgnoreNews", 0, F, "head coach ignoreNews", Page::CoachOptions, "!", &OfCoach<&TCoach::ignoreNews>},
    {"chkIgnoreDraft", 0, A, "built hidden, never shown and given no action: nothing a player can reach"},
    // ---- trade board
    {"cmbTradeWithTeam", 0, A, "the partner whose list the board shows"},
    {"cmbTradeWithTeamDraft", -1, A, "the picks put on the board: Propose and Accept send them; a trade moves them"},
    // ---- live match
    {"cmbMatchStatType", 0, A, kChooser},
    {"cmbPlayerStatType", 0, A, kChooser},
    {"chkOpacity", 0, A, kLook},
    {"chkForceWhite", 0, A, kLook},
    {"chkManualInterchanges", 0, A,
     "acts at once on the engine (manualInterchanges); a choice of the program's session, not of the saved game: "
     "a load or a new game keeps the box and the engine as the user left them"},
};
}  // namespace

// Gives a view of the table and copies nothing. The array has static storage, so the span stays
// valid for the whole run, and its length follows the rows: adding one needs no count changed. The
// readers are local to this source file and are reached from outside through the pointers in the
// rows.
std::span<const Control> ChangeableControls() { return kControls; }

}  // namespace controls
