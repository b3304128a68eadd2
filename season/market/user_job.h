#pragma once
// A human coach without a club takes a club's vacant head-coach job.
class TCoach;
class TTeam;

// Hires the coach as the club's senior coach and makes the club the user's:
// it becomes human-controlled and the active club, the coach leaves the
// clubless human coaches, and the news of the hiring is addressed to him as
// a pop-up. False, with nothing changed, when the club already has a head
// coach or plays in no league, or the coach already has a club.
bool TakeHeadCoachJob(TCoach &coach, TTeam &club);

// The way a headless career keeps the user coaching: a clubless human coach
// takes the first open senior-coaching post (a club in a league without a
// head coach), top level first, never at the club that let him go. The club
// taken, or none when no post is open.
TTeam *TakeFirstOpenPost(TCoach &coach);
