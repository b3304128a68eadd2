// The "Matches" page (one round's games as match panels) and the overview's
// tiles of the latest results and the next games.
#include "common/ordinal.h"
#include "gfx/interface_images.h"
#include "kit/image_button.h"
#include "kit/panel.h"
#include "shell/shell_state.h"
#include "views/league_updaters.h"
#include "views/league_view_support.h"
#include "views/view_updaters.h"
#include "world/records/dates.h"
#include "world/records/fixture.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/stadium.h"
#include "world/records/team.h"

#include <algorithm>
#include <array>
#include <deque>

using namespace league_view;


namespace {
// The fixture each match panel shows, for its "Stats" button.
std::array<const TFixture *, kLeagueMatchPanels> panelFixtures{};

std::string Nth(const char *base, int i) { return std::string(base) + std::to_string(i); }

constexpr int kTiles = kOverviewTiles;

// The newest results first, and the next games in fixture order.
struct Tiles {
    std::deque<const TFixture *> recent;
    std::vector<const TFixture *> next;
    // Relies on being offered the fixtures in registry order. With room for three, finished games
    // A, B, C and D leave D, C and B in recent, as each new one pushes the oldest off the back;
    // next instead keeps the first ones it is given and ignores the rest.
    void Take(const TFixture *f)
    {
        if (f->finished == 1) {
            recent.push_front(f);
            if (recent.size() > static_cast<size_t>(kTiles)) recent.pop_back();
        } else if (next.size() < static_cast<size_t>(kTiles)) {
            next.push_back(f);
        }
    }
};

// False for every fixture when no league is displayed, so the loops that use it need no check of
// their own.
bool InLeague(const TFixture *f) { return displayedLeague && f->league == displayedLeague->id && !f->isDeleted; }

// Both red; the loser's white with red text (a draw leaves both red).
void ColourScores(ifsoGUI_Base *home, ifsoGUI_Base *away, const TFixture *f)
{
    // Both labels are reset first because the gadgets are reused: a label that showed the last
    // loser may now show a winner.
    for (ifsoGUI_Base *g : {home, away})
        if (g) {
            g->SetGadgetColor(255, 0, 0);
            g->SetTextColor(255, 255, 255);
        }
    ifsoGUI_Base *loser = f->homescore < f->awayscore ? home : (f->awayscore < f->homescore ? away : nullptr);
    if (loser) {
        loser->SetGadgetColor(255, 255, 255);
        loser->SetTextColor(255, 0, 0);
    }
}

// Codes 0 to 4 pick a picture and any other code gives null. The table holds the addresses of the
// image variables, so an image assigned after the first call is still the one shown.
const gfx::ImagePtr *WeatherPicture(int code)
{
    static const std::array<const gfx::ImagePtr *, 5> pictures = {&imgWeatherSunny, &imgWeatherCloudy, &imgWeatherRainy,
                                                                  &imgWeatherStormy, &imgWeatherSnowy};
    return code >= 0 && code < static_cast<int>(pictures.size()) ? pictures[static_cast<size_t>(code)] : nullptr;
}

void FillPanel(int i, const TFixture *f)
{
    // Remembered here so that FixtureOfMatchPanel can answer for the panel's "Stats" button.
    panelFixtures[static_cast<size_t>(i)] = f;
    shell::Show(Nth("pnlLeagueMatch", i));
    SetLogo(shell::Gadget(Nth("imgLeagueMatchHome", i)), f->hometeam);
    SetLogo(shell::Gadget(Nth("imgLeagueMatchAway", i)), f->awayteam);
    const auto name = [](const TTeam *t) { return t ? t->name : std::string(); };
    // The seed is the club's leaguepos, which UpdateLadder writes; UpdateLeagueScores therefore
    // runs that first.
    const auto seed = [](const TTeam *t) { return t ? std::to_string(t->leaguepos) + GetOrdinalSuffix(t->leaguepos) : std::string(); };
    SetCaption(Nth("lblLeagueMatchHomeTeam", i), 0, name(f->hometeam));
    SetCaption(Nth("lblLeagueMatchAwayTeam", i), 0, name(f->awayteam));
    SetCaption(Nth("lblLeagueMatchHomeSeed", i), 0, seed(f->hometeam));
    SetCaption(Nth("lblLeagueMatchAwaySeed", i), 0, seed(f->awayteam));

    ifsoGUI_Base *weather = shell::Gadget(Nth("imgLeagueMatchWeather", i));
    ifsoGUI_Base *temperature = shell::Gadget(Nth("imgLeagueMatchTemperature", i));
    // Cleared first, so a panel that last showed a game with weather does not carry it over to one
    // without.
    if (weather) weather->SetVisible(0);
    SetCaption(temperature, "");
    // A negative weather code or a temperature of -99 means there is none to show.
    if (f->weather >= 0 && f->temperature != -99) {
        if (weather) {
            weather->SetVisible(1);
            // A roof closed has no picture of its own: the last one stays.
            if (const gfx::ImagePtr *picture = WeatherPicture(f->weather))
                if (auto *b = dynamic_cast<ifsoGUI_ImageButton *>(weather)) b->SetImages(*picture);
        }
        // The two bytes are the degree sign in UTF-8. The literal is split because a C directly
        // after \xB0 would be read as another hexadecimal digit.
        SetCaption(temperature, std::to_string(f->temperature) + "\xC2\xB0" "C");
    }

    ifsoGUI_Base *home = shell::Gadget(Nth("lblLeagueMatchHomeScore", i));
    ifsoGUI_Base *away = shell::Gadget(Nth("lblLeagueMatchAwayScore", i));
    ifsoGUI_Base *stats = shell::Gadget("btnLeagueMatchShowStats", i);
    ColourScores(home, away, f);
    const bool played = f->finished == 1;
    // An unplayed game hides its scores and button; the old captions may remain on the hidden
    // labels, since they are rewritten just for a played game.
    for (ifsoGUI_Base *g : {home, away, stats})
        if (g) g->SetVisible(played ? 1 : 0);
    if (played) {
        SetCaption(home, std::to_string(f->homescore));
        SetCaption(away, std::to_string(f->awayscore));
    }
    SetCaption(Nth("lblLeagueMatchDate", i), 0, GetDateString(currentYear, f->week));
    SetCaption(Nth("lblLeagueMatchStadium", i), 0, f->stadiumfield ? f->stadiumfield->name : "Unknown Stadium");
}

void FillTiles(const Tiles &tiles)
{
    // The score labels share one name and are told apart by order: tile k takes 2k for home and 2k
    // + 1 for away, so tile 1 uses labels 2 and 3. If the second of a pair is absent, neither is
    // used.
    const auto &scores = shell::GadgetsNamed("lblFinalsSeedHome");
    for (int k = 0; k < kTiles; ++k) {
        ifsoGUI_Base *homeLogo = shell::Gadget(Nth("imgLeagueOverviewHome", k), 0);
        ifsoGUI_Base *awayLogo = shell::Gadget(Nth("imgLeagueOverviewAway", k), 0);
        ifsoGUI_Base *home = static_cast<size_t>(2 * k + 1) < scores.size() ? scores[static_cast<size_t>(2 * k)] : nullptr;
        ifsoGUI_Base *away = static_cast<size_t>(2 * k + 1) < scores.size() ? scores[static_cast<size_t>(2 * k + 1)] : nullptr;
        const TFixture *f = static_cast<size_t>(k) < tiles.recent.size() ? tiles.recent[static_cast<size_t>(k)] : nullptr;
        for (ifsoGUI_Base *g : {homeLogo, awayLogo, home, away})
            if (g) g->SetVisible(f ? 1 : 0);
        if (f) {
            SetLogo(homeLogo, f->hometeam);
            SetLogo(awayLogo, f->awayteam);
            SetCaption(home, std::to_string(f->homescore));
            SetCaption(away, std::to_string(f->awayscore));
            ColourScores(home, away, f);
        }
        const TFixture *n = static_cast<size_t>(k) < tiles.next.size() ? tiles.next[static_cast<size_t>(k)] : nullptr;
        for (int side = 0; side < 2; ++side) {
            // Three gadgets share this name for each tile: index 0 is the result's home logo
            // above, 1 and 2 are the home and away logos of the next game.
            ifsoGUI_Base *logo = shell::Gadget(Nth("imgLeagueOverviewHome", k), 1 + side);
            if (!logo) continue;
            logo->SetVisible(n ? 1 : 0);
            if (n) SetLogo(logo, side == 0 ? n->hometeam : n->awayteam);
        }
    }
}

// Finds the round to open on: the finals once one has been played, otherwise the highest
// home-and-away round with a finished game, otherwise the latest preseason week played. Preseason
// weeks are negative rounds throughout, week 2 being -2.
int CurrentRound()
{
    int round = kCurrentRound;
    bool finalPlayed = false;
    for (const TFixture *f : TFixture::list) {
        if (!InLeague(f) || f->finished != 1)
            continue;
        if (f->playoff == kHomeAndAwayGame) round = std::max(round, f->round_bye);
        else if (f->playoff > kHomeAndAwayGame) finalPlayed = true;
    }
    // Reached with no home-and-away round finished. The marker is swapped for 0 before the minimum
    // is taken, so finished weeks 1 and 2 lead to -1 and then -2.
    if (round < 1)
        for (const TFixture *f : TFixture::list)
            if (InLeague(f) && f->finished == 1 && f->playoff < 0)
                round = std::min(round == kCurrentRound ? 0 : round, -f->round_bye);
    // Nothing has been played yet: start at the first preseason week if the league has any, else
    // at round 1.
    if (round == kCurrentRound)
        round = displayedLeague && displayedLeague->preseasongames >= 1 ? -1 : 1;
    return finalPlayed ? kFinalsRound : round;
}

bool InRound(const TFixture *f, int round)
{
    // A preseason fixture stores its week as a positive number, so week 2 matches round -2. The
    // finals marker is ruled out so that it is not taken for a week.
    if (f->playoff < 0) return round < 0 && round != kFinalsRound && f->round_bye == -round;
    if (f->playoff == kHomeAndAwayGame) return f->round_bye == round;
    // All finals share the one round, whatever their round_bye.
    return round == kFinalsRound;
}

void FillRoundCombo(int rounds, int round)
{
    ifsoGUI_Combobox *combo = Combo("cmbShowRound");
    if (!combo) return;
    combo->RemoveAll();
    const int preseason = displayedLeague ? std::min(displayedLeague->preseasongames, 100) : 0;
    // Each item carries its round in the signed form that InRound and CurrentRound use, which lets
    // the selection below be made by round.
    for (int w = 1; w <= preseason; ++w) combo->AddItem("Preseason Week " + std::to_string(w), -w);
    for (int r = 1; r <= rounds; ++r) combo->AddItem("Round " + std::to_string(r), r);
    combo->AddItem("Finals", kFinalsRound);
    combo->SetSelectedData(round);
}
}  // namespace

