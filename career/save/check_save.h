#pragma once
// Whether the lines of a file are a whole save this program can read: the
// general block first and closed, every block closed before the next opens,
// no layout newer than this program's, and the closing line at the end. The
// load runs this before it touches the world.
#include <string>
#include <string_view>
#include <vector>

namespace save {

// "" when the lines can be loaded, else why not (completing "Could not load
// <file>: ").
std::string CheckSaveLines(const std::vector<std::string_view> &lines);

// The line dispatch: a known tag's opening line, its closing line.
struct Section;
const Section *SectionOfTag(const std::string &tag);
// The tag a line opens ("New" + a known tag) or closes ("End" + the tag).
bool OpensBlock(std::string_view line, std::string &tag);

}  // namespace save
