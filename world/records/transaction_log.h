#pragma once
#include "world/records/registered.h"

#include <string>

// A dated line of a league's transaction log. The newest stands first, except
// for the one object the save reader makes right after raising `loader`.
class TTransactionLog : public Registered<TTransactionLog> {
public:
    TTransactionLog();
    ~TTransactionLog();
    int team = 0;    // club id
    int league = 0;  // league id
    std::string transaction;
    std::string logdate;  // "5 March"

    static inline int loader = 0;  // 1: the next line is appended (then back to 0)

    static TTransactionLog *New();

    // A line "club id TAB league id TAB text" dated today; a further TAB
    // ends the text.
    static TTransactionLog *CreateLog(const std::string &line);
};

extern template class Registry<TTransactionLog>;
