#pragma once
// A block as data: one row per data line, in the order the block writes
// them. A row writes its line (or, for a link, may leave it out) and reads it
// back; a row without a writer is a key older files may carry, one without a
// reader is written for other readers only. Most rows come from the makers of
// Fields<T>, which take the record's member and the form of its value.
#include "career/save/save_io.h"
#include "career/save/saved_bounds.h"

#include <array>
#include <climits>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace save {

template <class T>
struct Field {
    const char *key;
    void (*write)(SaveOut &out, const char *key, const T &record);
    void (*read)(T &record, std::string_view &value);
    // How the row's reader takes its line: as one number, as text alone,
    // or otherwise (the line is then read back to be checked).
    enum class Plain : unsigned char { kNo, kNumber, kNumbers, kText } plain = Plain::kNo;
    int numbers = 1;  // the numbers a reader of numbers takes
};

template <class T>
struct Fields {
    template <auto M>
    static constexpr Field<T> Int(const char *key)
    {
        return {key, [](SaveOut &o, const char *k, const T &r) { o.Int(k, r.*M); },
                [](T &r, std::string_view &v) { r.*M = PopInt(v); }, Field<T>::Plain::kNumber};
    }
    template <auto M>
    static constexpr Field<T> Text(const char *key)
    {
        return {key, [](SaveOut &o, const char *k, const T &r) { o.Text(k, r.*M); },
                [](T &r, std::string_view &v) { (r.*M).assign(PopView(v)); }, Field<T>::Plain::kText};
    }
    template <auto M>
    static constexpr Field<T> Double(const char *key)
    {
        return {key, [](SaveOut &o, const char *k, const T &r) { o.Double(k, r.*M); },
                [](T &r, std::string_view &v) { r.*M = PopDouble(v); }};
    }
    template <auto M, Layout L = Layout::Joined>
    static constexpr Field<T> Ints(const char *key)
    {
        return {key, [](SaveOut &o, const char *k, const T &r) { o.Ints(k, r.*M, L); },
                [](T &r, std::string_view &v) { PopInts(v, r.*M); }, Field<T>::Plain::kNumbers,
                static_cast<int>(std::tuple_size_v<std::remove_cvref_t<decltype(std::declval<T>().*M)>>)};
    }
    template <auto M>
    static constexpr Field<T> Texts(const char *key)
    {
        return {key, [](SaveOut &o, const char *k, const T &r) { o.TextList(k, (r.*M).data(), (r.*M).size()); },
                [](T &r, std::string_view &v) {
                    for (auto &t : r.*M) t.assign(PopView(v));
                },
                Field<T>::Plain::kText};
    }
    // A key only read (older files, or a second spelling).
    template <auto M>
    static constexpr Field<T> ReadInt(const char *key)
    {
        return {key, nullptr, [](T &r, std::string_view &v) { r.*M = PopInt(v); }};
    }
    // "name": first and last name as two text fields.
    static constexpr Field<T> Name()
    {
        return {"name", [](SaveOut &o, const char *k, const T &r) { o.Texts(k, r.firstname, r.lastname); },
                [](T &r, std::string_view &v) {
                    r.firstname.assign(PopView(v));
                    r.lastname.assign(PopView(v));
                },
                Field<T>::Plain::kText};
    }
};

// For each row of a table, whether the load reads the row's line with a
// plain reader (that of the first row of the line's key that reads): one
// number, held to the key's bounds, or text alone. The check of a line
// written for such a row then takes it as written.
template <class T>
std::vector<PlainLine> PlainRows(std::string_view tag, std::span<const Field<T>> fields)
{
    using Plain = typename Field<T>::Plain;
    std::unordered_map<std::string_view, const Field<T> *> reader;  // the first row of each key that reads
    for (const Field<T> &f : fields)
        if (f.read)
            reader.try_emplace(f.key, &f);
    std::vector<PlainLine> rows;
    for (const Field<T> &f : fields) {
        const auto it = reader.find(f.key);
        // A key that is no word is refused by the load, whatever reads it. A
        // line of numbers is taken as written only from the row that reads
        // it: the reader then takes as many numbers as were written.
        if (it == reader.end() || it->second->plain == Plain::kNo || !IsKeyWord(f.key) ||
            (it->second->plain == Plain::kNumbers && it->second != &f)) {
            rows.push_back(kNoPlainLine);
            continue;
        }
        // The bounds as the reader holds a number to them (CheckFieldValue).
        const KeyBounds *b = FindKeyBounds(tag, f.key);
        const ValueBounds held = !b ? ValueBounds{INT_MIN, INT_MAX} : b->count == 0 ? ValueBounds{1, 0} : b->fields[0];
        const std::string_view key = f.key;
        const Plain plain = it->second->plain;
        const auto kind = plain == Plain::kText      ? PlainLine::Kind::kText
                          : plain == Plain::kNumbers ? PlainLine::Kind::kNumbers
                                                     : PlainLine::Kind::kNumber;
        const bool quick = key != "id" && key != kValuesKey;
        const ValueBounds passes = quick && kind == PlainLine::Kind::kNumber
                                       ? ValueBounds{std::max<int>(held.lo, -kMaxSavedNumber),
                                                     std::min<int>(held.hi, kMaxSavedNumber)}
                                       : ValueBounds{1, 0};
        rows.push_back(PlainLine{kind, held, b, it->second->numbers, quick, passes,
                                 quick && kind == PlainLine::Kind::kText});
    }
    return rows;
}

