#pragma once

class ifsoGUI_Combobox;

// Fills the kick-in offence and defence boxes with the tactics made for
// those situations; the first offence tactic is chosen.
void FillKickInCombos(ifsoGUI_Combobox *offence, ifsoGUI_Combobox *defence);
