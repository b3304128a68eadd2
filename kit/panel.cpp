/*
 * Draws a container box and scrolls its children when they reach below its inside. LayOutScroll is
 * the centre: painting, hit tests, wheel keys and reveals run it first, so size, bar and offset
 * are current even between frames. Children keep their own coordinates; scrollY_ is applied only
 * when they are drawn or their absolute position is asked for. The bar is a part, not a child, and
 * stays where it is.
 */
#include "kit/panel.h"

#include "kit/manager.h"
#include "kit/paint.h"
#include "kit/scroll_bar.h"

#include <algorithm>

namespace {
constexpr int kWheelStep = 50;
}  // namespace

gfx::NineSlice ifsoGUI_Panel::gImage;

void ifsoGUI_Panel::LoadTheme()
{
    gImage = GUI.Theme().Slice("panel", "/graphics/panel.png");
}

ifsoGUI_Panel::ifsoGUI_Panel(int nx, int ny, int nw, int nh, const std::string &name)
    : ifsoGUI_Base(nx, ny, nw, nh, name)
{
    Refresh();
}

ifsoGUI_Panel *ifsoGUI_Panel::Create(int nx, int ny, int nw, int nh, const std::string &name)
{
    return ifsoGUI_New<ifsoGUI_Panel>(nx, ny, nw, nh, name);
}

void ifsoGUI_Panel::SetShowBorder(int show)
{
    ShowBorder = show ? 1 : 0;
    Refresh();
}

void ifsoGUI_Panel::Refresh()
{
    const gfx::NineSlice &img = skin_ ? *skin_ : gImage;
    // Without a valid picture there is no border, so the inside covers the whole panel.
    bool border = ShowBorder && img.Valid();
    BorderLeft = border ? img.Left() : 0;
    BorderRight = border ? img.Right() : 0;
    BorderTop = border ? img.Top() : 0;
    BorderBottom = border ? img.Bottom() : 0;
}

void ifsoGUI_Panel::MakeBar()
{
    // Made once, when first needed, and hidden until LayOutScroll finds content to scroll.
    if (vbar_) return;
    vbar_ = ifsoGUI_ScrollBar::Create(0, 0, kScrollBarWidth, h, Name + "_vbar", 1);
    vbar_->Visible = 0;
    vbar_->SetStep(kWheelStep);
    AddPart(vbar_);
}

void ifsoGUI_Panel::SetScrollBars(int on)
{
    ScrollBars = on;
    // MeasureAgainstPage overwrites ScrollBars, so the caller's wish is remembered apart from it.
    if (whenShort_) keptBars_ = on;
    if (on) MakeBar();
    LayOutScroll();
}

void ifsoGUI_Panel::ScrollWhenShort()
{
    // Only the first call stores these; later w and h may already hold a cut size.
    if (!whenShort_) {
        keptW_ = w;
        keptH_ = h;
        keptBars_ = ScrollBars;
    }
    whenShort_ = true;
    LayOutScroll();
}

void ifsoGUI_Panel::MeasureAgainstPage()
{
    // All it may show, shown now or later, where it lies now.
    int bottom = 0, right = 0;
    for (const ifsoGUI_Base *child : Children) {
        bottom = std::max(bottom, child->y + child->h);
        right = std::max(right, child->x + child->w);
    }
    // Starts from the kept size each time, so cuts do not add up and the panel grows back when its
    // content shrinks.
    int nw = keptW_, nh = keptH_;
    const int borders = BorderTop + BorderBottom;
    const ifsoGUI_Base *page = Container();
    if (page) {
        const int room = page->h - page->BorderTop - page->BorderBottom - y;
        // Cut only when content would really be lost. Without borders, in a page 400 high at y
        // 100, room is 300: a 350 high panel with content to 320 is cut to 300, but with content
        // to 280 it keeps 350. With 40 or less left it is not cut.
        if (nh > room && bottom + borders > room && room > 40) nh = room;
    }
    const bool scrolls = bottom > nh - borders;
    ScrollBars = scrolls || keptBars_;
    if (scrolls) {
        MakeBar();
        if (page) {
            // The bar lies at the panel's right edge: it shows only inside the page.
            const int pageW = page->w - page->BorderLeft - page->BorderRight;
            if (x + nw > pageW && pageW - x > 40) nw = pageW - x;
            // The bar and a gap, so that a frame beside it still shows.
            constexpr int kBarRoom = kScrollBarWidth + 2;
            const int inside = nw - BorderLeft - BorderRight;
            if (right > inside - kBarRoom) {
                // Widens by just what the bar would cover: without borders, at nw 200 and content
                // to 190, 182 is free beside the bar, so wider is 208. Where the page has no room
                // for that, the width stays.
                const int wider = nw + right - (inside - kBarRoom);
                if (x + wider <= pageW) nw = wider;
            }
        }
    }
    w = nw;
    h = nh;
}

void ifsoGUI_Panel::ScrollTo(int y)
{
    // Stored as given; LayOutScroll brings it into range.
    scrollY_ = y;
    LayOutScroll();
}

int ifsoGUI_Panel::ContentHeight() const
{
    int bottom = 0;
    for (const ifsoGUI_Base *child : Children)
        if (child->Visible) bottom = std::max(bottom, child->y + child->h);
    return bottom;
}

