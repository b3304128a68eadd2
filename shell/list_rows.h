#pragma once
#include <vector>

class ifsoGUI_Base;

// The ids of the objects a view listed, row by row, kept beside the list so
// that a click maps to the object it showed whatever the registries' order
// is by then. A row outside the list, or a list never filled, gives -1.
namespace shell {

void SetRowIds(const ifsoGUI_Base *list, std::vector<int> ids);
int RowId(const ifsoGUI_Base *list, int row);
int RowCount(const ifsoGUI_Base *list);
// For records without an id (news items): the objects themselves. A click
// looks the object up in its registry before using it.
void SetRowObjects(const ifsoGUI_Base *list, std::vector<const void *> objects);
const void *RowObject(const ifsoGUI_Base *list, int row);
// Every row's object as SetRowObjects kept them; null for a list never given any.
const std::vector<const void *> *RowObjects(const ifsoGUI_Base *list);
void ForgetRowIds();  // with the gadgets, in tests

}  // namespace shell
