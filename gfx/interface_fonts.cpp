/*
 * Fills and clears the global interface fonts from one table, which pairs each global with a font
 * path and a size. Loading and freeing both walk that table, so a font added to it is handled by
 * both.
 */
#include "gfx/interface_fonts.h"

#include "gfx/ui_files.h"

using gfx::FontPtr;

FontPtr fontExpressway14, fontExpressway18, fontExpressway14B, fontExpressway14C;
FontPtr fontExpressway24, fontExpressway24B, fontExpressway36;
FontPtr fontNumbers24, fontNumbers14, fontMarvin12;

namespace {
struct Entry {
    FontPtr *global;
    const char *path;
    int size;
};

// The start-up order.
const Entry kInterfaceFonts[] = {
    {&fontExpressway14, gfx::kInterfaceFontPath, 14}, {&fontExpressway18, gfx::kInterfaceFontPath, 18},
    {&fontExpressway14B, gfx::kInterfaceFontPath, 14}, {&fontExpressway24, gfx::kInterfaceFontPath, 24},
    {&fontExpressway14C, gfx::kInterfaceFontPath, 14}, {&fontExpressway24B, gfx::kInterfaceFontPath, 24},
    {&fontExpressway36, gfx::kInterfaceFontPath, 36}, {&fontNumbers24, gfx::kNumbersFontPath, 24},
    {&fontNumbers14, gfx::kNumbersFontPath, 14}, {&fontMarvin12, gfx::kLogoFontPath, 12},
};
}

// A failed font does not end the loop: its global becomes null, the rest are still tried, and one
// failure is enough to make the result false.
bool LoadInterfaceFonts()
{
    bool all = true;
    for (const Entry &e : kInterfaceFonts) {
        *e.global = gfx::Font::Load(e.path, e.size, gfx::kFontSmooth);
        // The load stands in its own statement, so the short-circuit here cannot skip it.
        all = all && *e.global != nullptr;
    }
    return all;
}

void FreeInterfaceFonts()
{
    for (const Entry &e : kInterfaceFonts)
        e.global->reset();
}
