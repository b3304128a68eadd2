/*
 * Remembers, for each list gadget, what its rows stand for, in two separate maps: one of ids, one
 * of object addresses. A view sets a whole list at a time and a click reads one row back. Entries
 * are keyed by the list's address and stay until they are set again or ForgetRowIds clears both
 * maps.
 */
#include "shell/list_rows.h"

#include <cstddef>
#include <unordered_map>

namespace shell {

namespace {
// Never destroyed: a shell shut down from another static's destructor at exit
// still forgets its lists here, after function statics have gone.
std::unordered_map<const ifsoGUI_Base *, std::vector<int>> &Rows()
{
    static auto *rows = new std::unordered_map<const ifsoGUI_Base *, std::vector<int>>;
    return *rows;
}
std::unordered_map<const ifsoGUI_Base *, std::vector<const void *>> &Objects()
{
    static auto *objects = new std::unordered_map<const ifsoGUI_Base *, std::vector<const void *>>;
    return *objects;
}
}  // namespace

// Replaces all ids of the list, so the vector must hold one id per row, in the order shown.
void SetRowIds(const ifsoGUI_Base *list, std::vector<int> ids)
{
    if (list)
        Rows()[list] = std::move(ids);
}

int RowId(const ifsoGUI_Base *list, int row)
{
    const auto it = Rows().find(list);
    if (it == Rows().end() || row < 0 || static_cast<size_t>(row) >= it->second.size())
        return -1;
    return it->second[static_cast<size_t>(row)];
}

// Counts the ids only: a list given just objects has a count of 0.
int RowCount(const ifsoGUI_Base *list)
{
    const auto it = Rows().find(list);
    return it == Rows().end() ? 0 : static_cast<int>(it->second.size());
}

void SetRowObjects(const ifsoGUI_Base *list, std::vector<const void *> objects)
{
    if (list)
        Objects()[list] = std::move(objects);
}

// The address is handed back without being followed, so it may be that of an object already gone.
const void *RowObject(const ifsoGUI_Base *list, int row)
{
    const auto it = Objects().find(list);
    if (it == Objects().end() || row < 0 || static_cast<size_t>(row) >= it->second.size())
        return nullptr;
    return it->second[static_cast<size_t>(row)];
}

// Null means no objects were ever set, an empty vector that the list was set with no rows. The
// pointer holds until ForgetRowIds, but a later SetRowObjects for the list changes what it shows.
const std::vector<const void *> *RowObjects(const ifsoGUI_Base *list)
{
    const auto it = Objects().find(list);
    return it == Objects().end() ? nullptr : &it->second;
}

void ForgetRowIds()
{
    Rows().clear();
    Objects().clear();
}

}  // namespace shell
