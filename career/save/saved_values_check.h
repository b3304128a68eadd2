#pragma once
// A save's text held to the bounds the load holds its values to, read line by
// line with the load's own block readers into records of the check's own: no
// world is built and nothing of the running game changes. The writer runs it
// on every save before the save replaces the last one, and a file must pass
// it to become the backup.
#include <cstddef>
#include <string>
#include <string_view>

namespace save {

struct Section;

class SavedValuesCheck {
public:
    // A check of text that starts between blocks after `linesBefore` lines
    // (a piece of a text checked in pieces), or of a whole text.
    explicit SavedValuesCheck(size_t linesBefore = 0) : line_(linesBefore) {}
    // The text in file order, in pieces of any size (a line may run over
    // from one piece into the next).
    void Feed(std::string_view text);
    // The first value the load would refuse, as the load says it ("line N:
    // the Player value ..."); "" while none.
    const std::string &Fault() const { return fault_; }
    // Reads a last line left without its ending (the load reads it too).
    void Finish();

private:
    void Line(std::string_view line);
    void DataLine(std::string_view line);

    size_t line_;  // the lines read so far
    std::string carry_;  // the start of a line the last piece cut
    const Section *open_ = nullptr;
    bool general_ = false, ended_ = false, needsId_ = false, hadId_ = false;
    size_t openedAt_ = 0;
    std::string skipTo_;  // the end line of a block of a tag no reader knows
    std::string fault_;
};

// The check of a whole text as the writer makes it; "" when the load would
// take every value. A long text is checked in pieces on a few threads, cut
// after lines that close a block: the same fault as when read in one go.
std::string CheckSavedValues(std::string_view text);

}  // namespace save
