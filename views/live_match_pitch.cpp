// The pitch of the live match screen: the player markers, the ball and its
// fading trail.
#include "views/live_match.h"

#include "match/engine/ball.h"
#include "match/engine/engine.h"
#include "match/logs/score_log.h"
#include "match/players/match_player.h"
#include "views/match_gadgets.h"
#include "views/score_map.h"

using namespace matchview;

namespace {
// Ball gadget 0 is the ball itself; 1 to kTrails are its trail.
constexpr int kTrails = 10;

// A ground point's pixel in the right panel.
void BallPixel(const TEngine &g, const TBall &b, int &px, int &py)
{
    // The ground position is scaled to pixels and then shifted past the picture's margin: x = 10
    // at 5 pixels a unit with an offset of 35 lands on pixel 85. The scale comes from
    // ComputePixelScale, which must have run for this match.
    px = static_cast<int>(b.x * g.gamewidth) + g.gamewidthoffset;
    py = static_cast<int>(b.y * g.gameheight) + g.gameheightoffset;
}
}  // namespace

void UpdateMatchPlayerLabels()
{
    const TEngine *g = TEngine::game;
    if (!g)
        return;
    const auto &markers = Markers();
    for (const TMatchPlayer *p : TMatchPlayer::list) {
        // The team id is the side (0 or 1) and the player id the slot, the same pair
        // SetupMatchScreen colours the markers by.
        ifsoGUI_Label *m = Marker(markers, p->teamid, p->id);
        if (!m)
            continue;
        m->SetCaption(std::to_string(p->jumpernumber));
        m->Move(static_cast<int>(p->x * g->gamewidth + static_cast<float>(g->gamewidthoffset)),
                static_cast<int>(p->y * g->gameheight + static_cast<float>(g->gameheightoffset)));
    }
}

void UpdateBallLabel()
{
    const TEngine *g = TEngine::game;
    ifsoGUI_Label *ball = BallMarker(Balls(), 0);
    if (!g || !TEngine::ball || !ball)
        return;
    int px = 0, py = 0;
    BallPixel(*g, *TEngine::ball, px, py);
    ball->Move(px, py);
}

void InitBallTrails()
{
    const auto &balls = Balls();
    for (int k = 1; k <= kTrails; ++k)
        if (ifsoGUI_Label *trail = BallMarker(balls, k))
            trail->SetGadgetAlpha(0.0f);
}

void UpdateBallTrails(bool loose)
{
    // The counter runs round 0 to 9 and picks trail gadget counter + 1, so the oldest marker is
    // reused after ten ticks. It also advances while the ball is held.
    TBall::ballTrailCounter = (TBall::ballTrailCounter + 1) % kTrails;
    const auto &balls = Balls();
    for (int k = 1; k <= kTrails; ++k) {
        ifsoGUI_Label *trail = BallMarker(balls, k);
        if (!trail)
            continue;
        // A marker dropped at full opacity fades out in about ten ticks, by the time its turn
        // comes again. The test keeps alpha from going below 0.
        trail->SetGadgetAlpha(trail->Alpha < 0.1f ? 0.0f : trail->Alpha - 0.1f);
    }
    const TEngine *g = TEngine::game;
    ifsoGUI_Label *drop = BallMarker(balls, TBall::ballTrailCounter + 1);
    if (!loose || !g || !TEngine::ball || !drop)
        return;
    int px = 0, py = 0;
    BallPixel(*g, *TEngine::ball, px, py);
    drop->Move(px, py);
    // The drop comes after the fading loop, so the newest marker starts at full opacity.
    drop->SetGadgetAlpha(1.0f);
}

namespace {
void SetPitchShown(int shown)
{
    const auto &markers = Markers();
    // Two sides of 22 slots make 44 markers; gadgets beyond these are left alone.
    for (size_t k = 0; k < markers.size() && k < 44; ++k)
        markers[k]->SetVisible(shown);
    if (ifsoGUI_Label *ball = BallMarker(Balls(), 0))
        ball->SetVisible(shown);
}
}  // namespace

void HideMatchPitch()
{
    // The score map's labels go too, and ShowMatchPitch does not bring them back.
    HideScoreMapLabels();
    SetPitchShown(0);
}

void ShowMatchPitch() { SetPitchShown(1); }
