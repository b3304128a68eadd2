// A watched match starts: colours, logos, weather, the interchange page and
// the pitch's pixel scale.
#include "views/live_match.h"

#include "gfx/interface_images.h"
#include "kit/check_box.h"
#include "kit/image_button.h"
#include "kit/panel.h"
#include "match/engine/engine.h"
#include "shell/gadgets/combobox.h"
#include "views/club_images.h"
#include "views/jumper_ink.h"
#include "views/match_gadgets.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

using namespace matchview;

namespace {
// Where the playing area lies in the pitch picture as drawn by our artwork:
// the boundary line runs 35 pixels in from each side and from 26 pixels
// below the top edge over 94.4% of the height (of a 794 by 938 picture).
constexpr float kSideMargin = 35.0f;
constexpr float kTopMargin = 26.0f;
constexpr float kAreaHeight = 0.944f;

// Sets how many pixels one ground unit takes in each direction and where the playing area starts.
// The margins are measured on the source picture, so they shrink with it: a 794 pixel wide source
// shown at 397 gives r = 0.5, an offset of 17 (17.5 cut) and 35 pixels taken off the width for
// both sides together.
void ComputePixelScale(TEngine &g)
{
    const gfx::ImagePtr &shown = imgPitch;
    const gfx::ImagePtr &source = imgPitchSource;
    const int pw = shown ? shown->Width() : 796;
    const int ph = shown ? shown->Height() : 938;
    int offset = 0;
    float trim = 0.0f;
    if (source && source->Width() > 0) {
        const float r = static_cast<float>(pw) / static_cast<float>(source->Width());
        offset = static_cast<int>(r * kSideMargin);
        trim = r * kSideMargin * 2.0f;
    }
    // A stadium size of 0 would divide by zero below, so each dimension counts as at least 1.
    const int width = std::max(g.stadiumw, 1);
    const int length = std::max(g.stadiumh, 1);
    g.gamewidth = (static_cast<float>(pw) - trim) / static_cast<float>(width);
    g.gameheight = static_cast<float>(ph) * kAreaHeight / static_cast<float>(length);
    g.gamewidthoffset = offset;
    g.gameheightoffset = 0;
    // The top margin is scaled by the height's own ratio, as the picture need not be shrunk
    // equally in both directions.
    if (source && source->Height() > 0)
        g.gameheightoffset = static_cast<int>(static_cast<float>(ph) / static_cast<float>(source->Height()) * kTopMargin);
}

// An unknown code returns nullptr, and SetupMatchScreen then leaves the weather picture as it was.
const gfx::ImagePtr *WeatherIcon(int code)
{
    switch (code) {
    case 0:
    case 5: return &imgWeatherSunny;
    case 1: return &imgWeatherCloudy;
    case 2: return &imgWeatherRainy;
    case 3: return &imgWeatherStormy;
    case 4: return &imgWeatherSnowy;
    default: return nullptr;
    }
}

void ShowLogo(int side, const TTeam *club)
{
    auto *button = dynamic_cast<ifsoGUI_ImageButton *>(At(side == 0 ? "btnHometeam" : "btnAwayteam", kScoreBugLogo));
    if (!button)
        return;
    gfx::ImagePtr logo = club ? ImageOf(club->imgLogo) : nullptr;
    // A club without a logo hides the button; otherwise the logo of an earlier match could stay on
    // show.
    button->SetVisible(logo ? 1 : 0);
    if (logo)
        button->SetImages(logo);
}

// The darkest and the lightest grass of the playing area of the pitch
// picture (its middle half, inside the boundary): what a see-through marker
// is seen over.
const std::array<gfx::Color, 2> &PitchStripes()
{
    static gfx::ImagePtr seen;
    static std::array<gfx::Color, 2> stripes{gfx::Color{40, 120, 40, 255}, gfx::Color{60, 150, 60, 255}};
    // The shades are worked out once per picture, since every marker asks for them whenever its
    // ink is set. Until a picture is loaded the two preset greens serve.
    if (!imgPitch || imgPitch == seen)
        return stripes;
    seen = imgPitch;
    const gfx::PixelBuffer &pixels = imgPitch->Pixels();
    std::vector<std::pair<double, gfx::Color>> shades;
    // Every fourth pixel each way is enough: an 800 by 960 picture gives 100 columns by 120 rows,
    // or 12000 samples.
    for (int y = pixels.Height() / 4; y < pixels.Height() * 3 / 4; y += 4)
        for (int x = pixels.Width() / 4; x < pixels.Width() * 3 / 4; x += 4) {
            const gfx::Color c = pixels.Get(x, y);
            // Contrast against black rises with brightness, so it serves as the sort key from dark
            // to light. Pixels that are not fully opaque are left out.
            if (c.a == 255)
                shades.push_back({gfx::ContrastRatio(c, gfx::Color{0, 0, 0, 255}), c});
        }
    // With no opaque sample the earlier stripes stay, and as the picture is already noted as seen,
    // it is not scanned again.
    if (shades.empty())
        return stripes;
    // The darkest and lightest grass, leaving out the few pixels of the lines.
    std::sort(shades.begin(), shades.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    // Of 12000 sorted samples these take numbers 240 and 10800, so stray dark pixels and the
    // bright lines fall outside. The indexes stay in range down to a single sample.
    stripes[0] = shades[shades.size() / 50].second;
    stripes[1] = shades[shades.size() * 9 / 10].second;
    return stripes;
}

// What a marker's number is read on: its fill as it shows over the pitch's
// darkest and lightest grass.
std::array<gfx::Color, 2> MarkerGrounds(const TTeam *club, bool swapped, float alpha)
{
    // A swapped club is filled with its text colour, and MarkerInk then starts from its background
    // colour. Both functions must treat the swap alike, or the contrast is measured for the wrong
    // pair.
    const gfx::Color fill = club ? ClubColour(swapped ? club->fgcolor : club->bgcolor, gfx::Color{255, 255, 255, 255})
                                 : gfx::Color{255, 255, 255, 255};
    const float a = std::clamp(alpha, 0.0f, 1.0f);
    // This is plain alpha blending, with 0.5 added to round to the nearest value. At alpha 0.4 a
    // fill of 255 over grass of 40 gives 102 + 24 = 126. The clamped alpha keeps the result within
    // a byte.
    const auto mix = [a](uint8_t f, uint8_t p) { return static_cast<uint8_t>(a * f + (1.0f - a) * p + 0.5f); };
    std::array<gfx::Color, 2> shown;
    for (size_t i = 0; i < 2; ++i) {
        const gfx::Color p = PitchStripes()[i];
        shown[i] = gfx::Color{mix(fill.r, p.r), mix(fill.g, p.g), mix(fill.b, p.b), 255};
    }
    return shown;
}

// An ink must read over both grounds: the worse of the two counts.
double WorstContrast(gfx::Color ink, const std::array<gfx::Color, 2> &grounds)
{
    return std::min(gfx::ContrastRatio(ink, grounds[0]), gfx::ContrastRatio(ink, grounds[1]));
}
}  // namespace

gfx::Color MarkerInk(const TTeam *club, bool swapped, float alpha)
{
    // Without a club MarkerGrounds takes a white fill, so black is the ink to match.
    if (!club)
        return gfx::Color{0, 0, 0, 255};
    const std::array<gfx::Color, 2> shown = MarkerGrounds(club, swapped, alpha);
    const gfx::Color wanted = ClubColour(swapped ? club->bgcolor : club->fgcolor, gfx::Color{0, 0, 0, 255});
    // The club's own colour is kept if it reads on both the dark and the light grass. Failing
    // that, black or white is taken, whichever has the better worst case, and white wins a tie.
    if (WorstContrast(wanted, shown) >= gfx::kReadableContrast)
        return wanted;
    const gfx::Color black{0, 0, 0, 255}, white{255, 255, 255, 255};
    return WorstContrast(white, shown) >= WorstContrast(black, shown) ? white : black;
}

namespace {
// The number in that ink, and the outline it needs on the marker at its
// alpha: a see-through marker shows the pitch's white lines through its fill
// as it crosses them, and forced white may not read on a light fill; the
// number then keeps an outline of the other extreme of its ink.
void InkMarker(ifsoGUI_Label *marker, const TTeam *club, bool swapped, gfx::Color ink)
{
    // The alpha is read from the marker, so callers must set it before they ask for the ink.
    const float alpha = marker->Alpha;
    const gfx::Color black{0, 0, 0, 255}, white{255, 255, 255, 255};
    ink.a = 255;
    marker->SetTextColor(ink.r, ink.g, ink.b);
    // The outline takes the extreme that stands out more from the ink: white ink gets black, and
    // black ink gets white.
    const gfx::Color halo = gfx::ContrastRatio(ink, black) >= gfx::ContrastRatio(ink, white) ? black : white;
    const bool outlined =
        alpha < 1.0f || WorstContrast(ink, MarkerGrounds(club, swapped, alpha)) < gfx::kReadableContrast;
    // A fully opaque marker whose number reads well gets a colour of alpha 0 here, which clears an
    // outline left from an earlier setting.
    marker->TextHalo = outlined ? halo : gfx::Color{0, 0, 0, 0};
}
}  // namespace

void SetMarkerInk(ifsoGUI_Label *marker, const TTeam *club, bool swapped, bool forceWhite)
{
    if (!marker)
        return;
    InkMarker(marker, club, swapped, forceWhite ? gfx::Color{255, 255, 255, 255} : MarkerInk(club, swapped, marker->Alpha));
}

void SetMarkerAlpha(ifsoGUI_Label *marker, const TTeam *club, bool swapped, float alpha)
{
    if (!marker)
        return;
    // The new alpha goes on first because InkMarker decides on the outline from it. The number's
    // present colour is passed back in, so a forced white survives the change.
    marker->SetGadgetAlpha(alpha);
    InkMarker(marker, club, swapped, marker->TextColor);
}

void SetMarkerColours(ifsoGUI_Label *marker, const TTeam *club, bool swapped, float alpha)
{
    if (!marker || !club)
        return;
    SetClubColours(marker, club, swapped);
    // The order matters: the ink chosen next depends on the marker's alpha, and it has the last
    // word on the number's colour.
    marker->SetGadgetAlpha(alpha);
    SetMarkerInk(marker, club, swapped, false);
}

gfx::Color matchview::MatchSkillColour(int skill)
{
    // Up to skill 50 the badge is at its palest, (204, 204, 255), and each point above takes 4 off
    // red and green as well as blue. Skill 75 gives 204 - 100 = 104, so (104, 104, 155). From 101
    // on it stays at (0, 0, 51).
    const int w = skill <= 49 ? 204 : 204 - std::min(4 * skill - 200, 204);
    return gfx::Color{static_cast<uint8_t>(w), static_cast<uint8_t>(w), static_cast<uint8_t>(w + 51), 255};
}

void UpdateMatchTeamSheet(int side)
{
    const TEngine *g = TEngine::game;
    if (!g || side < 0 || side > 1)
        return;
    const TTeam *club = side == 0 ? g->hometeam : g->awayteam;
    if (!club)
        return;
    // With sixteen players on the field, slots 16 and 17 have no place in the side, so their
    // panels are hidden below.
    const bool sixteen = club->league && club->league->playersonfield == 16;
    const gfx::ImagePtr jumper = ImageOf(club->imgJumper);
    for (int s = 0; s < 22; ++s) {
        // Three gadgets share this name for each slot, in the order panel, picture, number: slot 5
        // owns 15, 16 and 17. The skill and name labels are counted by slot alone.
        ifsoGUI_Base *panel = At("pnlPlayerInterchange", 3 * s);
        auto *picture = dynamic_cast<ifsoGUI_ImageButton *>(At("pnlPlayerInterchange", 3 * s + 1));
        ifsoGUI_Label *number = LabelAt("pnlPlayerInterchange", 3 * s + 2);
        ifsoGUI_Label *skill = LabelAt("lblPlayerInterchangeSkill", s);
        ifsoGUI_Label *name = LabelAt("lblPlayerInterchange", s);
        if (!panel || !picture || !number || !skill || !name)
            continue;
        panel->SetVisible(sixteen && (s == 16 || s == 17) ? 0 : 1);
        const TPlayer *p = club->selection[static_cast<size_t>(s)];
        // An empty slot must be cleared, or the player shown there before would stay. The skill
        // and picture are turned visible again once the slot is filled.
        if (!p) {
            skill->SetVisible(0);
            picture->SetVisible(0);
            name->SetCaption("");
            number->SetCaption("");
            continue;
        }
        name->SetCaption(p->lastname);
        number->SetCaption(std::to_string(p->jumpernumber));
        skill->SetCaption(std::to_string(p->skill));
        ColourBadge(skill, MatchSkillColour(p->skill));
        skill->SetVisible(1);
        picture->SetImages(jumper);
        picture->SetVisible(1);
        const gfx::Color ink = JumperNumberInk(*club, jumper, *picture, *number);
        number->SetTextColor(ink.r, ink.g, ink.b);
        // An injury outranks the slot's tint: an injured player in slot 20 shows red, not the
        // paler blue of slots 18 to 21.
        if (p->injury > 0)
            name->SetGadgetColor(204, 0, 0);
        else if (s >= 18)
            name->SetGadgetColor(220, 220, 255);
        else
            name->SetGadgetColor(200, 200, 255);
    }
}

// Readies the screen for a new match and clears what the last one left. The pixel scale has to be
// known before any marker is moved, and the views are filled last, once the clubs, lists and
// buttons are in place.
void SetupMatchScreen(TEngine *game)
{
    if (!game)
        return;
    TEngine &g = *game;
    const TTeam *home = g.hometeam;
    const TTeam *away = g.awayteam;
    // When the clubs' colours clash only the away side swaps its two colours, on the score panel
    // and on its markers alike.
    const bool clash = Clash(home, away);

    Hide("pnlMain");
    ShowMatchPanels();
    SetClubColours(LabelAt("lblHometeamscore"), home, false);
    SetClubColours(LabelAt("lblHometeamscoredesc"), home, false);
    SetClubColours(LabelAt("lblAwayteamscore"), away, clash);
    SetClubColours(LabelAt("lblAwayteamname"), away, clash);

    const auto *opacity = shell::GadgetAs<ifsoGUI_CheckBox>("chkOpacity");
    // The markers are see-through unless the check box exists and is unticked, so a missing box
    // gives 0.4.
    const float alpha = opacity && !opacity->GetChecked() ? 1.0f : 0.4f;
    const auto &markers = Markers();
    for (int slot = 0; slot < 22; ++slot) {
        for (int side = 0; side < 2; ++side) {
            ifsoGUI_Label *m = Marker(markers, side, slot);
            if (!m)
                continue;
            m->SetVisible(1);
            SetMarkerColours(m, side == 0 ? home : away, side == 1 && clash, alpha);
        }
    }
    ShowLogo(0, home);
    ShowLogo(1, away);
    for (int k = 0; k < 5; ++k)
        SetCaption("lblCommentaryBug", "", k);
    if (const gfx::ImagePtr *icon = WeatherIcon(g.weather))
        if (auto *weather = shell::GadgetAs<ifsoGUI_ImageButton>("imgLeagueMatchWeather"))
            weather->SetImages(*icon);
    // The two bytes are the degree sign in UTF-8.
    SetCaption("lblTemperatureBug", std::to_string(g.temperature) + "\xC2\xB0");

    // The home side is asked first, so if the user controls both clubs the page opens on the home
    // selection. If neither is controlled the page is not refilled.
    if (home && home->usercontrolled == 1)
        UpdateMatchTeamSheet(0);
    else if (away && away->usercontrolled == 1)
        UpdateMatchTeamSheet(1);

    if (auto *clubs = shell::GadgetAs<ifsoGUI_Combobox>("cmbPlayerStatType")) {
        clubs->RemoveAll();
        // Each item carries its side as data, 0 for home and 1 for away.
        clubs->AddItem(home ? home->name : std::string(), 0, {}, 1);
        clubs->AddItem(away ? away->name : std::string(), 1);
    }

    // Hiding first also removes score map labels from an earlier match, which showing the pitch
    // alone would leave.
    HideMatchPitch();
    ShowMatchPitch();
    if (ifsoGUI_MCListBox *stats = List("mclTeamMatchStats")) {
        stats->SetColumnLabel(0, home ? home->abbr : std::string());
        stats->SetColumnLabel(2, away ? away->abbr : std::string());
    }
    // This must come before SetMatchViewMode(1), which places the players and the ball with the
    // scale and offsets set here.
    ComputePixelScale(g);
    InitBallTrails();
    ShowMatchPauseState(TEngine::gamepaused == 1);
    ResetMatchSpeedButtons();
    Show("btnMatchPause");
    // ShowMatchFinished hid these buttons and showed Leave Game at the end of the last match, so
    // both are turned back.
    for (const char *speed : {"btnMatch1x", "btnMatch2x", "btnMatch4x", "btnMatch10x", "btnMatch50x", "btnMatch100x"})
        Show(speed);
    Hide("btnMatchExit");
    SetMatchViewMode(1);
    UpdateMatchStatsPanel();
    UpdateMatchLabels(&g);
    UpdateMatchPlayerLabels();
    UpdateBallLabel();
}
