#pragma once
// Steps of the window tests that play in a running career: a new career
// started through the new-game screens, a pick from a combo box's drop list
// and a click on a list's cell, each made as the user makes it.
#include "window_fixture.h"

#include "kit/list_box.h"
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/layout.h"
#include "world/records/game_state.h"

#include <string_view>

class CareerWindowTest : public RealWindowTest {
protected:
    // A click on the box drops its list; a click on the item's row picks it.
    void Pick(const char *comboName, std::string_view item)
    {
        ifsoGUI_Combobox *combo = nullptr;
        for (ifsoGUI_Base *g : shell::GadgetsNamed(comboName))
            if (g->IsShown()) combo = dynamic_cast<ifsoGUI_Combobox *>(g);
        ASSERT_NE(combo, nullptr) << comboName << " is not on screen";
        int index = -1;
        for (size_t i = 0; i < combo->Items.size(); ++i)
            if (combo->Items[i].Name == item) index = static_cast<int>(i);
        ASSERT_GE(index, 0) << item << " is not in " << comboName;
        ASSERT_TRUE(driver->Click(combo)) << comboName;
        app.MainLoopFrame();
        ASSERT_TRUE(combo->Dropped) << comboName << " did not drop its list";
        ifsoGUI_ListBox *drop = combo->dropList;
        if (index < drop->TopItem || index >= drop->TopItem + drop->VisibleRows) drop->TopItem = index;
        int ax, ay;
        drop->AbsoluteRect(ax, ay);
        const int px = ax + drop->BorderLeft + 10;
        const int py = ay + drop->BorderTop + (index - drop->TopItem) * drop->ItemHeight + drop->ItemHeight / 2;
        ASSERT_EQ(drop->ItemAt(px, py), index) << item;
        ASSERT_TRUE(driver->ClickAt(px, py)) << item;
        app.MainLoopFrame();
        ASSERT_EQ(combo->GetSelectedName(), item) << comboName;
    }
    // A click on a cell of a list, at the cell's middle.
    void ClickCell(ifsoGUI_MCListBox *list, int column, int row)
    {
        ASSERT_NE(list, nullptr);
        if (row < list->TopItem || row >= list->TopItem + list->VisibleRows) list->SetTopItem(row);
        int ax, ay;
        list->AbsoluteRect(ax, ay);
        const MCLColumnCore &c = *list->Columns[static_cast<size_t>(column)];
        const int px = ax + list->BorderLeft + c.Left + c.Width / 2 - list->OriginX;
        const int py = ay + list->BorderTop + (list->ShowColumnHeader ? list->ColHeadHeight : 0) +
                       (row - list->TopItem) * list->ItemHeight + list->ItemHeight / 2;
        ASSERT_TRUE(driver->ClickAt(px, py));
        app.MainLoopFrame();
    }
    void OpenPage(const char *tabber, std::string_view caption)
    {
        ASSERT_TRUE(driver->SwitchTab(shell::GadgetAs<ifsoGUI_Tabber>(tabber), caption)) << caption;
        app.MainLoopFrame();
    }
    // A new career on the tiny scenario, at its main screen.
    void StartCareer(const std::string &name)
    {
        Click("btnNewGame");
        Type("txtNewGameName", name);
        Pick("cmbNewGameScenario", "tiny");
        Click("btnInitGameContinue");
        Type("txtNewGameFirstName", "Casey");
        Type("txtNewGameLastName", "Jones");
        Click("btnNewGameContinue");
        ASSERT_TRUE(Shown("pnlMain"));
        ASSERT_NE(activeUserTeam, nullptr);
    }
};
