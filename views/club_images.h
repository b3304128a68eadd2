#pragma once
#include "gfx/image.h"
#include "gfx/pixel_buffer.h"
#include "world/records/game_image.h"

#include <string>
#include <string_view>

class TTeam;

// A club picture as the world holds it (banner, jumper, logo).
struct GameImage {
    gfx::ImagePtr image;
};
gfx::ImagePtr ImageOf(const GameImagePtr &picture);
GameImagePtr MakeGameImage(gfx::ImagePtr image);

// The folder the club pictures are looked up in ("GameMedia/Images/").
void SetClubImageFolder(const std::string &folder);
const std::string &ClubImageFolder();

// Where a club picture named after outside text is looked for: the name
// made safe, so it never leads out of the pictures folder.
std::string ClubPicturePath(const std::string &subfolder, std::string_view name);
// Six hexadecimal digits, RRGGBB: a club colour the pictures, the editor's
// swatches and the club page's tint are drawn in. Any other text, empty
// included, is left out of all of them alike.
bool IsClubColourText(std::string_view text);
// The colour text itself when it can be drawn, else "" (left out).
std::string_view DrawnClubColour(std::string_view text);
// Finds or makes the club's banner, jumper and logo.
void AssignJumperAndLogo(TTeam *team);
// The club's logo picture by name and nickname, then by name, into imgLogo;
// false, and imgLogo untouched, when neither file loads.
bool LoadClubLogoByName(TTeam *team);
// The club's own jumper picture when it has one, else the generic one in
// its colours.
void RebuildClubJumper(TTeam *team);
// The club's own logo picture (by id, by name and nickname, by name) when it
// has one, without our text on it; else a generated logo in the style (the
// jumper's when empty) with the logo text.
void RebuildClubLogo(TTeam *team, const std::string &style);
// imgJumper from the generic template of the club's jumper type.
void CreateJumperImage(TTeam *team);
// imgLogo from a shield template; an empty style takes the one matching the jumper.
void CreateLogoImage(TTeam *team, const std::string &style = {});
// The shield style that matches a jumper type ("Plain" for any other).
std::string LogoStyleForJumper(std::string_view jumpertype);
// The logo text in its own picture: the text's size, filled with the
// background colour, the text in the other. The same picture whatever the
// window size.
gfx::PixelBuffer RenderLogoLabel(std::string_view text, std::string_view fill, std::string_view ink);
// The club's banner (or the default one) in the main frame's btnLogoImage.
void SetBannerLogo(TTeam *team);
