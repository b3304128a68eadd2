#pragma once
#include "gfx/font.h"

// The ten image fonts of the interface, all smooth, made once at start-up.
extern gfx::FontPtr fontExpressway14;  // the gadget kit's default
extern gfx::FontPtr fontExpressway18, fontExpressway14B, fontExpressway14C;
extern gfx::FontPtr fontExpressway24, fontExpressway24B, fontExpressway36;
extern gfx::FontPtr fontNumbers24, fontNumbers14, fontMarvin12;

// Loads them in start-up order from the built-in fonts (registered first).
// False when one cannot be made; the others are still loaded.
bool LoadInterfaceFonts();
void FreeInterfaceFonts();
