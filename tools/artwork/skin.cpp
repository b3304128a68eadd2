// The skin "Skin4": gadget pieces cut by graphics/dimensions.txt, and the pointers.
#include "tools/artwork/paint.h"

#include <string>

namespace art {

namespace {
// Relative to the root given to Save; file names are appended directly, so the slash at the end is
// needed.
const std::string kSkin = "Skin4/graphics/";

// The metric file, exactly as the kit reads it (CR LF lines).
const char *const kDimensions[] = {
    "name,w,h",
    "panel,2,2,5,2,2,2,2,5,5,5,2,5,2,2,5,2,2,2",
    "window,4,2,9,2,4,2,4,4,9,4,4,4,4,4,9,4,4,4",
    "window caption,7,5,3,5,7,5,4,9,9,9,4,9,2,2,13,2,2,2",
    "button,4,4,3,4,4,4,2,13,7,13,2,13,4,4,3,4,4,4",
    "textbox,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3",
    "6,6,4,6,6,6,2,4,12,4,2,4,6,6,4,6,6,6",
    "4,7,7,7,2,2,12,2,2,2,7,7,2,7,7,7",
    "3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3",
    "checkbox,2,2,9,2,2,2,2,9,9,9,2,9,2,2,9,2,2,2",
    "scrollbar,4,4,7,4,4,4,2,7,11,7,2,7,4,4,7,4,4,4",
    "scrollbar button,4,4,7,4,4,4,2,7,11,7,2,7,4,4,7,4,4,4",
    "scrollbar background,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1",
    "label,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3",
    "listbox,2,2,5,2,2,2,2,5,5,5,2,5,2,2,5,2,2,2",
    "combobox,6,6,5,6,3,6,2,15,11,15,1,15,6,6,5,6,3,6",
    "combobox button,3,6,5,6,6,6,1,15,11,15,2,15,3,6,5,6,6,6",
    "combobox drop,2,2,5,2,2,2,2,5,5,5,2,5,2,2,5,2,2,2",
    "progressbar,2,3,5,3,2,3,3,3,3,3,3,3,2,3,5,3,2,3",
    "slider,1,1,2,1,1,1,1,2,2,2,1,2,1,1,2,1,1,1",
    "spinner,1,1,1,1,1,1,1,9,9,9,1,9,1,1,1,1,1,1",
    "tabber,7,5,3,5,7,5,4,10,9,10,4,10,2,1,13,1,2,1",
    "mltextbox,2,2,5,2,2,2,2,5,5,5,2,5,2,2,5,2,2,2",
    "mclistbox,2,2,5,2,2,2,2,5,5,5,2,5,2,2,5,2,2,2",
    "mclistbox button,3,3,2,3,1,3,2,1,3,1,1,1,2,1,3,1,1,1",
    "6,6,1,6,1,6,3,2,4,2,1,2,2,1,5,1,1,1",
    "4,4,3,4,4,4,2,13,7,13,2,13,4,4,3,4,4,4",
};

// The names must match the files DrawCursors saves beside this list.
const char *const kCursorDimensions[] = {
    "5", "normal.png,0,0", "mouseover.png,5,0", "mousedown.png,5,0", "mouseresize.png,8,6", "ibar.png,4,8",
};

// Taking the array by reference lets the compiler deduce N, so the tables need no count or end
// marker. The last line gets its CR LF too.
template <size_t N>
std::string CrLfLines(const char *const (&lines)[N])
{
    std::string out;
    for (const char *line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

const Color kInk = Rgb(44, 40, 78);          // dark borders
const Color kEdge = Rgb(120, 124, 160);      // light borders
const Color kAccent = Rgb(54, 96, 196);      // focus and selection blue
const Color kGold = Rgb(244, 186, 48);

// The gradient runs from top to bottom inside the border; highlight colours the single row just
// below the top border.
struct BevelStyle {
    Color top, bottom, border, highlight;
};

// A rounded box with a vertical gradient, a 1-pixel border and a bright inner
// top line: the look of every raised gadget.
PixelBuffer Bevel(int w, int h, float radius, const BevelStyle &s, float extendLeft = 0, float extendRight = 0)
{
    PixelBuffer p(w, h);
    const float x0 = -extendLeft, ww = w + extendLeft + extendRight;
    Paint(p, Box(x0, 0, ww, static_cast<float>(h), radius), s.border);
    // Inset by one pixel on each side, which leaves the border colour showing as a frame. The
    // radius shrinks by one as well to keep the frame even round the corners; the limit at 0
    // serves square boxes such as the column headers.
    Paint(p, Box(x0 + 1, 1, ww - 2, h - 2.0f, std::max(0.0f, radius - 1)), VGradient(1, s.top, h - 1.0f, s.bottom));
    // Intersecting the inner box with a strip one row high keeps the bright line within the
    // rounded corners.
    Paint(p, Intersect(Box(x0 + 1, 1, ww - 2, h - 2.0f, std::max(0.0f, radius - 1)), Box(x0, 1, ww, 1)),
          WithAlpha(s.highlight, 0.8f));
    return p;
}

const BevelStyle kButton{Rgb(253, 253, 255), Rgb(208, 212, 228), kInk, Rgb(255, 255, 255)};
const BevelStyle kButtonOver{Rgb(255, 255, 255), Rgb(190, 208, 248), Rgb(40, 70, 160), Rgb(255, 255, 255)};
// Pressed: the gradient is reversed, darker at the top, and the highlight is dulled, so the button
// seems to sink.
const BevelStyle kButtonDown{Rgb(178, 184, 206), Rgb(226, 230, 242), Rgb(30, 28, 60), Rgb(160, 166, 190)};

// A white field with a thin frame, for lists, text boxes and drop-downs.
PixelBuffer Field(int w, int h, Color frame, Color inner, Color fill)
{
    // Three nested fills, each one pixel further in. A 9 by 9 field gets a 7 by 7 inner area and a
    // 5 by 5 centre; w and h must be above 4 for the centre to exist.
    PixelBuffer p(w, h, frame);
    p.FillRect(gfx::Rect{1, 1, w - 2, h - 2}, inner);
    p.FillRect(gfx::Rect{2, 2, w - 4, h - 4}, fill);
    return p;
}

// Saves the three states of a tab, which share one outline and differ in their gradient and in how
// the bottom row is closed.
void DrawTabs(const std::string &root)
{
    struct Variant {
        const char *name;
        Color top, bottom;
    };
    const Variant variants[] = {{"tabber.png", Rgb(222, 224, 238), Rgb(192, 196, 218)},
                                {"tabberdown.png", Rgb(255, 255, 255), Rgb(240, 242, 250)},
                                {"tabberover.png", Rgb(240, 244, 255), Rgb(204, 216, 246)}};
    for (const Variant &v : variants) {
        PixelBuffer p(17, 16);
        const Sdf tab = Box(0, 0, 17, 20, 5);  // rounded top, open bottom
        Paint(p, tab, kInk);
        // The box reaches down to 21 in a picture 16 high, so no border is left along the bottom
        // and the lower rounding falls outside.
        Paint(p, Box(1, 1, 15, 20, 4), VGradient(1, v.top, 15, v.bottom));
        Paint(p, Intersect(Box(1, 1, 15, 20, 4), Box(0, 1, 17, 1)), WithAlpha(Rgb(255, 255, 255), 0.9f));
        // The chosen tab keeps its bottom open, so its face runs to the picture's edge; the others
        // are closed by a dark line in row 15. The gold strip covers rows 1 and 2 and has to come
        // after the white highlight, which it hides. The name is wrapped in a string to compare
        // text, not pointers.
        if (std::string(v.name) == "tabberdown.png") {
            // The chosen tab: an accent line along its top.
            Paint(p, Intersect(Box(1, 1, 15, 20, 4), Box(0, 1, 17, 2)), kGold);
        } else {
            p.FillRect(gfx::Rect{0, 15, 17, 1}, kInk);
        }
        Save(root, kSkin + v.name, p);
    }
}

// The thumb has its own colours, while the end buttons use the shared button styles, so a change
// to kButton and its variants shows here as well.
void DrawScrollParts(const std::string &root)
{
    const BevelStyle thumb{Rgb(206, 210, 230), Rgb(168, 174, 204), Rgb(96, 100, 140), Rgb(236, 238, 248)};
    const BevelStyle thumbOver{Rgb(196, 212, 250), Rgb(140, 164, 230), Rgb(54, 80, 170), Rgb(236, 242, 255)};
    const BevelStyle thumbDown{Rgb(130, 150, 214), Rgb(170, 186, 236), Rgb(40, 56, 140), Rgb(160, 176, 226)};
    Save(root, kSkin + "scrollbar.png", Bevel(15, 15, 4, thumb));
    Save(root, kSkin + "scrollbarover.png", Bevel(15, 15, 4, thumbOver));
    Save(root, kSkin + "scrollbardown.png", Bevel(15, 15, 4, thumbDown));
    Save(root, kSkin + "scrollbutton.png", Bevel(15, 15, 3, kButton));
    Save(root, kSkin + "scrollbuttonover.png", Bevel(15, 15, 3, kButtonOver));
    Save(root, kSkin + "scrollbuttondown.png", Bevel(15, 15, 3, kButtonDown));
    PixelBuffer back(3, 3, Rgb(228, 230, 240));
    back.FillRect(gfx::Rect{0, 0, 3, 1}, Rgb(214, 216, 230));
    Save(root, kSkin + "scrollback.png", back);
}

void DrawSliders(const std::string &root)
{
    // Styles and names are paired by index, so both arrays must keep the same order.
    const BevelStyle styles[] = {kButton, kButtonOver, kButtonDown};
    const char *names[] = {"slider.png", "sliderover.png", "sliderdown.png"};
    for (int i = 0; i < 3; ++i) {
        PixelBuffer p(15, 20);
        const Sdf thumb = Polygon({{1, 1}, {14, 1}, {14, 13}, {7.5f, 19}, {1, 13}});
        // The dark shape is grown by 0.5 and the face shrunk by 0.6, which leaves a border about
        // 1.1 pixels wide along the slanted edges too.
        Paint(p, Grow(thumb, 0.5f), styles[i].border);
        Paint(p, Grow(thumb, -0.6f), VGradient(1, styles[i].top, 19, styles[i].bottom));
        for (int k = 0; k < 3; ++k)
            p.FillRect(gfx::Rect{5 + 2 * k, 5, 1, 6}, WithAlpha(kEdge, 0.9f), true);
        Save(root, kSkin + names[i], p);
    }
    PixelBuffer back(4, 4, Rgb(196, 200, 220));
    back.FillRect(gfx::Rect{0, 0, 4, 1}, Rgb(120, 124, 160));
    Save(root, kSkin + "sliderback.png", back);
    Save(root, kSkin + "slidertick.png", PixelBuffer(1, 7, Rgb(90, 94, 130)));
}

// Field and button are separate pictures of equal height, 27, with the same frame colour, so their
// top and bottom borders meet when placed side by side.
void DrawCombo(const std::string &root)
{
    // The field part, open on its right where the button joins it.
    struct Variant {
        // A null button means that this state saves a field picture alone.
        const char *field, *button;
        Color frame, buttonTop, buttonBottom;
    };
    const Variant variants[] = {
        {"combobox.png", "combobutton.png", kInk, Rgb(250, 250, 255), Rgb(204, 208, 226)},
        {"comboboxover.png", "combobuttonover.png", Rgb(40, 70, 160), Rgb(255, 255, 255), Rgb(188, 206, 248)},
        {"comboboxdown.png", nullptr, Rgb(30, 28, 60), Rgb(226, 230, 242), Rgb(200, 206, 226)},
    };
    for (const Variant &v : variants) {
        PixelBuffer field(14, 27);
        // The box is 20 wide in a picture of 14, so its right border and corners fall outside and
        // that side stays open.
        Paint(field, Box(0, 0, 20, 27, 5), v.frame);
        Paint(field, Box(1, 1, 19, 25, 4), VGradient(1, Rgb(244, 245, 250), 8, Rgb(255, 255, 255)));
        Save(root, kSkin + v.field, field);
        if (!v.button)
            continue;
        PixelBuffer button(14, 27);
        // The mirror case: starting at -6, the box ends at 14, the picture's right edge, and its
        // left corners fall outside. The face below ends at 13, leaving one column of frame on the
        // right.
        Paint(button, Box(-6, 0, 20, 27, 5), v.frame);
        Paint(button, Box(-6, 1, 19, 25, 4), VGradient(1, v.buttonTop, 26, v.buttonBottom));
        Paint(button, Box(0, 3, 1, 21), WithAlpha(kEdge, 0.8f));  // divider from the field
        Save(root, kSkin + v.button, button);
    }
    Save(root, kSkin + "combodrop.png", Field(9, 9, kInk, Rgb(255, 255, 255), Rgb(255, 255, 255)));

    // The small drop-down chevron.
    PixelBuffer arrow(13, 17);
    // A triangle pointing down, centred at 6.5 in a picture 13 wide.
    const Sdf chevron = Polygon({{1.5f, 5.5f}, {11.5f, 5.5f}, {6.5f, 11.5f}});
    Paint(arrow, Grow(chevron, 0.5f), Rgb(30, 34, 70));
    Save(root, kSkin + "arrow.png", arrow);
}

// Paints the pieces that are mostly flat rectangles. Later fills overwrite earlier ones, so within
// each picture the frame comes first and the centre or edge lines last.
void DrawBoxes(const std::string &root)
{
    // Panels are tinted and faded by the game, so they are drawn pale and neutral.
    PixelBuffer panel(9, 9);
    panel.Fill(Rgb(24, 20, 52));
    panel.FillRect(gfx::Rect{1, 1, 7, 7}, Rgb(150, 146, 190));
    // A flat centre: it is stretched over whole screens, where a gradient of
    // five rows would show as bands.
    panel.FillRect(gfx::Rect{2, 2, 5, 5}, Rgb(240, 240, 248));
    Save(root, kSkin + "panel.png", panel);

    PixelBuffer window(17, 10, Rgb(24, 20, 52));
    // Starts at row 0, so the frame colour remains at the left, the right and the bottom while the
    // top has no border.
    window.FillRect(gfx::Rect{1, 0, 15, 9}, Rgb(200, 200, 224));
    // The centre piece by the metric line: after a left piece of 4 and a top piece of 2, it is 9
    // wide and 4 high.
    window.FillRect(gfx::Rect{4, 2, 9, 4}, Rgb(246, 246, 252));
    window.FillRect(gfx::Rect{4, 0, 9, 2}, Rgb(120, 116, 170));
    Save(root, kSkin + "window.png", window);

    PixelBuffer caption(17, 16);
    Paint(caption, Box(0, 0, 17, 20, 5), Rgb(16, 12, 44));
    Paint(caption, Box(1, 1, 15, 20, 4), VGradient(1, Rgb(86, 70, 190), 15, Rgb(40, 22, 120)));
    Paint(caption, Intersect(Box(1, 1, 15, 20, 4), Box(0, 1, 17, 1)), WithAlpha(Rgb(255, 255, 255), 0.5f));
    // Closes the caption with two dark rows, which match the bottom pieces of height 2 in its
    // metric line.
    caption.FillRect(gfx::Rect{0, 14, 17, 2}, Rgb(16, 12, 44));
    Save(root, kSkin + "windowcaption.png", caption);

    PixelBuffer label(9, 9);
    Paint(label, Box(0, 0, 9, 9, 3), Rgb(236, 236, 246));
    Paint(label, Box(1, 1, 7, 7, 2), Rgb(255, 255, 255));
    Save(root, kSkin + "label.png", label);

    PixelBuffer textbox(9, 9, Rgb(104, 108, 140));
    textbox.FillRect(gfx::Rect{1, 1, 7, 7}, Rgb(255, 255, 255));
    // Darker lines along the top and left make the white field look sunken.
    textbox.FillRect(gfx::Rect{1, 1, 7, 1}, Rgb(214, 216, 228));
    textbox.FillRect(gfx::Rect{1, 1, 1, 7}, Rgb(228, 230, 238));
    Save(root, kSkin + "textbox.png", textbox);

    // One picture goes out under three names, so a change here alters all three list-like gadgets.
    const PixelBuffer list = Field(9, 9, Rgb(96, 100, 140), Rgb(236, 238, 246), Rgb(255, 255, 255));
    Save(root, kSkin + "listbox.png", list);
    Save(root, kSkin + "mclistbox.png", list);
    Save(root, kSkin + "mltextbox.png", list);

    // Column headers: a soft lavender bar closed by a darker line.
    PixelBuffer header(6, 5);
    // Dividing by 3 makes the last of the four rows reach the second colour exactly; row 4 is kept
    // for the closing line.
    for (int y = 0; y < 4; ++y)
        header.FillRect(gfx::Rect{0, y, 6, 1}, Mix(Rgb(236, 238, 252), Rgb(206, 210, 236), y / 3.0f));
    header.FillRect(gfx::Rect{0, 4, 6, 1}, Rgb(130, 132, 176));
    // A darker last column separates neighbouring headers. It is 4 high so as not to cover the
    // closing line.
    header.FillRect(gfx::Rect{5, 0, 1, 4}, Rgb(170, 172, 206));
    Save(root, kSkin + "mclistboxbutton.png", header);
    Save(root, kSkin + "mclistboxbuttonover.png", Bevel(11, 21, 0, {Rgb(246, 248, 255), Rgb(196, 210, 248), Rgb(110, 124, 190), Rgb(255, 255, 255)}));
    Save(root, kSkin + "mclistboxbuttondown.png", Bevel(11, 21, 0, {Rgb(186, 192, 222), Rgb(220, 224, 242), Rgb(90, 94, 140), Rgb(170, 176, 206)}));

    // Progress: a sunken track, a fill colour and the moving tile.
    PixelBuffer track(9, 9);
    Paint(track, Box(0, 0, 9, 9, 2), Rgb(70, 72, 104));
    Paint(track, Box(1, 1, 7, 7, 1), VGradient(1, Rgb(200, 202, 218), 8, Rgb(238, 240, 248)));
    Save(root, kSkin + "progressbar.png", track);
    Save(root, kSkin + "progressbarstretch.png", PixelBuffer(1, 1, Rgb(56, 170, 96)));
    PixelBuffer tile(13, 5);
    // Fills 12 of the 13 columns, so the unpainted last one leaves a gap between tiles laid side
    // by side.
    for (int y = 0; y < 5; ++y)
        tile.FillRect(gfx::Rect{0, y, 12, 1}, Mix(Rgb(120, 220, 140), Rgb(40, 150, 80), y / 4.0f));
    Save(root, kSkin + "progressbartile.png", tile);

    // Check boxes.
    for (int on = 0; on < 2; ++on) {
        PixelBuffer box(13, 13);
        Paint(box, Box(0, 0, 13, 13, 2.5f), Rgb(70, 74, 110));
        Paint(box, Box(1, 1, 11, 11, 1.5f), VGradient(1, Rgb(236, 238, 246), 12, Rgb(255, 255, 255)));
        if (on) {
            const Sdf tick = Union(Segment(3.2f, 6.6f, 5.4f, 9.0f, 1.1f), Segment(5.4f, 9.0f, 9.9f, 3.6f, 1.1f));
            Paint(box, tick, kAccent);
        }
        Save(root, kSkin + (on ? "checkboxon.png" : "checkboxoff.png"), box);
    }

    Save(root, kSkin + "spinner.png", Bevel(11, 11, 2, kButton));
    Save(root, kSkin + "spinnerover.png", Bevel(11, 11, 2, kButtonOver));
    Save(root, kSkin + "spinnerdown.png", Bevel(11, 11, 2, kButtonDown));
}

void DrawArrowIcons(const std::string &root)
{
    // Gold arrows with a dark rim and a soft shadow, pointing four ways.
    auto arrow = [&](int w, int h, std::vector<Pt> points, const char *name) {
        // A silhouette used as the source of the shadow. It has the same grown outline as the
        // arrow itself, so the shadow fits the rim. The picture p is started afresh because the
        // shadow must lie beneath everything else.
        PixelBuffer shape(w, h);
        const Sdf a = Polygon(std::move(points));
        Paint(shape, Grow(a, 1.0f), Rgb(40, 30, 10));
        PixelBuffer p(w, h);
        DropShadow(p, shape, 1, 1, 1, Rgb(0, 0, 0, 120));
        Paint(p, Grow(a, 1.0f), Rgb(60, 42, 8));
        // The shade depends on the height in the picture, not on the arrow's direction, so all
        // four icons are lit from above.
        Paint(p, a, [&](float x, float y) {
            (void)x;
            return Mix(Rgb(255, 226, 120), Rgb(226, 150, 20), y / h);
        });
        Save(root, kSkin + name, p);
    };
    // The down arrow is the up arrow with y replaced by 24 - y, and the right arrow is the left
    // one with x replaced by 24 - x. Change them in pairs to keep them matching.
    arrow(20, 24, {{10, 3}, {18, 12}, {13.5f, 12}, {13.5f, 21}, {6.5f, 21}, {6.5f, 12}, {2, 12}}, "iconArrowU.png");
    arrow(20, 24, {{10, 21}, {18, 12}, {13.5f, 12}, {13.5f, 3}, {6.5f, 3}, {6.5f, 12}, {2, 12}}, "iconArrowD.png");
    arrow(24, 20, {{3, 10}, {12, 2}, {12, 6.5f}, {21, 6.5f}, {21, 13.5f}, {12, 13.5f}, {12, 18}}, "iconArrowL.png");
    arrow(24, 20, {{21, 10}, {12, 2}, {12, 6.5f}, {3, 6.5f}, {3, 13.5f}, {12, 13.5f}, {12, 18}}, "iconArrowR.png");
}
}  // namespace

// Writes the metric file and every gadget picture below root. The steps share no state and save to
// different files, so their order is free.
void DrawSkin(const std::string &root)
{
    // A named gadget line holds nine width and height pairs, three rows of three pieces, which add
    // up to its picture. For the button the widths are 4 + 3 + 4 = 11 and the heights 4 + 13 + 4 =
    // 21, the size passed to Bevel below. Resizing a picture therefore means editing its line too.
    SaveText(root, kSkin + "dimensions.txt", CrLfLines(kDimensions));
    Save(root, kSkin + "button.png", Bevel(11, 21, 4, kButton));
    Save(root, kSkin + "buttonover.png", Bevel(11, 21, 4, kButtonOver));
    Save(root, kSkin + "buttondown.png", Bevel(11, 21, 4, kButtonDown));
    DrawBoxes(root);
    DrawTabs(root);
    DrawScrollParts(root);
    DrawSliders(root);
    DrawCombo(root);
    DrawArrowIcons(root);
}

// Saves the pointers with their own metric file in a folder below the skin.
void DrawCursors(const std::string &root)
{
    const std::string dir = kSkin + "cursors/";
    SaveText(root, dir + "dimensions.txt", CrLfLines(kCursorDimensions));
    const Color white = Rgb(255, 255, 255), black = Rgb(0, 0, 0);
    // The black outline is the shape grown by one pixel, so a shape must stay at least one pixel
    // inside its picture or the outline is cut off. That is why the coordinates below start at 1.
    auto pointer = [&](int w, int h, const Sdf &shape, const char *name, Color fill) {
        PixelBuffer p(w, h);
        Paint(p, Grow(shape, 1.0f), black);
        Paint(p, shape, fill);
        Save(root, dir + name, p);
    };
    pointer(11, 20, Polygon({{1, 1}, {1, 15.5f}, {4.3f, 12.6f}, {6.6f, 18}, {8.6f, 17.1f}, {6.4f, 11.9f}, {10, 11.9f}}),
            "normal.png", white);
    // A pointing hand; pressed, its finger bends down.
    const Sdf palm = Box(2, 8, 13.5f, 10.5f, 3);
    const Sdf finger = Box(4.2f, 1, 3, 10, 1.5f);
    // The finger tops step down from 6.5 to 7.2 and 8.2. Hand parts are united before painting, so
    // the outline runs round the whole hand and not between the fingers.
    const Sdf knuckles = Union(Box(7.5f, 6.5f, 2.6f, 5, 1.2f), Union(Box(10.2f, 7.2f, 2.4f, 4.5f, 1.2f), Box(12.7f, 8.2f, 2.2f, 4, 1.1f)));
    pointer(17, 20, Union(palm, Union(finger, knuckles)), "mouseover.png", white);
    // The pressed finger starts at 4.5 instead of 1, so it looks 3.5 pixels shorter, and the fill
    // turns slightly blue.
    pointer(17, 20, Union(palm, Union(Box(4.2f, 4.5f, 3, 7, 1.5f), knuckles)), "mousedown.png", Rgb(236, 240, 255));
    pointer(20, 11,
            Polygon({{1, 5.5f}, {5, 1.5f}, {5, 4}, {15, 4}, {15, 1.5f}, {19, 5.5f}, {15, 9.5f}, {15, 7}, {5, 7}, {5, 9.5f}}),
            "mouseresize.png", white);
    // The stem spans 2.5 to 4.5 and the two bars 1 to 6, both centred on 3.5 in a picture 7 wide.
    const Sdf ibar = Union(Box(2.5f, 2, 2, 11), Union(Box(1, 1, 5, 1.6f), Box(1, 12.4f, 5, 1.6f)));
    pointer(7, 15, ibar, "ibar.png", white);
}

}  // namespace art
