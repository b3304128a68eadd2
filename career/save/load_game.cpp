#include "career/save/load_game.h"

#include "career/clear_all.h"
#include "career/save/check_save.h"
#include "career/save/check_world.h"
#include "career/save/load_faults.h"
#include "career/save/general_block.h"
#include "career/save/known_saves.h"
#include "career/save/pending_links.h"
#include "career/save/read_apart.h"
#include "career/save/relink.h"
#include "career/save/save_file_bytes.h"
#include "career/save/save_check.h"
#include "career/save/save_lines.h"
#include "career/save/saved_bounds.h"
#include "career/save/save_game.h"
#include "career/save/sections.h"
#include "common/frontend.h"
#include "common/paths.h"
#include "common/random.h"
#include "common/text.h"
#include "common/text_file.h"
#include "season/calendar/finals_templates.h"
#include "season/calendar/window_switch.h"
#include "world/records/coach.h"
#include "world/records/dates.h"
#include "world/records/finals.h"
#include "world/records/game_state.h"
#include "world/records/injury.h"
#include "world/records/league.h"
#include "world/records/name_tables.h"
#include "world/records/news.h"
#include "world/records/player.h"
#include "world/records/tactic.h"
#include "world/records/team.h"
#include "world/records/weather.h"

#include <filesystem>
#include <future>
#include <vector>

namespace {
using save::Section;

// A line of the general block, its numbers held to their bounds.
void ApplyGeneralLine(std::string_view line, size_t i)
{
    const size_t tab = line.find('\t');
    const std::string_view key = line.substr(0, tab);
    if (save::NoteDamagedKey("GeneralInfo", key, i))
        return;
    const std::string_view value = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
    if (const std::string fault = save::ReadGeneralValues(key, value); !fault.empty())
        save::NoteLoadFault(i + 1, fault);
}

// Every line in order: block openings make records, data lines go to the
// open block's record (or the general block), closings end the block. A run
// of blocks of a big section is read in chunks (read_apart.h).
void ReadLines(const save::SaveLines &lines)
{
    const Section *open = nullptr;
    void *record = nullptr;
    size_t openedAt = 0;  // the open block's opening line
    bool needsId = false;
    save::IdSeen id;
    bool general = false;
    bool hadGeneral = false;
    std::string unknownEnd;  // the end line of an open block of a tag no reader knows
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (!unknownEnd.empty()) {
            // Skipped whole; a block this game reads ends it all the same.
            if (line == unknownEnd) {
                unknownEnd.clear();
                continue;
            }
            if (!save::BlockOpenedBy(line) && line != "GeneralInfo" && line != "EndSaveGame") {
                // The end of a block this game reads is no part of another's.
                if (line.starts_with("End"))
                    save::NoteLineBetweenBlocks(line, i);
                continue;
            }
            unknownEnd.clear();
        }
        if (general) {
            if (line == "EndGeneralInfo") {
                general = false;
                continue;
            }
            if (const Section *inside = save::BlockOpenedBy(line))
                save::NoteLoadFault(i + 1, save::OpenedInGeneralText(inside->tag));
        } else if (!open) {
            if (line == "EndSaveGame")
                break;
            if (line == "GeneralInfo") {
                if (hadGeneral)
                    save::NoteLoadFault(i + 1, std::string(save::kSecondGeneralText));
                general = hadGeneral = true;
            } else if ((open = save::BlockOpenedBy(line)) && save::ReadsBlocksApart(*open)) {
                i = save::ReadBlocksApart(lines, i, *open) - 1;
                open = nullptr;
            } else if (open && open->create) {
                record = open->create();
                save::NoteRecordLine(record, i + 1);
                openedAt = i;
                needsId = save::BlockNeedsId(open->tag);
                id = {};
            } else if (!open && line.starts_with("New") && line.size() > 3 && line.find('\t') == std::string_view::npos) {
                unknownEnd = "End" + std::string(line.substr(3));
            } else if (!open) {
                save::NoteLineBetweenBlocks(line, i);
            }
            continue;
        } else if (save::ClosesBlock(line, *open)) {
            if (record && needsId && !id.seen)
                save::NoteBlockWithoutId(open->tag, openedAt);
            open = nullptr;
            record = nullptr;
            continue;
        }
        if (general) {
            ApplyGeneralLine(line, i);
        } else if (record) {
            save::ApplyDataLine(*open, record, line, i);
            id.Note(line);
        }
    }
}

