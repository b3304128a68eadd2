#pragma once
// Every text a player can read held against what it is drawn on, in the real
// window: a label's caption, a read-only or typed text box's lines and the
// cells of a list. The ground is the colour the frame shows most under the
// text (its own fill, the row's colour, the banner, panel or picture behind
// it), found by drawing the screen once more without the texts. The ink is
// the gadget's text colour (a list's row by its selection), laid over the
// ground as see-through as the gadget is drawn. The contrast ratio (relative
// luminances, (L1 + 0.05) / (L2 + 0.05)) must be at least 3:1: the floor for
// large text and for the parts of a control a user must make out.
#include "market_steps.h"

#include "gfx/color.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "kit/tabber.h"
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/gadgets/mltextbox.h"
#include "shell/shell_state.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

class ContrastSteps : public MarketWindowSteps {
protected:
    static std::string Hex(gfx::Color c)
    {
        char text[8];
        std::snprintf(text, sizeof text, "%02x%02x%02x", c.r, c.g, c.b);
        return text;
    }

    // The part of a rectangle on screen: inside the interface and every container above the gadget.
    static bool Visible(const ifsoGUI_Base *g, int &x0, int &y0, int &x1, int &y1)
    {
        const auto cut = [&](int ox, int oy, int w, int h) {
            x0 = std::max(x0, ox);
            y0 = std::max(y0, oy);
            x1 = std::min(x1, ox + w);
            y1 = std::min(y1, oy + h);
        };
        cut(0, 0, guiWidth, guiHeight);
        for (const ifsoGUI_Base *c = g; c; c = c->Container()) {
            int ox, oy;
            c->AbsoluteRect(ox, oy);
            cut(ox, oy, c->w, c->h);
        }
        return x1 - x0 >= 4 && y1 - y0 >= 4;
    }
    static bool VisibleRect(const ifsoGUI_Base *g, int &x0, int &y0, int &x1, int &y1)
    {
        g->AbsoluteRect(x0, y0);
        x1 = x0 + g->w;
        y1 = y0 + g->h;
        return Visible(g, x0, y0, x1, y1);
    }

    static uint32_t Key(gfx::Color c) { return (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b; }
    static gfx::Color FromKey(uint32_t k) { return {uint8_t(k >> 16), uint8_t(k >> 8), uint8_t(k), 255}; }

    // What the text is drawn on: the colour most shown, in the frame drawn
    // without the text, under the pixels the text changed; where it changed
    // none (text the colour of its ground), the colour most of the rectangle shows.
    static gfx::Color Ground(const gfx::PixelBuffer &with, const gfx::PixelBuffer &without, int x0, int y0, int x1,
                             int y1, bool whole = false)
    {
        std::map<uint32_t, int> under, all;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const gfx::Color back = without.Get(x, y);
                ++all[Key(back)];
                if (with.Get(x, y) != back) ++under[Key(back)];
            }
        const std::map<uint32_t, int> &counts = under.empty() || whole ? all : under;
        uint32_t best = 0;
        int most = -1;
        for (const auto &[colour, n] : counts)
            if (n > most) best = colour, most = n;
        return FromKey(best);
    }
    // The ink as it reaches the screen: a see-through gadget's text is
    // blended with what lies under it.
    static gfx::Color Drawn(gfx::Color ink, gfx::Color ground, float alpha)
    {
        const float a = std::clamp(alpha, 0.0f, 1.0f);
        const auto mix = [a](uint8_t i, uint8_t g) { return uint8_t(a * i + (1.0f - a) * g + 0.5f); };
        return {mix(ink.r, ground.r), mix(ink.g, ground.g), mix(ink.b, ground.b), 255};
    }
    // The alpha the gadget's text is drawn with (its own: a panel's does not reach its children).
    static float DrawnAlpha(const ifsoGUI_Base *g)
    {
        const auto *label = dynamic_cast<const ifsoGUI_Label *>(g);
        return label && label->TextAlpha >= 0.0f ? label->TextAlpha : g->Alpha;
    }
    static bool Overlap(int ax0, int ay0, int ax1, int ay1, const ifsoGUI_Base *g)
    {
        int x0, y0;
        g->AbsoluteRect(x0, y0);
        return x0 < ax1 && ax0 < x0 + g->w && y0 < ay1 && ay0 < y0 + g->h;
    }
    // A text drawn over by another shown gadget: a panel opened over its
    // screen (a later top-level panel), or a marker on the pitch crowded by
    // another (a label of its container over or under it). What it is
    // drawn in cannot make it read; it is not judged.
    static bool Covered(const ifsoGUI_Base *g, int x0, int y0, int x1, int y1)
    {
        for (const ifsoGUI_Base *c = g; c; c = c->Container()) {
            const ifsoGUI_Base *parent = c->Container();
            const std::vector<ifsoGUI_Base *> &peers = parent ? parent->Children : GUI.TopLevel();
            const auto at = std::find(peers.begin(), peers.end(), c);
            if (at == peers.end()) continue;
            // A later top-level panel lies over it; a label of its container
            // over or under it (markers crowding) mixes two grounds.
            for (auto other = parent ? peers.begin() : at + 1; other != peers.end(); ++other) {
                const bool cover = parent ? dynamic_cast<const ifsoGUI_Label *>(*other) != nullptr
                                          : dynamic_cast<const ifsoGUI_Panel *>(*other) != nullptr;
                if (*other != c && cover && (*other)->IsShown() && (*other)->Alpha > 0.0f &&
                    Overlap(x0, y0, x1, y1, *other))
                    return true;
            }
        }
        return false;
    }

