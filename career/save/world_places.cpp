#include "career/save/world_places.h"

#include "career/save/load_faults.h"
#include "common/text_file.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace save {

namespace {
// A walk that `visit` stopped.
constexpr size_t kStopped = static_cast<size_t>(-1);

std::string_view KeyOf(std::string_view line) { return line.substr(0, line.find('\t')); }

// Splits text as the load does (lines end at LF or NUL, every CR is
// dropped) and hands the lines from index `from` on to `visit`; `at` counts
// the lines passed so far. False once `visit` has stopped the walk.
class Splitter {
public:
    Splitter(size_t from, const std::function<bool(size_t, std::string_view)> &visit) : from_(from), visit_(visit) {}
    // A piece of the text; a line may run on into the next piece. The
    // first piece holds the file's first bytes (a byte-order mark is read past).
    bool Feed(std::string_view text)
    {
        if (first_ && text.starts_with("\xEF\xBB\xBF"))
            text.remove_prefix(3);
        first_ = false;
        return Lines(text);
    }
    // The last line, when it has no ending; false when the walk stopped.
    bool Finish()
    {
        if (carry_.empty())
            return true;
        std::string last;
        last.swap(carry_);
        return Line(last);
    }
    size_t Count() const { return at_; }

private:
    bool Lines(std::string_view text)
    {
        while (!text.empty()) {
            const size_t end = text.find_first_of(std::string_view("\n\0", 2));
            if (end == std::string_view::npos) {
                carry_.append(text);
                return true;
            }
            std::string_view line = text.substr(0, end);
            std::string joined;
            if (!carry_.empty()) {
                joined = carry_ + std::string(line);
                carry_.clear();
                line = joined;
            }
            if (!Line(line))
                return false;
            text.remove_prefix(end + 1);
        }
        return true;
    }
    bool Line(std::string_view line)
    {
        const size_t index = at_++;
        if (index < from_)
            return true;
        if (line.find('\r') == std::string_view::npos)
            return visit_(index, line);
        std::string clean(line);
        std::erase(clean, '\r');
        return visit_(index, clean);
    }

    size_t from_;
    const std::function<bool(size_t, std::string_view)> &visit_;
    size_t at_ = 0;
    std::string carry_;
    bool first_ = true;
};
}  // namespace

size_t LinePlaces::GeneralLine(std::string_view key) const
{
    size_t line = 0;
    Walk(0, [&](size_t i, std::string_view text) {
        if (text == "EndGeneralInfo")
            return false;
        if (KeyOf(text) == key) {
            line = i + 1;
            return false;
        }
        return true;
    });
    return line;
}

size_t LinePlaces::BlockLine(const Place &place) const
{
    return place.line ? place.line : place.record ? RecordLine(place.record) : 0;
}

size_t LinePlaces::KeyLine(const Place &place, std::string_view key) const
{
    const size_t open = BlockLine(place);
    if (open == 0)
        return 0;
    size_t line = 0;
    const size_t count = Walk(open, [&](size_t i, std::string_view text) {
        if (text.starts_with("End"))
            return false;
        if (KeyOf(text) == key) {
            line = i + 1;
            return false;
        }
        return true;
    });
    if (line)
        return line;
    return count != kStopped && open + 1 > count ? open : open + 1;
}

size_t LoadedPlaces::Walk(size_t from, const std::function<bool(size_t, std::string_view)> &visit) const
{
    for (size_t i = from; i < lines_.size(); ++i)
        if (!visit(i, lines_[i]))
            return kStopped;
    return lines_.size();
}

size_t TextPlaces::Walk(size_t from, const std::function<bool(size_t, std::string_view)> &visit) const
{
    Splitter split(from, visit);
    if (!split.Feed(text_) || !split.Finish())
        return kStopped;
    return split.Count();
}

size_t FilePlaces::Walk(size_t from, const std::function<bool(size_t, std::string_view)> &visit) const
{
    const OpenedFile file = OpenFileToRead(path_, UINT64_MAX);
    if (file.outcome != FileOpen::kOpened)
        return 0;
    Splitter split(from, visit);
    std::string buffer(size_t{1} << 20, '\0');
    bool going = true;
    for (off_t at = 0; going;) {
        const ssize_t n = ::pread(file.fd, buffer.data(), buffer.size(), at);
        if (n <= 0)
            break;
        going = split.Feed(std::string_view(buffer.data(), static_cast<size_t>(n)));
        at += n;
    }
    ::close(file.fd);
    if (!going || !split.Finish())
        return kStopped;
    return split.Count();
}

}  // namespace save
