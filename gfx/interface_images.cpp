/*
 * Holds the global interface pictures and fills them from one table of global and path. Loading
 * walks the table in order and then derives two scaled pictures, imgBackground and imgPitch, from
 * the sources just loaded. Those two are not in the table, so the functions below set and release
 * them by hand. The interface size is passed in on each call and not remembered here.
 */
#include "gfx/interface_images.h"

#include "gfx/image_loader.h"

#include <string>

using gfx::ImagePtr;

ImagePtr imgMainScreenLogo, imgGameLogo, imgIconSave, imgIconExit;
ImagePtr imgBackgroundSource, imgPitchSource, imgPitchSelection;
ImagePtr imgMenuGame, imgMenuGameSelected, imgMenuTeam, imgMenuTeamSelected;
ImagePtr imgMenuLeague, imgMenuLeagueSelected, imgMenuCoach, imgMenuCoachSelected;
ImagePtr imgMenuPlayer, imgMenuPlayerSelected;
ImagePtr imgMenuContinue, imgMenuContinueDown, imgMenuContinueOver;
ImagePtr imgTrophy, imgArrowUp, imgArrowDown, imgArrowLeft, imgArrowRight;
ImagePtr imgDropDown, imgDefaultBanner;
ImagePtr imgWeatherSunny, imgWeatherCloudy, imgWeatherRainy, imgWeatherStormy, imgWeatherSnowy;
ImagePtr imgHeatMap;
ImagePtr imgBackground, imgPitch;

namespace {
// Points at the global itself, so that loading can assign it and freeing can reset it through the
// same row.
struct Entry {
    ImagePtr *global;
    const char *path;
};

// The start-up order.
const Entry kInterfaceImages[] = {
    {&imgMainScreenLogo, "incbin::Inc/ZEB_Main_Screen_Logo.png"},
    {&imgGameLogo, "incbin::Inc/ZEB_Logo.png"},
    {&imgIconSave, "incbin::Inc/imgIconSave.png"},
    {&imgIconExit, "incbin::Inc/imgIconExit.png"},
    {&imgBackgroundSource, "GameMedia/Images/Backgrounds/background.jpg"},
    {&imgPitchSource, "GameMedia/Images/Backgrounds/pitch.png"},
    {&imgPitchSelection, "GameMedia/Images/Backgrounds/pitch_selection.png"},
    {&imgMenuGame, "incbin::Inc/imgMenuGame.png"},
    {&imgMenuGameSelected, "incbin::Inc/imgMenuGameSelected.png"},
    {&imgMenuTeam, "incbin::Inc/imgMenuTeam.png"},
    {&imgMenuTeamSelected, "incbin::Inc/imgMenuTeamSelected.png"},
    {&imgMenuLeague, "incbin::Inc/imgMenuLeague.png"},
    {&imgMenuLeagueSelected, "incbin::Inc/imgMenuLeagueSelected.png"},
    {&imgMenuCoach, "incbin::Inc/imgMenuCoach.png"},
    {&imgMenuCoachSelected, "incbin::Inc/imgMenuCoachSelected.png"},
    {&imgMenuPlayer, "incbin::Inc/imgMenuPlayer.png"},
    {&imgMenuPlayerSelected, "incbin::Inc/imgMenuPlayerSelected.png"},
    {&imgMenuContinue, "incbin::Inc/imgMenuContinue.png"},
    {&imgMenuContinueDown, "incbin::Inc/imgMenuContinue_down.png"},
    {&imgMenuContinueOver, "incbin::Inc/imgMenuContinue_over.png"},
    {&imgTrophy, "incbin::Inc/ZEB_Trophy.png"},
    {&imgArrowUp, "incbin::Skin4/graphics/iconArrowU.png"},
    {&imgArrowDown, "incbin::Skin4/graphics/iconArrowD.png"},
    {&imgArrowLeft, "incbin::Skin4/graphics/iconArrowL.png"},
    {&imgArrowRight, "incbin::Skin4/graphics/iconArrowR.png"},
    {&imgDropDown, "incbin::Inc/imgDropDown.png"},
    {&imgDefaultBanner, "incbin::Inc/ZEB_Default_Banner.png"},
    {&imgWeatherSunny, "incbin::Inc/imgWeatherSunny.png"},
    {&imgWeatherCloudy, "incbin::Inc/imgWeatherCloudy.png"},
    {&imgWeatherRainy, "incbin::Inc/imgWeatherRainy.png"},
    {&imgWeatherStormy, "incbin::Inc/imgWeatherStormy.png"},
    {&imgWeatherSnowy, "incbin::Inc/imgWeatherSnowy.png"},
    {&imgHeatMap, "incbin::Inc/imgHeatMap.png"},
};
}

// A picture that fails to load leaves null in its global and the loop goes on. Calling this again
// replaces every picture, including one put in place by SetBackgroundImage.
void LoadInterfaceImages(int guiWidth, int guiHeight)
{
    for (const Entry &e : kInterfaceImages)
        *e.global = gfx::LoadImageChecked(e.path);
    // Has to follow the loop, which fills the two sources it scales.
    PrepareBackgroundImages(guiWidth, guiHeight);
}

// Scales from the untouched sources each time, so repeated size changes do not add up their blur.
// It also replaces a background chosen through SetBackgroundImage with the default one. As an
// example of the truncation, a guiHeight of 720 gives h = 698 and 698 * 0.84667 = 590.98, so the
// pitch is 590 wide, not 591.
void PrepareBackgroundImages(int guiWidth, int guiHeight)
{
    imgBackground = gfx::ResizeImage(imgBackgroundSource, guiWidth, guiHeight);
    const int h = guiHeight - 22;
    // Single precision, truncated: 938 high gives 794 wide.
    const int w = static_cast<int>(static_cast<float>(h) * 0.84667f);
    imgPitch = gfx::ResizeImage(imgPitchSource, w, h);
}

// Leaves imgBackgroundSource and imgPitch alone. The returned pointer shares ownership, so the
// caller's picture outlives a later change of background.
ImagePtr SetBackgroundImage(const ImagePtr &image, int guiWidth, int guiHeight)
{
    imgBackground = gfx::ResizeImage(image, guiWidth, guiHeight);
    return imgBackground;
}

// Drops only the references held here; a picture still shared elsewhere lives on until its last
// owner lets go.
void FreeInterfaceImages()
{
    for (const Entry &e : kInterfaceImages)
        e.global->reset();
    // The scaled copies are not in the table, so the loop does not reach them.
    imgBackground.reset();
    imgPitch.reset();
}
