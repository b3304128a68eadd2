#include "shell/settings.h"

#include "common/paths.h"
#include "common/settings_reader.h"
#include "common/text.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

namespace {
// A value's decimal parse ("1280.7" is 1280.7, "dth=2000" no number); NaN
// is no number either (and may never reach the conversion to int).
std::optional<double> NumberIn(const std::string &value)
{
    const std::string text = Trim(value);
    char *end = nullptr;
    const double parsed = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || std::isnan(parsed))
        return std::nullopt;
    return parsed;
}

// LoadVariableFloat on a file read already.
int ClampedNumber(const SettingsReader &reader, const std::string &key, int lo, int hi)
{
    if (!reader.Loaded())
        return 0;
    const auto value = reader.Value(key);
    if (!value)
        return lo;
    const double parsed = NumberIn(*value).value_or(0.0);
    const int n = static_cast<int>(std::clamp(parsed, -2147483648.0, 2147483647.0));
    return std::clamp(n, lo, hi);
}
}  // namespace

int LoadVariableFloat(const std::string &path, const std::string &key, int lo, int hi)
{
    SettingsReader reader;
    reader.Load(path);
    return ClampedNumber(reader, key, lo, hi);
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
// A number the file gives, with the range it is clamped to. The sizes'
// ranges are narrower than the file's format allows: below 1280 x 720 the
// right-anchored parts of the screens overlap, and above 4096 the background
// picture is too large to draw; a window may be larger than its interface.
struct NumberKey {
    const char *key;
    int lo, hi;
};
constexpr NumberKey kGuiWidth{"guiw", 1280, 4096};
constexpr NumberKey kGuiHeight{"guih", 720, 4096};
constexpr NumberKey kWindowWidth{"windoww", 1280, 16384};
constexpr NumberKey kWindowHeight{"windowh", 720, 16384};
constexpr NumberKey kDrivers[] = {{"opengl", 0, 1}, {"directx9", 0, 1}, {"directx7", 0, 1}};

// A line for a setting the file gives that was not taken: `used` stands
// instead of what is written.
void NoteNotTaken(const std::string &path, const char *key, const std::string &written, const std::string &why,
                  const std::string &used, std::vector<std::string> &notes)
{
    notes.push_back(path + ": the setting \"" + key + "=" + written + "\" was not taken (" + why + "); " + used +
                    " is used instead.");
}

// Whether the number the file gives for the key was taken as written (its
// whole part, for a number with a fraction); else a line saying what was
// used instead. A key the file leaves out is no note. `overruled` is why a
// value other than the file's was used whatever the file says (empty: none).
void NoteNumber(const SettingsReader &reader, const std::string &path, const NumberKey &k, int used,
                std::vector<std::string> &notes, const std::string &overruled = {})
{
    const std::optional<std::string> value = reader.Value(k.key);
    if (!value)
        return;
    const std::optional<double> number = NumberIn(*value);
    const double whole = number ? std::trunc(*number) : 0.0;
    const bool inRange = number && whole >= k.lo && whole <= k.hi;
    if (inRange && static_cast<int>(whole) == used)
        return;
    std::string why = !number   ? "not a number"
                      : inRange ? (overruled.empty() ? "not read as a size" : "")
                                : "outside " + std::to_string(k.lo) + " to " + std::to_string(k.hi);
    if (!overruled.empty())
        why += (why.empty() ? "" : ", and ") + overruled;
    NoteNotTaken(path, k.key, *value, why, std::to_string(used), notes);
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
    // The file is read once, and no further than a settings file can reach.
    SettingsReader reader;
    reader.Load(path);
    if (reader.Cut())
        s.notTaken.push_back(path + ": the file is larger than " + std::to_string(kMostSettingsBytes / 1024) +
                             " KB, more than any settings file; only its first " +
                             std::to_string(kMostSettingsBytes / 1024) + " KB were read.");
    s.savelocation = NormaliseSaveLocation(reader.Value("savelocation").value_or(""), documentsFolder);
    const std::string colour = reader.Value("defaultBackgroundColour").value_or("");
    s.defaultBackgroundColour = NormaliseBackgroundColour(colour);
    if (!Trim(colour).empty() && ToUpper(Trim(colour)) != s.defaultBackgroundColour)
        NoteNotTaken(path, "defaultBackgroundColour", colour, "no colour of the form #RRGGBB",
                     s.defaultBackgroundColour, s.notTaken);
    int driver[3] = {};
    for (int i = 0; i < 3; ++i) {
        driver[i] = ClampedNumber(reader, kDrivers[i].key, kDrivers[i].lo, kDrivers[i].hi);
        NoteNumber(reader, path, kDrivers[i], driver[i], s.notTaken);
    }
    s.opengl = driver[0] == 1 || (driver[1] != 1 && driver[2] != 1);
    // Clamped to the range, the least of it when the key is missing; no file
    // (or one that cannot be read) gives 1280 x 960.
    const NumberKey *sizes[] = {&kGuiWidth, &kGuiHeight, &kWindowWidth, &kWindowHeight};
    int *fields[] = {&s.guiWidth, &s.guiHeight, &s.windowWidth, &s.windowHeight};
    for (int i = 0; i < 4; ++i) {
        *fields[i] = ClampedNumber(reader, sizes[i]->key, sizes[i]->lo, sizes[i]->hi);
        if (*fields[i] < 1)
            *fields[i] = i % 2 == 0 ? 1280 : 960;
    }
    // A display whose tallest mode is 601 to 959 lines sets the interface's
    // height, unless the file asks for a shorter one the range allows (the
    // resolution dialog's smaller sizes on such a display); the note names
    // the height used.
    const int tallest = platform::TallestDisplayModeHeight(modes);
    const std::optional<double> askedHeight =
        reader.Loaded() ? NumberIn(reader.Value(kGuiHeight.key).value_or("")) : std::nullopt;
    const bool asksShorter = askedHeight && std::trunc(*askedHeight) >= kGuiHeight.lo && std::trunc(*askedHeight) < tallest;
    const bool displaySetsHeight = tallest >= 601 && tallest <= 959 && !asksShorter;
    // When that display cannot hold the window asked for (the default 1280 x
    // 960 among them), the window takes the height its usable area has room
    // for and shows the interface at that height, unsqueezed; an area too
    // small for 1280 x 720 leaves the window to FitWindowToDisplay.
    const bool windowFits = s.windowWidth <= usable.w && s.windowHeight <= usable.h;
    const int roomHeight = std::min(tallest, usable.h);
    const bool heightFromArea =
        displaySetsHeight && !windowFits && usable.w >= kWindowWidth.lo && roomHeight >= kWindowHeight.lo;
    std::string overruled;
    if (displaySetsHeight) {
        s.guiHeight = heightFromArea ? roomHeight : tallest;
        overruled = s.guiHeight == tallest
                        ? "the display's tallest mode is " + std::to_string(tallest) + " lines high"
                        : "the display has room for a window " + std::to_string(s.guiHeight) + " lines high";
    }
    for (int i = 0; i < 4; ++i)
        NoteNumber(reader, path, *sizes[i], *fields[i], s.notTaken, fields[i] == &s.guiHeight ? overruled : "");
    if (heightFromArea) {
        s.windowWidth = s.guiWidth = kWindowWidth.lo;
        s.windowHeight = s.guiHeight;
        s.leastHeightForFrame = kWindowHeight.lo;
    }
    FitWindowToDisplay(s, usable);
    return s;
}

void SettleSaveLocation(StartupSettings &s, const std::string &path, const std::string &documentsFolder)
{
    const auto make = [](const std::string &location) {
        // Failures show in the check below and in each save's own message.
        MakeDirectories(location);
        MakeDirectories(location + "Settings/");
        MakeDirectories(location + "Save/");
    };
    make(s.savelocation);
    const std::string fallback = NormaliseSaveLocation("", documentsFolder);
    if (DirectoryExists(s.savelocation) || s.savelocation == fallback)
        return;
    SettingsReader reader;
    reader.Load(path);
    const std::string written = reader.Value("savelocation").value_or("");
    std::error_code ec;
    const bool isFile = std::filesystem::exists(s.savelocation.substr(0, s.savelocation.size() - 1), ec);
    NoteNotTaken(path, "savelocation", written, isFile ? "it is not a folder" : "no folder there, and none could be made",
                 fallback, s.notTaken);
    s.savelocation = fallback;
    make(s.savelocation);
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
// In the order the checks run for each mode. Each writes the size it names.
constexpr ResolutionChoice kChoices[] = {
    {4, "1280x720 (windowed)", 720, 1280, 720, 1280, 720},
    {0, "1280x768", 768, 1280, 768, 1280, 768},
    {1, "1280x960", 960, 1280, 960, 1280, 960},
    {2, "1920x1440", 1440, 1920, 1440, 1280, 960},
    {3, "2560x1920", 1920, 2560, 1920, 1280, 960},
};
}  // namespace

namespace {
// Whether the next start shows the sizes the choice writes, by the rules
// start-up reads the file with: its window fits the usable area (else it is
// made smaller), and its interface is not overruled by the display's height.
bool NextStartKeeps(const ResolutionChoice &c, const std::vector<platform::DisplayMode> &modes,
                    const platform::DisplayArea &usable)
{
    StartupSettings s;
    s.windowWidth = c.windowW;
    s.windowHeight = c.windowH;
    s.guiWidth = c.guiW;
    s.guiHeight = c.guiH;
    const int tallest = platform::TallestDisplayModeHeight(modes);
    if (tallest >= 601 && tallest <= 959 && c.guiH > tallest) return false;
    FitWindowToDisplay(s, usable);
    return s.windowWidth == c.windowW && s.windowHeight == c.windowH && s.guiWidth == c.guiW && s.guiHeight == c.guiH;
}
}  // namespace

std::vector<ResolutionItem> ListResolutionItems(const std::vector<platform::DisplayMode> &modes, int windowWidth,
                                                int windowHeight, const platform::DisplayArea &usable)
{
    std::vector<ResolutionItem> items;
    for (const auto &mode : modes) {
        if (mode.h <= 719)
            continue;
        for (const ResolutionChoice &c : kChoices) {
            if (mode.h < c.minModeHeight || !NextStartKeeps(c, modes, usable))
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
