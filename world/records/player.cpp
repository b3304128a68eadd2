#include "world/records/player.h"

#include "world/records/link.h"
#include "world/records/team.h"

#include <climits>

int TPlayer::maxid = 1;
int TPlayer::playersort = 0;
int TPlayer::oldsort = 0;
int TPlayer::updatecoachsort = 0;
int TPlayer::updateleadersort = 0;
int TPlayer::updateinjurysort = 0;

TPlayer::TPlayer() = default;
TPlayer::~TPlayer() = default;
template class Registry<TPlayer>;

int TPlayer::TakeNewId()
{
    // A save holding an id at INT_MAX must not make the counter overflow.
    return maxid < INT_MAX ? maxid++ : maxid;
}

void TPlayer::NoteIdRead(int readId)
{
    // Keep the counter above every id read; at INT_MAX it stops rather
    // than wrapping negative.
    if (readId >= maxid)
        maxid = readId < INT_MAX ? readId + 1 : readId;
}

void TPlayer::SetTeam(TTeam *club) { SetLink(team, teamid, club); }

const char *TPlayer::GetPronoun() const
{
    return gender == 1 ? "her" : "his";
}
