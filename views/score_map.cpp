/*
 * Shows one numbered label for each entry of TScoreLog::list, taking labels by name from the
 * shell's gadget index and making a new one only when the index runs out. DisplayScoreLabels fills
 * them from the front and hides the surplus, so there may be more labels than scores; the other
 * two functions work on the same named set.
 */
#include "views/score_map.h"

#include "kit/label.h"
#include "match/engine/engine.h"
#include "match/logs/score_log.h"
#include "match/players/match_player.h"
#include "views/match_gadgets.h"
#include "world/records/player.h"

using namespace matchview;

namespace {
constexpr const char *kName = "lblScoreLog";

ifsoGUI_Label *PoolLabel(size_t k)
{
    const auto &pool = shell::GadgetsNamed(kName);
    if (k < pool.size())
        return dynamic_cast<ifsoGUI_Label *>(pool[k]);
    ifsoGUI_Base *right = shell::Gadget("pnlMatchRight");
    if (!right)
        return nullptr;
    auto *label = ifsoGUI_Label::Create(0, 0, 30, 30, kName);
    label->SetAlignment(ifsoGUI_Label::Centre);
    right->AddChild(label);
    // Without this the label would not be found under kName, and the next refresh would make
    // another.
    shell::IndexGadget(label);
    return label;
}
}  // namespace

void DisplayScoreLabels()
{
    const TEngine *g = TEngine::game;
    if (!g)
        return;
    size_t k = 0;
    for (const TScoreLog *s : TScoreLog::list) {
        ifsoGUI_Label *label = PoolLabel(k++);
        if (!label)
            return;
        label->SetCaption(s->player ? std::to_string(s->player->jumpernumber) : std::string());
        label->Move(static_cast<int>(static_cast<float>(s->x) * g->gamewidth + static_cast<float>(g->gamewidthoffset) - 12.0f),
                    static_cast<int>(static_cast<float>(s->y) * g->gameheight + static_cast<float>(g->gameheightoffset) - 12.0f));
        SetClubColours(label, s->team, s->goaltype != 1);
        label->SetVisible(1);
        label->BringToFront();
    }
    const auto &pool = shell::GadgetsNamed(kName);
    // k now equals the number of scores: with 20 scores and 26 labels, labels 20 to 25 are hidden.
    for (; k < pool.size(); ++k)
        pool[k]->SetVisible(0);
}

void HideScoreMapLabels()
{
    for (ifsoGUI_Base *label : shell::GadgetsNamed(kName))
        label->SetVisible(0);
}

int ShownScoreLabels()
{
    int n = 0;
    for (const ifsoGUI_Base *label : shell::GadgetsNamed(kName))
        n += label->Visible ? 1 : 0;
    return n;
}
