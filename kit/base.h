#pragma once
#include "gfx/color.h"
#include "gfx/font.h"
#include "kit/event.h"

#include <map>
#include <string>
#include <vector>

// The base gadget: a node of the retained tree. It owns what every gadget
// shares once (geometry, tree and parts, flags, colours, named properties,
// focus, hit testing, the default mouse and event handling), so a gadget class
// overrides only input, layout and drawing.
//
// Positions are relative to the client area of the container (the parent, or
// for a part without parent its Master). Parts are a gadget's own pieces (scroll
// bars, editors): their events go to the Master's SlaveEvent, never the queue.
class ifsoGUI_Base {
public:
    ifsoGUI_Base() = default;
    ifsoGUI_Base(int x, int y, int w, int h, const std::string &name);
    virtual ~ifsoGUI_Base() = default;
    ifsoGUI_Base(const ifsoGUI_Base &) = delete;
    ifsoGUI_Base &operator=(const ifsoGUI_Base &) = delete;

    // --- the tree
    void AddChild(ifsoGUI_Base *child);
    void RemoveChild(ifsoGUI_Base *child);
    void AddPart(ifsoGUI_Base *part);
    void RemovePart(ifsoGUI_Base *part);
    void BringToFront();  // last among its siblings (or top-level gadgets)
    void SendToBack();
    ifsoGUI_Base *Container() const { return Parent ? Parent : Master; }
    bool IsPartOf(const ifsoGUI_Base *owner) const;  // owner itself, or a part/child below it
    // Scrolls every scrolling container above it until the gadget shows: the
    // box the keyboard works on, or a text the player must read, is never
    // out of sight.
    void BringIntoView();
    // A scrolling container moves its content so that the rows top..bottom
    // of its child `from` (client coordinates) show; its scroll offset after.
    virtual int RevealRows(int /*top*/, int /*bottom*/, const ifsoGUI_Base * /*from*/) { return 0; }

    // --- state the screens set
    virtual void SetVisible(int visible);
    virtual void SetEnabled(int enabled);
    void Move(int nx, int ny) { x = nx; y = ny; }
    virtual void SetSize(int nw, int nh);
    void SetGadgetColor(int r, int g, int b);
    void SetTextColor(int r, int g, int b);
    void SetGadgetAlpha(float alpha);
    virtual void SetFont(gfx::FontPtr font);
    void SetShowFocus(int show) { ShowFocus = show; }
    void SetTransparent(int transparent) { Transparent = transparent; }
    void SetAlwaysOnTop(int onTop) { AlwaysOnTop = onTop; }
    void SetProperty(const std::string &key, const std::string &value) { properties_[key] = value; }
    std::string GetProperty(const std::string &key) const;  // "" when never set
    // The text a gadget shows (caption, label, box text); "" for most containers.
    virtual std::string GetText() const { return {}; }

    // Own flag, every ancestor's flag, and (for a tab page) being the current page.
    bool IsShown() const;
    // Whether this container currently shows a child (a tabber shows one page).
    virtual bool ShowsChild(const ifsoGUI_Base *) const { return true; }
    gfx::FontPtr EffectiveFont() const;  // own font, else the kit's default

    // --- geometry
    // The absolute corner of `who`'s coordinate space: for who == this the
    // gadget's own top-left corner, for a child or part the client origin.
    virtual void GetAbsoluteXY(int &ax, int &ay, const ifsoGUI_Base *who) const;
    void AbsoluteRect(int &ax, int &ay) const { GetAbsoluteXY(ax, ay, this); }
    bool ContainsPoint(int px, int py) const;  // inside the gadget's own rectangle
    virtual void Refresh() {}                   // lays the gadget out again

    // --- input, as the kit routes it
    virtual bool IsMouseOver(int px, int py);
    virtual void MouseOver(int px, int py, ifsoGUI_Base *from);
    virtual void MouseOut(int px, int py, ifsoGUI_Base *to);
    virtual void gMouseDown(int button, int px, int py);
    virtual void gMouseUp(int button, int px, int py);
    virtual int MouseStatus(int px, int py);  // the pointer number to show
    virtual void KeyPress(int key);
    virtual void GainFocus(ifsoGUI_Base *from);
    virtual void LostFocus(ifsoGUI_Base *to);
    // Appends the gadgets Tab steps through, in order (itself, then children).
    virtual void NextGadget(std::vector<ifsoGUI_Base *> &order);
    virtual void SlaveEvent(ifsoGUI_Base *part, int id, int data, int ex, int ey);
    void SendEvent(int id, int data, int ex, int ey);

    // --- drawing: the container's client origin and size
    virtual void Draw(int parentX, int parentY, int parentW, int parentH);
    void DrawChildren(int originX, int originY, int clientW, int clientH);
    void DrawFocusFrame(int ax, int ay, int fw, int fh) const;

    // --- fields (public: the program's code reads and writes them directly)
    int x = 0, y = 0, w = 0, h = 0;
    std::string Name;
    int Enabled = 1, Visible = 1, HasFocus = 0, ShowFocus = 1;
    int TabStop = 0;      // takes part in Tab navigation
    int Transparent = 0;  // never the gadget under the pointer itself (its children still are)
    int AlwaysOnTop = 0;  // drawn after, and hit before, its ordinary siblings
    gfx::Color Color{255, 255, 255, 255};
    gfx::Color TextColor{0, 0, 0, 255};
    float Alpha = 1.0f;
    gfx::FontPtr fFont;
    int BorderTop = 0, BorderBottom = 0, BorderLeft = 0, BorderRight = 0;
    ifsoGUI_Base *Parent = nullptr;
    ifsoGUI_Base *Master = nullptr;
    std::vector<ifsoGUI_Base *> Children;
    std::vector<ifsoGUI_Base *> Parts;
    int PressedButton = 0;          // button held since a press on this gadget; 0 none
    unsigned LastClickTime = 0;     // for double clicks
    int ClickCount = 0;             // left clicks in the current double-click window

protected:
    // Children in hit order: always-on-top first, then front to back.
    std::vector<ifsoGUI_Base *> HitOrder(const std::vector<ifsoGUI_Base *> &list) const;
    bool HitChildren(int px, int py);

private:
    std::map<std::string, std::string> properties_;
};
