/*
 * Keeps each distinct text in a set that only grows, so the bare pointers in a made row stay valid
 * after the loop's own strings are gone.
 */
#include "shell/generated_rows.h"

#include <set>

namespace shell {

const char *KeepText(const std::string &text)
{
    static std::set<std::string, std::less<>> kept;
    return kept.insert(text).first->c_str();
}

GadgetRow MadeRow(Kind kind, const std::string &name, const char *parent, Dim x, Dim y, Dim w, Dim h,
                  const std::string &caption, uint32_t flags, const gfx::FontPtr *font)
{
    // The parent pointer is stored as given, so its text must outlive the row by itself.
    return GadgetRow{kind, KeepText(name), parent, x, y, w, h, KeepText(caption), flags,
                     nullptr, nullptr, nullptr, font};
}

}  // namespace shell
