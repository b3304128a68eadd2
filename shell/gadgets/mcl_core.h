#pragma once
#include "gfx/color.h"
#include "gfx/nine_slice.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gfx {
class Font;
class Renderer;
}

// One cell of a multi-column list (a plain object, not a gadget).
struct ifsoGUI_MCLCell {
    std::string Value;
    int Selected = 0;  // row selection, kept in the first column only
    int isReadOnly = 0;
    int CustomColor = 0;
    int BackgroundColor[3] = {0, 0, 0};
};

// An item of a combo-box column.
struct MCLComboItem {
    std::string Name;
    int Data = 0;
    std::string Tip;
};

// A cell editor as the list sees it; the gadget layer mirrors these onto real
// kit check boxes and combo boxes.
struct MCLEditorSlot {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;  // relative to the list's client area (scrolling plane)
    int state = 0;                    // check state, or chosen item index (-1 none)
    int enabled = 0;
    int hasRow = 0;  // slots without a row are neither drawn nor hit
};

// The column of a list without its header button: type, cells, editors.
class MCLColumnCore {
public:
    virtual ~MCLColumnCore() = default;

    enum Type { kText = 0, kCheckBox = 2, kComboBox = 3 };

    std::string Label;
    std::string ColumnName;          // list name + "_-1_" + index
    int Left = 0, Width = 0, Height = 0;  // in the scrolling plane of the client area
    int CType = kText;
    int MinWidth = 10, MaxWidth = 10;
    std::vector<ifsoGUI_MCLCell> Rows;
    std::string DefaultValue;
    std::vector<MCLEditorSlot> GadgetList;  // per-row editors (check-box columns)
    MCLEditorSlot Gadget;                   // the single editor (combo-box columns)
    bool hasGadget = false;
    std::vector<MCLComboItem> Items;        // combo-box columns
    int HeaderAlign = 0, CellAlign = 0;
    int Dragging = 0, DragX = 0, OrgX = 0;
    int isReadOnly = 0;
    int bShowGadget = 0;
    int MinHeight = 0;

    int Right() const { return Left + Width; }
    // Item shown for a value; nullptr for "-1" or an index no item has.
    const MCLComboItem *ItemFor(const std::string &value) const;
};

// Skin pictures of lists and their header buttons.
struct MCLSkin {
    gfx::NineSlice list;
    gfx::NineSlice header, headerOver, headerDown;
    gfx::ImagePtr dropDown;
};

// Everything of the multi-column list but its place in the gadget tree:
// data model, layout, editors, pointer and keys, drawing. ifsoGUI_MCListBox
// adds the kit plumbing (focus, active gadget, scroll bars, real editors).
class MCListCore {
public:
    MCListCore();
    virtual ~MCListCore();
    MCListCore(const MCListCore &) = delete;
    MCListCore &operator=(const MCListCore &) = delete;

    struct BarState {
        int x = 0, y = 0, length = 0;
        int value = 0, max = 0, span = 0;
        bool shown = false;
    };

    // --- fields (the list's own; the kit's base gadget holds the rest)
    MCLSkin skin;
    int UseClassSkin = 1;  // take the theme's pictures again at every layout
    std::vector<MCLColumnCore *> Columns;
    int NumRows = 0;
    int TopItem = 0;
    int VisibleRows = 0;
    int Widest = 0;
    int ItemHeight = 1;
    int VScrollbar = 2, HScrollBar = 2;
    int VBarOn = 0, HBarOn = 0;
    BarState vbarState, hbarState;
    int ScrollBarWidth = 20;
    int MultiSelect = 0;
    int LastSelected = -1;
    int Highlighted = -1;
    int LastMouseClick = 0;
    int ShowBorder = 1;
    int ShowBackground = 1;
    float BackgroundAlpha = 0.8f;
    int BorderTop = 0, BorderBottom = 0, BorderLeft = 0, BorderRight = 0;
    int OriginX = 0;
    int MouseHighlight = 1;
    int HighlightColor[3] = {220, 220, 255};
    int SelectColor[3] = {40, 40, 255};
    int HighlightTextColor[3] = {0, 0, 0};
    int SelectTextColor[3] = {255, 255, 255};
    int HeaderTextColor[3] = {0, 0, 0};
    int ShowColumnHeader = 0, ShowRowHeader = 0;
    int ColHeadHeight = 0, RowHeadWidth = 0;
    int ActiveCellRow = -1, ActiveCellCol = -1;
    int OverCol = -1, OverRow = -1;
    int MouseCellCol = 0, MouseCellRow = 0;
    int ColumnsResizable = 0;
    int WheelStep = 1;

    // A number that changes whenever a row, a cell's text, the selection or a
    // row's colour changes, and is never the same for two lists: a view that
    // refills a list sees from it that the rows are still as it left them.
    unsigned long long RowsStamp() const { return rowsStamp_; }
    // Called by whatever changes rows or cells from outside (the row appender).
    void RowsChanged();

