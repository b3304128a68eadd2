#pragma once
// A list of one row per object of a newest-first registry (the news, a
// transaction log), refilled after every day: the objects it showed the day
// before are still there, below a few new ones. When the list was left as
// this wrote it, only the new rows are written; the list then stands exactly
// as a refill of every row would leave it.
#include "shell/gadgets/mcl_appender.h"
#include "shell/gadgets/mcl_prepender.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/list_rows.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace shell {

namespace newest_first {
constexpr size_t kRefill = static_cast<size_t>(-1);
// How many of `objects` stand before those the list shows, when the list is
// as the last Shown left it, of registry generation `generation`, and shows
// exactly the rest of `objects`; else kRefill.
size_t NewOnesFirst(const ifsoGUI_MCListBox *list, const std::vector<const void *> &objects, size_t generation);
// Keeps `objects` as the rows' objects (RowObject) and the list's state now.
void Shown(const ifsoGUI_MCListBox *list, std::vector<const void *> objects, size_t generation);
}  // namespace newest_first

// Makes `list` show a row for each of `objects`, in this order, with the texts
// `texts(object)` gives (a std::array of std::string_view), and keeps the
// objects as the rows' objects: what RowAppender(list, n, true) adding every
// row, then SetRowObjects, leaves. T is a registered record: an address its
// registry freed may come back for another object, which its generation tells.
// The objects' texts are taken not to change once written.
template <class T, class Texts>
void ShowNewestFirst(ifsoGUI_MCListBox *list, const std::vector<const T *> &objects, Texts texts)
{
    if (!list)
        return;
    const size_t generation = T::list.Generation();
    std::vector<const void *> shown(objects.begin(), objects.end());
    const size_t fresh = newest_first::NewOnesFirst(list, shown, generation);
    if (fresh == newest_first::kRefill) {
        RowAppender rows(list, objects.size(), true);
        for (const T *object : objects) {
            const auto row = texts(object);
            rows.Add(std::span<const std::string_view>(row));
        }
    } else {
        RowPrepender rows(list, fresh);
        for (size_t i = 0; i < fresh; ++i) {
            const auto row = texts(objects[i]);
            rows.Add(std::span<const std::string_view>(row));
        }
    }
    newest_first::Shown(list, std::move(shown), generation);
}

}  // namespace shell
