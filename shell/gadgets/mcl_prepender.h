#pragma once
// Rows put before a multi-column list's rows in one go: a list refilled after
// every day with a few new items first and tens of thousands it already shows
// below them (the news, a transaction log) then writes only the new rows.
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "shell/gadgets/mcl_core.h"

namespace shell {

class RowPrepender {
public:
    // `rows` is a guess of how many rows come; a null list takes nothing.
    explicit RowPrepender(MCListCore *list, size_t rows = 0);
    ~RowPrepender() { Finish(); }
    RowPrepender(const RowPrepender &) = delete;
    RowPrepender &operator=(const RowPrepender &) = delete;

    // One row, as AddRowWithData(texts, -1) makes it: the texts in column
    // order, columns past them at their default value. The rows stand in the
    // order they are added, all of them before the rows the list had.
    void Add(std::initializer_list<std::string_view> texts);
    void Add(std::span<const std::string_view> texts);
    // Puts the rows in and leaves the list as a refill of all its rows would
    // (RowAppender replacing them), even when no row came: no row selected,
    // no cell open, scrolled to the top, laid out. The rows it had keep their
    // cells. Done by the destructor too.
    void Finish();

private:
    template <class Texts>
    void AddTexts(const Texts &texts);

    MCListCore *list_;
    std::vector<std::vector<ifsoGUI_MCLCell>> cells_;  // by column
    bool pending_ = false;
};

}  // namespace shell
