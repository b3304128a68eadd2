// Playing one fixture of the day: the watch decision and preview stop, the
// scouts, the match, and the result applied to ladder, coaches, finals and news.
#include "common/frontend.h"
#include "world/records/finals.h"
#include "world/records/fixture.h"
#include "season/calendar/day_matches.h"
#include "season/calendar/season_calls.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/news.h"
#include "world/records/scouting.h"
#include "world/records/team.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

bool IsHuman(const TTeam *t) { return t->usercontrolled == 1; }
// Looks only at the first club's two rivalry fields, so the answer can differ when the clubs are
// swapped.
bool IsRivalOf(const TTeam *club, const TTeam *other)
{
    return club->rivalry == other->id || club->rivalry2 == other->id;
}

// A coach's record counts at the top level or below it, by his own club's league.
bool TopLevel(const TCoach *c) { return c->team && c->team->league && c->team->league->level == 1; }
// The conditional picks the field itself, not a copy, so the increment lands in the coach's
// record. A coach without a club or league counts in the minor column.
void CountWin(TCoach *c) { ++(TopLevel(c) ? c->wins : c->wins_minor); }
void CountLoss(TCoach *c) { ++(TopLevel(c) ? c->losses : c->losses_minor); }
void CountTie(TCoach *c) { ++(TopLevel(c) ? c->ties : c->ties_minor); }

// The round shown by the league's scores view.
int ScoresRound(const TFixture &f)
{
    // Finals have no round of their own here and share the value -100. Otherwise a negative
    // playoff value flips the sign, so round 2 of such a game becomes -2.
    if (f.playoff > 0)
        return -100;
    return f.playoff < 0 ? -f.round_bye : f.round_bye;
}

// Whether the user watches the game: a human club plays and its coach does
// not simulate (a human club without a senior coach always watches).
int WatchDecision(const TTeam *h, const TTeam *a)
{
    if (!IsHuman(h) && !IsHuman(a))
        return 0;
    const auto simulates = [](const TTeam *t) { return t->headcoach && t->headcoach->simulategames == 1; };
    // With two human clubs, one coach who wants to watch is enough; the game is skipped only if
    // both simulate.
    if (IsHuman(h) && IsHuman(a))
        return simulates(h) && simulates(a) ? 0 : 1;
    return simulates(IsHuman(h) ? h : a) ? 0 : 1;
}

