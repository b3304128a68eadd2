#pragma once
// Rows for links kept beside their ids. The line carries the linked object's
// id, or the stored id when the link is empty (a load may have found no
// object for it), and is left out when both say "none" (on a values line,
// where every row has its place, it is 0).
#include "career/save/field_table.h"

namespace save {

template <class T, auto Link, auto Id>
constexpr Field<T> LinkId(const char *key)
{
    return {key,
            [](SaveOut &o, const char *k, const T &r) {
                const auto *linked = r.*Link;
                const int id = linked ? linked->id : r.*Id;
                if (linked || id != 0 || o.OnOneLine())
                    o.Int(k, id);
            },
            [](T &r, std::string_view &v) { r.*Id = PopInt(v); }, Field<T>::Plain::kNumber};
}

// The same for a line every record carries.
template <class T, auto Link, auto Id>
constexpr Field<T> AlwaysLinkId(const char *key)
{
    return {key,
            [](SaveOut &o, const char *k, const T &r) {
                const auto *linked = r.*Link;
                o.Int(k, linked ? linked->id : r.*Id);
            },
            [](T &r, std::string_view &v) { r.*Id = PopInt(v); }, Field<T>::Plain::kNumber};
}

}  // namespace save
