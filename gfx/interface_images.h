#pragma once
#include "gfx/image.h"

// The interface pictures loaded once at start-up and kept for the whole run.
// A picture that could not be loaded stays nullptr; gadgets showing it draw
// nothing.
extern gfx::ImagePtr imgMainScreenLogo, imgGameLogo, imgIconSave, imgIconExit;
extern gfx::ImagePtr imgBackgroundSource, imgPitchSource, imgPitchSelection;
extern gfx::ImagePtr imgMenuGame, imgMenuGameSelected, imgMenuTeam, imgMenuTeamSelected;
extern gfx::ImagePtr imgMenuLeague, imgMenuLeagueSelected, imgMenuCoach, imgMenuCoachSelected;
extern gfx::ImagePtr imgMenuPlayer, imgMenuPlayerSelected;
extern gfx::ImagePtr imgMenuContinue, imgMenuContinueDown, imgMenuContinueOver;
extern gfx::ImagePtr imgTrophy, imgArrowUp, imgArrowDown, imgArrowLeft, imgArrowRight;
extern gfx::ImagePtr imgDropDown, imgDefaultBanner;
extern gfx::ImagePtr imgWeatherSunny, imgWeatherCloudy, imgWeatherRainy, imgWeatherStormy, imgWeatherSnowy;
extern gfx::ImagePtr imgHeatMap;
extern gfx::ImagePtr imgBackground, imgPitch;  // the scaled copies

// Loads the 33 pictures through LoadImageChecked in the start-up order (the
// built-in files must be registered first), then PrepareBackgroundImages.
void LoadInterfaceImages(int guiWidth = 1280, int guiHeight = 960);

// imgBackground = the background source at the interface size; imgPitch = the
// pitch source at (guiHeight - 22) high and 0.84667 of that wide.
void PrepareBackgroundImages(int guiWidth, int guiHeight);

// imgBackground becomes a copy of the image at the interface size; returns it.
gfx::ImagePtr SetBackgroundImage(const gfx::ImagePtr &image, int guiWidth, int guiHeight);

// Drops every interface picture (tests, shutdown).
void FreeInterfaceImages();
