#include "kit/button.h"
#include "kit/check_box.h"
#include "kit/label.h"
#include "kit/list_box.h"
#include "kit/panel.h"
#include "kit/progress_bar.h"
#include "kit/scroll_bar.h"
#include "kit/tabber.h"
#include "kit/text_box.h"

// Every kit class takes its pictures from the theme just read. The program's
// own gadget classes register their functions with GUI.Register instead.
void ifsoGUI_LoadKitClassThemes()
{
    ifsoGUI_Panel::LoadTheme();
    ifsoGUI_Label::LoadTheme();
    ifsoGUI_Button::LoadTheme();
    ifsoGUI_CheckBox::LoadTheme();
    ifsoGUI_TextBox::LoadTheme();
    ifsoGUI_ListBox::LoadTheme();
    ifsoGUI_ScrollBar::LoadTheme();
    ifsoGUI_ProgressBar::LoadTheme();
    ifsoGUI_Tabber::LoadTheme();
}