void UpdateLeagueScores(int round)
{
    UpdateLadder();
    for (int i = 0; i < kLeagueMatchPanels; ++i) shell::Hide(Nth("pnlLeagueMatch", i));
    // Forgets the fixtures along with the panels, so a hidden panel does not answer with the game
    // it showed before.
    panelFixtures.fill(nullptr);
    // Must be settled before the scroll key, displayedRound and InRound use it; the marker itself
    // matches no choice in the combo.
    if (round == kCurrentRound) round = CurrentRound();
    // Another round's games (or another league's) are shown from their first;
    // the same round drawn again keeps the place the user scrolled to.
    if (auto *games = shell::GadgetAs<ifsoGUI_Panel>("pnlLeagueMatches")) {
        // League and round together, such as "3/-2", with 0 standing for no league.
        const std::string shown = std::to_string(displayedLeague ? displayedLeague->id : 0) + "/" + std::to_string(round);
        if (games->GetProperty("shownRound") != shown) games->ScrollTo(0);
        games->SetProperty("shownRound", shown);
    }
    displayedRound = round;
    Tiles tiles;
    int rounds = 0, shown = 0;
    for (const TFixture *f : TFixture::list) {
        if (!InLeague(f)) continue;
        rounds = std::max(rounds, f->round_bye);
        // The tiles take fixtures of every round, not just the one shown on the panels.
        tiles.Take(f);
        // Panels are filled from 0 without gaps; games beyond the last panel are not shown.
        if (InRound(f, round) && shown < kLeagueMatchPanels) FillPanel(shown++, f);
    }
    FillTiles(tiles);
    FillRoundCombo(rounds, round);
    shell::SetShown("lblNoFixturesYet", shown == 0);
}