    // --- operations of the screens and views
    void AddColumn(const std::string &label, int width, int type, const std::string &defaultValue, int position);
    void AddRowWithData(const std::vector<std::string> &texts, int position);
    void AddComboboxItem(int column, const std::string &name, int data, const std::string &tip);
    void SetComboBoxData(int column, int row, int data);
    int GetComboBoxData(int column, int row) const;
    void RemoveAllComboboxItems(int column);
    void RemoveAllRows();
    void SetSelected(int row, int flag);
    int GetSelectedRow() const { return LastSelected; }
    std::string GetCellValueString(int column, int row) const;
    int GetCellValueInt(int column, int row) const;
    void SetCellValueString(int column, int row, const std::string &value);
    void SetRowBackgroundColor(int row, int red, int green, int blue);
    void SetColumnsResizable(int flag) { ColumnsResizable = flag; }
    void SetColumnCellAlign(int column, int align);
    void SetColumnLabel(int column, const std::string &label);
    void SetColumnMinMaxWidth(int column, int minimum, int maximum);
    void SetSelectTextColor(int r, int g, int b);
    void SetShowBorder(int flag);
    void SetShowColumnHeaders(int flag);
    void SetShowRowHeaders(int flag);
    void SetVScrollbar(int mode);
    void SetHScrollbar(int mode);
    void SetDrawBackground(int flag) { ShowBackground = flag; }
    void SetListFont(gfx::Font *font);
    gfx::Font *ListFont() const { return font_; }

    // --- editors
    void RebuildGadgets(int column);
    void RefreshGadgets(int column, int reposition);
    int SetActiveCell(int column, int row);
    // A cell editor changed its value: slot -1 is the active cell's row.
    void EditorChanged(int column, int slot, int value);
    void CloseActiveCell();

    // --- layout
    void Refresh();
    int ClientWidth() const { return ListW() - BorderLeft - BorderRight; }
    int ClientHeight() const { return ListH() - BorderTop - BorderBottom; }
    void SetTopItem(int value);
    void SetOriginX(int value);

    // --- pointer and keys (absolute interface coordinates)
    void OverCell(int px, int py, bool force = false);
    bool InClient(int px, int py) const;
    void MouseDown(int button, int px, int py);
    void MouseUp(int button, int px, int py, bool overList);
    bool PressPending() const { return pressedButton_ != 0; }
    void GainFocusCore(bool fromPart);
    void KeyPress(int key);
    // Header buttons: press, pointer shape while moving, release.
    void HeaderPress(int column, int px);
    int HeaderPointer(int column, int px, int py, bool pressed);
    void HeaderRelease(int column, int button, bool overColumn);
    // Row-number button under a press (for its down picture).
    int PressedRowNumber() const { return MouseCellCol == -2 ? MouseCellRow : -1; }

    // --- drawing: the list at absolute (X, Y)
    void Draw(gfx::Renderer &r, int X, int Y);

    // The class pictures every new list takes.
    static MCLSkin &ClassSkin();

protected:
    // --- what the gadget layer supplies
    virtual int ListW() const { return w_; }
    virtual int ListH() const { return h_; }
    virtual std::string ListName() const { return name_; }
    virtual int AbsX() const { return absX_; }
    virtual int AbsY() const { return absY_; }
    // The list or one of its scroll bars has the focus.
    virtual bool FocusCondition() const { return focus_; }
    // The list has the focus or one of its header buttons is active.
    virtual bool TextHighlightCondition() const { return focus_; }
    virtual bool ControlHeld() const { return false; }
    virtual gfx::Color CellTextColor() const { return gfx::Color{0, 0, 0, 255}; }
    virtual int NowMs() const;
    virtual void Emit(int id, int data, int x, int y) { (void)id, (void)data, (void)x, (void)y; }
    virtual MCLColumnCore *NewColumn() { return nullptr; }
    virtual int EditorHeight(int type) const;
    virtual int CheckBoxWidth() const { return 16; }
    // Mirrors of the editors and bars onto real gadgets.
    virtual void OnEditorsRebuilt(int column) { (void)column; }
    virtual void OnEditorsRefreshed(int column) { (void)column; }
    virtual void OnActiveCell(bool opened) { (void)opened; }
    virtual void OnBarsChanged() {}
    virtual void DrawEditor(gfx::Renderer &r, int column, const MCLEditorSlot &slot, int ox, int oy);
    virtual void DrawBars(gfx::Renderer &r, int ox, int oy) { (void)r, (void)ox, (void)oy; }
    virtual void DrawActiveEditor(gfx::Renderer &r, int column, int ox, int oy) { (void)r, (void)column, (void)ox, (void)oy; }

    // Text metrics of the list's font (listFont) or the kit's default font.
    virtual int FontHeight(bool listFont) const;
    virtual int FontWidth(bool listFont, std::string_view text) const;

    // Plain-object stand-ins used when no gadget layer overrides them.
    int w_ = 0, h_ = 0, absX_ = 0, absY_ = 0;
    std::string name_;
    bool focus_ = false;

private:
    bool ValidColumn(int c) const { return c >= 0 && c < static_cast<int>(Columns.size()); }
    bool ValidRow(int r) const { return r >= 0 && r < NumRows; }
    void Reselect(int row);
    void DeselectPrevious();
    void ScrollToHighlight();
    void RebuildColumn(int c);
    void RefreshColumn(int c, int reposition);
    void NameColumns();
    void DrawHeaders(gfx::Renderer &r, int CL, int CT, int f, int CW, int e);
    void DrawRowNumbers(gfx::Renderer &r, int CL, int CT, int f, int CH, int e);
    void DrawCells(gfx::Renderer &r, int X, int CL, int CT, int f, int CW, int CH, int e);

    std::vector<std::unique_ptr<MCLColumnCore>> ownedColumns_;
    gfx::Font *font_ = nullptr;
    int pressedButton_ = 0;
    int lastPX_ = -1000000, lastPY_ = -1000000;
    unsigned long long rowsStamp_ = 0;
};
