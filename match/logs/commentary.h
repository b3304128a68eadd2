#pragma once
#include <string>

#include "common/registry.h"

// One commentary line of the running match.
class TCommentary {
public:
    int time = 0;
    std::string commentary;

    static Registry<TCommentary> list;
    static std::string running_commentary;
    // The five rolling labels of the live screen, newest first.
    static std::string labels[5];

    // Side 0 or 1 puts that club's abbreviation and a blank in front.
    static void AddCommentary(const std::string &text, int side);
    static void ClearItems();
};
