/*
 * Draws one fixed interface frame through a Renderer. The skins, pictures and recoloured jumpers
 * are loaded on the first call, kept in a function-local static and reused by later calls; the
 * fonts are globals. Colour, alpha and clip are renderer state that stays until changed, so the
 * drawing order matters: blocks set what they need before drawing, and pushed clips are popped
 * again. The list contents come from arithmetic on the row number, which makes them the same on
 * each run.
 */
#include "gfx/reference_scene.h"

#include "gfx/image_io.h"
#include "gfx/interface_fonts.h"
#include "gfx/recolour.h"

#include <array>
#include <string>
#include <vector>

namespace gfx {

namespace {
// Owns what the scene draws apart from the fonts. ok is set last, once the loads have been
// checked, and DrawReferenceScene draws nothing without it.
struct SceneResources {
    bool ok = false;
    NineSlice panel, button, list, header, tab;
    ImagePtr background, logo, trophy, jumpers[3], heat;
};

ImagePtr Builtin(const std::string &name)
{
    return Image::Load("incbin::" + name);
}

// A recoloured generic jumper, as the club pages show them.
ImagePtr Jumper(const char *type, const char *primary, const char *secondary)
{
    PixelBuffer jumper, shadow;
    const std::string base = std::string(KALLENDRA_MEDIA_DIR) + "/Images/Jumpers/Generic/";
    // The shading picture is read again for each jumper. A null result from here makes ok false in
    // Resources.
    if (!LoadPixelBuffer(base + type + ".png", jumper) || !LoadPixelBuffer(base + "Shadow.png", shadow))
        return nullptr;
    RecolourJumper(jumper, shadow, primary, secondary);
    return Image::FromPixels(std::move(jumper));
}

SceneResources &Resources()
{
    // The lambda runs on the first call and its outcome is kept, a failed one included, so the
    // built-in files must be registered before that call.
    static SceneResources r = [] {
        SceneResources s;
        // This font stands for the whole set: when it is there, the interface fonts count as
        // loaded and are not loaded a second time.
        if (!fontExpressway14)
            LoadInterfaceFonts();
        const std::array<int, 18> panel{2, 2, 5, 2, 2, 2, 2, 5, 5, 5, 2, 5, 2, 2, 5, 2, 2, 2};
        const std::array<int, 18> button{4, 4, 3, 4, 4, 4, 2, 13, 7, 13, 2, 13, 4, 4, 3, 4, 4, 4};
        const std::array<int, 18> header{3, 3, 2, 3, 1, 3, 2, 1, 3, 1, 1, 1, 2, 1, 3, 1, 1, 1};
        const std::array<int, 18> tab{7, 5, 3, 5, 7, 5, 4, 10, 9, 10, 4, 10, 2, 1, 13, 1, 2, 1};
        s.panel = NineSlice::FromMetrics(Builtin("Skin4/graphics/panel.png"), panel);
        s.button = NineSlice::FromMetrics(Builtin("Skin4/graphics/button.png"), button);
        s.list = NineSlice::FromMetrics(Builtin("Skin4/graphics/mclistbox.png"), panel);
        s.header = NineSlice::FromMetrics(Builtin("Skin4/graphics/mclistboxbutton.png"), header);
        s.tab = NineSlice::FromMetrics(Builtin("Skin4/graphics/tabberdown.png"), tab);
        // Makes DrawNineSlice repeat the edge pieces of a tab at their own size; without it they
        // would be stretched.
        s.tab.tileSides = true;
        s.background = Image::Load(std::string(KALLENDRA_MEDIA_DIR) + "/Images/Backgrounds/background.jpg");
        s.logo = Builtin("Inc/ZEB_Logo.png");
        s.trophy = Builtin("Inc/ZEB_Trophy.png");
        s.heat = Builtin("Inc/imgHeatMap.png");
        s.jumpers[0] = Jumper("Hoops", "1E3A8A", "F5C518");
        s.jumpers[1] = Jumper("Sash", "FFFFFF", "C8102E");
        s.jumpers[2] = Jumper("V", "111111", "");
        s.ok = fontExpressway14 && fontMarvin12 && s.panel.Valid() && s.button.Valid() && s.list.Valid() &&
               s.header.Valid() && s.tab.Valid() && s.background && s.logo && s.trophy && s.heat && s.jumpers[0] &&
               s.jumpers[1] && s.jumpers[2];
        return s;
    }();
    return r;
}

// Leaves c as the renderer's colour. Pictures are multiplied by that colour, so a picture drawn
// after a label needs its own SetColor first.
void Label(Renderer &r, Font &font, const std::string &text, int x, int y, Color c)
{
    r.SetColor(c);
    r.DrawText(font, text, x, y);
}
}  // namespace

bool DrawReferenceScene(Renderer &r)
{
    // The resources are checked before the first drawing call, so a failure leaves the frame
    // untouched.
    SceneResources &s = Resources();
    if (!s.ok)
        return false;
    const Color white{255, 255, 255, 255}, black{0, 0, 0, 255}, tint{0x31, 0x00, 0x9B, 255};
    // A clip left over from the caller would cut the backdrop, and a leftover alpha or colour
    // would tint it; these are reset before the first picture.
    r.ClearClips();
    r.SetClearColor(black);
    r.Clear();
    r.SetAlpha(1.0f);
    r.SetColor(white);
    r.DrawImageScaled(s.background, 0, 0, r.Width(), r.Height());

    // The main frame along the top.
    r.SetAlpha(0.8f);
    // The tint multiplies the panel's pixels: a white one becomes (49, 0, 155), laid over the
    // backdrop at 0.8 * 255 = 204 alpha.
    r.SetColor(tint);
    r.DrawNineSlice(s.panel, 10, 10, r.Width() - 20, 160);
    r.SetAlpha(1.0f);
    r.SetColor(white);
    r.DrawImage(s.logo, 20, 15);
    Label(r, *fontExpressway36, "Kallendra Hawks", 250, 24, white);
    Label(r, *fontExpressway18, "Saturday, 14 March 2020 - Round 1", 252, 76, Color{220, 220, 255, 255});
    Label(r, *fontNumbers24, "12.9 (81)", 252, 110, Color{245, 197, 24, 255});
    Label(r, *fontNumbers14, "W4 L1 D0  124.6%", 420, 118, white);
    for (int i = 0; i < 5; ++i) {
        r.SetColor(i == 2 ? Color{255, 230, 150, 255} : white);
        r.DrawNineSlice(s.button, 700 + i * 110, 120, 100, 30);
        Label(r, *fontExpressway14, std::string("Page ") + std::to_string(i + 1), 722 + i * 110, 126, black);
    }

    // A main panel with tabs and a list of player rows.
    const int px = 10, py = 180, pw = r.Width() - 24, ph = r.Height() - 188;
    r.SetAlpha(0.8f);
    r.SetColor(tint);
    r.DrawNineSlice(s.panel, px, py, pw, ph);
    r.SetAlpha(1.0f);
    r.SetColor(white);
    const char *tabs[] = {"Selection", "Tactics", "Training", "Staff", "Scouting"};
    for (int i = 0; i < 5; ++i) {
        r.SetColor(i == 0 ? white : Color{200, 204, 230, 255});
        r.DrawNineSlice(s.tab, px + 12 + i * 120, py + 10, 116, 28);
        Label(r, *fontExpressway14B, tabs[i], px + 30 + i * 120, py + 16, black);
    }
    // The list starts 40 below the panel's top and is 60 shorter than the panel, which leaves 20
    // free at the bottom.
    const int lx = px + 12, ly = py + 40, lw = 700, lh = ph - 60;
    r.DrawNineSlice(s.list, lx, ly, lw, lh);
    const int columns[] = {0, 40, 240, 330, 420, 520, 610};
    const char *heads[] = {"#", "Name", "Pos", "Age", "Skill", "Form", "Games"};
    // Keeps headers and rows off the list's two-pixel border. It stays pushed until the last row
    // is drawn.
    r.PushClip(lx + 2, ly + 2, lw - 4, lh - 4);
    for (int c = 0; c < 7; ++c) {
        // A column reaches to the start of the next one, the last to the inner edge of the list:
        // the first is 40 - 0 = 40 wide, the last 696 - 610 = 86.
        const int w = (c + 1 < 7 ? columns[c + 1] : lw - 4) - columns[c];
        r.SetColor(white);
        r.DrawNineSlice(s.header, lx + 2 + columns[c], ly + 2, w, 22);
        Label(r, *fontExpressway14C, heads[c], lx + 6 + columns[c], ly + 5, black);
    }
    const char *first[] = {"Liam", "Noah", "Jack", "Oliver", "Charlie", "Thomas", "Harry", "Lachlan"};
    const char *last[] = {"Aitken", "Bourke", "Cassidy", "Donnelly", "Egan", "Fitzgerald", "Gallagher", "Hennessy"};
    const char *positions[] = {"FB", "HBF", "C", "HFF", "FF", "RK", "RR", "W"};
    const int rowH = 20;
    // A row is drawn when its top lies above the limit, so the last one may stick out and is cut
    // by the clip. With lh = 552, 27 rows start; the last begins at 546 and is cut at 550.
    for (int row = 0; ly + 26 + row * rowH < ly + lh - 4; ++row) {
        const int y = ly + 26 + row * rowH;
        r.SetColor(row == 3 ? Color{140, 170, 255, 255} : (row % 2 ? Color{240, 240, 240, 255} : white));
        r.FillRect(lx + 2, y, lw - 4, rowH);
        // The factors 3 and 5 share no divisor with 8, so eight rows in a row use each surname and
        // position once. Row 1 gives "2", Noah Donnelly, RK, 25, 53, -2, 17.
        const std::string cells[] = {std::to_string(row + 1),
                                     std::string(first[row % 8]) + " " + last[(row * 3) % 8],
                                     positions[(row * 5) % 8],
                                     std::to_string(18 + (row * 7) % 15),
                                     std::to_string(40 + (row * 13) % 55),
                                     std::to_string((row * 3) % 11 - 5),
                                     std::to_string((row * 17) % 220)};
        for (int c = 0; c < 7; ++c) {
            const int w = (c + 1 < 7 ? columns[c + 1] : lw - 4) - columns[c];
            // Cuts long text one pixel before the next column. It is intersected with the list's
            // clip, so a row cut at the bottom stays cut.
            r.PushClip(lx + 2 + columns[c], y, w - 1, rowH);
            Label(r, *fontExpressway14, cells[c], lx + 6 + columns[c], y + 2, black);
            r.PopClip();
        }
    }
    r.PopClip();

    // Pictures scaled and tinted: jumpers in club colours, a faded trophy, heat marks.
    const int jx = lx + lw + 20, jy = ly;
    // The same picture is drawn at its own size and scaled, so both ways of drawing show side by
    // side.
    for (int i = 0; i < 3; ++i) {
        r.SetColor(white);
        r.DrawImage(s.jumpers[i], jx + i * 90, jy);
        r.DrawImageScaled(s.jumpers[i], jx + i * 90, jy + 80, 75, 105);
    }
    r.SetColor(Color{255, 200, 200, 255});
    r.SetAlpha(0.6f);
    r.DrawImageScaled(s.trophy, jx, jy + 200, 138, 150);
    r.SetAlpha(1.0f);
    r.SetColor(Color{120, 255, 120, 255});
    r.DrawImageScaled(s.logo, jx + 150, jy + 230, 107, 80);
    r.SetColor(white);
    // The remainders keep the marks' corners within 260 by 90 pixels: mark 8 lands at 296 % 260 =
    // 36 and 424 % 90 = 64.
    for (int i = 0; i < 12; ++i)
        r.DrawImage(s.heat, jx + (i * 37) % 260, jy + 360 + (i * 53) % 90);

    // Every font size, each in its own face.
    struct Sample {
        // Points at the global font variable rather than holding a share of the font, hence the
        // double dereference below.
        FontPtr *font;
        const char *name;
    };
    const Sample samples[] = {{&fontExpressway14, "Expressway 14"}, {&fontExpressway18, "Expressway 18"},
                              {&fontExpressway14B, "Expressway 14B"}, {&fontExpressway14C, "Expressway 14C"},
                              {&fontExpressway24, "Expressway 24"}, {&fontExpressway24B, "Expressway 24B"},
                              {&fontExpressway36, "Expressway 36"}, {&fontNumbers24, "0123456789"},
                              {&fontNumbers14, "Numbers 14: 3.4 (22)"}, {&fontMarvin12, "MARVIN 12 - Logo"}};
    int ty = jy + 470;
    r.PushClip(jx - 4, ty - 4, r.Width() - jx - 10, r.Height() - ty);
    for (const Sample &sample : samples) {
        Label(r, **sample.font, sample.name, jx, ty, Color{255, 255, 255, 255});
        // The step is the height of the font just used, so lines of different sizes do not run
        // into each other.
        ty += (*sample.font)->Height();
    }
    r.PopClip();

    // A clipped fan of lines with a frame round the clip.
    const int cx = jx + 300, cy = jy + 300, cw = 150, ch = 150;
    r.SetColor(Color{255, 255, 0, 255});
    // The frame lies one pixel outside the clip pushed next, so the lines cannot paint over it.
    r.DrawRectOutline(cx - 1, cy - 1, cw + 2, ch + 2);
    r.PushClip(cx, cy, cw, ch);
    for (int i = 0; i <= 24; ++i) {
        r.SetColor(Color{static_cast<uint8_t>(i * 10), static_cast<uint8_t>(255 - i * 10), 200, 255});
        r.SetAlpha(0.5f + (i % 2) * 0.5f);
        // The lines start 40 below the clip and end 40 above it, so both ends are cut. The upper
        // ends run from cx - 60 to cx + 204 in steps of 11.
        r.DrawLine(cx + cw / 2, cy + ch + 40, cx - 60 + i * 11, cy - 40);
    }
    // The last line was drawn at half alpha, which would otherwise stay set for whatever is drawn
    // next.
    r.SetAlpha(1.0f);
    r.PopClip();
    return true;
}

}  // namespace gfx
