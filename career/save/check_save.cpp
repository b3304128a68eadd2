#include "career/save/check_save.h"

#include "career/save/general_block.h"
#include "career/save/sections.h"
#include "common/text.h"

#include <unordered_map>

namespace save {

const Section *SectionOfTag(const std::string &tag)
{
    static const std::unordered_map<std::string, const Section *> byTag = [] {
        std::unordered_map<std::string, const Section *> map;
        for (const Section &s : Sections())
            map.emplace(s.tag, &s);
        return map;
    }();
    const auto it = byTag.find(tag);
    return it == byTag.end() ? nullptr : it->second;
}

bool OpensBlock(std::string_view line, std::string &tag)
{
    if (line.size() <= 3 || line.compare(0, 3, "New") != 0 || line.find('\t') != std::string_view::npos)
        return false;
    tag.assign(line.substr(3));
    return SectionOfTag(tag) != nullptr;
}

std::string CheckSaveLines(const std::vector<std::string_view> &lines)
{
    size_t i = 0;
    while (i < lines.size() && lines[i].empty())
        ++i;
    if (i == lines.size())
        return "the file is empty.";
    if (lines[i] != "GeneralInfo")
        return "the file is not a saved game.";
    bool generalClosed = false;
    for (++i; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line == "EndGeneralInfo") {
            generalClosed = true;
            break;
        }
        if (line.starts_with("saveversion\t") && StrToInt(line.substr(12)) > kSaveVersion)
            return "it was saved by a newer version of the game.";
    }
    if (!generalClosed)
        return "the file ends before its general block is complete.";

    std::string open;  // the tag of the open block, "" between blocks
    std::string tag;
    for (++i; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (open.empty()) {
            if (line == "EndSaveGame")
                break;
            if (OpensBlock(line, tag))
                open = tag;
            continue;
        }
        if (line.size() == open.size() + 3 && line.compare(0, 3, "End") == 0 && line.compare(3, open.size(), open) == 0)
            open.clear();
        else if (OpensBlock(line, tag))
            return "a " + open + " block does not close.";
    }
    if (!open.empty())
        return "the file ends inside a " + open + " block.";
    if (i == lines.size())
        return "the file ends before the save is complete.";
    for (++i; i < lines.size(); ++i)
        if (!lines[i].empty())
            return "the file goes on after the end of the save.";
    return "";
}

}  // namespace save
