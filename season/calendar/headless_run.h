#pragma once
#include <string>
#include <vector>

// Runs the calendar without anyone at the screens: every stop of the advance
// is answered by a fixed policy (a watched match is played as soon as its
// preview opens, every line-up the user must confirm is confirmed, a draft
// at a human pick is finished by the computer, each human club's turn is
// taken). kallendra-sim, the long tests and the benches drive it.
//
// A run told to keep the user coaching answers the loss of his post as a
// player who wants to go on would: when his club lets him go (contract not
// renewed, fired), he takes the first open senior-coaching post of another
// club (TakeFirstOpenPost), and the move is noted. With no one at the
// screens, the computer runs his club's list and training (the coach's and
// the club's options), which is noted too.

struct GrandFinalResult {
    int leagueId = 0;
    int year = 0;
    std::string premiers;
    std::string runnersUp;
};

struct HeadlessRun {
    long long days = 0;
    long long calls = 0;  // AdvanceDay calls, stops included
    std::vector<GrandFinalResult> grandFinals;
    bool keepCoaching = false;
    std::vector<std::string> coachMoves;  // one line per post the user's coach lost or took

    // One day: AdvanceDay until the date moves. false when the advance would
    // not move on (a stop the policy cannot answer).
    bool AdvanceOneDay();
    bool AdvanceDays(long long n);
    // Until day 1 of the year `years` after the current one.
    bool AdvanceYears(int years);

private:
    void NoteGrandFinals();
    void KeepUserCoaching();
    void NoteCoachMove(const std::string &what);  // a line of coachMoves, dated today
    bool postLost = false;
};
