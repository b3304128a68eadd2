/*
 * Shows one of several pages under a strip of headers. Pages and Captions run in parallel, so one
 * index names a page, its caption and its header, and CurrentTab is -1 until the first page is
 * added. Refresh computes TabHeight and places the pages, and hit testing and drawing rely on its
 * result. A click or arrow key goes through Switch, which calls SetCurrentTab and then sends the
 * change. Header widths are computed anew on each use, so HeaderAt and Draw agree.
 */
#include "kit/tabber.h"

#include "kit/manager.h"
#include "kit/paint.h"
#include "kit/panel.h"

#include <algorithm>
#include <numeric>

gfx::NineSlice ifsoGUI_Tabber::gImage, ifsoGUI_Tabber::gImageDown, ifsoGUI_Tabber::gImageOver;

namespace {
constexpr int kHeaderPadding = 10;  // each side of a tab's caption

// A page: a frameless container below the strip. Presses on its empty area
// go to the tabber, so the page itself never takes them.
class TabPage : public ifsoGUI_Base {
public:
    // The page starts without a size; Refresh gives it one as soon as AddTab has stored it.
    TabPage(const std::string &name) : ifsoGUI_Base(0, 0, 0, 0, name) { Transparent = 1; }
};
}  // namespace

void ifsoGUI_Tabber::LoadTheme()
{
    const ifsoGUI_Theme &t = GUI.Theme();
    gImage = t.Slice("tabber", "/graphics/tabber.png");
    gImageDown = t.Variant("tabber", "/graphics/tabberdown.png", gImage);
    gImageOver = t.Variant("tabber", "/graphics/tabberover.png", gImage);
}

ifsoGUI_Tabber::ifsoGUI_Tabber(int nx, int ny, int nw, int nh, const std::string &name)
    : ifsoGUI_Base(nx, ny, nw, nh, name)
{
    TabStop = 1;
    TextColor = GUI.GlobalTextColor;
    // Sets TabHeight before any page exists. Called from the constructor, this runs the tabber's
    // own Refresh even if a derived class overrides it.
    Refresh();
}

ifsoGUI_Tabber *ifsoGUI_Tabber::Create(int nx, int ny, int nw, int nh, const std::string &name)
{
    return ifsoGUI_New<ifsoGUI_Tabber>(nx, ny, nw, nh, name);
}

ifsoGUI_Base *ifsoGUI_Tabber::AddTab(const std::string &caption)
{
    // The number is the index the page is about to get, so the first page of "opts" is named
    // "opts_page0".
    auto *page = ifsoGUI_New<TabPage>(Name + "_page" + std::to_string(Pages.size()));
    // The page is a child of the tabber as well as an entry in Pages. ShowsChild and Draw look in
    // Pages to tell it from gadgets placed on the tabber directly.
    AddChild(page);
    Pages.push_back(page);
    Captions.push_back(caption);
    // The first page becomes current without an event.
    if (CurrentTab < 0)
        CurrentTab = 0;
    Refresh();
    return page;
}

ifsoGUI_Base *ifsoGUI_Tabber::GetPage(int index) const
{
    return index >= 0 && index < GetTabCount() ? Pages[static_cast<size_t>(index)] : nullptr;
}

std::string ifsoGUI_Tabber::GetTabCaption(int index) const
{
    return index >= 0 && index < GetTabCount() ? Captions[static_cast<size_t>(index)] : std::string();
}

void ifsoGUI_Tabber::SetCurrentTab(int index)
{
    if (index < 0 || index >= GetTabCount() || index == CurrentTab)
        return;
    // The page being left may hold the focused gadget: its edit is reported now.
    ifsoGUI_Base *active = GUI.GetActiveGadget();
    if (active && CurrentTab >= 0 && active->IsPartOf(Pages[static_cast<size_t>(CurrentTab)]))
        GUI.SetActiveGadget(this);
    CurrentTab = index;
}

