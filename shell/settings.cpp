#include "shell/settings.h"

#include "common/settings_reader.h"
#include "common/text.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <optional>

namespace shell {

std::string &SettingsFilePath()
{
    static std::string path = kSettingsPath;
    return path;
}

std::string LoadVariable(const std::string &path, const std::string &key)
{
    SettingsReader reader;
    if (!reader.Load(path))
        return {};
    return reader.Value(key).value_or("");
}

int LoadVariableFloat(const std::string &path, const std::string &key, int lo, int hi)
{
    SettingsReader reader;
    if (!reader.Load(path))
        return 0;
    const auto value = reader.Value(key);
    if (!value)
        return lo;
    // A decimal parse: "1280.7" reads as 1280, "dth=2000" as 0; "nan" is no
    // number either (and may never reach the conversion to int).
    const double parsed = StrToDouble(Trim(*value));
    if (std::isnan(parsed))
        return lo;
    const int n = static_cast<int>(std::clamp(parsed, -2147483648.0, 2147483647.0));
    return std::clamp(n, lo, hi);
}

int HexToInt(std::string_view text)
{
    if (!text.empty() && text.front() == '$')
        text.remove_prefix(1);
    if (text.empty() || text.size() > 8)
        return 0;
    unsigned value = 0;
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return 0;
        value = value * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(c))
                                                       ? c - '0'
                                                       : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
    }
    return static_cast<int>(value);
}

std::string NormaliseSaveLocation(std::string_view value, const std::string &documentsFolder)
{
    std::string location = Trim(value);
    if (location.empty() || (location.back() != '/' && location.back() != '\\'))
        location += '/';
    if (location.size() < 3)
        location = documentsFolder + "/Kallendra/";
    return location;
}

std::string NormaliseBackgroundColour(std::string_view value)
{
    std::string colour = ToUpper(Trim(value));
    if (colour.size() != 7 || colour[0] != '#')
        return kDefaultBackgroundColour;
    for (size_t i = 1; i < colour.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(colour[i])))
            return kDefaultBackgroundColour;
    return colour;
}

