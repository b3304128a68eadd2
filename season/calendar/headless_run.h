#pragma once
#include <string>
#include <vector>

// Runs the calendar without anyone at the screens: every stop of the advance
// is answered by a fixed policy (a watched match is played as soon as its
// preview opens, every line-up the user must confirm is confirmed, a draft
// at a human pick is finished by the computer, each human club's turn is
// taken). kallendra-sim, the long tests and the benches drive it.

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

    // One day: AdvanceDay until the date moves. false when the advance would
    // not move on (a stop the policy cannot answer).
    bool AdvanceOneDay();
    bool AdvanceDays(long long n);
    // Until day 1 of the year `years` after the current one.
    bool AdvanceYears(int years);

private:
    void NoteGrandFinals();
};
