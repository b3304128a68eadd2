#include "world/records/player.h"

#include "common/random.h"
#include "world/newgame/value_bounds.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace {

// Float to int toward zero, as the formulas store their results; values
// beyond int (only from absurd attributes) saturate instead of being undefined.
int TruncToInt(float value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 2147483648.0f)
        return INT_MAX;
    if (value <= -2147483648.0f)
        return INT_MIN;
    return static_cast<int>(value);
}

int SaturateToInt(int64_t value)
{
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

// Weights of the overall skill by position group, in the order the sum is
// formed (the order matters in single precision). Jumping and fitness never
// count; fouling and getfoul count as their sum.
struct SkillWeights {
    float kickaccuracy, setshotaccuracy, kickdistance, handball, stamina, marking, speed,
        crumbing, tackling, tackling_avoidance, spoiling, fouls, hitouts, acceleration;
    float k;  // the divisor as a factor
};

constexpr SkillWeights kGeneralWeights = {1.0f, 0.2f, 1.0f, 1.0f, 0.1f, 1.0f, 1.0f, 0.5f, 1.0f, 0.2f,
                                          1.0f, 0.1f, 0.0f, 0.4f, 0.11764706f};
constexpr SkillWeights kBackWeights = {1.0f, 0.1f, 1.0f, 1.0f, 0.1f, 0.7f, 1.0f, 0.5f, 1.25f, 0.2f,
                                       1.25f, 0.1f, 0.0f, 0.4f, 0.11494253f};
constexpr SkillWeights kForwardWeights = {1.2f, 1.2f, 1.0f, 1.0f, 0.15f, 1.0f, 1.0f, 0.5f, 0.75f, 0.25f,
                                          0.6f, 0.1f, 0.0f, 0.4f, 0.10928962f};
constexpr SkillWeights kRuckWeights = {1.0f, 0.2f, 1.0f, 1.0f, 0.1f, 1.0f, 1.0f, 0.5f, 1.0f, 0.2f,
                                       1.0f, 0.1f, 1.0f, 0.4f, 0.10526316f};

const SkillWeights &WeightsFor(int position)
{
    switch (position) {
    case 1:  // B
    case 2:  // HB
        return kBackWeights;
    case 4:  // HF
    case 5:  // FF
        return kForwardWeights;
    case 6:  // Rk
        return kRuckWeights;
    default:  // none, C, Rvr and anything unknown
        return kGeneralWeights;
    }
}

constexpr int kHitouts = 14;
constexpr int kRuckPosition = 6;

bool CappedAt101(int index) { return index == 1 || index == 2 || index == 3 || index == 5; }

// The attributes without a cap of their own stop at the most a saved game
// holds, which the editor takes them to.
void Gain(int &attribute) { RaiseWithin(attribute, kAttribute); }

}  // namespace

int *TPlayer::Attribute(int index)
{
    static constexpr int TPlayer::*kFields[17] = {
        &TPlayer::kickaccuracy, &TPlayer::setshotaccuracy, &TPlayer::kickdistance,
        &TPlayer::handball,     &TPlayer::stamina,         &TPlayer::marking,
        &TPlayer::speed,        &TPlayer::crumbing,        &TPlayer::tackling,
        &TPlayer::tackling_avoidance, &TPlayer::spoiling,  &TPlayer::fouling,
        &TPlayer::getfoul,      &TPlayer::hitouts,         &TPlayer::jumping,
        &TPlayer::acceleration, &TPlayer::fitness};
    if (index < 1 || index > 17)
        return nullptr;
    return &(this->*kFields[index - 1]);
}

void TPlayer::UpdateSkill()
{
    const int oldSkill = skill;
    const SkillWeights &w = WeightsFor(position);
    const auto f = [](int64_t v) { return static_cast<float>(v); };

    float sum = w.kickaccuracy * f(kickaccuracy);
    sum += w.setshotaccuracy * f(setshotaccuracy);
    sum += w.kickdistance * f(kickdistance);
    sum += w.handball * f(handball);
    sum += w.stamina * f(stamina);
    sum += w.marking * f(marking);
    sum += w.speed * f(speed);
    sum += w.crumbing * f(crumbing);
    sum += w.tackling * f(tackling);
    sum += w.tackling_avoidance * f(tackling_avoidance);
    sum += w.spoiling * f(spoiling);
    sum += w.fouls * f(int64_t{fouling} + getfoul);
    sum += w.hitouts * f(hitouts);
    sum += w.acceleration * f(acceleration);

    skill = TruncToInt(f(TruncToInt(sum)) * w.k);
    keyskill = SaturateToInt(int64_t{handball} + height + (int64_t{kickaccuracy} + kickdistance) / 2 +
                             marking + spoiling);

    // Young list players are pleased to see themselves improve.
    if (skill > oldSkill && (role == 8 || role == 9) && morale < INT_MAX)
        ++morale;
}

void TPlayer::GetFutureSkillEstimate()
{
    int64_t gained = 0;
    for (int n = 1; n <= 4; ++n) {
        const float d = static_cast<float>(350 - 65 * (int64_t{age} + n));  // never 0
        const float fast = static_cast<float>(3 * int64_t{workethic}) / d * 125.0f;
        const float slow = static_cast<float>(7 * int64_t{workethic}) / d * 125.0f;
        gained += int64_t{TruncToInt(fast)} + TruncToInt(slow);
        aiFutureSkillEstimate[n - 1] = SaturateToInt(std::min<int64_t>(naturalskill, skill + gained / 17));
    }
}

void TPlayer::ImproveRandomSkill(int index)
{
    int r = Rand(1, 17);
    if (r == kHitouts) {
        if (position != kRuckPosition && position2 != kRuckPosition) {
            r = Rand(1, 17);
        } else if (index <= 0) {
            Gain(hitouts);
            ++trainingchange[kHitouts];
            return;
        }
    }
    if (index > 0)
        r = index;

    int *attr = Attribute(r);
    if (!attr)
        return;
    Gain(*attr);
    ++trainingchange[r];
    if (CappedAt101(r))
        *attr = std::min(*attr, 101);
    else if (r == 17)
        *attr = std::min(*attr, 100);
}

void TPlayer::WeakenRandomSkill(int index)
{
    int r = Rand(1, 17);
    if (index > 0)
        r = index;
    WeakenAttribute(r);
}

void TPlayer::WeakenAttribute(int r)
{
    // Stamina declines like every other attribute: otherwise it could only
    // ever rise over a career.
    int *attr = Attribute(r);
    if (!attr)
        return;
    // Every attribute's floor is 10; one that lay below it is lifted to it.
    *attr = *attr <= 10 ? 10 : *attr - 1;
    --trainingchange[r];
}

std::string TPlayer::MoraleString() const
{
    if (morale > 85)
        return "Ecstatic";
    if (morale > 50)
        return "Very Happy";
    if (morale > 20)
        return "Happy";
    if (morale > -10)
        return "Content";
    if (morale > -25)
        return "Unhappy";
    if (morale > -50)
        return "Very Unhappy";
    if (morale > -75)
        return "Angry";
    if (morale > -90)
        return "Very Angry";
    return "Furious";
}
