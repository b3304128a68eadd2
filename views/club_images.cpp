/*
 * Finds a club's banner, jumper and logo among the picture files and, where no jumper or logo file
 * loads, makes one by recolouring a generic template in the club's two colours.
 * AssignJumperAndLogo handles all three pictures, while the Rebuild functions redo one each. Names
 * from club data become paths through PictureFile, under one shared folder, and colour texts pass
 * through DrawnClubColour before they are used. A generated logo is made in a fixed order:
 * recolour the shield, choose the ink against it, draw the label, lay it on.
 */
#include "views/club_images.h"

#include "common/paths.h"
#include "gfx/color.h"
#include "gfx/image_loader.h"
#include "gfx/interface_fonts.h"
#include "gfx/interface_images.h"
#include "gfx/recolour.h"
#include "kit/image_button.h"
#include "shell/layout.h"
#include "views/jumper_ink.h"
#include "world/records/league.h"
#include "world/records/team.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {
// The one copy of the folder, created on first use and changed through the returned reference.
// Paths are made by plain joining, so it has to end in a slash unless it is empty.
std::string &Folder()
{
    static std::string folder = "GameMedia/Images/";
    return folder;
}

// These are also the file names DrawShields saves its templates under. A style added here without
// a template there would leave CreateLogoImage with nothing to load.
constexpr std::array<std::string_view, 9> kShieldStyles = {"Plain", "Stripes", "Sash",  "Panel",
                                                          "Hoops", "V",       "Yoke",  "Wings",
                                                          "Plain-Logo-Reversed"};

// A picture file named after outside text: the name never leaves its folder.
std::string PictureFile(const std::string &subfolder, std::string_view name)
{
    // Only the name is cleaned. The subfolder is joined as given, so it needs its closing slash
    // and must not come from outside text.
    return Folder() + subfolder + SafeFileName(name) + ".png";
}

// The first of a club's pictures that loads: by id, by name and nickname, by name.
gfx::ImagePtr LoadClubPicture(const TTeam &team, const std::string &subfolder, int *found = nullptr)
{
    // A club with id 7, name North and nickname Stars is tried as "7", "North Stars" and "North".
    // The index of the one that loaded goes into found, which is left alone when none does.
    const std::string names[] = {std::to_string(team.id), team.name + " " + team.nickname, team.name};
    for (int i = 0; i < 3; ++i) {
        if (gfx::ImagePtr image = gfx::LoadImageChecked(PictureFile(subfolder, names[i]))) {
            if (found) *found = i;
            return image;
        }
    }
    return nullptr;
}

gfx::Color ColourOr(std::string_view text, gfx::Color fallback)
{
    // The parsed colour's alpha is replaced by 255, so a readable club colour is always opaque.
    gfx::Color c;
    return gfx::ParseHexColor(DrawnClubColour(text), c) ? gfx::Color{c.r, c.g, c.b, 255} : fallback;
}
}  // namespace

bool IsClubColourText(std::string_view text)
{
    // The length is tested as well as the digits, so a short form such as "FFF" is refused.
    return text.size() == 6 && gfx::HexColorValue(text) >= 0;
}

// The result is a view into the caller's text and lasts no longer than that text does.
std::string_view DrawnClubColour(std::string_view text) { return IsClubColourText(text) ? text : std::string_view{}; }

std::string ClubPicturePath(const std::string &subfolder, std::string_view name)
{
    return PictureFile(subfolder, name);
}

gfx::ImagePtr ImageOf(const GameImagePtr &picture) { return picture ? picture->image : nullptr; }

GameImagePtr MakeGameImage(gfx::ImagePtr image)
{
    // No image gives a null picture, not a holder with nothing in it, so testing the picture is
    // enough.
    if (!image)
        return nullptr;
    auto picture = std::make_shared<GameImage>();
    picture->image = std::move(image);
    return picture;
}

void SetClubImageFolder(const std::string &folder)
{
    // "Pics" becomes "Pics/". An empty folder stays empty, which makes the paths relative to the
    // working directory.
    Folder() = folder.empty() || folder.back() == '/' ? folder : folder + "/";
}
const std::string &ClubImageFolder() { return Folder(); }

