/*
 * Turns tables of gadget rows into live gadgets and finds them again by name. BuildLayout takes
 * the rows in order: it resolves each place against the interface size, makes the gadget, applies
 * its flags, hangs it on its parent and enters it in the index. Parents are looked up in that same
 * index, so a parent's row must come before its children's. Tab pages and columns go through
 * BuildPart instead, which has the parent make them. The lookups by name read the index, which
 * holds plain pointers and must be cleared when the gadgets go.
 */
#include "shell/layout.h"
#include "shell/gadget_names.h"

#include "gfx/color.h"
#include "kit/kit.h"
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/gadgets/mltextbox.h"
#include "shell/list_columns.h"
#include "shell/list_rows.h"
#include "shell/shell_state.h"

#include <map>

namespace shell {

namespace {
// Gadgets of one name stand in the order they were entered, which is what k counts. The
// transparent comparison lets a string_view be looked up without making a string.
std::map<std::string, std::vector<ifsoGUI_Base *>, std::less<>> &Index()
{
    static std::map<std::string, std::vector<ifsoGUI_Base *>, std::less<>> index;
    return index;
}
const std::vector<ifsoGUI_Base *> kNone;

ifsoGUI_Base *Make(const GadgetRow &r, int x, int y, int w, int h)
{
    const std::string name = r.name;
    switch (r.kind) {
    case Kind::Panel: return ifsoGUI_Panel::Create(x, y, w, h, name);
    case Kind::Label: {
        auto *l = ifsoGUI_Label::Create(x, y, w, h, name, r.caption);
        if (r.flags & kRight) l->SetAlignment(ifsoGUI_Label::Right);
        if (r.flags & kCentre) l->SetAlignment(ifsoGUI_Label::Centre);
        if (r.flags & kNoBackground) l->SetDrawBackground(0);
        return l;
    }
    case Kind::Button: return ifsoGUI_Button::Create(x, y, w, h, name, r.caption);
    case Kind::ImageButton: {
        auto *b = ifsoGUI_ImageButton::Create(x, y, w, h, name, r.caption);
        // The row holds the address of each picture's pointer, read only here: the table may exist
        // before the pictures are loaded, but they must be loaded before the build.
        b->SetImages(r.image ? *r.image : nullptr, r.imageOver ? *r.imageOver : nullptr,
                     r.imageDown ? *r.imageDown : nullptr);
        return b;
    }
    case Kind::CheckBox: return ifsoGUI_CheckBox::Create(x, y, w, h, name, r.caption);
    case Kind::TextBox: {
        auto *t = ifsoGUI_TextBox::Create(x, y, w, h, name, r.caption);
        if (r.flags & kReadOnly) t->SetReadOnly(1);
        return t;
    }
    case Kind::ListBox: return ifsoGUI_ListBox::Create(x, y, w, h, name);
    case Kind::ProgressBar: return ifsoGUI_ProgressBar::Create(x, y, w, h, name);
    case Kind::FileSelector: return ifsoGUI_FileSelector::Create(x, y, w, h, name);
    case Kind::Tabber: return ifsoGUI_Tabber::Create(x, y, w, h, name);
    case Kind::Combo: {
        auto *c = ifsoGUI_Combobox::Create(x, y, w, h, name);
        if (r.showItems > 0) c->SetShowItems(r.showItems);
        return c;
    }
    case Kind::MCList: return ifsoGUI_MCListBox::Create(x, y, w, h, name);
    case Kind::TabPage:
    case Kind::Column: return nullptr;  // made by BuildPart
    case Kind::MLText: {
        auto *m = ifsoGUI_MLTextBox::Create(x, y, w, h, name);
        if (r.flags & kReadOnly) m->SetReadOnly(1);
        if (r.flags & kWordWrap) m->SetWordWrap(1);
        if (r.caption && *r.caption) m->SetValue(r.caption);
        return m;
    }
    }
    return nullptr;
}

// Each listed kind is cast, unchecked, to a class that has SetShowBorder, so kind must be the one
// the gadget was made with. Other kinds are left as they are.
void ApplyBorder(ifsoGUI_Base *g, Kind kind, int show)
{
    if (kind == Kind::Panel || kind == Kind::FileSelector) static_cast<ifsoGUI_Panel *>(g)->SetShowBorder(show);
    else if (kind == Kind::Label) static_cast<ifsoGUI_Label *>(g)->SetShowBorder(show);
    else if (kind == Kind::TextBox) static_cast<ifsoGUI_TextBox *>(g)->SetShowBorder(show);
    else if (kind == Kind::MLText) static_cast<ifsoGUI_MLTextBox *>(g)->SetShowBorder(show);
    else if (kind == Kind::Tabber) static_cast<ifsoGUI_Tabber *>(g)->SetShowBorder(show);
    else if (kind == Kind::ListBox) static_cast<ifsoGUI_ListBox *>(g)->SetShowBorder(show);
    else if (kind == Kind::MCList) static_cast<ifsoGUI_MCListBox *>(g)->SetShowBorder(show);
}

// A tab page or a list column: made by its parent rather than on its own.
// False when the parent is not a tabbed gadget or a list.
bool BuildPart(const GadgetRow &r)
{
    if (r.kind == Kind::TabPage) {
        auto *tabber = dynamic_cast<ifsoGUI_Tabber *>(r.parent ? Gadget(r.parent, -1) : nullptr);
        if (!tabber)
            return false;
        // A page is indexed like a gadget, so later rows can name it as their parent. A column is
        // not: its row's name is the text of new cells.
        Index()[r.name].push_back(tabber->AddTab(r.caption));
        return true;
    }
    auto *list = dynamic_cast<ifsoGUI_MCListBox *>(r.parent ? Gadget(r.parent, -1) : nullptr);
    if (!list)
        return false;
    AddColumnRow(list, r);
    return true;
}
bool Overlap(const ifsoGUI_Base *a, const ifsoGUI_Base *b)
{
    // Edges that only touch do not overlap: a label at x 0, 10 wide, and a button at x 10 fail on
    // 10 < 10.
    return a->x < b->x + b->w && b->x < a->x + a->w && a->y < b->y + b->h && b->y < a->y + a->h;
}

// A label laid over a button of its panel (a score written on Continue)
// never takes the click meant for the button under it.
void LetClicksThrough(ifsoGUI_Base *label)
{
    if (!label->Parent)
        return;
    // Only siblings already added are seen, so a button's row must come before that of the label
    // laid over it.
    for (const ifsoGUI_Base *sibling : label->Parent->Children)
        if (sibling != label && (dynamic_cast<const ifsoGUI_Button *>(sibling) || dynamic_cast<const ifsoGUI_ImageButton *>(sibling)) &&
            Overlap(label, sibling)) {
            label->SetTransparent(1);
            return;
        }
}
}  // namespace

// For a 1280-wide interface W(-200) gives 1080 and HalfW(10) gives 650. The halves are
// whole-number divisions, so an odd size loses its half pixel.
int Dim::Resolve(int guiW, int guiH) const
{
    switch (from) {
    case W: return guiW + v;
    case H: return guiH + v;
    case HalfW: return guiW / 2 + v;
    case HalfH: return guiH / 2 + v;
    case Abs: break;
    }
    return v;
}

void BuildLayout(std::span<const GadgetRow> rows)
{
    for (const GadgetRow &r : rows) {
        if (r.kind == Kind::TabPage || r.kind == Kind::Column) {
            BuildPart(r);
            continue;
        }
        ifsoGUI_Base *g = Make(r, r.x.Resolve(guiWidth, guiHeight), r.y.Resolve(guiWidth, guiHeight),
                               r.w.Resolve(guiWidth, guiHeight), r.h.Resolve(guiWidth, guiHeight));
        if (!g)
            continue;
        if (r.font && *r.font) g->SetFont(*r.font);
        if (r.flags & kNoFocusFrame) g->SetShowFocus(0);
        if (r.flags & kWhiteText) g->SetTextColor(255, 255, 255);
        if (r.flags & kGreyBox) g->SetGadgetColor(192, 192, 192);
        // Set after kGreyBox, so with both flags the tint is the colour that stays, if its text
        // can be read.
        if (r.flags & kTinted) TintWithColour(g, defaultBackgroundColour);
        if (r.flags & kAlpha08) g->SetGadgetAlpha(0.8f);
        if (r.flags & kNoBorder) ApplyBorder(g, r.kind, 0);
        if (r.flags & kDisabled) g->SetEnabled(0);
        if (r.kind == Kind::MCList) ApplyListLook(static_cast<ifsoGUI_MCListBox *>(g), r.flags);
        if (!(r.flags & kDetached)) {
            // A parent name not in the index puts the gadget at the top level, just as no parent
            // does.
            ifsoGUI_Base *parent = r.parent ? Gadget(r.parent, -1) : nullptr;
            if (parent) parent->AddChild(g);
            else GUI.AddChild(g);
        }
        if (r.flags & kSendToBack) g->SendToBack();
        if (r.flags & kHidden) g->SetVisible(0);
        // Entered after the parent lookup, so a row whose parent shares its name gets the earlier
        // gadget, not itself.
        Index()[r.name].push_back(g);
        if (r.kind == Kind::Label) LetClicksThrough(g);
    }
}

// With three gadgets of a name, k = 0 gives the first entered, 2 or -1 the last, and 3 null.
ifsoGUI_Base *Gadget(std::string_view name, int k)
{
    const auto it = Index().find(name);
    if (it == Index().end() || it->second.empty())
        return nullptr;
    if (k < 0)  // the latest of the name
        return it->second.back();
    return static_cast<size_t>(k) < it->second.size() ? it->second[static_cast<size_t>(k)] : nullptr;
}

// The reference is to the index's own list: entering another gadget of the name while looping over
// it can invalidate the loop's iterators.
const std::vector<ifsoGUI_Base *> &GadgetsNamed(std::string_view name)
{
    const auto it = Index().find(name);
    return it == Index().end() ? kNone : it->second;
}

// The panel is the first gadget of its name. When it was not built, the loop does not run and the
// answer is -1.
int IndexIn(std::string_view name, std::string_view panel)
{
    const ifsoGUI_Base *owner = Gadget(panel);
    const auto &list = GadgetsNamed(name);
    for (size_t i = 0; owner && i < list.size(); ++i)
        if (list[i]->IsPartOf(owner))
            return static_cast<int>(i);
    return -1;
}

// Drops the pointers without deleting the gadgets. The rows' ids and objects go too, as they are
// keyed by gadget address.
void ForgetGadgets()
{
    Index().clear();
    ForgetRowIds();
}

std::vector<std::string> IndexedGadgetNames()
{
    std::vector<std::string> names;
    for (const auto &[name, gadgets] : Index())
        if (!gadgets.empty()) names.push_back(name);
    return names;
}

void IndexGadget(ifsoGUI_Base *gadget)
{
    if (gadget)
        Index()[gadget->Name].push_back(gadget);
}

// A negative k means every gadget of the name here, while in Gadget and IsShownNamed it means the
// latest.
void SetShown(std::string_view name, bool shown, int k)
{
    const auto &list = GadgetsNamed(name);
    for (size_t i = 0; i < list.size(); ++i)
        if (k < 0 || static_cast<size_t>(k) == i)
            list[i]->SetVisible(shown ? 1 : 0);
}

bool IsShownNamed(std::string_view name, int k)
{
    const ifsoGUI_Base *g = Gadget(name, k);
    return g && g->IsShown();
}

// A text that does not parse as a colour leaves the gadget's colour as it was.
void TintWithColour(ifsoGUI_Base *gadget, std::string_view hashColour)
{
    gfx::Color c;
    if (gadget && gfx::ParseHexColor(hashColour, c))
        gadget->SetGadgetColor(c.r, c.g, c.b);
}

}  // namespace shell
