#pragma once

class ifsoGUI_Base;

// A gadget that holds the window while it is shown (a message over the
// screens, as the system's own box holds it): presses elsewhere reach
// nothing, keys go to its focused part, Tab cycles inside it, and the
// dispatcher acts on nothing outside it. One at a time.

// Makes `gadget` the modal one and gives `focus` (a part of it) the keys;
// the focus it takes is given back by ifsoGUI_EndModal.
void ifsoGUI_BeginModal(ifsoGUI_Base *gadget, ifsoGUI_Base *focus);
// The modal gadget is answered: input goes everywhere again, and the focus
// returns where it was when that gadget is still on screen.
void ifsoGUI_EndModal();
// The modal gadget while it is shown, else nullptr.
ifsoGUI_Base *ifsoGUI_ModalShown();
// True when input may reach this gadget: no modal gadget is shown, or it is
// a part of the modal one.
bool ifsoGUI_TakesInput(const ifsoGUI_Base *gadget);
// Forgets the modal gadget (the kit's reset).
void ifsoGUI_ForgetModal();