void ApplyHomeAndAway(TFixture &f, TTeam *h, TTeam *a)
{
    const bool draw = f.homescore == f.awayscore;
    const bool homeWon = f.homescore > f.awayscore;
    // On a draw w and l are still set, to the home and away club, so the article at the end has
    // two valid clubs. Code that rewards or punishes must test draw first.
    TTeam *w = homeWon || draw ? h : a;
    TTeam *l = w == h ? a : h;

    if (draw) {
        ++h->draws;
        ++a->draws;
    } else {
        ++w->wins;
        ++l->losses;
    }
    // The last five results, newest first.
    const auto addForm = [](TTeam *t, char letter) {
        std::string form(1, letter);
        // Keeps at most four older letters behind the new one: a loss after "WWLDW" gives "LWWLD".
        // A shorter form is copied whole.
        form.append(t->form, 0, std::min<size_t>(4, t->form.size()));
        t->form = std::move(form);
    };
    addForm(h, draw ? 'D' : (homeWon ? 'W' : 'L'));
    addForm(a, draw ? 'D' : (homeWon ? 'L' : 'W'));

    TCoach *hc = h->headcoach;
    TCoach *ac = a->headcoach;
    if (draw) {
        if (hc)
            CountTie(hc);
        if (ac)
            CountTie(ac);
    } else if (homeWon) {
        if (hc) {
            hc->UpdateSecurity(1);
            CountWin(hc);
            // Beating a rival is worth more to the board, as losing to one costs more.
            if (IsRivalOf(h, a))
                hc->UpdateSecurity(1);
        }
        if (ac) {
            ac->UpdateSecurity(-1);
            CountLoss(ac);
            if (IsRivalOf(a, h))
                ac->UpdateSecurity(-1);
        }
    } else {
        if (hc) {
            hc->UpdateSecurity(-1);
            CountLoss(hc);
        }
        if (ac) {
            ac->UpdateSecurity(1);
            CountWin(ac);
        }
    }
    // Only a win of the user's own club earns the achievement.
    if (!draw && IsHuman(w) && w->headcoach && FE().SteamStarted())
        FE().SetAchievement("ACH_WON_GAME");

    h->goals += f.homescore;
    h->against += f.awayscore;
    a->goals += f.awayscore;
    a->against += f.homescore;
    // Comes after the wins, draws and score totals are changed, so both clubs' points are worked
    // out with this game included.
    h->UpdatePoints();
    a->UpdatePoints();

    if (!draw) {
        w->UpdateMorale(1, 0);
        l->UpdateMorale(-1, 0);
    }

    const int margin = std::abs(f.homescore - f.awayscore);
    const bool winnerHome = w == h;
    // The winner's and loser's scores from entry 2 of the quarter arrays, with six points a goal
    // and one a behind: 10 goals and 5 behinds make 65.
    const int w3 = winnerHome ? f.homegoals[2] * 6 + f.homebehinds[2] : f.awaygoals[2] * 6 + f.awaybehinds[2];
    const int l3 = winnerHome ? f.awaygoals[2] * 6 + f.awaybehinds[2] : f.homegoals[2] * 6 + f.homebehinds[2];
    // The first match wins, so a comeback by 3 points is told as a comeback and not as a close
    // game. Without one, a margin of 5 is close, 6 to 48 is ordinary and 49 is a blowout.
    const char *key = draw          ? "NEWS_MATCH_DRAWN"
                      : w3 < l3     ? "NEWS_MATCH_4QTR_COMEBACK"
                      : margin <= 5 ? "NEWS_MATCH_CLOSE"
                      : margin > 48 ? "NEWS_MATCH_BLOWOUT"
                                    : "NEWS_MATCH";
    PostArticle(key, &f, w, l, h->leagueid, h->id, a->id, -1, 0);
}

void ApplyFinal(TFixture &f, TTeam *h, TTeam *a)
{
    // The fixture is changed by reference, so the extra goal stays in the stored score: 80 to 80
    // becomes 86 to 80. The quarter arrays are not touched.
    if (f.homescore == f.awayscore)
        f.homescore += 6;  // a drawn final goes to the home club
    const bool homeWon = f.homescore > f.awayscore;
    TTeam *w = homeWon ? h : a;
    TTeam *l = homeWon ? a : h;
    TPlayoff::UpdatePlayoffs(f.playoff, h->id, h->rank, homeWon ? 1 : -1);
    TPlayoff::UpdatePlayoffs(f.playoff, a->id, a->rank, homeWon ? -1 : 1);
    h->UpdateMorale(homeWon ? 1 : -1, 1);
    a->UpdateMorale(homeWon ? -1 : 1, 1);

    // UpdatePlayoffs has already run for both clubs, so this loop only deals with news, coaches
    // and the clubs' finals records.
    for (const TPlayoff *game : TPlayoff::list) {
        if (game->id != f.playoff)
            continue;
        // A winner field of -100 marks the grand final. Any other value is an earlier final, which
        // is finished here and skips the premiership steps below.
        if (game->winner != -100) {
            PostArticle("NEWS_MATCH_FINAL", &f, w, l, game->league, h->id, a->id, -1, 0);
            if (w->headcoach)
                w->headcoach->UpdateSecurity(1);
            h->playoff = a->playoff = game->Round;
            h->finals = a->finals = game->name;
            continue;
        }
        // Only a human winner with a senior coach gets the popup, the achievement and
        // premiershipTeamId.
        if (IsHuman(w) && w->headcoach) {
            PostArticle("NEWS_MATCH_GRANDFINAL_WIN", &f, w, l, game->league, w->id, -1,
                        w->headcoach->id, 1);
            if (FE().SteamStarted())
                FE().SetAchievement("ACH_WON_FINAL");
            premiershipTeamId = w->id;
        } else {
            PostArticle("NEWS_MATCH_GRANDFINAL_WIN", &f, w, l, game->league, w->id, -1, -1, 0);
        }
        TNews::CreateNews(l->name + " lose grand final", l->name + " have lost the grand final.", -1, l->id, -1, -1, 0);
        if (w->headcoach)
            w->headcoach->UpdateSecurity(9);
        h->playoff = a->playoff = game->Round;
        w->finals = "Premiers";
        l->finals = "Runners-Up";
        ++w->premierships;
        const std::string year = std::to_string(f.year);
        // An empty or blank list takes the year alone, which avoids a leading comma. "2021"
        // followed by a win in 2024 becomes "2021, 2024".
        bool blank = true;
        for (char c : w->premiershipseasons)
            if (c != ' ' && c != '\t')
                blank = false;
        w->premiershipseasons = blank ? year : w->premiershipseasons + ", " + year;
    }
}

}  // namespace

