#pragma once
// The line forms of the save file: a block opens with "New" + tag and closes
// with "End" + tag; a data line is a key, a TAB and the value, whose fields
// are TAB-separated. Lines end CR LF. Texts are written with every TAB, CR,
// LF and NUL (a reader ends a line at a NUL too) turned into a blank, so no
// text can shift the fields after it or split a line (a news body's line
// breaks are written as "|" by its block).
#include "career/save/save_check.h"
#include "common/text.h"
#include "world/newgame/value_bounds.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace save {

// The layouts this program writes: version 1 has a line for each value (a
// key, a TAB and the value); in version 2 each block of the sections that
// hold the most records carries all its values on one "values" line, in the
// order of its table. Version 3 has a line for each value again (the layout other
// readers of these files know) and the check line (save_check.h) as its last
// line; a file of version 3 or later without it is refused. Version 4, written
// now, is version 3 with the check in its chunked form (hashed on several
// threads). A reader takes all four; a file of a higher version is refused.
constexpr int kKeyedLayout = 1;
constexpr int kCompactLayout = 2;
constexpr int kCheckedLayout = 3;
constexpr int kChunkCheckedLayout = 4;
constexpr int kSaveVersion = kChunkCheckedLayout;
constexpr std::string_view kValuesKey = "values";

// Keys are words of letters, digits, "_" and ":" that start with a letter: a
// line whose key is anything else was damaged (a changed byte, a NUL that cut
// a value in two), and taking it for an unknown key would lose a value.
inline bool IsKeyWord(std::string_view key)
{
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (key.empty() || !letter(key.front()))
        return false;
    for (const char c : key)
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '_' && c != ':')
            return false;
    return true;
}

// How an array is laid out after its key: each element preceded by a TAB,
// or each element followed by one (the line then ends with a TAB).
enum class Layout { Joined, Trailing };

// The largest number a saved field may hold either way (money, counters and
// ids stay far below it): beyond it the simulation's sums could overflow.
constexpr long long kMaxSavedNumber = 1000000000;

struct KeyBounds;
// A data line the load reads with a plain reader: of one number (made by
// Fields<T>::Int or a link's row), held to `held` (the bounds of its key;
// any int when it has none), of numbers (Fields<T>::Ints: each held to the
// bounds of its place, `each`), or of text alone (no number is read, so none
// is refused). `quick`: its key is a word of a key other than "id", so that
// in a block the check reads no records of, the line may pass without being
// looked at when its numbers are within their bounds.
struct PlainLine {
    enum class Kind : unsigned char { kNone, kNumber, kNumbers, kText } kind;
    ValueBounds held;
    const KeyBounds *each;
    int count;  // the numbers of a line of numbers
    bool quick;
    // Of a quick line: the one number that passes unseen (within `held` and
    // held by the game; none for other kinds), and whether it is text.
    ValueBounds passes;
    bool passText;
    // The bounds the number at place `field` of the line is held to.
    ValueBounds HeldAt(int field) const
    {
        return kind == Kind::kNumbers ? EachAt(field) : held;
    }
    ValueBounds EachAt(int field) const;
};
// A line of no plain reader.
inline constexpr PlainLine kNoPlainLine{PlainLine::Kind::kNone, {1, 0}, nullptr, 0, false, {1, 0}, false};

// What a writer hands each line it writes to as the line is made (the check
// of a save's values): whole lines, without their ends, in file order, each
// with its number in the file (or the part made apart). Each call says
// whether quick lines that follow may pass unseen (PlainLine), until the
// next line it is given.
class LineCheck {
public:
    virtual ~LineCheck() = default;
    // `plain`: how the load reads the line (kNoPlainLine: otherwise, or not
    // known), so that the check may take it as written instead of reading
    // it back.
    virtual bool Line(std::string_view line, const PlainLine *plain, uint64_t number) = 0;
    // A data line of one number: `key`, a TAB and `value`, the whole line
    // being `line`.
    virtual bool Number(std::string_view key, long long value, std::string_view line, const PlainLine *plain,
                        uint64_t number) = 0;
    // The line opening a block of `tag` ("New" + tag), made for `record`
    // (nullptr: none known), and the line closing it ("End" + tag).
    virtual bool Open(std::string_view tag, const void *record, std::string_view line, uint64_t number) = 0;
    virtual bool Close(std::string_view tag, std::string_view line, uint64_t number) = 0;
    // A check for a piece of the file made apart, starting between blocks,
    // and that check taken back once the `lines` lines before the piece
    // have been seen.
    virtual std::unique_ptr<LineCheck> PieceCheck() = 0;
    virtual void Merge(LineCheck &piece, size_t lines) = 0;
};

