#pragma once
// Lists and combo boxes set up from data: a list's look and its columns as
// one text, a combo box's fixed items as rows of a table.
#include <cstdint>
#include <span>

namespace shell {

// List look: header row, row headers, resizable columns, a clear list with
// dark text straight on the page, no scroll bars, no horizontal bar.
enum : uint32_t {
    kHeaders = 1u << 0, kRowHeaders = 1u << 1, kResizable = 1u << 2, kClear = 1u << 3, kNoBars = 1u << 4,
    kNoHBar = 1u << 5,
};
constexpr uint32_t kTable = kHeaders | kResizable;

// Columns as "Label:width[:c][:min-max][:=text]" joined by "|": "c" centres
// the cells, "=text" is the text a cell keeps until a view fills it. A width
// above 900 is written for a 1280-wide interface and follows its width.
struct ListSpec {
    const char *name;
    int k;
    uint32_t look;
    const char *columns;
};
void SetUpLists(std::span<const ListSpec> specs);

struct ComboItem {
    const char *combo;
    const char *name;
    int data;
};
// Adds each item to the latest combo box of its name.
void FillCombos(std::span<const ComboItem> items);

}  // namespace shell