// Returns 1 when the fixture is done with, including a deleted one or one lacking a club, and 0
// when it stops at the match preview. After a 0 the fixture is still unplayed, and a second call
// plays it because currentFixture then points to it.
int TFixture::PlayGame()
{
    TTeam *h = hometeam;
    TTeam *a = awayteam;
    if (!h || !a || isDeleted != 0)
        return 1;

    if (activeUserTeam && activeUserTeam->league == h->league && activeUserTeam->headcoach &&
        activeUserTeam->headcoach->showmatchscores == 1) {
        FE().HideAllPanels();
        FE().ShowLeagueScores(ScoresRound(*this));
    }

    showgame = WatchDecision(h, a);
    if (IsHuman(h) || IsHuman(a)) {
        if (h->headcoach)
            h->SelectTeamTopUp();
        if (a->headcoach)
            a->SelectTeamTopUp();
        // The currentFixture test lets the call after the preview go on to the match instead of
        // opening the preview again.
        if (showgame == 1 && currentFixture != this) {
            currentFixture = this;
            FE().RememberActivePanel();
            FE().HideAllPanels();
            FE().UpdateMatchPreview();
            FE().ShowMatchPreview();
            simtodate = currentDay;
            return 0;
        }
    }

    // Runs after the top-up of the selections and past the preview stop, so a watched game does
    // not report twice. Empty selection slots are skipped.
    for (TCoach *scout : scouting)
        for (TTeam *club : {h, a})
            for (TPlayer *p : club->selection)
                if (p)
                    TScoutingReport::CreateScoutingReport(p, scout);

    std::array<int, 18> r{};
    // A result worked out ahead fills r and the engine is not run; otherwise the match is played
    // now.
    if (!ApplyMatchPlayedAhead(*this, r))
        r = PlayMatch(h, a, playoff, stadium, playoff > 0 ? 1 : 0, showgame, week, weather, temperature, Round);
    homescore = r[0];
    awayscore = r[1];
    // Layout of r: 0 and 1 are the scores, 2 to 5 the home goals, 6 to 9 the away goals, 10 to 13
    // the home behinds and 14 to 17 the away behinds.
    for (int q = 0; q < 4; ++q) {
        homegoals[q] = r[2 + q];
        awaygoals[q] = r[6 + q];
        homebehinds[q] = r[10 + q];
        awaybehinds[q] = r[14 + q];
    }

    ApplyResult();
    FE().UpdateYourTeamInfo();
    return 1;
}

// Expects the scores and quarter arrays to be filled in. A game that is neither home-and-away nor
// a final changes no ladder, coach or morale. Each call counts the result again, so it must run
// once per game.
void TFixture::ApplyResult()
{
    if (!hometeam || !awayteam)
        return;
    if (playoff == kHomeAndAwayGame)
        ApplyHomeAndAway(*this, hometeam, awayteam);
    else if (playoff > 0)
        ApplyFinal(*this, hometeam, awayteam);
}