class SaveOut {
public:
    explicit SaveOut(TextWriter &writer, int version = kSaveVersion)
        : writer_(&writer), version_(version), hash_(ChunkedCheck(version))
    {
    }
    // A part of a file made apart (on another thread): its lines stay in
    // Text() until handed to the file's own SaveOut by Append.
    explicit SaveOut(int version) : writer_(nullptr), version_(version), hash_(ChunkedCheck(version)) {}
    ~SaveOut();
    SaveOut(const SaveOut &) = delete;
    SaveOut &operator=(const SaveOut &) = delete;

    int Version() const { return version_; }
    // Between these two, each value written goes on the one "values" line,
    // after a TAB, without its key (an array's elements as when joined).
    void BeginValues();
    void EndValues();
    bool OnOneLine() const { return onOneLine_; }

    void Line(std::string_view text);
    // Whole lines made apart (a part's `count` lines, checked by
    // `partCheck`, made by this SaveOut's check when it has one), written
    // after the lines before them: taken over (`lines` comes back empty) and
    // copied to the file on a thread of its own while the caller goes on.
    void HandPart(std::string &lines, uint64_t count, LineCheck *partCheck);
    // An empty text with the room of a part already written, when there is
    // one: fresh memory costs more at its first use than the formatting.
    // Any thread may ask.
    std::string TakeRoom();
    // All the room at once, and room given from a SaveOut before: a check
    // made again and again keeps its memory.
    std::vector<std::string> TakeAllRoom();
    void GiveRoom(std::vector<std::string> room);
    // The lines of a part made apart.
    std::string &Text() { return pending_; }
    // Hands the lines gathered so far to the writer (they go in big pieces)
    // and waits until every byte handed over is in the file.
    void Flush();
    // The hash of every byte handed to the writer so far, in the form of
    // the file's version.
    std::string CheckHex() const { return hash_.Hex(); }
    // A file may hold at most `bytes`: what would go past them is not
    // written, and Overflowed() says so (the reader refuses a longer file).
    void LimitTo(uint64_t bytes) { limit_ = bytes; }
    // Every line goes to `check` as it is made; a part made apart for this
    // file gets a check of its own from it (LineCheck::PieceCheck).
    void CheckWith(LineCheck *check) { check_ = check; }
    LineCheck *Checking() const { return check_; }
    // How the load reads the data line written next (kNoPlainLine: with no
    // plain reader, or not known).
    void NextLine(const PlainLine &plain) { plain_ = &plain; }
    // The lines made so far (of a part made apart, its own).
    uint64_t Lines() const { return lines_; }
    bool Overflowed() const { return overflowed_; }
    // The bytes handed to the writer so far (and those held back past the limit).
    uint64_t Bytes() const { return bytes_; }
    // A block's opening line, of `record` when it is known (for the check).
    void Open(std::string_view tag, const void *record = nullptr);
    void Close(std::string_view tag);
    void Int(const char *key, long long value);
    void Text(const char *key, std::string_view value);
    // The second text field of "name" lines (first name, last name).
    void Texts(const char *key, std::string_view a, std::string_view b);
    void Double(const char *key, double value);  // "%#.17lg"
    void Float(const char *key, float value);    // "%#.9g"
    void Ints(const char *key, const int *values, size_t count, Layout layout);
    template <size_t N>
    void Ints(const char *key, const std::array<int, N> &values, Layout layout)
    {
        Ints(key, values.data(), N, layout);
    }
    void TextList(const char *key, const std::string *values, size_t count);
    // A data line whose value is already in its final form.
    void Raw(const char *key, std::string_view value);

private:
    struct Queue;
    struct EndQueue {
        void operator()(Queue *queue) const;
    };
    void Key(const char *key);  // the key of a data line, left out on the values line
    void End();                      // ends the line being written at the back of pending_
    void EndSeen();                  // the same once check_ has seen the line
    bool Counted(size_t size);         // counts bytes to be written; false past the limit
    void Put(std::string_view text);   // to the writer, on whichever thread writes
    void Pass();                       // pending_ to be written, without waiting
    void Hand(std::string &lines);     // to the writing thread, without waiting
    void KeepRoom(std::string &&room); // emptied, as room for a later part
    void WaitWritten();

