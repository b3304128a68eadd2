#pragma once
#include "common/registry.h"

#include <string>

// The base of players, coaches and players' children. Its own registry stays
// empty: each kind of person lives in the registry of its class.
class TPerson {
public:
    TPerson();
    ~TPerson();
    static inline Registry<TPerson> list;

    std::string firstname;
    std::string lastname;
    int gender = 0;     // 0 male, 1 female (a coach may also be 2)
    int age = 0;
    int birthdate = 0;  // day of the year; 0 not set
    std::string state;  // coaches and children; a player keeps his own
};

extern template class Registry<TPerson>;
