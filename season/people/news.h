#pragma once
#include "world/records/registered.h"

// A news item. The newest stands first, except while a save is read, so the
// saved order survives a load.
class TNews : public Registered<TNews> {
public:
    int id = 0;

    static inline int loadFlag = 0;  // 1 while a save file is read
    static TNews *activenews;        // the item open in the inbox

    // A new item: first in the registry, or last while loadFlag is 1.
    static TNews *New();
};

// A news template with "%" placeholders.
class TArticle : public Registered<TArticle> {
};