    // A text of the screen: where it lies, its ink, and how to take it away and give it back.
    struct TextPlace {
        const ifsoGUI_Base *gadget;
        std::string name, text;
        int x0, y0, x1, y1;
        gfx::Color ink;
        float alpha;
    };

    static void ShownTexts(ifsoGUI_Base *g, std::vector<ifsoGUI_Base *> &out)
    {
        if (!g->IsShown()) return;
        if (dynamic_cast<ifsoGUI_Label *>(g) || dynamic_cast<ifsoGUI_MLTextBox *>(g) ||
            dynamic_cast<ifsoGUI_MCListBox *>(g))
            out.push_back(g);
        for (ifsoGUI_Base *c : g->Children) ShownTexts(c, out);
    }
    static bool Blank(const std::string &s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

    // The visible, non-empty cells of a list, one Text each.
    static void CellTexts(const ifsoGUI_MCListBox *list, std::vector<TextPlace> &out)
    {
        int ax, ay;
        list->AbsoluteRect(ax, ay);
        const int top = ay + list->BorderTop + (list->ShowColumnHeader ? list->ColHeadHeight : 0);
        const int bottom = ay + list->h - list->BorderBottom - (list->HBarOn ? list->ScrollBarWidth : 0);
        const int right = ax + list->w - list->BorderRight - (list->VBarOn ? list->ScrollBarWidth : 0);
        const float alpha = DrawnAlpha(list);
        const auto rgb = [](const int c[3]) { return gfx::Color{uint8_t(c[0]), uint8_t(c[1]), uint8_t(c[2]), 255}; };
        for (int row = list->TopItem; row < list->NumRows; ++row) {
            const int y0 = top + (row - list->TopItem) * list->ItemHeight;
            if (y0 >= bottom) break;
            const bool selected = list->Columns[0]->Rows[static_cast<size_t>(row)].Selected != 0;
            for (size_t c = 0; c < list->Columns.size(); ++c) {
                const MCLColumnCore &col = *list->Columns[c];
                if (col.bShowGadget || col.CType == MCLColumnCore::kComboBox) continue;
                const std::string &value = col.Rows[static_cast<size_t>(row)].Value;
                if (Blank(value)) continue;
                TextPlace t{list, list->Name + "[" + std::to_string(row) + "," + std::to_string(c) + "]", value, 0, 0, 0, 0,
                       selected ? rgb(list->SelectTextColor) : list->TextColor, alpha};
                t.x0 = ax + list->BorderLeft + 1 + col.Left - list->OriginX;
                t.x1 = std::min(t.x0 + col.Width - 1, right);
                t.x0 = std::max(t.x0, ax + list->BorderLeft);
                t.y0 = y0;
                t.y1 = std::min(y0 + list->ItemHeight, bottom);
                if (Visible(list, t.x0, t.y0, t.x1, t.y1)) out.push_back(t);
            }
        }
    }

    // Draws the screen: a frame of the main loop, or, in the middle of a
    // frame (a watched match runs inside one), the gadgets alone.
    gfx::PixelBuffer Frame()
    {
        app.Renderer().Clear();
        if (inFrame) {
            GUI.Refresh();
            return app.Renderer().ReadPixels();
        }
        app.MainLoopFrame();
        return app.Renderer().ReadPixels();
    }

    // Texts left unjudged, by gadget name.
    std::set<std::string> allowed;
    // Numbers drawn on a jumper picture: a jumper of two colours (hoops,
    // stripes) puts both under any number, and no one ink reads on both; a
    // number is read on the colour the jumper shows most behind it.
    std::set<std::string> onJumpers = {"pnlPlayerSelectionClicker", "pnlPlayerInterchange",
                                       "lblActivePlayerSelectionNumber"};
    bool inFrame = false;

    // Every shown text of the screen below the minimum, one line each.
    std::vector<std::string> Unreadable(const std::string &page)
    {
        const gfx::PixelBuffer with = Frame();
        std::vector<ifsoGUI_Base *> gadgets;
        for (ifsoGUI_Base *top : GUI.TopLevel()) ShownTexts(top, gadgets);
        std::vector<TextPlace> texts;
        for (ifsoGUI_Base *g : gadgets) {
            if (allowed.count(g->Name)) continue;
            if (auto *list = dynamic_cast<ifsoGUI_MCListBox *>(g)) {
                CellTexts(list, texts);
                continue;
            }
            const auto *box = dynamic_cast<ifsoGUI_MLTextBox *>(g);
            const std::string text = box ? box->GetValue() : static_cast<ifsoGUI_Label *>(g)->Caption;
            TextPlace t{g, g->Name, text, 0, 0, 0, 0, g->TextColor, DrawnAlpha(g)};
            if (!Blank(text) && t.alpha > 0.0f && VisibleRect(g, t.x0, t.y0, t.x1, t.y1)) {
                if (Covered(g, t.x0, t.y0, t.x1, t.y1))
                    ++covered;
                else
                    texts.push_back(t);
            }
        }
        // The same screen with every text taken away, then given back.
        std::vector<std::string> labels, boxes;
        std::vector<std::vector<std::string>> cells;
        for (ifsoGUI_Base *g : gadgets) {
            if (auto *list = dynamic_cast<ifsoGUI_MCListBox *>(g)) {
                for (MCLColumnCore *col : list->Columns)
                    for (ifsoGUI_MCLCell &cell : col->Rows) {
                        cells.emplace_back().push_back(cell.Value);
                        if (!col->bShowGadget && col->CType != MCLColumnCore::kComboBox) cell.Value.clear();
                    }
            } else if (auto *box = dynamic_cast<ifsoGUI_MLTextBox *>(g)) {
                boxes.push_back(box->GetValue());
                box->SetValue("");
            } else {
                auto *label = static_cast<ifsoGUI_Label *>(g);
                labels.push_back(label->Caption);
                label->Caption.clear();
            }
        }
        const gfx::PixelBuffer without = Frame();
        size_t l = 0, b = 0, c = 0;
        for (ifsoGUI_Base *g : gadgets) {
            if (auto *list = dynamic_cast<ifsoGUI_MCListBox *>(g)) {
                for (MCLColumnCore *col : list->Columns)
                    for (ifsoGUI_MCLCell &cell : col->Rows) cell.Value = cells[c++].front();
            } else if (auto *box = dynamic_cast<ifsoGUI_MLTextBox *>(g)) {
                box->SetValue(boxes[b++]);
            } else {
                static_cast<ifsoGUI_Label *>(g)->Caption = labels[l++];
            }
        }
        std::vector<std::string> low;
        for (const TextPlace &t : texts) {
            ++checked;
            gfx::Color ground =
                Ground(with, without, t.x0, t.y0, t.x1, t.y1, t.gadget && onJumpers.count(t.gadget->Name) != 0);
            // An outlined caption is read on its outline, whatever lies under it.
            if (const auto *label = dynamic_cast<const ifsoGUI_Label *>(t.gadget); label && label->TextHalo.a > 0)
                ground = Drawn(label->TextHalo, ground, t.alpha * label->TextHalo.a / 255.0f);
            const gfx::Color ink = Drawn(t.ink, ground, t.alpha);
            const double ratio = gfx::ContrastRatio(ink, ground);
            if (ratio < gfx::kReadableContrast) {
                char figure[16];
                std::snprintf(figure, sizeof figure, "%.2f", ratio);
                low.push_back(page + ": " + t.name + " \"" + t.text + "\" " + Hex(ink) + " on " + Hex(ground) + " = " +
                              figure + ":1");
            }
        }
        return low;
    }

    void Check(const std::string &page)
    {
        ++pages;
        for (const std::string &line : Unreadable(page)) ADD_FAILURE() << line;
    }
    // The screen as it stands checked and kept as a screenshot.
    void CheckAndShoot(const std::string &page)
    {
        Check(page);
        if (!inFrame) {
            Shot(std::to_string(guiHeight) + "_" + Flat(page));
            return;
        }
        app.Renderer().Clear();
        GUI.Refresh();
        PlayShot(std::to_string(guiHeight) + "_" + Flat(page));
    }

    // The first shown tabber not yet being walked, in tree order (an outer
    // holder before the holders on its pages).
    static ifsoGUI_Tabber *NextTabber(ifsoGUI_Base *g, const std::set<const ifsoGUI_Tabber *> &walking)
    {
        if (!g->IsShown()) return nullptr;
        if (auto *t = dynamic_cast<ifsoGUI_Tabber *>(g); t && !walking.count(t)) return t;
        for (ifsoGUI_Base *c : g->Children)
            if (ifsoGUI_Tabber *t = NextTabber(c, walking)) return t;
        return nullptr;
    }

    // Every combination of pages of the tabbed holders shown, by clicks on
    // their headers; each page reached is checked.
    void WalkPages(const std::string &path, std::set<const ifsoGUI_Tabber *> walking = {})
    {
        ifsoGUI_Tabber *tabber = nullptr;
        for (ifsoGUI_Base *top : GUI.TopLevel())
            if (!tabber) tabber = NextTabber(top, walking);
        if (!tabber) {
            Check(path);
            Shot(std::to_string(guiHeight) + "_" + Flat(path));
            return;
        }
        walking.insert(tabber);
        for (int i = 0; i < tabber->GetTabCount(); ++i) {
            if (!driver->SwitchTab(tabber, i)) continue;  // a header the page does not offer now
            app.MainLoopFrame();
            WalkPages(path + " > " + tabber->GetTabCaption(i), walking);
            if (HasFatalFailure()) return;
        }
    }

    static std::string Flat(const std::string &path)
    {
        std::string out;
        for (char c : path) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return out;
    }

    int checked = 0, pages = 0, covered = 0;
};
