#pragma once
#include "world/records/registered.h"

// A finals game of a league; its id is the league's id times 1000 plus its number.
class TPlayoff : public Registered<TPlayoff> {
public:
    int id = 0;
};

// A ladder rank mapped to a finals game and a ladder colour.
class TPromotion : public Registered<TPromotion> {
};

// The finals-system templates, keyed by a league's finals type. Their own
// readers empty them; a new world leaves them alone.
class TMasterPlayoff : public Registered<TMasterPlayoff> {
public:
    int id = 0;
};

class TMasterPromotion : public Registered<TMasterPromotion> {
};
