#pragma once
// What the screens show, read gadget by gadget as the player reads them, to
// compare two moments: every list's cells, every choice's items and the one
// chosen, every label and text box, every picture.
#include "kit/image_button.h"
#include "kit/label.h"
#include "kit/text_box.h"
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/layout.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

using PageTexts = std::map<const ifsoGUI_Base *, std::string>;

// How a picture is read: the image it holds (one world, where a club's logo
// is the same image object all along), or whether one is shown and its size
// (two worlds, whose logos are made anew).
enum class PictureReading { ByImage, BySize };

// The gadget and everything under it (shown or not) added to `out`.
inline void ReadPageTexts(const ifsoGUI_Base *g, PageTexts &out, PictureReading pictures)
{
    std::ostringstream text;
    if (const auto *list = dynamic_cast<const ifsoGUI_MCListBox *>(g)) {
        for (int r = 0; r < list->NumRows; ++r) {
            for (size_t c = 0; c < list->Columns.size(); ++c)
                text << list->GetCellValueString(static_cast<int>(c), r) << '|';
            text << '\n';
        }
        out[g] = text.str();
    } else if (const auto *combo = dynamic_cast<const ifsoGUI_Combobox *>(g)) {
        for (const MCLComboItem &item : combo->Items) text << item.Name << '=' << item.Data << ';';
        text << " chosen " << combo->SelectedIndex;
        out[g] = text.str();
        return;
    } else if (const auto *picture = dynamic_cast<const ifsoGUI_ImageButton *>(g)) {
        const gfx::ImagePtr &image = picture->GetImage();
        if (pictures == PictureReading::ByImage) {
            text << image.get();
        } else {
            text << (g->Visible ? "shown " : "hidden ");
            if (image) text << image->Width() << 'x' << image->Height();
        }
        out[g] = text.str();
    } else if (dynamic_cast<const ifsoGUI_Label *>(g) || dynamic_cast<const ifsoGUI_TextBox *>(g)) {
        out[g] = g->GetText();
    }
    for (const ifsoGUI_Base *child : g->Children) ReadPageTexts(child, out, pictures);
}

// Every gadget under the panels of those names.
inline PageTexts ReadPanels(std::initializer_list<std::string_view> panels, PictureReading pictures)
{
    PageTexts out;
    for (std::string_view panel : panels)
        for (const ifsoGUI_Base *g : shell::GadgetsNamed(panel)) ReadPageTexts(g, out, pictures);
    return out;
}

// The gadgets whose texts differ between two readings, with both texts
// (cut to a few lines); "" when none does.
inline std::string PageDifferences(const PageTexts &was, const PageTexts &now)
{
    std::ostringstream out;
    for (const auto &[gadget, text] : now) {
        const auto it = was.find(gadget);
        const std::string before = it == was.end() ? std::string("(nothing)") : it->second;
        if (before != text)
            out << gadget->Name << ":\n  was: " << before.substr(0, 300) << "\n  now: " << text.substr(0, 300) << '\n';
    }
    for (const auto &[gadget, text] : was)
        if (!now.count(gadget)) out << gadget->Name << ": was " << text.substr(0, 300) << ", now nothing\n";
    return out.str();
}
