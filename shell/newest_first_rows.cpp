#include "shell/newest_first_rows.h"

#include <algorithm>
#include <unordered_map>

namespace shell::newest_first {

namespace {
struct Left {
    unsigned long long stamp = 0;
    size_t generation = 0;
};

// Never destroyed, as the rows' objects (list_rows.cpp). A list made where
// another was has a stamp of its own, so an old entry never matches it.
std::unordered_map<const ifsoGUI_MCListBox *, Left> &Lists()
{
    static auto *lists = new std::unordered_map<const ifsoGUI_MCListBox *, Left>;
    return *lists;
}
}  // namespace

size_t NewOnesFirst(const ifsoGUI_MCListBox *list, const std::vector<const void *> &objects, size_t generation)
{
    const auto it = Lists().find(list);
    if (it == Lists().end() || it->second.stamp != list->RowsStamp() || it->second.generation != generation)
        return kRefill;
    const std::vector<const void *> *before = RowObjects(list);
    if (!before || before->size() > objects.size() || static_cast<size_t>(list->NumRows) != before->size())
        return kRefill;
    const size_t fresh = objects.size() - before->size();
    if (!std::equal(before->begin(), before->end(), objects.begin() + static_cast<std::ptrdiff_t>(fresh)))
        return kRefill;
    return fresh;
}

void Shown(const ifsoGUI_MCListBox *list, std::vector<const void *> objects, size_t generation)
{
    SetRowObjects(list, std::move(objects));
    Lists()[list] = Left{list->RowsStamp(), generation};
}

}  // namespace shell::newest_first
