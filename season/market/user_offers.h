#pragma once
// The contract screen's offer: one entry point that checks what the league
// office checks of any club's offer (window open, cap room, list size)
// before the offer is made, and says which check refused it.
#include <string>
#include <vector>

class TContract;
class TPlayer;
class TTeam;

enum class OfferRefusal {
    None,
    NoClub,          // the club or its league is missing
    NotAvailable,    // retired, or under contract with another club
    BadTerms,        // no years, more than nine, or a year below the league minimum
    WindowClosed,    // free agency is closed / the player is not in his last year
    CapRoom,         // the salary would take the club over the cap
    ListFull,        // the club's list has no room for another player
};

struct OfferAnswer {
    OfferRefusal refusal = OfferRefusal::None;
    std::string reason;           // empty when the offer was made
    TContract *offer = nullptr;   // the pending offer when made
};

// What the league office says of this offer, without making it.
OfferAnswer CheckContractOffer(const TPlayer *player, const TTeam *club, const std::vector<int> &yearlySalaries);
// Checks and, when nothing refuses it, makes the offer (one salary a year,
// the first for next season or for the signing year of a free agent).
OfferAnswer OfferContract(TPlayer *player, TTeam *club, const std::vector<int> &yearlySalaries);
// The contract page's offer: made whatever the league office will say of
// it, since the daily round of offers answers it (declined, with its news);
// refused only without a club in a league or without 1 to 9 years.
OfferAnswer SendContractOffer(TPlayer *player, TTeam *club, const std::vector<int> &yearlySalaries);
