#pragma once
#include <string>

#include "common/registry.h"

// One commentary line of the running match.
class TCommentary {
public:
    int time = 0;
    std::string commentary;

    // The running match's lines (one running match per thread).
    static thread_local Registry<TCommentary> list;
    static thread_local std::string running_commentary;
    // The five rolling labels of the live screen, newest first.
    static thread_local std::string labels[5];

    // Set while an unwatched match plays: nobody reads its lines, so none is
    // made (no line changes the play).
    static constinit thread_local bool quiet;
    static bool Wanted() { return !quiet; }

    // Side 0 or 1 puts that club's abbreviation and a blank in front.
    static void AddCommentary(const std::string &text, int side);
    static void ClearItems();
};

extern template class Registry<TCommentary>;
