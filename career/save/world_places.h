#pragma once
// Where a fault the world check finds stands in the file: the line of a
// record's block, of a key within it, or of a key of the general block, the
// same whether the file was loaded, is being written or is read for the
// backup rule. Asked only once a fault is found.
#include "career/save/save_lines.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace save {

// A record's block: the line that opens it (from 1), or 0 and the record a
// load made of it (its line was noted as it was read).
struct Place {
    size_t line = 0;
    const void *record = nullptr;
    bool operator==(const Place &) const = default;
};

class LinePlaces {
public:
    virtual ~LinePlaces() = default;
    // The line of the general block's `key`; 0 when the block has none.
    size_t GeneralLine(std::string_view key) const;
    // The line that opens the record's block; 0 when unknown.
    size_t BlockLine(const Place &place) const;
    // The line of `key` in the record's block; the block's first data line
    // when the block has none (a values line), 0 when the block is unknown.
    size_t KeyLine(const Place &place, std::string_view key) const;

protected:
    // Calls `visit` with each line from index `from` on (from 0), in order,
    // until it returns false or the lines end; the number of lines when they
    // ran out, else SIZE_MAX.
    virtual size_t Walk(size_t from, const std::function<bool(size_t, std::string_view)> &visit) const = 0;
};

// The lines of a file being loaded.
class LoadedPlaces : public LinePlaces {
public:
    explicit LoadedPlaces(const SaveLines &lines) : lines_(lines) {}

private:
    size_t Walk(size_t from, const std::function<bool(size_t, std::string_view)> &visit) const override;
    const SaveLines &lines_;
};

// The lines of a save's text in memory.
class TextPlaces : public LinePlaces {
public:
    explicit TextPlaces(std::string_view text) : text_(text) {}

private:
    size_t Walk(size_t from, const std::function<bool(size_t, std::string_view)> &visit) const override;
    std::string_view text_;
};

// The lines of a save file on the disk, read again from its start.
class FilePlaces : public LinePlaces {
public:
    explicit FilePlaces(std::string path) : path_(std::move(path)) {}

private:
    size_t Walk(size_t from, const std::function<bool(size_t, std::string_view)> &visit) const override;
    std::string path_;
};

}  // namespace save
