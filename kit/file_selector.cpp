/*
 * Lists one folder's regular files and reports the user's choice as a single click event. Rescan
 * fills FileList and the list box in the same order, so the selected row is also the index into
 * FileList; the two must change together. The parts' events arrive in SlaveEvent and end in
 * Finish, which stores the name before it sends the event, so a handler can read it at once.
 */
#include "kit/file_selector.h"

#include "common/text.h"
#include "kit/button.h"
#include "kit/label.h"
#include "kit/list_box.h"
#include "kit/manager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {
constexpr int kMargin = 10, kRow = 24, kButtonW = 100;
}

ifsoGUI_FileSelector::ifsoGUI_FileSelector(int nx, int ny, int nw, int nh, const std::string &name)
    : ifsoGUI_Panel(nx, ny, nw, nh, name)
{
    // The parts start with no size; the Refresh at the end places them and needs all four to
    // exist.
    Title = ifsoGUI_Label::Create(0, 0, 0, 0, name + "_title", "Choose a file");
    Title->SetDrawBackground(0);
    List = ifsoGUI_ListBox::Create(0, 0, 0, 0, name + "_list");
    OpenButton = ifsoGUI_Button::Create(0, 0, 0, 0, name + "_open", "Open");
    CancelButton = ifsoGUI_Button::Create(0, 0, 0, 0, name + "_cancel", "Cancel");
    for (ifsoGUI_Base *g : {static_cast<ifsoGUI_Base *>(Title), static_cast<ifsoGUI_Base *>(List),
                            static_cast<ifsoGUI_Base *>(OpenButton), static_cast<ifsoGUI_Base *>(CancelButton)}) {
        AddChild(g);
        g->Master = this;  // their events come here, not to the queue
    }
    Refresh();
}

ifsoGUI_FileSelector *ifsoGUI_FileSelector::Create(int nx, int ny, int nw, int nh, const std::string &name)
{
    return ifsoGUI_New<ifsoGUI_FileSelector>(nx, ny, nw, nh, name);
}

void ifsoGUI_FileSelector::SetPath(const std::string &folder)
{
    Path = folder;
    Rescan();
}

void ifsoGUI_FileSelector::SetFilter(const std::string &extension)
{
    Filter = extension;
    Rescan();
}

void ifsoGUI_FileSelector::SetTitle(const std::string &title)
{
    Title->SetCaption(title);
}

void ifsoGUI_FileSelector::Rescan()
{
    namespace fs = std::filesystem;
    FileList.clear();
    // Each rescan drops the earlier choice, so a new path or filter, or showing the selector
    // again, empties the name.
    FileName.clear();
    std::error_code ec;
    if (!Path.empty()) {
        // With an error code, a missing or unreadable folder gives an empty list instead of an
        // exception. An error midway ends the walk and keeps the names found so far.
        for (fs::directory_iterator it(Path, ec), end; !ec && it != end; it.increment(ec)) {
            // Kept apart from ec, so an entry whose type can't be read is skipped without ending
            // the loop.
            std::error_code typeError;
            if (!it->is_regular_file(typeError))
                continue;
            std::string file = it->path().filename().string();
            // The name must be longer than the filter: with ".sav", "a.sav" is compared by its
            // last four characters, while a file named just ".sav" is left out.
            if (Filter.empty() || (file.size() > Filter.size() &&
                                   EqualsNoCase(std::string_view(file).substr(file.size() - Filter.size()), Filter)))
                FileList.push_back(file);
        }
    }
    // Directory order is unspecified, so the names are sorted before the rows are added. The
    // comparison is by character code: "Z.sav" comes before "a.sav".
    std::sort(FileList.begin(), FileList.end());
    List->RemoveAll();
    for (const std::string &file : FileList)
        List->AddItem(file);
}

void ifsoGUI_FileSelector::SetVisible(int visible)
{
    // Shown again later, it lists what the folder holds now.
    if (visible && !Visible)
        Rescan();
    ifsoGUI_Panel::SetVisible(visible);
}

// Takes the name from the list's selection, not from the event that led here. A cancel leaves
// FileName as it was, so a handler has to look at the data first.
void ifsoGUI_FileSelector::Finish(int chosen)
{
    if (chosen) {
        int index = List->GetSelected();
        if (index < 0 || index >= static_cast<int>(FileList.size()))
            return;  // Open with nothing selected does nothing
        FileName = FileList[static_cast<size_t>(index)];
    }
    SendEvent(ifsoGUI_EVENT_CLICK, chosen, 0, 0);
}

void ifsoGUI_FileSelector::SlaveEvent(ifsoGUI_Base *part, int id, int, int, int)
{
    if (part == OpenButton && id == ifsoGUI_EVENT_CLICK)
        Finish(1);
    else if (part == CancelButton && id == ifsoGUI_EVENT_CLICK)
        Finish(0);
    else if (part == List && id == ifsoGUI_EVENT_DOUBLE_CLICK)
        Finish(1);
}

void ifsoGUI_FileSelector::Refresh()
{
    ifsoGUI_Panel::Refresh();
    // List stands for all four parts: a refresh before they are made stops after the panel's own
    // work.
    if (!List)
        return;
    // For an inner area of 400 by 300 the list runs from y 44 to 256 and the buttons sit at y 266,
    // Open at x 180 and Cancel at x 290. The lower limits of 0 keep sizes from going negative in a
    // small panel.
    int cw = std::max(w - BorderLeft - BorderRight, 0), ch = std::max(h - BorderTop - BorderBottom, 0);
    Title->Move(kMargin, kMargin);
    Title->SetSize(std::max(cw - 2 * kMargin, 0), kRow);
    List->Move(kMargin, kMargin + kRow + kMargin);
    List->SetSize(std::max(cw - 2 * kMargin, 0), std::max(ch - 4 * kMargin - 2 * kRow, 0));
    CancelButton->Move(cw - kMargin - kButtonW, ch - kMargin - kRow);
    CancelButton->SetSize(kButtonW, kRow);
    OpenButton->Move(cw - 2 * (kMargin + kButtonW), ch - kMargin - kRow);
    OpenButton->SetSize(kButtonW, kRow);
}
