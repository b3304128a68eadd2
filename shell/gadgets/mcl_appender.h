#pragma once
// Rows appended to a multi-column list in one go: the list is laid out once
// at the end instead of after every row, and the texts are written straight
// into the cells. A refresh that lists thousands of rows (news, transaction
// lines, statistics) spends most of its time in that per-row work otherwise.
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class MCListCore;

namespace shell {

class RowAppender {
public:
    // `rows` is a guess of how many rows come (room is made for them); a
    // null list takes nothing. With `replace` the rows added take the place
    // of the list's rows, as RemoveAllRows followed by the adds would leave
    // the list, but the cells' texts are written over the old ones where
    // they fit: a list refilled every day then hardly allocates.
    explicit RowAppender(MCListCore *list, size_t rows = 0, bool replace = false);
    ~RowAppender() { Finish(); }
    RowAppender(const RowAppender &) = delete;
    RowAppender &operator=(const RowAppender &) = delete;

    // One row at the end, as AddRowWithData(texts, -1) makes it: the texts
    // in column order, columns past them at their default value.
    // Returns the row's number.
    int Add(std::initializer_list<std::string_view> texts);
    int Add(std::vector<std::string> &&texts);
    int Add(std::span<const std::string_view> texts);
    // Lays the list out; the rows added since are then shown as
    // AddRowWithData would have shown them. Done by the destructor too.
    void Finish();

private:
    template <class Texts>
    int AddTexts(Texts &texts);

    MCListCore *list_;
    size_t textColumns_ = 0;  // the most texts a row gave
    bool pending_ = false;
    bool replace_ = false;
    size_t next_ = 0;  // the row the next Add writes (replacing)
};

}  // namespace shell
