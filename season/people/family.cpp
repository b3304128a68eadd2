// Players' families: a pregnancy, the maternity leave of a female player,
// and the birth of a child.
#include "common/random.h"
#include "world/records/child.h"
#include "world/records/dates.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/link.h"
#include "world/records/name_tables.h"
#include "world/records/news.h"
#include "world/records/player.h"
#include "world/records/player_log.h"
#include "world/records/team.h"

namespace {
constexpr int kLeaveDaysBeforeBirth = 210;
// This is 14 days more than the days left until the birth when the leave starts, 224 against 210.
constexpr int kLeaveDays = 224;

std::string Today() { return GetDateString(currentYear, currentDay); }

// The leave is held in the injury fields and overwrites whatever injury was there. A player
// without a club is reported with 0 for both league and club.
void TakeMaternityLeave(TPlayer &p)
{
    p.injury = kLeaveDays;
    p.injurytype = "Pregnancy";
    TPlayerLog::CreateLog(&p, "Announced maternal leave.", Today());
    const int league = p.team && p.team->league ? p.team->league->id : 0;
    TNews::CreateNews(p.lastname + " announces pregnancy",
                      p.firstname + " " + p.lastname +
                          " has announced she will be taking a leave from footy because of her recent pregnancy.",
                      league, p.team ? p.team->id : 0, -1, -1);
}
}  // namespace

void TPlayer::UpdatePregnancy()
{
    // The draw comes last, so it is made only for a player who could conceive; its odds are one in
    // 1460 per call.
    if (canbepregnant > 0 && desiredchildren > 0 && pregnant == 0 && Rand(1, 1460) == 1) {
        pregnant = Rand(250, 286);
        --desiredchildren;
    }
    if (pregnant < 1)
        return;
    // The day of conception already counts: a draw of 250 stands at 249 after that call, reaches
    // 210 on the 40th and 0 on the 250th. Since the lowest draw is above 210, the leave mark is
    // always passed.
    --pregnant;
    if (pregnant == 0)
        TChild::CreateChild(this, -1, 0);
    else if (pregnant == kLeaveDaysBeforeBirth && gender == 1)
        TakeMaternityLeave(*this);
}

// For gender and age, -1 asks for a random value. The gender is settled first because the first
// name depends on it.
TChild *TChild::CreateChild(TPlayer *parent, int gender, int age)
{
    TChild *c = New();
    c->gender = gender == -1 ? Rand(0, 1) : gender;
    c->firstname = TFirstName::GetName(c->gender);
    SetLink(c->parent, c->parentid, parent);
    if (parent)
        c->state = parent->team ? parent->team->state : parent->state;
    c->age = age == -1 ? Rand(0, 16) : age;
    c->footballinterest = Rand(0, 9);
    c->footballpotential = Rand(0, 9);
    c->height = Rand(150, 187);
    c->birthdate = Rand(1, 365);
    if (parent) {
        c->lastname = parent->lastname;
        // This tests the argument, not the child's age, so a random age that comes out as 0
        // announces no birth.
        if (age == 0)
            TPlayerLog::CreateLog(parent, "Announced birth of " + c->firstname + ".", Today());
        return c;
    }
    c->lastname = TLastName::GetName();
    if (Rand(0, 250) == 1 && c->lastname.size() <= 9) {
        const std::string second = TLastName::GetName();
        if (second != c->lastname)
            c->lastname += "-" + second;
    }
    return c;
}