void ifsoGUI_Panel::LayOutScroll()
{
    // Comes first, because it may change w, h and ScrollBars, which the lines below read.
    if (whenShort_) MeasureAgainstPage();
    const int clientW = w - BorderLeft - BorderRight, clientH = h - BorderTop - BorderBottom;
    const int content = ScrollBars && vbar_ ? ContentHeight() : 0;
    if (!vbar_ || content <= clientH || clientH <= 0) {
        // Content that fits again drops the old offset, or its top would stay out of reach.
        scrollY_ = 0;
        if (vbar_) vbar_->Visible = 0;
        return;
    }
    vbar_->Move(clientW - kScrollBarWidth, 0);
    vbar_->w = kScrollBarWidth;
    vbar_->h = clientH;
    vbar_->Max = content;
    vbar_->VisibleSpan = clientH;
    vbar_->Visible = 1;
    // Content is taller than the inside here, so the bounds are in order: content 500 in 300
    // allows offsets 0 to 200.
    scrollY_ = std::clamp(scrollY_, 0, content - clientH);
    vbar_->Value = scrollY_;
}

int ifsoGUI_Panel::RevealRows(int top, int bottom, const ifsoGUI_Base *from)
{
    if (!from || from->Parent != this)
        return 0;  // a part (the bar) never scrolls
    LayOutScroll();
    if (!vbar_ || !vbar_->Visible)
        return scrollY_;
    // A little room around it, so its frame shows too.
    constexpr int kMargin = 4;
    const int clientH = h - BorderTop - BorderBottom;
    // Scrolls no further than needed: with 100 visible from offset 0, rows 120 to 140 need 144 and
    // give offset 44.
    if (top - kMargin < scrollY_ || bottom - top + 2 * kMargin > clientH)
        ScrollTo(top - kMargin);  // above, or taller than the view: its top row first
    else if (bottom + kMargin > scrollY_ + clientH)
        ScrollTo(bottom + kMargin - clientH);
    return scrollY_;
}

void ifsoGUI_Panel::GetAbsoluteXY(int &ax, int &ay, const ifsoGUI_Base *who) const
{
    ifsoGUI_Base::GetAbsoluteXY(ax, ay, who);
    // Only direct children move with the offset; the panel's own position does not.
    if (who && who != this && who->Parent == this)
        ay -= scrollY_;
}

bool ifsoGUI_Panel::IsMouseOver(int px, int py)
{
    LayOutScroll();
    return ifsoGUI_Base::IsMouseOver(px, py);
}

void ifsoGUI_Panel::KeyPress(int key)
{
    if ((key == ifsoGUI_Key::WheelUp || key == ifsoGUI_Key::WheelDown) && vbar_ && ScrollBars) {
        LayOutScroll();
        if (vbar_->Visible) {
            // Up is positive and lowers the offset: from 120 with a Step of 50, one notch up asks
            // for 70. The bar's change event then sets scrollY_ in SlaveEvent. With the bar
            // hidden, the key goes to the base class.
            vbar_->SetValue(scrollY_ - vbar_->Step * GUI.WheelChange());
            return;
        }
    }
    ifsoGUI_Base::KeyPress(key);
}

void ifsoGUI_Panel::SlaveEvent(ifsoGUI_Base *part, int id, int data, int, int)
{
    if (part == vbar_ && id == ifsoGUI_EVENT_CHANGE) {
        scrollY_ = data;
        LayOutScroll();
    }
}

void ifsoGUI_Panel::Draw(int parentX, int parentY, int parentW, int parentH)
{
    gfx::Renderer *r = ifsoGUI_Canvas();
    if (!r || !Visible || x > parentW || y > parentH || w <= 0 || h <= 0)
        return;
    // First, so that the box is drawn at the size it lays out to.
    LayOutScroll();
    int ax = parentX + x, ay = parentY + y;
    ifsoGUI_PaintSlice(*r, skin_ ? *skin_ : gImage, ax, ay, w, h, ShowBorder != 0, Color, Alpha);
    const int cx = ax + BorderLeft, cy = ay + BorderTop;
    const int cw = w - BorderLeft - BorderRight, ch = h - BorderTop - BorderBottom;
    if (scrollY_ == 0 && !(vbar_ && vbar_->Visible)) {
        DrawChildren(cx, cy, cw, ch);
        return;
    }
    if (cw <= 0 || ch <= 0)
        return;
    {
        // The children moved up by the offset, still clipped to the inside.
        ifsoGUI_Clip clip(*r, cx, cy, cw, ch);
        // Same two passes as the manager's. The height grows by scrollY_ because a gadget's Draw
        // may skip itself when y > parentH: with ch 100 and offset 60, a child at y 150 shows at
        // 90 and must pass.
        for (int pass = 0; pass < 2; ++pass)
            for (ifsoGUI_Base *child : Children)
                if ((child->AlwaysOnTop != 0) == (pass == 1) && child->Visible && ShowsChild(child))
                    child->Draw(cx, cy - scrollY_, cw, ch + scrollY_);
    }
    // Outside the clip and without the offset, so the bar stays in place above the children. It
    // exists here, since LayOutScroll leaves a nonzero offset only with a bar.
    vbar_->Draw(cx, cy, cw, ch);
}
