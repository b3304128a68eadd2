/*
 * Draws a marker picture on the match view where each chosen disposal began. The layer stores no
 * markers: every visible draw in the right view mode reads the combo boxes and walks the movement
 * log again, so a new choice or log entry shows at the next draw.
 */
#include "views/heat_map.h"

#include "gfx/interface_images.h"
#include "gfx/renderer.h"
#include "kit/base.h"
#include "kit/manager.h"
#include "kit/paint.h"
#include "match/engine/engine.h"
#include "match/logs/movement_log.h"
#include "shell/gadgets/combobox.h"
#include "shell/layout.h"

namespace {
constexpr int kHalfMarker = 25;  // half the marker picture

class HeatMapLayer : public ifsoGUI_Base {
public:
    HeatMapLayer(int nx, int ny, int nw, int nh) : ifsoGUI_Base(nx, ny, nw, nh, "imgHeatMapLayer")
    {
        Transparent = 1;
        Enabled = 0;
    }
    void Draw(int parentX, int parentY, int, int) override
    {
        gfx::Renderer *r = ifsoGUI_Canvas();
        if (!r || !Visible || matchViewMode != 2 || !imgHeatMap)
            return;
        r->SetColor(255, 255, 255);
        r->SetAlpha(1.0f);
        for (const auto &[mx, my] : ChosenHeatMapMarkers())
            r->DrawImage(imgHeatMap, parentX + x + mx, parentY + y + my);
    }
};

// The fallback is used only when the combo box does not exist.
int Chosen(const char *combo, int fallback)
{
    const auto *c = shell::GadgetAs<ifsoGUI_Combobox>(combo);
    return c ? c->GetSelectedData() : fallback;
}
}  // namespace

ifsoGUI_Base *CreateHeatMapLayer(int x, int y, int w, int h)
{
    return ifsoGUI_New<HeatMapLayer>(x, y, w, h);
}

std::vector<std::pair<int, int>> DisposalMarkers(int side, int kind)
{
    std::vector<std::pair<int, int>> markers;
    const TEngine *g = TEngine::game;
    if (!g)
        return markers;
    for (const TMovementLog *m : TMovementLog::list) {
        // Entries without a positive end point are skipped, although the marker is placed at the
        // start point.
        if (m->pl_tm != side || m->end_x < 1 || m->end_y < 1)
            continue;
        // Kind 3 takes every disposal type from 1 up; other kinds must match exactly.
        if (m->disposalType != kind && !(kind == 3 && m->disposalType >= 1))
            continue;
        // Scales to pixels, adds the ground's offset and steps back half a picture to centre it:
        // start_x 40, width factor 5 and offset 10 give 200 + 10 - 25 = 185.
        markers.emplace_back(static_cast<int>(static_cast<float>(m->start_x) * g->gamewidth) + g->gamewidthoffset - kHalfMarker,
                             static_cast<int>(static_cast<float>(m->start_y) * g->gameheight) + g->gameheightoffset - kHalfMarker);
    }
    return markers;
}

std::vector<std::pair<int, int>> ChosenHeatMapMarkers()
{
    const int side = Chosen("cmbPlayerStatType", 0);
    // A missing box gives 1, which falls to the default and draws nothing.
    switch (Chosen("cmbMatchStatType", 1)) {
    case 2: return DisposalMarkers(side, 3);
    case 3: return DisposalMarkers(side, 1);
    case 4: return DisposalMarkers(side, 2);
    default: return {};
    }
}
