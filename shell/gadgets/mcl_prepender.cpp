/*
 * Gathers new rows aside and puts them in front of a list's rows in one go, so existing rows are
 * shifted and the layout redone once, not for each row. The constructor makes a buffer per column,
 * Add gives each one a cell, and Finish moves them into the list.
 */
#include "shell/gadgets/mcl_prepender.h"

#include <algorithm>
#include <iterator>

namespace shell {

RowPrepender::RowPrepender(MCListCore *list, size_t rows) : list_(list)
{
    if (!list_)
        return;
    pending_ = true;  // even without rows: the list is left as a refill leaves it
    // Sized once, while AddTexts goes by the list's current columns, so no column may be added in
    // between.
    cells_.resize(list_->Columns.size());
    for (auto &column : cells_) column.reserve(rows);
}

template <class Texts>
void RowPrepender::AddTexts(const Texts &texts)
{
    if (!list_ || list_->Columns.empty())
        return;
    const size_t n = std::min(texts.size(), list_->Columns.size());
    auto text = texts.begin();
    for (size_t k = 0; k < list_->Columns.size(); ++k) {
        const MCLColumnCore *col = list_->Columns[k];
        ifsoGUI_MCLCell cell;
        if (k < n)
            cell.Value.assign(text->data(), text->size()), ++text;
        else
            cell.Value = col->DefaultValue;
        cell.isReadOnly = col->isReadOnly;
        cells_[k].push_back(std::move(cell));
    }
}

void RowPrepender::Add(std::initializer_list<std::string_view> texts) { AddTexts(texts); }

void RowPrepender::Add(std::span<const std::string_view> texts) { AddTexts(texts); }

void RowPrepender::Finish()
{
    if (!pending_)
        return;
    // Makes a second Finish do nothing.
    pending_ = false;
    list_->RowsChanged();
    for (size_t k = 0; k < list_->Columns.size() && k < cells_.size(); ++k) {
        auto &rows = list_->Columns[k]->Rows;
        // Rows keep the order they were added in, the first one on top.
        rows.insert(rows.begin(), std::make_move_iterator(cells_[k].begin()), std::make_move_iterator(cells_[k].end()));
        cells_[k].clear();
    }
    // What a refill does besides writing the rows.
    list_->NumRows = list_->Columns.empty() ? 0 : static_cast<int>(list_->Columns[0]->Rows.size());
    list_->LastSelected = -1;
    if (list_->ActiveCellCol >= 0)
        list_->CloseActiveCell();
    // Set before the editors refresh, since their rows count from TopItem.
    list_->TopItem = 0;
    for (size_t k = 0; k < list_->Columns.size(); ++k)
        if (list_->Columns[k]->bShowGadget)
            list_->RefreshGadgets(static_cast<int>(k), 0);
    list_->Refresh();
}

}  // namespace shell