void AssignJumperAndLogo(TTeam *team)
{
    if (!team)
        return;
    gfx::ImagePtr banner = LoadClubPicture(*team, "Logos/Banner/");
    // Without a banner of its own the club takes its league's, looked up by abbreviation. If that
    // fails too, bannerLogo becomes null and SetBannerLogo shows the default.
    if (!banner && team->league)
        banner = gfx::LoadImageChecked(PictureFile("Logos/Banner/", team->league->abbr));
    team->bannerLogo = MakeGameImage(banner);

    if (gfx::ImagePtr jumper = LoadClubPicture(*team, "Jumpers/Club/"))
        team->imgJumper = MakeGameImage(jumper);
    else
        CreateJumperImage(team);

    // Index 0 means the logo was found by id, which leaves showLogoText as it was; 1 or 2 means by
    // name, which clears it.
    int found = -1;
    if (gfx::ImagePtr logo = LoadClubPicture(*team, "Logos/Club/", &found)) {
        team->imgLogo = MakeGameImage(logo);
        if (found > 0)  // found by name: a finished logo, no text of ours on it
            team->showLogoText = 0;
    } else {
        CreateLogoImage(team, {});
        team->showLogoText = 1;
    }
}

bool LoadClubLogoByName(TTeam *team)
{
    if (!team)
        return false;
    // The id is not tried here, and showLogoText is left as it is.
    for (const std::string &name : {team->name + " " + team->nickname, team->name})
        if (gfx::ImagePtr logo = gfx::LoadImageChecked(PictureFile("Logos/Club/", name))) {
            team->imgLogo = MakeGameImage(logo);
            return true;
        }
    return false;
}

void RebuildClubJumper(TTeam *team)
{
    if (!team)
        return;
    if (gfx::ImagePtr jumper = LoadClubPicture(*team, "Jumpers/Club/"))
        team->imgJumper = MakeGameImage(jumper);
    else
        CreateJumperImage(team);
}

void RebuildClubLogo(TTeam *team, const std::string &style)
{
    if (!team)
        return;
    // Cleared first because CreateLogoImage returns early when its template does not load; the old
    // logo would otherwise stay.
    team->imgLogo = nullptr;
    if (gfx::ImagePtr logo = LoadClubPicture(*team, "Logos/Club/")) {
        team->imgLogo = MakeGameImage(logo);
        team->showLogoText = 0;
        return;
    }
    CreateLogoImage(team, style);
    team->showLogoText = 1;
}

void CreateJumperImage(TTeam *team)
{
    if (!team)
        return;
    // The default is written into the club itself, so the type stays "Plain" after this call.
    if (team->jumpertype.empty())
        team->jumpertype = "Plain";
    const gfx::ImagePtr templ = gfx::LoadImageChecked(PictureFile("Jumpers/Generic/", team->jumpertype));
    const gfx::ImagePtr shadow = gfx::LoadImageChecked(Folder() + "Jumpers/Generic/Shadow.png");
    if (!templ || !shadow)
        return;  // no template: the club has no jumper and the screens draw nothing
    // Recolouring works on a copy, so the loaded template keeps its key colours. If it fails,
    // imgJumper is left as it was.
    gfx::PixelBuffer pixels = templ->Pixels();
    if (!gfx::RecolourJumper(pixels, shadow->Pixels(), DrawnClubColour(team->fgcolor), DrawnClubColour(team->bgcolor)))
        return;
    team->imgJumper = MakeGameImage(gfx::Image::FromPixels(std::move(pixels)));
}

// The match is exact, capitals included: "Sash" gives "Sash", but "sash" gives "Plain".
std::string LogoStyleForJumper(std::string_view jumpertype)
{
    for (std::string_view style : kShieldStyles)
        if (style == jumpertype)
            return std::string(style);
    return "Plain";
}

