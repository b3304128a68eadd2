#pragma once
#include <string>

#include "world/records/registered.h"

// A formation. Situation 1 general play, 2 own kick-ins, 3 opposition
// kick-ins; user 0 marks the built-in ones. Positions are percent of the
// ground in the home club's frame (y = 0 is the goal it attacks); -1 marks a
// slot the formation leaves where it is.
class TTactic : public Registered<TTactic> {
public:
    TTactic();
    ~TTactic();
    static constexpr int kSlots = 19;  // slots 0-17; 18 is never filled

    int id = 0;
    int user = 0;
    int situation = 1;
    std::string name;
    int tactic = 0;
    int positionx[kSlots] = {};
    int positiony[kSlots] = {};
    float positionx_field[kSlots] = {};  // percent as fractions, made by the engine
    float positiony_field[kSlots] = {};

    static inline int totaltactics = 0;  // rows read by the last load

    // The first formation of that situation, or nullptr.
    static TTactic *GetTactic(int situation);
    // Reads the built-in formation table ("Could not load tactics" when missing).
    static void LoadItems();
    // Replaces the registry with the rows of a formation table's text.
    static void LoadFromText(const std::string &content);
};

// One formation override that a tactic choice brings: the slot counted from 1.
class TTacticModifier : public Registered<TTacticModifier> {
public:
    TTacticModifier();
    ~TTacticModifier();
    int tactictype = 0;  // TacticType
    int tacticid = 0;    // the tactic value that triggers the row
    int position = 0;    // 1 is slot 0, 18 is slot 17
    int positionx = 0;
    int positiony = 0;

    static void LoadItems();
    static void LoadFromText(const std::string &content);
};

// The help text of a tactic choice; cmb_id is its TacticType.
class TTacticInfo : public Registered<TTacticInfo> {
public:
    TTacticInfo();
    ~TTacticInfo();
    std::string info;
    int cmb_id = 0;
    int tactic_id = 0;  // a formation id for types 0 and 1, else 1 to 6

    static void LoadItems();
    static void LoadFromText(const std::string &content);
};

extern template class Registry<TTactic>;
extern template class Registry<TTacticModifier>;
extern template class Registry<TTacticInfo>;
