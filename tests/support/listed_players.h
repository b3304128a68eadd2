#pragma once
// The players a list shows against the players the world holds: both as
// sorted ids, so a page can be compared with the world in one line.
#include "shell/gadgets/mclistbox.h"
#include "shell/list_rows.h"
#include "world/records/player.h"

#include <algorithm>
#include <vector>

inline std::vector<int> SortedRowIds(const ifsoGUI_MCListBox *list)
{
    std::vector<int> ids;
    for (int r = 0; list && r < list->NumRows; ++r) ids.push_back(shell::RowId(list, r));
    std::sort(ids.begin(), ids.end());
    return ids;
}

template <class Of>
std::vector<int> PlayerIdsWhere(Of of)
{
    std::vector<int> ids;
    for (const TPlayer *p : TPlayer::list)
        if (of(*p)) ids.push_back(p->id);
    std::sort(ids.begin(), ids.end());
    return ids;
}
