#include "career/save/save_io.h"

#include "career/save/saved_bounds.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>
#include <system_error>

namespace save {

namespace {
constexpr size_t kHashApartBytes = size_t{1} << 20;

void AppendInt(std::string &out, long long value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void AppendClean(std::string &out, std::string_view text)
{
    const size_t from = out.size();
    out.append(text);
    for (size_t i = from; i < out.size(); ++i)
        if (out[i] == '\t' || out[i] == '\r' || out[i] == '\n' || out[i] == '\0')
            out[i] = ' ';
}
}  // namespace

ValueBounds PlainLine::EachAt(int field) const
{
    // As CheckFieldValue holds them: the last place's bounds for those after it.
    if (!each)
        return ValueBounds{INT_MIN, INT_MAX};
    if (each->count == 0)
        return ValueBounds{1, 0};
    return each->fields[static_cast<size_t>(std::min(field, each->count - 1))];
}

std::string CleanText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    AppendClean(out, text);
    return out;
}

// The key's length is only looked at when it is written.
void SaveOut::Key(const char *key)
{
    if (!onOneLine_)
        pending_.append(key);
}

void SaveOut::BeginValues()
{
    pending_.append(kValuesKey);
    onOneLine_ = true;
}

void SaveOut::EndValues()
{
    onOneLine_ = false;
    End();
}

void SaveOut::End()
{
    if (onOneLine_)
        return;
    // Text, or numbers within their bounds, pass unseen.
    if (check_ && !(quick_ && (plain_->passText || held_)))
        quick_ = check_->Line(std::string_view(pending_).substr(lineStart_), plain_, lines_ + 1);
    held_ = false;
    EndSeen();
}

void SaveOut::EndSeen()
{
    pending_.append("\r\n");
    ++lines_;
    lineStart_ = pending_.size();
    if (writer_ && pending_.size() >= (1 << 16))
        Pass();
}

// The parts handed over, written in turn by a thread of the SaveOut's own;
// a few wait at most, so a slow disk holds back the formatting instead of
// filling memory.
struct SaveOut::Queue {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::string> todo;
    bool writing = false, stop = false;
    std::thread thread;
    static constexpr size_t kMostWaiting = 6;
};

void SaveOut::EndQueue::operator()(Queue *queue) const { delete queue; }

SaveOut::~SaveOut()
{
    Flush();
    if (queue_) {
        {
            std::lock_guard lock(queue_->mutex);
            queue_->stop = true;
        }
        queue_->changed.notify_all();
        queue_->thread.join();
    }
}

bool SaveOut::Counted(size_t size)
{
    bytes_ += size;
    if (overflowed_ || bytes_ > limit_)
        overflowed_ = true;
    return !overflowed_;
}

void SaveOut::Pass()
{
    if (!writer_ || pending_.empty())
        return;
    // Only whole lines are passed on.
    lineStart_ = 0;
    if (!Counted(pending_.size())) {
        pending_.clear();
        return;
    }
    if (!queue_) {
        Put(pending_);
        pending_.clear();
        return;
    }
    Hand(pending_);
}

void SaveOut::WaitWritten()
{
    if (!queue_)
        return;
    std::unique_lock lock(queue_->mutex);
    queue_->changed.wait(lock, [&] { return queue_->todo.empty() && !queue_->writing; });
}

void SaveOut::Flush()
{
    if (!writer_)
        return;
    Pass();
    WaitWritten();
}

void SaveOut::HandPart(std::string &lines, uint64_t count, LineCheck *partCheck)
{
    if (check_ && partCheck)
        check_->Merge(*partCheck, lines_);
    lines_ += count;
    quick_ = false;  // the part ends between blocks
    if (!writer_) {
        pending_.append(lines);
        lineStart_ = pending_.size();
        // Its room serves the next part, as a written part's does.
        KeepRoom(std::exchange(lines, std::string()));
        return;
    }
    Hand(lines);
}

void SaveOut::Hand(std::string &lines)
{
    if (&lines != &pending_) {
        Pass();
        if (!Counted(lines.size())) {
            lines.clear();
            return;
        }
    }
    if (!queue_) {
        std::unique_ptr<Queue, EndQueue> queue(new Queue);
        try {
            queue->thread = std::thread([this, q = queue.get()] {
                std::unique_lock lock(q->mutex);
                for (;;) {
                    q->changed.wait(lock, [&] { return q->stop || !q->todo.empty(); });
                    if (q->todo.empty())
                        return;
                    std::string text = std::move(q->todo.front());
                    q->todo.pop_front();
                    q->writing = true;
                    lock.unlock();
                    Put(text);
                    KeepRoom(std::move(text));
                    lock.lock();
                    q->writing = false;
                    q->changed.notify_all();
                }
            });
            queue_ = std::move(queue);
        } catch (const std::system_error &) {
            // No thread to be had: written here.
            Put(lines);
            lines.clear();
            return;
        }
    }
    {
        std::unique_lock lock(queue_->mutex);
        queue_->changed.wait(lock, [&] { return queue_->todo.size() < Queue::kMostWaiting; });
        queue_->todo.push_back(std::move(lines));
    }
    queue_->changed.notify_all();
    lines = &lines == &pending_ ? TakeRoom() : std::string();
}

std::string SaveOut::TakeRoom()
{
    std::lock_guard lock(roomMutex_);
    if (room_.empty())
        return {};
    std::string room = std::move(room_.back());
    room_.pop_back();
    return room;
}

void SaveOut::KeepRoom(std::string &&room)
{
    room.clear();
    std::lock_guard lock(roomMutex_);
    room_.push_back(std::move(room));
}

std::vector<std::string> SaveOut::TakeAllRoom()
{
    std::lock_guard lock(roomMutex_);
    return std::exchange(room_, {});
}

void SaveOut::GiveRoom(std::vector<std::string> room)
{
    for (std::string &r : room)
        KeepRoom(std::move(r));
}

void SaveOut::Put(std::string_view text)
{
    // A big piece is hashed on a thread of its own while it is copied to
    // the file.
    std::future<void> hashed;
    if (text.size() >= kHashApartBytes) {
        try {
            hashed = std::async(std::launch::async, [this, text] { hash_.Add(text); });
        } catch (const std::system_error &) {
            // No thread to be had: done below.
        }
    }
    writer_->Write(text);
    if (hashed.valid())
        hashed.get();
    else
        hash_.Add(text);
    // The disk starts on each few megabytes while the rest is made: the
    // sync at the end then waits only for the last of them.
    unsynced_ += text.size();
    if (unsynced_ >= (size_t{8} << 20)) {
        writer_->StartWriteback();
        unsynced_ = 0;
    }
}

void SaveOut::Line(std::string_view text)
{
    pending_.append(text);
    End();
}

void SaveOut::Open(std::string_view tag, const void *record)
{
    pending_.append("New");
    pending_.append(tag);
    if (check_)
        quick_ = check_->Open(tag, record, std::string_view(pending_).substr(lineStart_), lines_ + 1);
    EndSeen();
}

void SaveOut::Close(std::string_view tag)
{
    pending_.append("End");
    pending_.append(tag);
    if (check_)
        quick_ = check_->Close(tag, std::string_view(pending_).substr(lineStart_), lines_ + 1);
    EndSeen();
}

void SaveOut::Int(const char *key, long long value)
{
    // Most of a big save's lines: the line is made whole and appended once.
    const size_t keyLength = onOneLine_ ? 0 : std::strlen(key);
    char line[96];
    if (keyLength > 64) {
        Key(key);
        pending_.push_back('\t');
        AppendInt(pending_, value);
        End();
        return;
    }
    std::memcpy(line, key, keyLength);
    char *at = line + keyLength;
    *at++ = '\t';
    at = std::to_chars(at, line + sizeof line - 2, value).ptr;
    if (onOneLine_) {
        pending_.append(line, static_cast<size_t>(at - line));
        return;
    }
    // A number the load reads as written and holds to its bounds passes unseen.
    if (check_ && !(quick_ && plain_->passes.Holds(value)))
        quick_ = check_->Number(std::string_view(key, keyLength), value,
                                std::string_view(line, static_cast<size_t>(at - line)), plain_, lines_ + 1);
    *at++ = '\r';
    *at++ = '\n';
    pending_.append(line, static_cast<size_t>(at - line));
    ++lines_;
    lineStart_ = pending_.size();
    // As End(): handed on without waiting for the writing thread.
    if (writer_ && pending_.size() >= (1 << 16))
        Pass();
}

void SaveOut::Text(const char *key, std::string_view value)
{
    Key(key);
    pending_.push_back('\t');
    AppendClean(pending_, value);
    End();
}

void SaveOut::Texts(const char *key, std::string_view a, std::string_view b)
{
    Key(key);
    pending_.push_back('\t');
    AppendClean(pending_, a);
    pending_.push_back('\t');
    AppendClean(pending_, b);
    End();
}

void SaveOut::Double(const char *key, double value) { Raw(key, FormatDouble(value)); }

void SaveOut::Float(const char *key, float value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%#.9g", static_cast<double>(value));
    Raw(key, buffer);
}

void SaveOut::Ints(const char *key, const int *values, size_t count, Layout layout)
{
    if (onOneLine_)
        layout = Layout::Joined;
    Key(key);
    // Whether the numbers are each within the bounds of their place.
    const bool told = check_ && plain_->quick && plain_->kind == PlainLine::Kind::kNumbers;
    bool held = told;
    for (size_t i = 0; i < count; ++i) {
        if (layout == Layout::Joined)
            pending_.push_back('\t');
        else if (i == 0)
            pending_.push_back('\t');
        AppendInt(pending_, values[i]);
        if (layout == Layout::Trailing)
            pending_.push_back('\t');
        if (told)
            held = held && values[i] >= -kMaxSavedNumber && values[i] <= kMaxSavedNumber &&
                   plain_->HeldAt(static_cast<int>(i)).Holds(values[i]);
    }
    held_ = held;
    End();
}

void SaveOut::TextList(const char *key, const std::string *values, size_t count)
{
    Key(key);
    for (size_t i = 0; i < count; ++i) {
        pending_.push_back('\t');
        AppendClean(pending_, values[i]);
    }
    End();
}

void SaveOut::Raw(const char *key, std::string_view value)
{
    Key(key);
    pending_.push_back('\t');
    pending_.append(value);
    End();
}

std::string_view PopView(std::string_view &value)
{
    const size_t tab = value.find('\t');
    std::string_view field = value.substr(0, tab);
    value.remove_prefix(tab == std::string_view::npos ? value.size() : tab + 1);
    return field;
}

namespace {
// A field without its blanks (some writers put one before the TAB).
std::string_view Trimmed(std::string_view field)
{
    while (!field.empty() && field.front() == ' ')
        field.remove_prefix(1);
    while (!field.empty() && field.back() == ' ')
        field.remove_suffix(1);
    return field;
}
}  // namespace

// An empty field is 0 (a short values line); anything but an optional sign
// and digits is no number.
int PopIntSlow(std::string_view &value)
{
    std::string_view field = Trimmed(PopView(value));
    if (field.empty())
        return 0;
    const bool negative = field.front() == '-';
    if (field.front() == '-' || field.front() == '+')
        field.remove_prefix(1);
    long long number = 0;
    bool digits = !field.empty();
    for (char c : field) {
        if (c < '0' || c > '9') {
            digits = false;
            break;
        }
        number = std::min(number * 10 + (c - '0'), kMaxSavedNumber + 1);
    }
    if (!digits) {
        badNumber = true;
        return 0;
    }
    if (number > kMaxSavedNumber) {
        badNumber = true;
        number = kMaxSavedNumber;
    }
    return static_cast<int>(negative ? -number : number);
}

std::string PopText(std::string_view &value) { return std::string(PopView(value)); }

double PopDouble(std::string_view &value)
{
    const std::string_view field = Trimmed(PopView(value));
    if (field.empty())
        return 0.0;
    const std::string copy(field);
    char *end = nullptr;
    const double number = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || !(std::fabs(number) <= 1e15)) {
        badNumber = true;
        return 0.0;
    }
    return number;
}

}  // namespace save
