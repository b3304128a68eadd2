#pragma once
// A save's text held to what its load checks: every value to the bounds the
// load holds it to, read line by line with the load's own block readers into
// records of the check's own (no world is built and nothing of the running
// game changes), and then the world those records make (ids, links, dates,
// repeated rows; check_world.h). The writer runs it on every line it writes,
// before the save replaces the last one, and a file must pass it to become
// the backup.
#include "career/save/save_io.h"
#include "career/save/world_facts.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace save {

struct Section;

class SavedValuesCheck : public LineCheck {
public:
    // A check of a whole text from its first line.
    SavedValuesCheck();
    // A check of a piece of a text that starts between blocks after
    // `linesBefore` lines and holds no general block (merged into the
    // check of the whole by Merge).
    static std::unique_ptr<SavedValuesCheck> Piece(size_t linesBefore);
    ~SavedValuesCheck() override;

    // The text in file order, in pieces of any size (a line may run over
    // from one piece into the next).
    void Feed(std::string_view text);
    // Reads a last line left without its ending (the load reads it too).
    void Finish();
    // Whole lines, without their line ends, as the writer makes them.
    bool Line(std::string_view line, const PlainLine *plain, uint64_t number) override;
    // A data line "key TAB value" the writer made of one number.
    bool Number(std::string_view key, long long value, std::string_view line, const PlainLine *plain,
                uint64_t number) override;
    bool Open(std::string_view tag, const void *record, std::string_view line, uint64_t number) override;
    bool Close(std::string_view tag, std::string_view line, uint64_t number) override;
    std::unique_ptr<LineCheck> PieceCheck() override { return Piece(0); }
    // The facts of the records read so far (those a load of the text makes).
    const WorldFacts &Facts() const { return world_; }
    // The check of the piece that follows the lines seen so far (`piece`
    // began as PieceCheck or Piece(0)), after `lines` lines of the whole.
    void Merge(LineCheck &piece, size_t lines) override;

    // Whether the lines seen so far end between blocks (a piece checked
    // apart started where the check of the whole would be).
    bool BetweenBlocks() const { return !open_ && !general_ && skipTo_.empty() && carry_.empty(); }
    // The lines seen so far (up to a fault).
    size_t LinesSeen() const { return line_; }

    // The first value the load would refuse, as the load says it ("line N:
    // the Player value ..."); "" while none.
    std::string Fault() const;
    // The same with the world the file's records make, its lines from
    // `places` (the text checked): "" when the load would take the file.
    // Once the whole text has been seen.
    std::string WorldFault(const LinePlaces &places);

private:
    explicit SavedValuesCheck(size_t linesBefore, bool piece);
    void TakeLine(std::string_view line);
    bool TakenAsWritten(std::string_view key);
    bool QuickAfter() const;
    void DataLine(std::string_view line);
    void GeneralLine(std::string_view key, std::string_view value);
    void OpenBlock(const Section *section, const void *written = nullptr);
    void CloseBlock();
    void Refuse(size_t line, std::string what);
    // A line between blocks that is part of a block.
    void BetweenBlocks(std::string_view line);
    struct Reading;  // the facts readers of the sections, made as their blocks come

    size_t line_;  // the lines read so far
    std::string carry_;  // the start of a line the last piece cut
    const Section *open_ = nullptr;
    void *record_ = nullptr;  // the open block's record, when its facts are read from its lines
    FactsReader *facts_ = nullptr;
    // The record the writer made the open block of, and its facts reader.
    const void *written_ = nullptr;
    FactsReader *writtenFacts_ = nullptr;
    std::string_view openTag_;  // the tag of the last block opened by Open, and its section
    const Section *openSection_ = nullptr;
    bool general_ = false, ended_ = false, needsId_ = false, hadId_ = false;
    bool hadGeneral_ = false;
    size_t openedAt_ = 0;
    std::string skipTo_;  // the end line of a block of a tag no reader knows
    size_t faultLine_ = 0;  // 0: the fault names no line
    std::string fault_;
    WorldFacts world_;
    std::unique_ptr<Reading> reading_;
};

// The check of a whole text as the writer makes it, values and world; "" when
// the load would take it. A long text's values are checked in pieces on a
// few threads, cut after lines that close a block: the same fault as when
// read in one go.
std::string CheckSavedText(std::string_view text);

// The load's whole check of the file at `path`, made without a world: what
// the load checks before it reads (CheckSaveText), then its values and the
// world its records make (CheckSavedText). "" when the load would take the
// file, else why not as the load says it.
std::string WhyFileWouldNotLoad(const std::string &path);

// The facts of the records of a save's text, read line by line as the load
// reads them (and what re-linking adds to them).
WorldFacts FactsOfText(std::string_view text);

}  // namespace save
