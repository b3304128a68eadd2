#pragma once
// Rows of a layout made in a loop (repeated gadgets): their names and
// captions must outlive the build, so they are kept here for the program's life.
#include "shell/layout.h"

#include <string>

namespace shell {

// A lasting copy of the text (one copy per distinct text).
const char *KeepText(const std::string &text);
// A row whose name and caption are kept.
GadgetRow MadeRow(Kind kind, const std::string &name, const char *parent, Dim x, Dim y, Dim w, Dim h,
                  const std::string &caption = {}, uint32_t flags = 0, const gfx::FontPtr *font = nullptr);

}  // namespace shell
