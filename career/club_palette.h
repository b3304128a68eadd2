/*
 * Holds the fixed colour sets from which the custom game draws one at random for each club it
 * generates.
 */
#pragma once
// The colours of generated clubs: foreground, background and clash name.
struct PaletteEntry {
    // The first two are six hex digits without a leading sign; clash is a plain colour word.
    const char *fg, *bg, *clash;
};
// There are 25 entries, and CreateCustomTeam picks an index from 0 to 24 written as a number.
// Change that range whenever an entry is added or removed.
inline constexpr PaletteEntry kClubPalette[] = {
    {"FFFFFF", "010101", "black"},  {"FFFFFF", "000080", "blue"},   {"FFFFFF", "CC0000", "red"},
    {"FF0000", "000080", "blue"},   {"FFFFFF", "009900", "green"},  {"FFD700", "FF0000", "red"},
    {"FFD700", "000080", "blue"},   {"000080", "FFA500", "orange"}, {"010101", "FF0000", "red"},
    {"FFFF00", "006600", "green"},  {"FFD700", "010101", "black"},  {"FF0000", "010101", "black"},
    {"000099", "FF0000", "red"},    {"FFFFFF", "FFA500", "orange"}, {"010101", "FFD700", "yellow"},
    {"000099", "FFD700", "yellow"}, {"66CCFF", "000099", "blue"},   {"FFC730", "90103B", "red"},
    {"339966", "333399", "blue"},   {"C0C0C0", "0000CC", "blue"},   {"FFF0A0", "006600", "green"},
    {"FFA800", "010101", "black"},  {"FFFFFF", "541A5A", "blue"},   {"66CCFF", "A40933", "red"},
    {"36454F", "FFA500", "orange"},
};
