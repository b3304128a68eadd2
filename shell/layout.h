#pragma once
#include "gfx/font.h"
#include "gfx/image.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ifsoGUI_Base;

// Screens are declared as tables of gadgets and built once at start-up.
// A position or size is a fixed number of pixels, or measured from the
// interface size (so the screen follows guiWidth and guiHeight).
namespace shell {

struct Dim {
    enum From : uint8_t { Abs, W, H, HalfW, HalfH };
    int v = 0;
    From from = Abs;
    constexpr Dim(int value) : v(value) {}  // NOLINT: a plain number is a fixed pixel count
    constexpr Dim(int value, From f) : v(value), from(f) {}
    int Resolve(int guiW, int guiH) const;
};
constexpr Dim W(int d) { return {d, Dim::W}; }          // guiWidth + d
constexpr Dim H(int d) { return {d, Dim::H}; }          // guiHeight + d
constexpr Dim HalfW(int d) { return {d, Dim::HalfW}; }  // guiWidth / 2 + d
constexpr Dim HalfH(int d) { return {d, Dim::HalfH}; }  // guiHeight / 2 + d

enum class Kind : uint8_t {
    Panel, Label, Button, ImageButton, CheckBox, TextBox, ListBox, ProgressBar, FileSelector, Tabber,
    Combo, MCList, MLText,
    // Not gadgets of their own: a page of the tabbed gadget named as parent
    // (caption: the tab's text), and a column of the list whose MCList row
    // it follows (its fields and the list's look flags: shell/list_columns.h).
    TabPage, Column,
};

// Flags of a row.
enum : uint32_t {
    kHidden = 1u << 0,
    kDisabled = 1u << 1,
    kNoFocusFrame = 1u << 2,
    kNoBackground = 1u << 3,  // labels
    kRight = 1u << 4,         // label alignment
    kCentre = 1u << 5,
    kWhiteText = 1u << 6,
    kTinted = 1u << 7,   // panel in defaultBackgroundColour
    kAlpha08 = 1u << 8,  // panels are drawn at 0.8
    kNoBorder = 1u << 9,
    kGreyBox = 1u << 10,  // editable text boxes: (192, 192, 192)
    kReadOnly = 1u << 11,
    kWordWrap = 1u << 12,
    kSendToBack = 1u << 13,
    kDetached = 1u << 14,  // made but never added to a parent
    kCheckColumn = 1u << 15,
    kComboColumn = 1u << 16,
};

// One gadget: kind, name, parent (the latest gadget of that name; none for a
// top-level gadget), place, size, caption and flags; then the pictures of an
// image button, a font and, for a combo box, the items shown when open.
struct GadgetRow {
    Kind kind;
    const char *name;
    const char *parent;
    Dim x, y, w, h;
    const char *caption = "";
    uint32_t flags = 0;
    const gfx::ImagePtr *image = nullptr;
    const gfx::ImagePtr *imageOver = nullptr;
    const gfx::ImagePtr *imageDown = nullptr;
    const gfx::FontPtr *font = nullptr;
    int showItems = 0;
};

// Builds the rows in order, adding top-level rows to the kit. Every gadget
// built is entered in the index below.
void BuildLayout(std::span<const GadgetRow> rows);

// --- the index of built gadgets, by name (names may repeat)
ifsoGUI_Base *Gadget(std::string_view name, int k = 0);
template <class T>
T *GadgetAs(std::string_view name, int k = 0) { return dynamic_cast<T *>(Gadget(name, k)); }
const std::vector<ifsoGUI_Base *> &GadgetsNamed(std::string_view name);
// Where two screens use one name: the index (for Gadget) of the gadget of
// that name inside the given screen's panel, -1 when it has none.
int IndexIn(std::string_view name, std::string_view panel);
void ForgetGadgets();  // with GUI.Reset, in tests
// Enters a gadget made outside a layout table (repeated gadgets made in a loop).
void IndexGadget(ifsoGUI_Base *gadget);

// Shows or hides the k-th gadget of a name, or every one with k = -1.
// A name not built is passed over.
void SetShown(std::string_view name, bool shown, int k = -1);
inline void Show(std::string_view name, int k = -1) { SetShown(name, true, k); }
inline void Hide(std::string_view name, int k = -1) { SetShown(name, false, k); }
bool IsShownNamed(std::string_view name, int k = 0);

// "#RRGGBB" as a panel tint.
void TintWithColour(ifsoGUI_Base *gadget, std::string_view hashColour);

}  // namespace shell
