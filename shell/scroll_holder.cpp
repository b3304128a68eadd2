#include "shell/scroll_holder.h"

#include "kit/panel.h"
#include "shell/layout.h"

namespace shell {

void FitScrollHolder(std::string_view name)
{
    auto *holder = GadgetAs<ifsoGUI_Panel>(name);
    if (!holder) return;
    holder->SetGadgetAlpha(0.0f);
    holder->SetScrollBars(1);
    // To the bottom and the right of the page, whatever the height of the
    // tab strip above it.
    if (const ifsoGUI_Base *page = holder->Container(); page && page->h > holder->y + 40 && page->w > holder->x)
        holder->SetSize(page->w - holder->x, page->h - holder->y);
}

void ScrollWhenShort(std::string_view name)
{
    if (auto *panel = GadgetAs<ifsoGUI_Panel>(name)) panel->ScrollWhenShort();
}

}  // namespace shell