    TextWriter *writer_;  // nullptr: a part made apart
    int version_;
    size_t unsynced_ = 0;  // bytes written since the disk last started on them
    uint64_t bytes_ = 0;
    uint64_t limit_ = UINT64_MAX;
    bool overflowed_ = false;
    bool onOneLine_ = false;
    CheckHasher hash_;
    LineCheck *check_ = nullptr;
    const PlainLine *plain_ = &kNoPlainLine;
    bool quick_ = false;  // quick lines pass unseen by check_
    bool held_ = false;   // the numbers of the line being written are within their bounds
    uint64_t lines_ = 0;
    std::string pending_;  // whole lines, then the line being written
    size_t lineStart_ = 0;  // where in pending_ the line being written starts
    std::unique_ptr<Queue, EndQueue> queue_;  // the thread writing handed parts, once started
    std::mutex roomMutex_;
    std::vector<std::string> room_;  // written parts' room, to be used again
};

// A text as it may stand in a field: TAB, CR, LF and NUL become blanks.
std::string CleanText(std::string_view text);


// Set on the reading thread when a number field held something that is no
// number, or one beyond kMaxSavedNumber; the reader refuses the file for it.
inline thread_local bool badNumber = false;

// The bounds the number fields of the key being read are held to (the
// table of saved_bounds.cpp), set by the block's reader for each key on the
// reading thread: the first field outside its bounds is kept, for the reader
// to refuse the file at that line.
struct FieldCheck {
    const ValueBounds *bounds = nullptr;  // nullptr: the key's fields go unchecked
    int count = 0;                        // the last bounds hold for the fields after them; 0: no number
    int at = 0;                           // the number field read next
    std::string_view key;
    bool outside = false;
    int field = 0;  // the first field outside, its value and bounds
    int value = 0;
    ValueBounds held{};
};
inline thread_local FieldCheck fieldCheck;

inline void StartFieldCheck(const ValueBounds *bounds, int count, std::string_view key)
{
    fieldCheck.bounds = bounds;
    fieldCheck.count = count;
    fieldCheck.at = 0;
    fieldCheck.key = key;
}

inline void CheckFieldValue(int value)
{
    FieldCheck &c = fieldCheck;
    // A key of texts only has no bounds for a number: none may be read there.
    const ValueBounds b = c.count == 0 ? ValueBounds{1, 0} : c.bounds[c.at < c.count ? c.at : c.count - 1];
    if (!c.outside && !b.Holds(value)) {
        c.outside = true;
        c.field = c.at;
        c.value = value;
        c.held = b;
    }
    ++c.at;
}

// What reading one data line's value found: a field that is no number the
// game can hold, or the first number outside its bounds. Taken once the
// line's reader has run; both are then cleared for the next line.
struct ValueFault {
    bool bad = false;
    FieldCheck found;
    bool Any() const { return bad || found.outside; }
};
inline ValueFault TakeValueFault()
{
    const ValueFault fault{badNumber, fieldCheck};
    badNumber = false;
    fieldCheck = {};
    return fault;
}

// Set on a thread that reads a save only to check its values: the readers
// then read each value as a load does but change nothing outside the record
// they are given (no link noted for later, no id counter raised, no value of
// the running game set).
inline thread_local bool checkingOnly = false;

// Takes the fields of a data line's value one by one, left to right (the
// value is left after the TAB that ends the field, or empty).
std::string_view PopView(std::string_view &value);
int PopIntSlow(std::string_view &value);
int PopIntUnchecked(std::string_view &value);
inline int PopInt(std::string_view &value)
{
    const int number = PopIntUnchecked(value);
    if (fieldCheck.bounds)
        CheckFieldValue(number);
    return number;
}
inline int PopIntUnchecked(std::string_view &value)
{
    // Most fields are a plain number of a few digits: read it as the field
    // is found. Anything else (blanks, a sign, many digits) is read as
    // StrToInt reads it.
    const char *const begin = value.data(), *const end = begin + value.size();
    const char *p = begin;
    const bool negative = p != end && *p == '-';
    p += negative;
    const char *const digits = p;
    long long number = 0;
    while (p != end && *p >= '0' && *p <= '9' && p - digits < 10)
        number = number * 10 + (*p++ - '0');
    if (p != digits && (p == end || *p == '\t')) {
        value.remove_prefix(static_cast<size_t>(p - begin) + (p != end));
        if (number > kMaxSavedNumber) {
            badNumber = true;
            number = kMaxSavedNumber;
        }
        return static_cast<int>(negative ? -number : number);
    }
    return PopIntSlow(value);
}
std::string PopText(std::string_view &value);
double PopDouble(std::string_view &value);
template <size_t N>
void PopInts(std::string_view &value, std::array<int, N> &out)
{
    for (int &v : out)
        v = PopInt(value);
}

}  // namespace save
