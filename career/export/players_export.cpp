/*
 * Turns the player registry into one tab-separated table. ExportPlayers makes the folder, writes
 * the header row, lets PlayerLine turn each record into a row and commits the file last. Column
 * order lives in two places, kHeader and the sequence of adds in PlayerLine, and nothing at build
 * time compares the two, so a new column has to go to the same position in both.
 */
#include "career/export/players_export.h"

#include <array>
#include <string_view>

#include "career/export/export_file.h"
#include "common/paths.h"
#include "world/records/dates.h"
#include "world/records/game_state.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {

// PlayerLine fills these 38 columns in groups of 3, 2, 4, 1, 25, 1, 1 and 1 values. The array size
// stops a surplus name, but not a value missing from the row.
constexpr std::array<std::string_view, 38> kHeader = {
    "id",        "squadnum",       "gender",        "firstname",          "lastname",     "team",
    "position",  "position2",      "age",           "birthdate",          "height",       "weight",
    "skill",     "kickaccuracy",   "kickaccuracysetshot", "kickdistance", "handball",     "stamina",
    "marking",   "speed",          "acceleration",  "crumbing",           "tackling",     "tackling_avoidance",
    "spoiling",  "fouling",        "getfoul",       "hitouts",            "jumping",      "leadership",
    "workethic", "status",         "yearsonteam",   "contract",           "salary",       "state",
    "naturalskill", "injury_proneness"};

// A TAB or line break inside a name would shift every later column.
std::string Cell(std::string_view text)
{
    std::string out(text);
    for (char &c : out)
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    return out;
}

// The birth date counted in a year of 365 days, so 29 February never appears
// and the players table reader gets the same day back.
std::string BirthDateText(int day) { return GetDateString(2021, day); }

int InjuryProneness(const TPlayer &p)
{
    int sum = 0;
    for (int d : p.durability)
        sum += d;
    // The cut to int drops the fraction: durabilities that add up to 7 give 8.4 and are written as
    // 8.
    return static_cast<int>(static_cast<float>(sum) * 1.2f);
}

std::string PlayerLine(const TPlayer &p)
{
    // Id 0 stands for a player without a club.
    const int teamId = p.team ? p.team->id : 0;
    std::string line;
    auto add = [&line](std::string_view v) {
        line += v;
        line += '\t';
    };
    auto addInt = [&add](int v) { add(std::to_string(v)); };
    for (int v : {p.id, p.jumpernumber, p.gender})
        addInt(v);
    add(Cell(p.firstname));
    add(Cell(p.lastname));
    for (int v : {teamId, p.position, p.position2, p.age})
        addInt(v);
    add(BirthDateText(p.birthdate));
    for (int v : {p.height, p.weight, p.skill, p.kickaccuracy, p.setshotaccuracy, p.kickdistance, p.handball,
                  p.stamina, p.marking, p.speed, p.acceleration, p.crumbing, p.tackling, p.tackling_avoidance,
                  p.spoiling, p.fouling, p.getfoul, p.hitouts, p.jumping, p.leadership, p.workethic, p.status,
                  p.yearswithteam, p.contract, p.salary})
        addInt(v);
    add(Cell(p.state));
    addInt(p.naturalskill);
    addInt(InjuryProneness(p));
    return line;
}

}  // namespace

std::string PlayersExportPath()
{
    return savelocation + "Export/" + SafeFileName(gamename + "_Players.csv");
}

bool ExportPlayers()
{
    if (!MakeDirectories(savelocation + "Export"))
        return false;
    ExportFile file(PlayersExportPath());
    if (!file.IsOpen())
        return false;
    std::string header;
    for (std::string_view name : kHeader) {
        if (!header.empty())
            header += '\t';
        header += name;
    }
    file.WriteLine(header);
    for (const TPlayer *p : TPlayer::list)
        file.WriteLine(PlayerLine(*p));
    // The closing line follows the last player, or stands right under the header when there is
    // none.
    file.WriteLine("//");
    return file.Commit();
}
