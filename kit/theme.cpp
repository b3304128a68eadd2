/*
 * Reads a theme's two text lists and cuts its pictures into nine-slices with the numbers found
 * there. The folder and the dimension lines must be in place before Slice or Variant can give a
 * usable result, and ParsePointers must run before LoadPointerImages, which only fills in pictures
 * for entries already listed. Each parse replaces the list of the one before.
 */
#include "kit/theme.h"

#include "common/text.h"

bool ifsoGUI_Theme::ParseDimensions(std::string_view text)
{
    lines.clear();
    for (const std::string &raw : SplitLines(StripBom(text))) {
        std::vector<std::string> fields = SplitFields(raw, ',');
        if (fields.empty() || Trim(fields[0]).empty())
            continue;
        ifsoGUI_Dimensions line;
        line.key = Trim(fields[0]);
        size_t i = 1;
        // A short line leaves its remaining metrics at 0.
        for (int k = 0; k < 18 && i < fields.size(); ++k, ++i)
            line.metrics[static_cast<size_t>(k)] = StrToInt(fields[i]);
        int flags = 0;
        // Counts the "t" fields after the 18 numbers: one tiles the sides, two tile the centre as
        // well. The centre is therefore never tiled alone.
        for (; i < fields.size(); ++i) {
            if (EqualsNoCase(Trim(fields[i]), "t"))
                ++flags;
        }
        line.tileSides = flags >= 1;
        line.tileCenter = flags >= 2;
        lines.push_back(std::move(line));
    }
    return !lines.empty();
}

bool ifsoGUI_Theme::ParsePointers(std::string_view text, std::string *error)
{
    pointers.clear();
    std::vector<std::string> rows = SplitLines(StripBom(text));
    if (rows.empty()) {
        if (error) *error = "the pointer list is empty";
        return false;
    }
    int count = StrToInt(rows[0]);
    // The count limits accepted pointers, not rows read. With a count of 2 and a blank row between
    // two good ones, both are still taken.
    for (size_t r = 1; r < rows.size() && static_cast<int>(pointers.size()) < count; ++r) {
        std::vector<std::string> f = SplitFields(rows[r], ',');
        std::string file = f.empty() ? std::string() : Trim(f[0]);
        if (file.empty())
            continue;
        if (file.find('/') != std::string::npos || file.find('\\') != std::string::npos ||
            file.find("..") != std::string::npos) {
            if (error) *error = "pointer file name with a path refused: " + file;
            continue;
        }
        ifsoGUI_PointerImage p;
        p.file = file;
        p.hotX = f.size() > 1 ? StrToInt(f[1]) : 0;
        p.hotY = f.size() > 2 ? StrToInt(f[2]) : 0;
        pointers.push_back(std::move(p));
    }
    return !pointers.empty();
}

// The result points into lines, so it must not be kept across another ParseDimensions.
const ifsoGUI_Dimensions *ifsoGUI_Theme::Find(std::string_view key) const
{
    for (const ifsoGUI_Dimensions &line : lines) {
        if (line.key == key)
            return &line;
    }
    return nullptr;
}

gfx::ImagePtr ifsoGUI_Theme::Image(const std::string &relPath) const
{
    // Without a folder the relative path would be looked up from the root of the disk, as it
    // starts with a slash.
    if (folder.empty())
        return nullptr;
    return gfx::Image::Load(folder + relPath);
}

gfx::NineSlice ifsoGUI_Theme::Slice(std::string_view key, const std::string &relPath) const
{
    const ifsoGUI_Dimensions *line = Find(key);
    gfx::ImagePtr image = Image(relPath);
    if (!line || !image)
        return {};
    gfx::NineSlice slice = gfx::NineSlice::FromMetrics(image, line->metrics);
    slice.tileSides = line->tileSides;
    slice.tileCenter = line->tileCenter;
    return slice;
}

gfx::NineSlice ifsoGUI_Theme::Variant(std::string_view key, const std::string &relPath,
                                      const gfx::NineSlice &fallback) const
{
    gfx::NineSlice slice = Slice(key, relPath);
    // Falls back both when the picture is missing and when the key has no dimension line.
    return slice.Valid() ? slice : fallback;
}

void ifsoGUI_Theme::LoadPointerImages()
{
    for (ifsoGUI_PointerImage &p : pointers)
        p.image = Image("/graphics/cursors/" + p.file);
}
