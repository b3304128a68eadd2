#pragma once
#include "platform/sdl/display_modes.h"

#include <string>
#include <string_view>
#include <vector>

// The machine settings of "Settings/Settings.txt": where saves go, the tint
// of the main panels, the drawing driver, the window and interface sizes.
// Read once at start-up; rewritten only by the resolution dialog.
namespace shell {

inline constexpr const char *kSettingsPath = "Settings/Settings.txt";
inline constexpr const char *kDefaultBackgroundColour = "#31009B";

// The settings file of this run (kSettingsPath beside the program; tests
// point it elsewhere).
std::string &SettingsFilePath();

// The value text of a key (matched without regard to case at the start of a
// line, first line wins), in the case it was written; "" when the file cannot
// be read or no line has the key.
std::string LoadVariable(const std::string &path, const std::string &key);
// The value as a number clamped to [lo, hi]; a missing key gives lo, a file
// that cannot be read gives 0 (unclamped).
int LoadVariableFloat(const std::string &path, const std::string &key, int lo, int hi);
// A hexadecimal text ("9B", "$9B") as a number; 0 for anything else.
int HexToInt(std::string_view text);

struct StartupSettings {
    std::string savelocation;  // always ends with '/'
    std::string defaultBackgroundColour = kDefaultBackgroundColour;
    bool opengl = true;  // else the alternative driver
    int guiWidth = 1280, guiHeight = 960;
    int windowWidth = 1280, windowHeight = 960;
    // Set when the window and the interface took the height of the display's
    // usable area: the least height they may give up lines down to when the
    // window's frame, known only once it is open, needs room in that area
    // too. 0: the height stays as read.
    int leastHeightForFrame = 0;
    // A line for each setting the file gives that was not taken (junk, no
    // number, out of range, a save location that is no folder) and what is
    // used instead, and one for a file cut short at the size bound; start-up
    // prints them on standard error.
    std::vector<std::string> notTaken;
};

// Everything start-up reads, from one reading of at most kMostSettingsBytes
// of the file. Each size is clamped to its range (interface 1280-4096 x
// 720-4096, window 1280-16384 x 720-16384), a number with a fraction read as
// its whole part, and a key the file leaves out gives the least of its
// range; without a file (or with one that cannot be read) 1280 x 960. The
// display modes decide one override: a tallest mode between 601 and 959
// pixels becomes the interface height, unless the file asks for a shorter
// interface within the range (as the resolution dialog writes). Where the
// display so sets the interface and cannot hold the window asked for, the
// window and the interface are both 1280 wide and as tall as the usable area
// (by default the widest by the tallest mode) has room for, at most the
// tallest mode and at least 1280 x 720; else the window fits the usable area
// as FitWindowToDisplay makes it.
StartupSettings ReadStartupSettings(const std::string &path, const std::vector<platform::DisplayMode> &modes,
                                    const std::string &documentsFolder);
StartupSettings ReadStartupSettings(const std::string &path, const std::vector<platform::DisplayMode> &modes,
                                    const std::string &documentsFolder, const platform::DisplayArea &usable);
// Makes the save location with its "Settings/" and "Save/" folders; a
// location that is still no folder afterwards (none could be made, or a file
// stands there) is noted in s.notTaken and the default location in the
// documents folder is used instead.
void SettleSaveLocation(StartupSettings &s, const std::string &settingsPath, const std::string &documentsFolder);
// A window larger than the usable area becomes the largest offered size that
// fits (1280 x 768 and 1280 x 720 with an interface of their own height); on
// a display smaller than all of them, a 1280 x 768 interface scaled down to
// fit. An area of 0 x 0 (no display known) changes nothing.
void FitWindowToDisplay(StartupSettings &s, const platform::DisplayArea &usable);
// The save location as start-up keeps it: trimmed, its case kept (paths on
// Linux are case-sensitive), a '/' added; too short gives the default.
std::string NormaliseSaveLocation(std::string_view value, const std::string &documentsFolder);
// "#RRGGBB" upper-cased, or the default for anything else.
std::string NormaliseBackgroundColour(std::string_view value);

// Rewrites the settings file (seven lines, CR LF). The new text goes to a
// temporary file renamed over the old one, so a failed write keeps the old
// settings. False when nothing could be written.
bool WriteNewSettingsTxt(const std::string &path, const StartupSettings &s);

// The machine's distinct modes, at least 600 high unless every mode is lower,
// by ascending width (TMyGfxModes' list; kept for completeness).
std::vector<platform::DisplayMode> BuildGfxModeList(const std::vector<platform::DisplayMode> &modes);

// One choice of the resolution dialog: its text, its item number, and
// whether the window has that size now.
struct ResolutionItem {
    std::string text;
    int number = 0;
    bool selected = false;
};
// An item is offered only where the next start shows the size it writes:
// its window fits the usable area (0 x 0, none known: any fits) and the
// display's height does not overrule its interface.
std::vector<ResolutionItem> ListResolutionItems(const std::vector<platform::DisplayMode> &modes, int windowWidth,
                                                int windowHeight, const platform::DisplayArea &usable = {});
// The window and interface an item number sets (each the size it names).
void ApplyResolutionChoice(int item, StartupSettings &s);

// The dialog's two actions: fill cmbChangeResolution from the machine's
// modes; apply the chosen item, rewrite the settings file and end.
void ListResolutions();
void ApplyResolution();

}  // namespace shell
