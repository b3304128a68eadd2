// Readers of the three built-in tactic tables. Rows are TAB-separated with no
// header; a missing or empty number reads as 0.
#include <string>
#include <vector>

#include "common/builtin_files.h"
#include "common/frontend.h"
#include "common/text.h"
#include "world/records/tactic.h"

namespace {
// The lines of a table: up to a line "//" when the table has that end marker.
// Blank lines hold no row.
std::vector<std::string> Rows(const std::string &content, bool endsAtMarker)
{
    std::vector<std::string> rows;
    for (std::string &line : SplitLines(StripBom(content))) {
        if (endsAtMarker && line == "//")
            break;
        if (!line.empty())
            rows.push_back(std::move(line));
    }
    return rows;
}

std::string ReadBuiltin(const char *path, const char *failure)
{
    std::string content;
    if (!ReadFileOrBuiltin(path, content))
        FE().FatalMessage(failure);
    return content;
}

int PopInt(std::string &line) { return StrToInt(PopField(line)); }
}

void TTactic::LoadItems()
{
    LoadFromText(ReadBuiltin("incbin::Inc/Tactics.csv", "Could not load tactics"));
    FE().UpdateKickInCombos();
}

void TTactic::LoadFromText(const std::string &content)
{
    ClearItems();
    totaltactics = 0;
    for (std::string line : Rows(content, true)) {
        TTactic *t = New();
        t->id = PopInt(line);
        t->name = PopField(line);
        t->situation = PopInt(line);
        // A short row leaves its missing slots at 0, 0.
        for (int slot = 0; slot < 18; ++slot) {
            t->positionx[slot] = PopInt(line);
            t->positiony[slot] = PopInt(line);
        }
        ++totaltactics;
    }
}

void TTacticModifier::LoadItems()
{
    LoadFromText(ReadBuiltin("incbin::Inc/TacticModifiers.csv", "Could not load tactic modifiers"));
}

void TTacticModifier::LoadFromText(const std::string &content)
{
    ClearItems();
    for (std::string line : Rows(content, true)) {
        TTacticModifier *m = New();
        m->tactictype = PopInt(line);
        m->tacticid = PopInt(line);
        m->position = PopInt(line);
        m->positionx = PopInt(line);
        m->positiony = PopInt(line);
    }
}

void TTacticInfo::LoadItems()
{
    LoadFromText(ReadBuiltin("incbin::Inc/TacticInstructions.txt", "Could not load TacticInstructions"));
}

void TTacticInfo::LoadFromText(const std::string &content)
{
    ClearItems();
    // This table has no end marker: every line is a row.
    for (std::string line : Rows(content, false)) {
        TTacticInfo *i = New();
        i->cmb_id = PopInt(line);
        i->tactic_id = PopInt(line);
        i->info = PopField(line);
    }
}