// Refreshes the overview tiles alone, leaving the ladder, the match panels and the chosen round as
// they are.
void UpdateScoreboard()
{
    Tiles tiles;
    for (const TFixture *f : TFixture::list)
        if (InLeague(f)) tiles.Take(f);
    FillTiles(tiles);
}

// One step earlier. With three preseason weeks, round 1 leads to -3, then -2 and -1, where it
// stops; without preseason it stops at 1. The finals stay where they are.
int RoundLeftOf(int round, const TLeague *league)
{
    const int preseason = league ? league->preseasongames : 0;
    if (round < 1) return round == -1 || round == kFinalsRound ? round : round + 1;
    if (round == 1) return preseason >= 1 ? -preseason : 1;
    return round - 1;
}

// One step later, the mirror of RoundLeftOf: with three preseason weeks -1 leads to -2, -3 and
// then 1. The league's number of games is the upper end, held to at least 1.
int RoundRightOf(int round, const TLeague *league)
{
    const int preseason = league ? league->preseasongames : 0;
    const int games = league ? league->games : 1;
    if (round < 1) return round - 1 < -preseason ? 1 : round - 1;
    return std::min(round + 1, std::max(games, 1));
}

TFixture *FixtureOfMatchPanel(int panel)
{
    if (panel < 0 || panel >= kLeagueMatchPanels || !panelFixtures[static_cast<size_t>(panel)])
        return nullptr;
    // Only a fixture still in the registry: the world may have been replaced since.
    for (TFixture *f : TFixture::list)
        if (f == panelFixtures[static_cast<size_t>(panel)])
            return f->isDeleted ? nullptr : f;
    return nullptr;
}