// The tables that belong to no game, read as a new game reads them.
void ReadWorldTables()
{
    TFirstName::ClearItems();
    TFirstName::LoadData();
    TLastName::ClearItems();
    TLastName::LoadData();
    TState::LoadData("");
    TWeather::ClearItems();
    TWeather::LoadData("");
    TCities::LoadData();
    TArticle::ClearItems();
    TArticle::LoadData();
    TTactic::ClearItems();
    TTactic::LoadItems();
    TTacticModifier::ClearItems();
    TTacticModifier::LoadItems();
    TTacticInfo::ClearItems();
    TTacticInfo::LoadItems();
    TInjury::ClearItems();
    TInjury::LoadData();
    LoadFinalsTemplates();
}

void Relink()
{
    struct Step {
        int progress;
        const char *label;
        void (*run)();
    };
    static const Step kSteps[] = {
        {56, "Associating players", save::AssociatePlayers},
        {60, "Associating teams", save::AssociateClubs},
        {64, "Associating stats", save::AssociateGameStats},
        {68, "Associating season stats", save::AssociateSeasonStats},
        {72, "Associating career stats", save::AssociateCareerStats},
        {76, "Associating scouts", save::AssociateScoutingReports},
        {80, "Associating draft picks", save::AssociateDraftPicks},
        {82, "Associating coaches", save::AssociateCoaches},
        {86, "Associating contracts", save::AssociateContracts},
        {90, "Associating transactions", save::AssociateWindows},
        {92, "Associating player logs", save::AssociatePlayerLogs},
        {94, "Associating fixtures", save::AssociateFixtures},
        {96, "Adding players to teams", save::AssociateTradesAndLists},
    };
    for (const Step &step : kSteps) {
        FE().PumpLoadProgress(step.progress, step.label);
        step.run();
    }
}

// The league, club and coach the screens show.
void ChooseShownWorld()
{
    displayedLeague = TLeague::list.Front();
    for (TTeam *t : TTeam::list)
        if (t->league == displayedLeague) {
            displayedTeam = t;
            break;
        }
    for (TTeam *t : TTeam::list)
        if (t->usercontrolled == 1) {
            activeUserTeam = displayedTeam = t;
            break;
        }
    if (activeUserTeam)
        return;
    for (TCoach *c : TCoach::list) {
        if (c->human != 1)
            continue;
        if (c->team) {
            activeUserTeam = c->team;
            continue;
        }
        yourCoach = c;
        unemployedCoachId = c->id;
        FE().ShowUnemployedCoachScreen();
        break;
    }
}

// "Could not load <file>: why", or "Could not load <file>, line N: what".
bool Refuse(const std::string &fileName, const std::string &why, std::string *message)
{
    const std::string text = "Could not load " + fileName + (why.starts_with("line ") ? ", " : ": ") + why;
    FE().Message(text);
    if (message)
        *message = text;
    return false;
}

std::string WithoutSavEnding(const std::string &fileName)
{
    std::string name = fileName.substr(fileName.find_last_of('/') + 1);
    if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".sav") == 0)
        name.resize(name.size() - 4);
    return name;
}

// Empties the world and reads the lines into it: "" when the world read can
// run, else what is wrong with it ("line N: ..."). The reading state is put
// back whatever happens.
std::string ReadWorld(const save::SaveLines &lines, const std::string &fileName, bool readTables,
                      bool check)
{
    struct ReadingState {
        ~ReadingState()
        {
            TNews::loadFlag = 0;
            save::Pending() = {};
            save::ClearLoadFaults();
        }
    } readingState;
    ClearAllData();
    save::Pending() = {};
    save::ReadGenerators() = {};
    save::ClearLoadFaults();
    // The coach counter is only ever raised by a load: a coach made before
    // it keeps his id unused by the next one made.
    TPlayer::maxid = 0;
    gamename = WithoutSavEnding(fileName);
    FE().PumpLoadProgress(4, "Loading data from file, please be patient...");
    TNews::loadFlag = 1;
    ReadLines(lines);
    if (check && save::HasLoadFault())
        return save::FirstLoadFault();

    FE().PumpLoadProgress(50, "Loading persistent data (names, weather)");
    if (readTables)
        ReadWorldTables();
    Relink();
    return check ? save::CheckLoadedWorld(lines) : "";
}

