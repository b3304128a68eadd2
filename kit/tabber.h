#pragma once
#include "gfx/nine_slice.h"
#include "kit/base.h"

// Tabbed pages: a strip of tab headers over a body that shows the current
// page. Pages are containers (AddTab returns one; add gadgets to it); only the
// current page is drawn, hit or stepped through with Tab. A click on a header,
// or Left/Right while the strip has the focus, switches the page and sends a
// change (10) with the new index; SetCurrentTab sends nothing.
class ifsoGUI_Tabber : public ifsoGUI_Base {
public:
    ifsoGUI_Tabber(int x, int y, int w, int h, const std::string &name);
    static ifsoGUI_Tabber *Create(int x, int y, int w, int h, const std::string &name);

    ifsoGUI_Base *AddTab(const std::string &caption);
    ifsoGUI_Base *GetPage(int index) const;
    int GetTabCount() const { return static_cast<int>(Pages.size()); }
    std::string GetTabCaption(int index) const;
    int GetCurrentTab() const { return CurrentTab; }
    void SetCurrentTab(int index);
    void SetShowBorder(int show);
    int HeaderAt(int px, int py) const;  // the tab header under a point, -1 none

    bool ShowsChild(const ifsoGUI_Base *child) const override;
    void gMouseDown(int button, int px, int py) override;
    int MouseStatus(int px, int py) override;
    void KeyPress(int key) override;
    void Refresh() override;
    void Draw(int parentX, int parentY, int parentW, int parentH) override;

    std::vector<ifsoGUI_Base *> Pages;
    std::vector<std::string> Captions;
    int CurrentTab = -1;
    int ShowBorder = 1;
    int TabHeight = 0;

    static gfx::NineSlice gImage, gImageDown, gImageOver;
    static void LoadTheme();

private:
    void Switch(int index);
    std::vector<int> HeaderWidths() const;
};
