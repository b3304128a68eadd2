#include "kit/panel.h"

#include "kit/manager.h"
#include "kit/paint.h"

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
    bool border = ShowBorder && img.Valid();
    BorderLeft = border ? img.Left() : 0;
    BorderRight = border ? img.Right() : 0;
    BorderTop = border ? img.Top() : 0;
    BorderBottom = border ? img.Bottom() : 0;
}

void ifsoGUI_Panel::Draw(int parentX, int parentY, int parentW, int parentH)
{
    gfx::Renderer *r = ifsoGUI_Canvas();
    if (!r || !Visible || x > parentW || y > parentH || w <= 0 || h <= 0)
        return;
    int ax = parentX + x, ay = parentY + y;
    ifsoGUI_PaintSlice(*r, skin_ ? *skin_ : gImage, ax, ay, w, h, ShowBorder != 0, Color, Alpha);
    DrawChildren(ax + BorderLeft, ay + BorderTop, w - BorderLeft - BorderRight, h - BorderTop - BorderBottom);
}
