// "Injuries.csv" and the weighted draw of an injury type.
#include <algorithm>
#include <climits>

#include "common/random.h"
#include "common/table.h"
#include "world/records/injury.h"
#include "world/records/news.h"
#include "world/newgame/data_folder.h"
#include "world/newgame/table_fields.h"
#include "world/records/coach.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {
int AddSaturating(int a, long long b) { return static_cast<int>(std::clamp<long long>(a + b, INT_MIN, INT_MAX)); }

bool IsBodyPart(int part) { return part >= 0 && part < 8; }

// A type naming no real body part wears no durability of the player.
int Durability(const TPlayer *p, int part) { return p && IsBodyPart(part) ? p->durability[part] : 0; }
}  // namespace

void TInjury::LoadData()
{
    const Table table = ReadDataTable("Injuries.csv", true, "Injuries");
    LoadTable(table);
}

void TInjury::LoadTable(const Table &table)
{
    // The totals belong to the rows: a second read must not add to them.
    const TableSourceScope source(table, "Injuries.csv");
    ClearItems();
    for (const TableRow &row : table.rows)
        CreateInjury(row);
}

TInjury *TInjury::CreateInjury(const TableRow &row)
{
    TInjury *t = New();
    t->id = static_cast<int>(list.Count());
    t->name = row.Text(0);
    t->shortname = row.Text(1);
    // Days out within a year; the weights of the draw add up safely.
    t->minout = BoundedNumber(row, 2, 0, 365, "minout");
    t->maxout = BoundedNumber(row, 3, 0, 365, "maxout");
    t->ingame = BoundedNumber(row, 4, 0, 1, "ingame");
    t->severity = BoundedNumber(row, 5, 0, 10, "severity");
    t->bodypart = BoundedNumber(row, 6, -1, 99, "bodypart");
    t->weighted[0] = BoundedNumber(row, 7, 0, kMaxCount, "weight_male");
    t->weighted[1] = BoundedNumber(row, 8, 0, kMaxCount, "weight_female");
    if (IsBodyPart(t->bodypart))
        ++bodypartcount[t->bodypart];
    for (int g = 0; g < 2; ++g) {
        allinjuries[g] = AddSaturating(allinjuries[g], t->weighted[g]);
        if (t->ingame == 1)
            ingameinjuries[g] = AddSaturating(ingameinjuries[g], t->weighted[g]);
    }
    return t;
}

std::array<std::string, 5> TInjury::ReturnInjury(const TPlayer *player, int gender, int inMatch)
{
    // Only two genders have weights; any other draws as the first.
    const int g = gender == 1 ? 1 : 0;
    long long bodyTerm = 0;
    for (int k = 0; k < 8; ++k)
        bodyTerm += static_cast<long long>(bodypartcount[k]) * Durability(player, k);
    const int L = static_cast<int>(std::clamp<long long>(bodyTerm, INT_MIN / 2, INT_MAX / 2));
    int m = 0;
    if (inMatch == 1)
        m = Rand(1, AddSaturating(L, ingameinjuries[g]));
    else if (allinjuries[g] > 0)
        m = Rand(1, AddSaturating(L, allinjuries[g]));
    // Every type counts in the walk, also those outside the in-match total:
    // the order of the table decides which types are drawn least.
    long long sum = 0;
    for (TInjury *t : list) {
        sum += static_cast<long long>(t->weighted[g]) + Durability(player, t->bodypart);
        if (sum >= m)
            return {t->name, t->shortname, std::to_string(t->minout), std::to_string(t->maxout),
                    std::to_string(t->bodypart)};
    }
    return {};
}

bool TPlayer::CheckInjuryList()
{
    bool tellCoach = false;
    if (injurylist > 0) {
        if (!team)
            return false;
        if (--injurylist == 0) {
            injurylist = -1;
            tellCoach = team->usercontrolled == 1;
        }
    }
    if (injurylist == -1) {
        // A human coach takes his player off the list himself.
        if (!team)
            injurylist = 0;
        else if (team->usercontrolled != 1 && injury <= 0)
            injurylist = 0;
    }
    return tellCoach;
}

std::array<std::string, 2> TPlayer::InjuryListNews() const
{
    return {lastname + " eligible to come off long-term injury list",
            firstname + " " + lastname + " is now eligible to come off the long-term injury list. If " +
                GetPronoun() + " is  still injured, you can leave them listed until they are ready to return."};
}

void TPlayer::DailyInjuryListStep()
{
    if (!CheckInjuryList() || !team)
        return;
    const auto [headline, body] = InjuryListNews();
    TNews::CreateNews(headline, body, -1, -1, -1, team->headcoach ? team->headcoach->id : -1, 1);
}
