#include "career/save/save_lines.h"

#include <cstring>

namespace save {

void SplitSaveLines(std::string_view text, SaveLines &out)
{
    out.lines.clear();
    out.cleaned.clear();
    const char *p = text.data();
    const char *const end = p + text.size();
    size_t count = 1;
    for (const char *c = p; (c = static_cast<const char *>(std::memchr(c, '\n', static_cast<size_t>(end - c))));
         ++c)
        ++count;
    out.lines.reserve(count);
    const auto cut = [&out](const char *from, const char *to, bool last) {
        const size_t n = static_cast<size_t>(to - from);
        const char *cr = static_cast<const char *>(std::memchr(from, '\r', n));
        std::string_view line(from, n);
        if (cr == to - 1) {
            line.remove_suffix(1);
        } else if (cr) {
            std::string &copy = out.cleaned.emplace_back();
            copy.reserve(n);
            for (const char *c = from; c != to; ++c)
                if (*c != '\r')
                    copy.push_back(*c);
            line = copy;
        }
        if (!last || !line.empty())
            out.lines.push_back(line);
    };
    while (p != end) {
        const size_t left = static_cast<size_t>(end - p);
        const char *lf = static_cast<const char *>(std::memchr(p, '\n', left));
        const char *stop = lf ? lf : end;
        if (const char *nul = static_cast<const char *>(std::memchr(p, '\0', static_cast<size_t>(stop - p))))
            stop = nul;
        if (stop == end) {
            cut(p, end, true);
            break;
        }
        cut(p, stop, false);
        p = stop + 1;
    }
}

}  // namespace save