// The path for user input. Indexes out of range end here, so a click beside the headers (-1) or an
// arrow key at either end does nothing. The checks come before SetCurrentTab because it does not
// tell whether it switched, and an event must follow a real switch only.
void ifsoGUI_Tabber::Switch(int index)
{
    if (index < 0 || index >= GetTabCount() || index == CurrentTab)
        return;
    SetCurrentTab(index);
    SendEvent(ifsoGUI_EVENT_CHANGE, CurrentTab, 0, 0);
}

void ifsoGUI_Tabber::SetShowBorder(int show)
{
    ShowBorder = show ? 1 : 0;
    Refresh();
}

bool ifsoGUI_Tabber::ShowsChild(const ifsoGUI_Base *child) const
{
    auto it = std::find(Pages.begin(), Pages.end(), child);
    // A child that is not a page belongs to the tabber itself and shows on every tab.
    return it == Pages.end() || static_cast<int>(it - Pages.begin()) == CurrentTab;
}

std::vector<int> ifsoGUI_Tabber::HeaderWidths() const
{
    const gfx::FontPtr font = EffectiveFont();
    int sides = gImage.Valid() ? gImage.Left() + gImage.Right() : 0;
    std::vector<int> widths;
    // A caption 40 pixels wide takes 40 + 2 * 10 = 60, plus the side borders of the header image
    // if there is one.
    for (const std::string &c : Captions)
        widths.push_back(ifsoGUI_TextWidth(font, c) + 2 * kHeaderPadding + sides);
    long long total = std::accumulate(widths.begin(), widths.end(), 0LL);
    // Too many pages for the width: every tab gives up the same share.
    if (total > w && w > 0) {
        for (int &wd : widths)
            wd = static_cast<int>(static_cast<long long>(wd) * w / total);
    }
    return widths;
}

// Takes screen coordinates. Each header owns its left edge but not its right one, so neighbours
// never both match, and the strip to the right of the last header gives -1.
int ifsoGUI_Tabber::HeaderAt(int px, int py) const
{
    int ax, ay;
    AbsoluteRect(ax, ay);
    if (py < ay || py >= ay + TabHeight || px < ax)
        return -1;
    int left = ax;
    std::vector<int> widths = HeaderWidths();
    for (size_t i = 0; i < widths.size(); ++i) {
        if (px < left + widths[i])
            return static_cast<int>(i);
        left += widths[i];
    }
    return -1;
}

void ifsoGUI_Tabber::gMouseDown(int button, int px, int py)
{
    if (!Enabled || !Visible)
        return;
    ifsoGUI_Base::gMouseDown(button, px, py);
    if (button == 1)
        Switch(HeaderAt(px, py));
}

int ifsoGUI_Tabber::MouseStatus(int px, int py)
{
    return Enabled && HeaderAt(px, py) >= 0 ? ifsoGUI_POINTER_OVER : ifsoGUI_POINTER_NORMAL;
}

void ifsoGUI_Tabber::KeyPress(int key)
{
    if (!Enabled)
        return;
    // The arrows stop at the first and last tab rather than wrapping round.
    if (key == ifsoGUI_Key::Left)
        Switch(CurrentTab - 1);
    else if (key == ifsoGUI_Key::Right)
        Switch(CurrentTab + 1);
    else
        ifsoGUI_Base::KeyPress(key);
}

