#pragma once
#include "world/records/registered.h"

#include <string>

// A ground: its size, roof and climate.
class TStadium : public Registered<TStadium> {
public:
    int id = 0;
    std::string city;
    std::string name;
    std::string state;
    int generic = 0;
    int capacity = 0;
    int height = 0;   // length of the field, metres
    int width = 0;
    int weather = 0;  // id of the ground's climate
    int roof = 0;
};
