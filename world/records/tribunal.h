#pragma once
#include "world/records/registered.h"

#include <string>

class TPlayer;
class TLeague;

// A charge laid in a match, waiting for its league's tribunal.
class TTribunal : public Registered<TTribunal> {
public:
    TTribunal();
    ~TTribunal();
    int id = 0;
    int conduct = 0;  // 0..2
    int impact = 0;   // 0..2
    int area = 0;     // 1 the head, 2 elsewhere
    std::string txt;  // "striking the head", "... body", "... groin"
    int league = 0;   // the league of the match that laid it
    TPlayer *player = nullptr;
    int playerid = 0;
    int randomint = 0;  // -2..2: the outlook the tribunal list shows for conduct 0

    // ---- The tribunal (season/people/tribunal.cpp) ----
    // Draws the charge's grades and wording; the argument is not used.
    void CreateTribunal(int unused);
    // Verdict points: 0 no action, 1-2 a fine, 3-6 one to four games.
    int Points() const;
};

extern template class Registry<TTribunal>;
