#pragma once

// The interface's built-in files (skin, pointers, fonts, interface and match
// pictures), linked in by the build. Call once before anything opens them;
// the tactic tables come with RegisterGameBuiltinFiles.
void RegisterUiBuiltinFiles();

namespace gfx {
// The three built-in fonts.
inline constexpr const char *kInterfaceFontPath = "incbin::Inc/Expressway.ttf";
inline constexpr const char *kNumbersFontPath = "incbin::Inc/numbersFont_.ttf";
inline constexpr const char *kLogoFontPath = "incbin::Inc/Marvin.ttf";
}  // namespace gfx
