/*
 * Writes rows straight into the columns' cell vectors and leaves the layout to Finish. An Add
 * either overwrites an old row, while replacing and old rows remain, or pushes a new cell onto
 * every column, so the columns stay equally long. Finish then cuts off old rows that were not
 * overwritten, resets selection and scrolling, and refreshes the editors and the list once.
 */
#include "shell/gadgets/mcl_appender.h"

#include "shell/gadgets/mcl_core.h"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace shell {

RowAppender::RowAppender(MCListCore *list, size_t rows, bool replace) : list_(list)
{
    if (!list_)
        return;
    replace_ = replace;
    // A replacement is pending from the start, so that Finish empties the list even when no row
    // was added.
    pending_ = replace;
    if (rows == 0)
        return;
    for (MCLColumnCore *col : list_->Columns)
        col->Rows.reserve((replace ? 0 : col->Rows.size()) + rows);
}

namespace {
// A text given to keep is moved in; any other is copied into the room the
// cell already has.
template <class Text>
void Write(std::string &value, Text &&text)
{
    if constexpr (std::is_same_v<Text, std::string>)
        value = std::move(text);
    else
        value.assign(text.data(), text.size());
}
}  // namespace

template <class Texts>
int RowAppender::AddTexts(Texts &texts)
{
    if (!list_ || list_->Columns.empty())
        return -1;
    // Texts beyond the last column are ignored.
    const size_t n = std::min(texts.size(), list_->Columns.size());
    const bool over = replace_ && next_ < list_->Columns[0]->Rows.size();
    auto text = texts.begin();
    for (size_t k = 0; k < list_->Columns.size(); ++k) {
        MCLColumnCore *col = list_->Columns[k];
        if (over) {
            // As a new cell: only the text's room is kept.
            ifsoGUI_MCLCell &cell = col->Rows[next_];
            std::string value = std::move(cell.Value);
            k < n ? Write(value, std::move(*text++)) : Write(value, col->DefaultValue);
            cell = ifsoGUI_MCLCell{};
            cell.Value = std::move(value);
            cell.isReadOnly = col->isReadOnly;
            continue;
        }
        ifsoGUI_MCLCell cell;
        k < n ? Write(cell.Value, std::move(*text++)) : Write(cell.Value, col->DefaultValue);
        cell.isReadOnly = col->isReadOnly;
        col->Rows.push_back(std::move(cell));
    }
    // Taken before next_ and NumRows move on, so it is the index of the row just written.
    const int row = static_cast<int>(replace_ ? next_ : static_cast<size_t>(list_->NumRows));
    ++next_;
    list_->NumRows = static_cast<int>(list_->Columns[0]->Rows.size());
    textColumns_ = std::max(textColumns_, n);
    pending_ = true;
    list_->RowsChanged();
    return row;
}

int RowAppender::Add(std::initializer_list<std::string_view> texts) { return AddTexts(texts); }

int RowAppender::Add(std::vector<std::string> &&texts) { return AddTexts(texts); }

int RowAppender::Add(std::span<const std::string_view> texts) { return AddTexts(texts); }

void RowAppender::Finish()
{
    if (!pending_)
        return;
    pending_ = false;
    list_->RowsChanged();
    if (replace_) {
        // What RemoveAllRows does besides emptying the rows.
        for (MCLColumnCore *col : list_->Columns)
            col->Rows.resize(std::min(col->Rows.size(), next_));
        list_->NumRows = list_->Columns.empty() ? 0 : static_cast<int>(list_->Columns[0]->Rows.size());
        list_->LastSelected = -1;
        if (list_->ActiveCellCol >= 0)
            list_->CloseActiveCell();
        list_->TopItem = 0;
        // The replacement is done once: rows added after this are appended behind the ones just
        // written.
        replace_ = false;
        next_ = static_cast<size_t>(list_->NumRows);
    }
    // Only columns that some row gave a text for are refreshed; textColumns_ never exceeds the
    // column count at the time of an Add.
    for (size_t k = 0; k < textColumns_; ++k)
        if (list_->Columns[k]->bShowGadget)
            list_->RefreshGadgets(static_cast<int>(k), 0);
    list_->Refresh();
}

}  // namespace shell