// Writes every row of a block between its opening and closing lines; on one
// "values" line when asked and the file's layout has them. `plain`: the
// table's PlainRows, for the check of the lines written.
template <class T>
void WriteBlock(SaveOut &out, const char *tag, std::span<const Field<T>> fields, const T &record,
                bool oneLine = false, const std::vector<PlainLine> *plain = nullptr)
{
    out.Open(tag, &record);
    oneLine = oneLine && out.Version() == kCompactLayout;
    if (oneLine)
        out.BeginValues();
    const bool told = plain && out.Checking() && !oneLine;
    for (size_t i = 0; i < fields.size(); ++i) {
        const Field<T> &f = fields[i];
        if (!f.write)
            continue;
        if (told)
            out.NextLine((*plain)[i]);
        f.write(out, f.key, record);
    }
    if (told)
        out.NextLine(kNoPlainLine);
    if (oneLine)
        out.EndValues();
    out.Close(tag);
}

// A table whose blocks may go on one line: every row written is read back
// (its reader takes exactly the fields its writer gives).
template <class Table>
bool ReadsEveryRowWritten(const Table &fields)
{
    for (const auto &f : fields)
        if (f.write && !f.read)
            return false;
    return true;
}

// The readers of a block by key (the first row of a repeated key), each with
// the bounds its number fields are held to (saved_bounds.h), found by the
// block being read when the index is first made.
template <class T>
class FieldIndex {
public:
    explicit FieldIndex(std::span<const Field<T>> fields)
    {
        for (const Field<T> &f : fields) {
            const Row row{f.key, f.read ? f.read : SkipOne, BoundsOf(f)};
            if (f.read && byKey_.try_emplace(f.key, rows_.size()).second)
                rows_.push_back(row);
            if (f.write)
                written_.push_back(row);
        }
    }
    // Applies one data line; an unknown key is ignored.
    void Apply(T &record, std::string_view key, std::string_view value) const
    {
        if (key == kValuesKey) {
            // Every row written, in table order; the rows past the end of a
            // short line read 0 or empty.
            for (const Row &row : written_)
                Read(row, record, value);
            return;
        }
        // A block's lines come in the table's order, so the row after the
        // last one applied is tried before the lookup (a hint only: the row
        // for a key is the same either way). Blocks are read on several
        // threads, so each keeps its own.
        static thread_local size_t next = 0;
        size_t row = next;
        if (row >= rows_.size() || rows_[row].key != key) {
            const auto it = byKey_.find(key);
            if (it == byKey_.end())
                return;
            row = it->second;
        }
        next = row + 1;
        Read(rows_[row], record, value);
    }

private:
    struct Row {
        std::string_view key;
        void (*read)(T &, std::string_view &);
        const KeyBounds *bounds;  // nullptr: none known
    };
    static void SkipOne(T &, std::string_view &value) { PopView(value); }

    static const KeyBounds *BoundsOf(const Field<T> &f)
    {
        if (!f.read)
            return nullptr;
        const KeyBounds *b = FindKeyBounds(readingBlock, f.key);
        if (!b)
            NoteKeyWithoutBounds(readingBlock, f.key);
        return b;
    }

    static void Read(const Row &row, T &record, std::string_view &value)
    {
        if (row.bounds)
            StartFieldCheck(row.bounds->fields.data(), row.bounds->count, row.key);
        else
            StartFieldCheck(nullptr, 0, row.key);
        row.read(record, value);
    }

    std::vector<Row> rows_;  // the first row of each key, in table order
    std::vector<Row> written_;  // the rows of a "values" line
    std::unordered_map<std::string_view, size_t> byKey_;
};

}  // namespace save
