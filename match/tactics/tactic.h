#pragma once
#include "world/records/registered.h"

// A formation. Situation 1 general play, 2 own kick-ins, 3 opposition
// kick-ins; user 0 marks the built-in ones.
class TTactic : public Registered<TTactic> {
public:
    int id = 0;
    int situation = 0;
    int user = 0;

    // The first formation of that situation, or nullptr.
    static TTactic *GetTactic(int situation);
};

// A modifier of the formations, by TacticType.
class TTacticModifier : public Registered<TTacticModifier> {
public:
    int tactictype = 0;
};

// The text of a tactic choice; cmb_id is its TacticType.
class TTacticInfo : public Registered<TTacticInfo> {
public:
    int cmb_id = 0;
};