namespace {
// Sizes the program lays out and shows. A size key that is missing, not a
// number or outside its range falls back to the default: a broken file must
// not give a window or interface the menu does not fit in.
struct SizeKey {
    const char *key;
    int lo, hi, fallback;
};
constexpr SizeKey kGuiWidth{"guiw", 1280, 4096, 1280};
constexpr SizeKey kGuiHeight{"guih", 720, 4096, 960};
constexpr SizeKey kWindowWidth{"windoww", 1280, 16384, 1280};
constexpr SizeKey kWindowHeight{"windowh", 720, 16384, 960};

int ReadSize(const std::string &path, const SizeKey &k)
{
    // Whole decimal numbers only, as the program writes them: "1280.5",
    // "1e3", "0x500" or "dth=2000" is no size.
    const std::string text = Trim(LoadVariable(path, k.key));
    if (text.empty() || text.size() > 6 ||
        !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
        return k.fallback;
    const int value = std::stoi(text);
    return value >= k.lo && value <= k.hi ? value : k.fallback;
}

// A line for a setting the file gives that was not taken: `used` stands
// instead of what is written.
void NoteNotTaken(const std::string &path, const char *key, const std::string &written, const std::string &why,
                  const std::string &used, std::vector<std::string> &notes)
{
    notes.push_back(path + ": the setting \"" + key + "=" + written + "\" was not taken (" + why + "); " + used +
                    " is used instead.");
}

// Whether the size the file gives for the key was taken as written; else a
// line saying what was used instead. A key the file leaves out is no note.
void NoteSize(const SettingsReader &reader, const std::string &path, const SizeKey &k, int used,
              std::vector<std::string> &notes)
{
    const std::optional<std::string> value = reader.Value(k.key);
    if (!value)
        return;
    const std::string text = Trim(*value);
    const size_t digitsFrom = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    const bool whole = text.size() > digitsFrom && std::all_of(text.begin() + static_cast<long>(digitsFrom), text.end(),
                                                               [](unsigned char c) { return std::isdigit(c) != 0; });
    if (!whole) {
        NoteNotTaken(path, k.key, *value, "not a whole number", std::to_string(used), notes);
        return;
    }
    // A number of more digits than any size is out of range all the same.
    const long long number = text.size() - digitsFrom > 12 ? (text[0] == '-' ? LLONG_MIN : LLONG_MAX)
                                                           : std::stoll(text);
    if (number == used)
        return;
    NoteNotTaken(path, k.key, *value,
                 number < k.lo || number > k.hi ? "outside " + std::to_string(k.lo) + " to " + std::to_string(k.hi)
                                                : "not read as a size",
                 std::to_string(used), notes);
}

// The window sizes the resolution dialog offers, largest first, with the
// interface each one shows.
struct OfferedSize {
    int windowW, windowH, guiW, guiH;
};
constexpr OfferedSize kOfferedSizes[] = {
    {2560, 1920, 1280, 960}, {1920, 1440, 1280, 960}, {1280, 960, 1280, 960},
    {1280, 768, 1280, 768},  {1280, 720, 1280, 720},
};
}  // namespace

StartupSettings ReadStartupSettings(const std::string &path, const std::vector<platform::DisplayMode> &modes,
                                    const std::string &documentsFolder)
{
    return ReadStartupSettings(path, modes, documentsFolder, platform::AreaOfModes(modes));
}

StartupSettings ReadStartupSettings(const std::string &path, const std::vector<platform::DisplayMode> &modes,
                                    const std::string &documentsFolder, const platform::DisplayArea &usable)
{
    StartupSettings s;
    s.savelocation = NormaliseSaveLocation(LoadVariable(path, "savelocation"), documentsFolder);
    const std::string colour = LoadVariable(path, "defaultBackgroundColour");
    s.defaultBackgroundColour = NormaliseBackgroundColour(colour);
    if (!Trim(colour).empty() && ToUpper(Trim(colour)) != s.defaultBackgroundColour)
        NoteNotTaken(path, "defaultBackgroundColour", colour, "no colour of the form #RRGGBB",
                     s.defaultBackgroundColour, s.notTaken);
    const bool opengl = LoadVariableFloat(path, "opengl", 0, 1) == 1;
    const bool dx9 = LoadVariableFloat(path, "directx9", 0, 1) == 1;
    const bool dx7 = LoadVariableFloat(path, "directx7", 0, 1) == 1;
    s.opengl = opengl || (!dx9 && !dx7);
    s.guiWidth = ReadSize(path, kGuiWidth);
    s.guiHeight = ReadSize(path, kGuiHeight);
    s.windowWidth = ReadSize(path, kWindowWidth);
    s.windowHeight = ReadSize(path, kWindowHeight);
    if (SettingsReader reader; reader.Load(path)) {
        NoteSize(reader, path, kGuiWidth, s.guiWidth, s.notTaken);
        NoteSize(reader, path, kGuiHeight, s.guiHeight, s.notTaken);
        NoteSize(reader, path, kWindowWidth, s.windowWidth, s.notTaken);
        NoteSize(reader, path, kWindowHeight, s.windowHeight, s.notTaken);
    }
    const int tallest = platform::TallestDisplayModeHeight(modes);
    if (tallest >= 601 && tallest <= 959)
        s.guiHeight = tallest;
    FitWindowToDisplay(s, usable);
    return s;
}

void FitWindowToDisplay(StartupSettings &s, const platform::DisplayArea &usable)
{
    // No display known: nothing to measure against.
    if (!usable.Known() || (s.windowWidth <= usable.w && s.windowHeight <= usable.h))
        return;
    for (const OfferedSize &o : kOfferedSizes) {
        if (o.windowW > usable.w || o.windowH > usable.h)
            continue;
        s.windowWidth = o.windowW;
        s.windowHeight = o.windowH;
        // A shorter window shows a shorter interface rather than a squeezed one.
        if (o.guiH < 960) {
            s.guiWidth = o.guiW;
            s.guiHeight = o.guiH;
        }
        return;
    }
    // A display smaller than every offered size: the smallest interface,
    // scaled down into the window the display has room for.
    const OfferedSize &smallest = kOfferedSizes[std::size(kOfferedSizes) - 2];  // 1280 x 768
    s.guiWidth = smallest.guiW;
    s.guiHeight = smallest.guiH;
    const long long w = usable.w, h = usable.h;
    if (w * s.guiHeight <= h * s.guiWidth) {
        s.windowWidth = usable.w;
        s.windowHeight = static_cast<int>(w * s.guiHeight / s.guiWidth);
    } else {
        s.windowHeight = usable.h;
        s.windowWidth = static_cast<int>(h * s.guiWidth / s.guiHeight);
    }
}

bool WriteNewSettingsTxt(const std::string &path, const StartupSettings &s)
{
    const std::string temp = path + ".new";
    {
        TextWriter out(temp);
        if (!out.IsOpen())
            return false;
        out.WriteLine("opengl=1");
        out.WriteLine("GUIH=" + std::to_string(s.guiHeight));
        out.WriteLine("GUIW=" + std::to_string(s.guiWidth));
        out.WriteLine("WINDOWH=" + std::to_string(s.windowHeight));
        out.WriteLine("WINDOWW=" + std::to_string(s.windowWidth));
        out.WriteLine("savelocation=" + s.savelocation);
        out.WriteLine("defaultBackgroundColour=" + s.defaultBackgroundColour);
        if (!out.Close()) {
            std::remove(temp.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

std::vector<platform::DisplayMode> BuildGfxModeList(const std::vector<platform::DisplayMode> &modes)
{
    const bool allLow = std::all_of(modes.begin(), modes.end(), [](const auto &m) { return m.h < 600; });
    std::vector<platform::DisplayMode> list;
    for (const auto &m : modes) {
        if (!allLow && m.h < 600)
            continue;
        if (std::find(list.begin(), list.end(), m) == list.end())
            list.push_back(m);
    }
    std::stable_sort(list.begin(), list.end(), [](const auto &a, const auto &b) { return a.w < b.w; });
    return list;
}

namespace {
struct ResolutionChoice {
    int number;
    const char *text;
    int minModeHeight;
    int windowW, windowH, guiW, guiH;  // 0: unchanged
};
// In the order the checks run for each mode.
constexpr ResolutionChoice kChoices[] = {
    {4, "1280x720 (windowed)", 720, 1280, 720, 0, 0},
    {0, "1280x768", 768, 1280, 768, 1280, 768},
    {1, "1280x960", 960, 1280, 960, 1280, 960},
    {2, "1920x1440", 1440, 1920, 1440, 1280, 960},
    {3, "2560x1920", 1920, 2560, 1920, 1280, 960},
};
}  // namespace

std::vector<ResolutionItem> ListResolutionItems(const std::vector<platform::DisplayMode> &modes, int windowWidth,
                                                int windowHeight)
{
    std::vector<ResolutionItem> items;
    for (const auto &mode : modes) {
        if (mode.h <= 719)
            continue;
        for (const ResolutionChoice &c : kChoices) {
            if (mode.h < c.minModeHeight)
                continue;
            const bool listed = std::any_of(items.begin(), items.end(),
                                            [&](const ResolutionItem &i) { return i.number == c.number; });
            if (!listed)
                items.push_back({c.text, c.number, windowWidth == c.windowW && windowHeight == c.windowH});
        }
    }
    return items;
}

void ApplyResolutionChoice(int item, StartupSettings &s)
{
    for (const ResolutionChoice &c : kChoices) {
        if (c.number != item || c.guiW == 0)
            continue;
        s.windowWidth = c.windowW;
        s.windowHeight = c.windowH;
        s.guiWidth = c.guiW;
        s.guiHeight = c.guiH;
    }
}

}  // namespace shell