void ifsoGUI_Tabber::Refresh()
{
    // With no header image 2 pixels stand in for its borders: a text height of 14 gives a
    // TabHeight of 14 + 2 + 6 = 22, and a tabber 200 high leaves its pages 178.
    int strip = gImage.Valid() ? gImage.Top() + gImage.Bottom() : 2;
    TabHeight = ifsoGUI_TextHeight(EffectiveFont()) + strip + 6;
    const gfx::NineSlice &body = ifsoGUI_Panel::gImage;
    bool border = ShowBorder && body.Valid();
    // All pages get the same rectangle, hidden ones too, so switching needs no new layout. After a
    // change of size, font or theme this must run again before the pages follow.
    for (ifsoGUI_Base *page : Pages) {
        page->x = 0;
        page->y = TabHeight;
        page->w = std::max(w, 0);
        page->h = std::max(h - TabHeight, 0);
        // The borders keep the page's gadgets inside the painted frame; without a frame they start
        // at the page's edge.
        page->BorderLeft = border ? body.Left() : 0;
        page->BorderRight = border ? body.Right() : 0;
        page->BorderTop = border ? body.Top() : 0;
        page->BorderBottom = border ? body.Bottom() : 0;
    }
}

void ifsoGUI_Tabber::Draw(int parentX, int parentY, int parentW, int parentH)
{
    gfx::Renderer *r = ifsoGUI_Canvas();
    if (!r || !Visible || x > parentW || y > parentH || w <= 0 || h <= 0)
        return;
    int ax = parentX + x, ay = parentY + y;
    // The body goes first, so that the headers can paint over its top row.
    ifsoGUI_PaintSlice(*r, ifsoGUI_Panel::gImage, ax, ay + TabHeight, w, h - TabHeight, ShowBorder != 0, Color,
                       Alpha);
    const gfx::FontPtr font = EffectiveFont();
    std::vector<int> widths = HeaderWidths();
    int overTab = GUI.GetMouseOverGadget() == this ? HeaderAt(GUI.MouseX(), GUI.MouseY()) : -1;
    int left = ax;
    {
        // One pixel more than the strip, to let the headers overlap the top row of the body.
        ifsoGUI_Clip clip(*r, ax, ay, w, TabHeight + 1);
        for (size_t i = 0; i < widths.size(); ++i) {
            int index = static_cast<int>(i);
            const gfx::NineSlice &img = index == CurrentTab ? gImageDown : index == overTab ? gImageOver : gImage;
            // The current tab stands a little taller and joins its page.
            int top = index == CurrentTab ? ay : ay + 2;
            // The current tab starts at ay and is TabHeight + 1 high; the others start 2 lower and
            // are TabHeight - 1 high, so all end on the same row.
            ifsoGUI_PaintSlice(*r, img, left, top, widths[i], ay + TabHeight + 1 - top, true, Color, Alpha);
            int tw = ifsoGUI_TextWidth(font, Captions[i]);
            {
                // A caption wider than its tab is centred all the same and cut off on both sides,
                // 2 pixels inside the tab.
                ifsoGUI_Clip text(*r, left + 2, top, std::max(widths[i] - 4, 0), TabHeight);
                ifsoGUI_DrawText(*r, font, Captions[i], left + (widths[i] - tw) / 2,
                                 top + (ay + TabHeight - top - ifsoGUI_TextHeight(font)) / 2, TextColor, 1.0f);
            }
            if (index == CurrentTab && HasFocus && ShowFocus)
                DrawFocusFrame(left + 3, top + 3, widths[i] - 6, TabHeight - (top - ay) - 5);
            left += widths[i];
        }
    }
    if (ifsoGUI_Base *page = GetPage(CurrentTab)) {
        int px = ax + page->x, py = ay + page->y;
        // The page's own Draw is not called, since the body is already painted. Its children get
        // the area inside its borders as their parent rectangle.
        page->DrawChildren(px + page->BorderLeft, py + page->BorderTop,
                           page->w - page->BorderLeft - page->BorderRight,
                           page->h - page->BorderTop - page->BorderBottom);
    }
    // Gadgets placed on the tabber itself (not on a page) draw over everything.
    for (ifsoGUI_Base *child : Children) {
        if (std::find(Pages.begin(), Pages.end(), child) == Pages.end() && child->Visible)
            child->Draw(ax + BorderLeft, ay + BorderTop, w, h);
    }
}
