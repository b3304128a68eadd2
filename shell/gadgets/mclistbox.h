#pragma once
#include "kit/base.h"
#include "kit/button.h"
#include "shell/gadgets/mcl_core.h"

#include <map>
#include <string>
#include <vector>

class ifsoGUI_CheckBox;
class ifsoGUI_Combobox;
class ifsoGUI_ScrollBar;
class ifsoGUI_MCListBox;

// A column's header button: shows the label (the list draws it), reports
// clicks as header clicks and drags its right edge to resize the column.
class ifsoGUI_MCLColumn : public ifsoGUI_Button {
public:
    ifsoGUI_MCLColumn(ifsoGUI_MCListBox *list, MCLColumnCore *column);
    void gMouseDown(int button, int px, int py) override;
    void gMouseUp(int button, int px, int py) override;
    int MouseStatus(int px, int py) override;
    void Draw(int, int, int, int) override {}  // the list draws its headers

    MCLColumnCore *column;
    static void SystemEvent(int id);

private:
    int Index() const;
    ifsoGUI_MCListBox *list_;
};

// The program's table gadget: columns with header buttons, rows of cells,
// selection, highlight, scroll bars and in-place check-box and combo editors.
class ifsoGUI_MCListBox : public ifsoGUI_Base, public MCListCore {
public:
    ifsoGUI_MCListBox(int x, int y, int w, int h, const std::string &name);
    static ifsoGUI_MCListBox *Create(int x, int y, int w, int h, const std::string &name);

    // Both bases hold border widths; the list's own layout decides them.
    using MCListCore::BorderBottom;
    using MCListCore::BorderLeft;
    using MCListCore::BorderRight;
    using MCListCore::BorderTop;

    void AddColumn(const std::string &label, int width, int type, const std::string &defaultValue, int position);
    void SetFont(gfx::FontPtr font) override;
    void SetEnabled(int enabled) override;

    void Refresh() override { MCListCore::Refresh(); }
    void GetAbsoluteXY(int &ax, int &ay, const ifsoGUI_Base *who) const override;
    bool IsMouseOver(int px, int py) override;
    void MouseOver(int px, int py, ifsoGUI_Base *from) override;
    void gMouseDown(int button, int px, int py) override;
    void gMouseUp(int button, int px, int py) override;
    void KeyPress(int key) override;
    void GainFocus(ifsoGUI_Base *from) override;
    void LostFocus(ifsoGUI_Base *to) override;
    void SlaveEvent(ifsoGUI_Base *part, int id, int data, int ex, int ey) override;
    void Draw(int parentX, int parentY, int parentW, int parentH) override;

    ifsoGUI_ScrollBar *HBar = nullptr, *VBar = nullptr;
    std::vector<ifsoGUI_MCLColumn *> Headers;
    static void SystemEvent(int id);

    // The kit gadget of a check-box slot, or a combo column's editor (tests).
    ifsoGUI_CheckBox *SlotBox(int column, int slot) const;
    ifsoGUI_Combobox *ComboEditor(int column) const;

protected:
    int ListW() const override { return w; }
    int ListH() const override { return h; }
    std::string ListName() const override { return Name; }
    int AbsX() const override;
    int AbsY() const override;
    bool FocusCondition() const override;
    bool TextHighlightCondition() const override;
    bool ControlHeld() const override;
    int NowMs() const override;
    gfx::Color CellTextColor() const override { return TextColor; }
    void Emit(int id, int data, int x, int y) override { SendEvent(id, data, x, y); }
    int EditorHeight(int type) const override;
    void OnEditorsRebuilt(int column) override;
    void OnEditorsRefreshed(int column) override;
    void OnActiveCell(bool opened) override;
    void OnBarsChanged() override;
    void DrawEditor(gfx::Renderer &r, int column, const MCLEditorSlot &slot, int ox, int oy) override;
    void DrawBars(gfx::Renderer &r, int ox, int oy) override;
    void DrawActiveEditor(gfx::Renderer &r, int column, int ox, int oy) override;

private:
    struct Editors {
        std::vector<ifsoGUI_CheckBox *> boxes;  // pooled: reused when the rows change
        ifsoGUI_Combobox *combo = nullptr;
    };
    std::map<const MCLColumnCore *, Editors> editors_;
    bool syncing_ = false;
    ifsoGUI_Combobox *openCombo_ = nullptr;
    bool IsEditor(const ifsoGUI_Base *part, int &column, int &slot) const;
};
