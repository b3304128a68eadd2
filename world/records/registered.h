#pragma once
#include "common/registry.h"

// What every world class shares: its class-wide registry `list`, making an
// object through it, `Destroy` and `ClearItems`.
//
// Objects are made with T::New(), never on the stack or with a bare new: the
// registry owns them. The newest-first classes (news, transaction log,
// scouting reports) hide New() with their own, so always make them through it. Destroy() only takes the object out
// of the order; its memory lives until ClearAllData frees the whole world, so
// a link that someone forgot to clear still reads a valid (if stale) object.
//
// Each record declares its constructor and destructor and defaults them in
// its own .cpp: the large records' member-by-member set-up is then compiled
// once, not again in every file that makes or frees one.
template <class T>
struct Registered {
    static inline Registry<T> list;

    // A new object with the class defaults, appended to the registry.
    static T *New() { return list.Create(); }

    // The live object with this id, or nullptr.
    static T *FindById(int id) { return list.FindById(id); }

    void Destroy() { list.Destroy(static_cast<T *>(this)); }

    // Destroys every object; a class whose tables keep counters hides this
    // with its own version that also resets them.
    static void ClearItems() { list.ClearItems(); }
};