// The load's last steps on a world that was read whole and can run.
void ShowLoadedWorld()
{
    // A save of an earlier build may hold a draft switched on late without
    // its picks, or switched on again after it was held.
    for (TLeague *league : TLeague::list)
        SettleDraftsOfTheYear(*league);
    FE().PumpLoadProgress(98, "Setting up screens");
    ChooseShownWorld();
    TNews::loadFlag = 0;
    simtodate = currentDay;
    FE().RefreshAfterLoad();
    FE().UpdateSimulateUntil();
    FE().SetDateLabel(GetFullDateString(currentYear, currentDay, 1) + ", " + std::to_string(currentYear));
    FE().UpdateNewsPanel();
    save::AssociateRunningDraft();
    FE().PumpLoadProgress(100, "FINISHED!");

    // The game goes on from the generators' saved states, whatever the
    // re-linking drew.
    if (save::ReadGenerators().haveRand)
        SeedRand(save::ReadGenerators().randState);
    if (save::ReadGenerators().haveCRand)
        SeedCRand(save::ReadGenerators().crandState);
    InstallAutosave();
}

// Reads lines already checked by CheckSaveLines; false, with the fault, when
// the world they hold cannot run (the world is then emptied).
bool ReadAndShow(const save::SaveLines &lines, const std::string &fileName, bool readTables,
                 bool check, std::string &fault)
{
    fault = ReadWorld(lines, fileName, readTables, check);
    if (!fault.empty()) {
        ClearAllData();
        return false;
    }
    ShowLoadedWorld();
    return true;
}
}  // namespace

bool LoadGame(const std::string &fileName, const std::string &folder, std::string *message)
{
    save::FileBytes file;
    const std::string path = folder.empty() ? fileName : JoinPath(folder, fileName);
    std::string why;
    save::FileIdentity identity;
    if (!save::ReadFileBytes(path, file, &why, &identity))
        return Refuse(fileName, why + ".", message);
    if (!LoadGameText(file.View(), fileName, message))
        return false;
    // The file as it was read passed the load's whole check.
    save::NoteCheckedSave(identity);
    RememberLoadedFile(std::filesystem::absolute(path).lexically_normal().string(), gamename);
    return true;
}

bool LoadGameText(std::string_view content, const std::string &fileName, std::string *message, bool readTables)
{
    save::SaveLines lines;
    if (const std::string problem = save::CheckSaveText(content, lines); !problem.empty())
        return Refuse(fileName, problem, message);

    // The running game is kept aside as a save's text: a file whose values
    // the world cannot hold is found only once it is read, and the game
    // then goes on from here as if nothing had been loaded.
    const bool running = TLeague::list.Count() > 0 || TTeam::list.Count() > 0;
    const std::string kept = running ? SaveGameText() : "";
    if (kept.size() > save::SaveLines::kMaxText)
        return Refuse(fileName, "the running game is too big to be kept while another is read; nothing was loaded.",
                      message);
    const std::string keptName = gamename, keptPath = LoadedFilePath();
    const save::GeneralValues keptValues = save::KeepGeneralValues();
    std::string fault;
    if (ReadAndShow(lines, fileName, readTables, true, fault))
        return true;
    save::PutBackGeneralValues(keptValues);
    if (running) {
        save::SaveLines keptLines;
        save::SplitSaveLines(kept, keptLines);
        std::string unused;
        ReadAndShow(keptLines, keptName + ".sav", readTables, false, unused);
        if (!keptPath.empty())
            RememberLoadedFile(keptPath, gamename);
    }
    return Refuse(fileName, fault, message);
}
