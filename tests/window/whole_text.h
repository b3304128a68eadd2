#pragma once
// A message or a dialog's refusal shown whole in a word-wrapped text box:
// every line inside the box, no word or character cut where a line of its
// own holds it, nothing lost, and the box's bar shown when it holds more
// lines than it shows.
#include "shell/gadgets/mltextbox.h"
#include "tests/support/wrapped_lines.h"

#include <string>
#include <vector>

// The lines the box shows, without their hard ends.
inline std::vector<std::string> ShownLines(const ifsoGUI_MLTextBox *box)
{
    std::vector<std::string> lines;
    for (std::string line : box->Lines) {
        if (!line.empty() && (line.back() == '\r' || (box->BarIsEnd() && line.back() == '|')))
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

inline std::vector<std::string> WholeTextFaults(const ifsoGUI_MLTextBox *box, const std::string &text)
{
    const std::vector<std::string> lines = ShownLines(box);
    std::vector<std::string> faults = LayoutFaults(text, lines, box->ClientWidth,
                                                   [box](std::string_view s) { return box->TextWidth(s); });
    if (static_cast<int>(lines.size()) > box->VisibleLines + 1 && !(box->VBar && box->VBar->Visible))
        faults.push_back(box->Name + " holds " + std::to_string(lines.size()) + " lines, shows " +
                         std::to_string(box->VisibleLines + 1) + " and no bar");
    for (std::string &f : faults)
        f = box->Name + ": " + f;
    return faults;
}
