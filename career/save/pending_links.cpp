/*
 * Keeps one shared table of ids awaiting their records, and splits TAB-separated values into such
 * ids.
 */
#include "career/save/pending_links.h"

#include "career/save/save_io.h"

namespace save {

PendingLinks &Pending()
{
    static PendingLinks pending;
    return pending;
}

std::vector<int> PopIdList(std::string_view &value)
{
    std::vector<int> ids;
    while (!value.empty())
        ids.push_back(PopInt(value));
    return ids;
}

}  // namespace save
