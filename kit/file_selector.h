#pragma once
#include "kit/panel.h"

class ifsoGUI_Button;
class ifsoGUI_Label;
class ifsoGUI_ListBox;

// Picks a file from one folder: a title, the folder's files (sorted by name,
// optionally only those with one extension), Open and Cancel. It sends a
// click (1) with data 1 when a file was chosen (Open, a double click or
// Enter) and data 0 when cancelled. The chosen name is always one listed in
// the folder, so nothing typed or stored elsewhere can point outside it.
class ifsoGUI_FileSelector : public ifsoGUI_Panel {
public:
    ifsoGUI_FileSelector(int x, int y, int w, int h, const std::string &name);
    static ifsoGUI_FileSelector *Create(int x, int y, int w, int h, const std::string &name);

    void SetPath(const std::string &folder);  // lists the folder again
    const std::string &GetPath() const { return Path; }
    void SetFilter(const std::string &extension);  // ".sav"; "" lists every file
    void SetTitle(const std::string &title);
    std::string GetFileName() const { return FileName; }  // the chosen file, "" when none
    const std::vector<std::string> &Files() const { return FileList; }
    void Rescan();

    void SetVisible(int visible) override;
    void SlaveEvent(ifsoGUI_Base *part, int id, int data, int ex, int ey) override;
    void Refresh() override;

    std::string Path, Filter, FileName;
    std::vector<std::string> FileList;
    ifsoGUI_Label *Title = nullptr;
    ifsoGUI_ListBox *List = nullptr;
    ifsoGUI_Button *OpenButton = nullptr, *CancelButton = nullptr;

private:
    void Finish(int chosen);
};
