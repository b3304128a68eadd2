#pragma once
#include "gfx/image.h"
#include "gfx/nine_slice.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// One line of a theme's "graphics/dimensions.txt": a gadget key, the widths
// and heights of the nine pieces its picture is cut into, and whether the
// sides and the centre are tiled (a field "t" after the numbers, then a second).
struct ifsoGUI_Dimensions {
    std::string key;
    std::array<int, 18> metrics{};
    bool tileSides = false;
    bool tileCenter = false;
};

// One pointer of "graphics/cursors/dimensions.txt": its picture and hot spot.
struct ifsoGUI_PointerImage {
    std::string file;
    int hotX = 0, hotY = 0;
    gfx::ImagePtr image;
};

// A loaded theme: its folder, its dimension lines and its pointers.
class ifsoGUI_Theme {
public:
    // Reads the dimension lines; a line that does not start with a key (the
    // file's numbered rows) is kept but never matched. False for an empty text.
    bool ParseDimensions(std::string_view text);
    // Reads the count line and "file,hotx,hoty" lines; file names with a path
    // in them are refused so the theme never reaches outside its folder.
    bool ParsePointers(std::string_view text, std::string *error = nullptr);

    // The first line whose key equals the given one; nullptr when none.
    const ifsoGUI_Dimensions *Find(std::string_view key) const;
    // The picture "<folder><relPath>" cut by the line of `key`; an invalid
    // slice (no image) when either is missing.
    gfx::NineSlice Slice(std::string_view key, const std::string &relPath) const;
    // The same cut applied to a variant picture; `fallback` when it is missing.
    gfx::NineSlice Variant(std::string_view key, const std::string &relPath, const gfx::NineSlice &fallback) const;
    gfx::ImagePtr Image(const std::string &relPath) const;
    void LoadPointerImages();

    std::string folder;  // "incbin::Skin4" or a folder on disk
    std::vector<ifsoGUI_Dimensions> lines;
    std::vector<ifsoGUI_PointerImage> pointers;
};
