// The multi-column list's data: columns, rows, cells, selection, combo items.
#include "shell/gadgets/mcl_core.h"

#include "common/text.h"

#include <algorithm>
#include <chrono>

MCListCore::MCListCore() : skin(ClassSkin()) { RowsChanged(); }
MCListCore::~MCListCore() = default;

// Methods call this before checking their arguments, so a new stamp says that rows may have
// changed, not that they did.
void MCListCore::RowsChanged()
{
    // One count for every list: a list made where another was never takes
    // over its stamp. The lists live on the interface thread only.
    static unsigned long long changes = 0;
    rowsStamp_ = ++changes;
}

// Made on the first call and shared by the lists. Refresh copies it into a list that has
// UseClassSkin set, so a change here shows in that list only after its next Refresh.
MCLSkin &MCListCore::ClassSkin()
{
    static MCLSkin skin;
    return skin;
}

// Milliseconds from a steady clock, which setting the system time doesn't disturb. Only
// differences between two calls mean anything.
int MCListCore::NowMs() const
{
    using namespace std::chrono;
    return static_cast<int>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// A cell of a combo box holds the item's index as text. The pointer returned leads into Items and
// is invalid once that vector grows or is cleared.
const MCLComboItem *MCLColumnCore::ItemFor(const std::string &value) const
{
    const int index = StrToInt(value);
    if (value == "-1" || index < 0 || index >= static_cast<int>(Items.size()))
        return nullptr;
    return &Items[static_cast<size_t>(index)];
}

// The names carry the column's index, so they are all given again after an insertion shifts the
// columns.
void MCListCore::NameColumns()
{
    for (size_t i = 0; i < Columns.size(); ++i)
        Columns[i]->ColumnName = ListName() + "_-1_" + std::to_string(i);
}

void MCListCore::AddColumn(const std::string &label, int width, int type, const std::string &defaultValue,
                           int position)
{
    RowsChanged();
    const int count = static_cast<int>(Columns.size());
    // Every position outside the present columns means the end, which keeps the iterator for the
    // insertion below valid.
    if (position == -1 || position >= count || position < -1)
        position = count;
    MCLColumnCore *col = NewColumn();
    // When NewColumn supplies nothing, the list makes and owns the column itself. The unique_ptr
    // keeps its address fixed while ownedColumns_ grows, as Columns holds plain pointers.
    if (!col) {
        ownedColumns_.push_back(std::make_unique<MCLColumnCore>());
        col = ownedColumns_.back().get();
    }
    col->Label = label;
    col->CType = (type == MCLColumnCore::kCheckBox || type == MCLColumnCore::kComboBox) ? type : 0;
    const std::string editorName = ListName() + "_" + std::to_string(position) + "_-1";
    // A check box column shows an editor in each visible row; a combo box column shows none until
    // SetActiveCell opens one; a plain column is read-only.
    switch (col->CType) {
    case MCLColumnCore::kCheckBox:
        col->hasGadget = true;
        col->bShowGadget = 1;
        col->isReadOnly = 0;
        break;
    case MCLColumnCore::kComboBox:
        col->hasGadget = true;
        col->bShowGadget = 0;
        col->isReadOnly = 0;
        break;
    default:
        col->hasGadget = false;
        col->bShowGadget = 0;
        col->isReadOnly = 1;
        break;
    }
    col->Gadget.name = col->hasGadget ? editorName : std::string();
    // Refresh raises ItemHeight to this, so the rows make room for the editor.
    col->MinHeight = col->hasGadget ? EditorHeight(col->CType) : 0;
    col->Width = width;
    col->DefaultValue = defaultValue;

    // Rows already present need a cell in the new column too, because the other methods use one
    // row index for all columns.
    if (NumRows > 0) {
        col->Rows.resize(static_cast<size_t>(NumRows));
        for (ifsoGUI_MCLCell &cell : col->Rows) {
            cell.Value = defaultValue;
            cell.isReadOnly = col->isReadOnly;
        }
        // Row selection lives in the first column: a new first column takes it over.
        if (position == 0 && !Columns.empty())
            for (int r = 0; r < NumRows; ++r)
                col->Rows[static_cast<size_t>(r)].Selected = Columns[0]->Rows[static_cast<size_t>(r)].Selected;
    }
    // Must follow the copying of the selection, which reads the old first column through
    // Columns[0].
    Columns.insert(Columns.begin() + position, col);
    NameColumns();
    Refresh();
    // Refresh remakes the slots only when VisibleRows changes, so the new column could be left
    // without any.
    RebuildGadgets(-1);
}

// Missing texts leave the column's default value and surplus ones are ignored: two texts for three
// columns fill the first two. A position outside the rows appends.
void MCListCore::AddRowWithData(const std::vector<std::string> &texts, int position)
{
    RowsChanged();
    if (Columns.empty())
        return;
    if (position < 0 || position > NumRows)
        position = NumRows;
    for (MCLColumnCore *col : Columns) {
        ifsoGUI_MCLCell cell;
        cell.Value = col->DefaultValue;
        cell.isReadOnly = col->isReadOnly;
        col->Rows.insert(col->Rows.begin() + position, std::move(cell));
    }
    // Raised before the editors are refreshed, since a slot compares its row with NumRows to tell
    // whether it has one.
    ++NumRows;
    const size_t n = std::min(texts.size(), Columns.size());
    for (size_t k = 0; k < n; ++k)
        Columns[k]->Rows[static_cast<size_t>(position)].Value = texts[k];
    for (size_t k = 0; k < n; ++k)
        if (Columns[k]->bShowGadget)
            RefreshGadgets(static_cast<int>(k), 0);
    Refresh();
}

void MCListCore::AddComboboxItem(int column, const std::string &name, int data, const std::string &tip)
{
    if (!ValidColumn(column) || Columns[column]->CType != MCLColumnCore::kComboBox)
        return;
    Columns[column]->Items.push_back(MCLComboItem{name, data, tip});
    OnEditorsRebuilt(column);
}

// Translates the item's number into its index, which is what the cell stores. The last match wins:
// with items numbered 5, 7, 5, data 5 stores "2".
void MCListCore::SetComboBoxData(int column, int row, int data)
{
    RowsChanged();
    if (!ValidColumn(column) || !ValidRow(row) || Columns[column]->CType != MCLColumnCore::kComboBox)
        return;
    MCLColumnCore &col = *Columns[column];
    int found = -1;
    for (size_t i = 0; i < col.Items.size(); ++i)
        if (col.Items[i].Data == data)
            found = static_cast<int>(i);
    // No item carries the number: the empty text, which reads as item 0.
    col.Rows[static_cast<size_t>(row)].Value = found >= 0 ? std::to_string(found) : std::string();
}

// Returns -2 when the column isn't a combo box and -1 when the row or item is missing, so an item
// whose own number is -1 looks the same as none.
int MCListCore::GetComboBoxData(int column, int row) const
{
    if (!ValidColumn(column) || Columns[column]->CType != MCLColumnCore::kComboBox)
        return -2;
    if (!ValidRow(row))
        return -1;
    const MCLComboItem *item = Columns[column]->ItemFor(Columns[column]->Rows[static_cast<size_t>(row)].Value);
    return item ? item->Data : -1;
}

void MCListCore::RemoveAllComboboxItems(int column)
{
    RowsChanged();
    if (!ValidColumn(column) || Columns[column]->CType != MCLColumnCore::kComboBox)
        return;
    MCLColumnCore &col = *Columns[column];
    col.Items.clear();
    // The old indices must go with the items, or items added later would appear chosen in rows
    // that never picked them.
    for (ifsoGUI_MCLCell &cell : col.Rows)
        cell.Value = "-1";
    OnEditorsRebuilt(column);
    RefreshGadgets(column, 0);
}

void MCListCore::RemoveAllRows()
{
    RowsChanged();
    for (MCLColumnCore *col : Columns)
        col->Rows.clear();
    LastSelected = -1;
    NumRows = 0;
    // The open editor belongs to a row that no longer exists.
    if (ActiveCellCol >= 0)
        CloseActiveCell();
    Refresh();
}

void MCListCore::SetSelected(int row, int flag)
{
    RowsChanged();
    if (row >= NumRows)
        return;
    // Without MultiSelect, selecting a row first clears the others. This precedes the check for a
    // negative row, so row -1 with a flag set clears the whole selection.
    if (!MultiSelect && flag && !Columns.empty())
        for (ifsoGUI_MCLCell &cell : Columns[0]->Rows)
            cell.Selected = 0;
    if (row < 0 || Columns.empty())
        return;
    Columns[0]->Rows[static_cast<size_t>(row)].Selected = flag;
    LastSelected = row;
}

std::string MCListCore::GetCellValueString(int column, int row) const
{
    if (!ValidColumn(column) || !ValidRow(row))
        return std::string();
    return Columns[column]->Rows[static_cast<size_t>(row)].Value;
}

int MCListCore::GetCellValueInt(int column, int row) const
{
    // Saturates instead of throwing: a cell may hold any typed number.
    return StrToInt(GetCellValueString(column, row));
}

void MCListCore::SetCellValueString(int column, int row, const std::string &value)
{
    RowsChanged();
    if (!ValidColumn(column) || !ValidRow(row))
        return;
    Columns[column]->Rows[static_cast<size_t>(row)].Value = value;
    // Visible editors keep a copy of the value in their slots, which has to be read again.
    if (Columns[column]->bShowGadget)
        RefreshGadgets(column, 0);
}

void MCListCore::SetRowBackgroundColor(int row, int red, int green, int blue)
{
    RowsChanged();
    if (row < 0 || row >= NumRows)
        return;
    for (MCLColumnCore *col : Columns) {
        ifsoGUI_MCLCell &cell = col->Rows[static_cast<size_t>(row)];
        cell.CustomColor = 1;
        cell.BackgroundColor[0] = red;
        cell.BackgroundColor[1] = green;
        cell.BackgroundColor[2] = blue;
    }
}

void MCListCore::SetColumnCellAlign(int column, int align)
{
    if (ValidColumn(column))
        Columns[column]->CellAlign = align;
}

void MCListCore::SetColumnLabel(int column, const std::string &label)
{
    if (ValidColumn(column))
        Columns[column]->Label = label;
}

void MCListCore::SetColumnMinMaxWidth(int column, int minimum, int maximum)
{
    if (!ValidColumn(column))
        return;
    MCLColumnCore &col = *Columns[column];
    // A minimum no wider than both borders together is ignored and the earlier one stays.
    if (minimum > BorderLeft + BorderRight)
        col.MinWidth = minimum;
    // Keeps MinWidth from exceeding MaxWidth, as the clamp in HeaderPointer requires. A minimum of
    // 50 with a maximum of 30 makes both 50, and equal limits also stop the user from resizing the
    // column.
    col.MaxWidth = std::max(maximum, col.MinWidth);
    if (col.Width < col.MinWidth)
        col.Width = col.MinWidth;
    else if (col.Width > col.MaxWidth)
        col.Width = col.MaxWidth;
    Refresh();
}

void MCListCore::SetSelectTextColor(int r, int g, int b)
{
    SelectTextColor[0] = r;
    SelectTextColor[1] = g;
    SelectTextColor[2] = b;
}

void MCListCore::SetShowBorder(int flag)
{
    ShowBorder = flag;
    Refresh();
}

void MCListCore::SetShowColumnHeaders(int flag)
{
    if (flag == ShowColumnHeader)
        return;
    ShowColumnHeader = flag;
    Refresh();
}

void MCListCore::SetShowRowHeaders(int flag)
{
    if (flag == ShowRowHeader)
        return;
    ShowRowHeader = flag;
    Refresh();
}

void MCListCore::SetVScrollbar(int mode)
{
    VScrollbar = mode;
    Refresh();
}

void MCListCore::SetHScrollbar(int mode)
{
    // Refresh takes OriginX from this value, so changing the mode returns the list to its left
    // edge.
    hbarState.value = 0;
    HScrollBar = mode;
    Refresh();
}

// Only the pointer is kept, so the font must outlive its use here; null brings back the default
// font.
void MCListCore::SetListFont(gfx::Font *font)
{
    font_ = font;
    // Done before Refresh, which works out the row height from MinHeight.
    for (MCLColumnCore *col : Columns)
        if (col->hasGadget)
            col->MinHeight = EditorHeight(col->CType);
    RebuildGadgets(-1);
    Refresh();
}
