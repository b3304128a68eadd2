#pragma once
#include "world/records/registered.h"

// A dated line of a league's transaction log. The newest stands first, except
// for the one object the save reader makes right after raising `loader`.
class TTransactionLog : public Registered<TTransactionLog> {
public:
    static inline int loader = 0;  // 1: the next line is appended (then back to 0)

    static TTransactionLog *New();
};
