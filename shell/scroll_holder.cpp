#include "shell/scroll_holder.h"

#include "kit/panel.h"
#include "shell/layout.h"

#include <algorithm>

namespace shell {

namespace {
// The bar and a gap, so that a frame beside it still shows.
constexpr int kBarRoom = ifsoGUI_Panel::kScrollBarWidth + 2;
}  // namespace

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
    auto *panel = GadgetAs<ifsoGUI_Panel>(name);
    if (!panel) return;
    // All it may show, shown now or later.
    int bottom = 0, right = 0;
    for (const ifsoGUI_Base *child : panel->Children) {
        bottom = std::max(bottom, child->y + child->h);
        right = std::max(right, child->x + child->w);
    }
    const int borders = panel->BorderTop + panel->BorderBottom;
    const ifsoGUI_Base *page = panel->Container();
    if (page) {
        const int room = page->h - page->BorderTop - page->BorderBottom - panel->y;
        if (panel->h > room && bottom + borders > room && room > 40) panel->SetSize(panel->w, room);
    }
    if (bottom <= panel->h - borders) return;
    panel->SetScrollBars(1);
    if (!page) return;
    const int pageW = page->w - page->BorderLeft - page->BorderRight;
    // The bar lies at the panel's right edge: it shows only inside the page.
    if (panel->x + panel->w > pageW && pageW - panel->x > 40) panel->SetSize(pageW - panel->x, panel->h);
    const int inside = panel->w - panel->BorderLeft - panel->BorderRight;
    if (right > inside - kBarRoom) {
        const int wider = panel->w + right - (inside - kBarRoom);
        if (panel->x + wider <= pageW) panel->SetSize(wider, panel->h);
    }
}

}  // namespace shell