namespace {
gfx::PixelBuffer DrawLogoLabel(std::string_view text, gfx::Color fill, gfx::Color ink)
{
    // With no font, no text or no measurable size the label is an empty buffer, and
    // CreateLogoImage then leaves the shield bare.
    if (!fontMarvin12 || text.empty())
        return {};
    const int width = fontMarvin12->TextWidth(text);
    const int height = fontMarvin12->Height();
    if (width <= 0 || height <= 0)
        return {};
    gfx::PixelBuffer label(width, height, fill);
    fontMarvin12->DrawToBuffer(label, text, 0, 0, ink);
    return label;
}

// The colour the shield shows most where a label of that size is laid.
gfx::Color ShieldUnderLabel(const gfx::PixelBuffer &shield, int width, int height)
{
    // Centres the label on a shield 80 wide. A label 30 by 14 gives t = 25, so columns 26 to 56
    // and rows 10 to 24. One 90 wide gives t = -5, and the limits cut the columns to 0 to 80.
    const int t = (80 - width) / 2;
    return CommonestColour(shield, std::max(t + 1, 0), 10, std::min({t + 1 + width, 80, shield.Width()}),
                           std::min(10 + std::min(height, 70), shield.Height()), false, {0, 0, 0, 255});
}

// The logo text's colour: the one asked for while it reads on what the text
// lies on, else black or white. A label's pure black is left out of the
// shield: on a black fill the text lies on the shield itself, and black text
// is drawn in the darkest colour the shield keeps.
gfx::Color LogoTextInk(const gfx::PixelBuffer &shield, std::string_view text, gfx::Color fill, gfx::Color wanted)
{
    const gfx::Color black{0, 0, 0, 255};
    // The font is tested here as well, because it is measured before DrawLogoLabel makes its own
    // test.
    const gfx::Color ground = fill == black && fontMarvin12
                                  ? ShieldUnderLabel(shield, fontMarvin12->TextWidth(text), fontMarvin12->Height())
                                  : fill;
    const gfx::Color ink = gfx::InkOn(wanted, ground);
    return ink == black ? gfx::Color{1, 1, 1, 255} : ink;
}
}  // namespace

gfx::PixelBuffer RenderLogoLabel(std::string_view text, std::string_view fill, std::string_view ink)
{
    // A colour text that cannot be read counts as black, which the shield leaves out.
    return DrawLogoLabel(text, ColourOr(fill, gfx::Color{0, 0, 0, 255}), ColourOr(ink, gfx::Color{0, 0, 0, 255}));
}

void CreateLogoImage(TTeam *team, const std::string &style)
{
    if (!team)
        return;
    const std::string chosen = style.empty() ? LogoStyleForJumper(team->jumpertype) : style;
    const gfx::ImagePtr templ = gfx::LoadImageChecked(PictureFile("Logos/Generic/", chosen));
    if (!templ)
        return;
    // DrawShields paints this template with the red key inside and the blue key as border, the
    // reverse of the others, so the label's fill and ink change places too.
    const bool reversed = chosen == "Plain-Logo-Reversed";
    const gfx::Color black{0, 0, 0, 255};
    const gfx::Color fill = ColourOr(reversed ? team->bgcolor : team->fgcolor, black);
    const gfx::Color ink = ColourOr(reversed ? team->fgcolor : team->bgcolor, black);
    gfx::PixelBuffer shield = templ->Pixels();
    gfx::RecolourShield(shield, DrawnClubColour(team->fgcolor), DrawnClubColour(team->bgcolor));
    // The ink is chosen from the shield's pixels, so the shield must already be in the club's
    // colours.
    const gfx::PixelBuffer label = DrawLogoLabel(team->logoText, fill, LogoTextInk(shield, team->logoText, fill, ink));
    if (!label.Empty())
        gfx::LayLogoLabel(shield, label);
    team->imgLogo = MakeGameImage(gfx::Image::FromPixels(std::move(shield)));
}

void SetBannerLogo(TTeam *team)
{
    auto *button = shell::GadgetAs<ifsoGUI_ImageButton>("btnLogoImage");
    if (!button)
        return;
    // A null club and a club without a banner both end in the default picture, so the button does
    // not keep the previous club's.
    gfx::ImagePtr banner = team ? ImageOf(team->bannerLogo) : nullptr;
    button->SetImages(banner ? banner : imgDefaultBanner);
    button->SetVisible(1);
}
