/*
 * Refills two combo boxes in one pass over the tactics: situation 2 goes to the offence box, 3 to
 * the defence box, and other tactics are passed over.
 */
#include "shell/kick_in_choices.h"

#include "shell/gadgets/combobox.h"
#include "world/records/tactic.h"

void FillKickInCombos(ifsoGUI_Combobox *offence, ifsoGUI_Combobox *defence)
{
    // With either box missing, the other keeps its items too.
    if (!offence || !defence)
        return;
    offence->RemoveAll();
    defence->RemoveAll();
    bool anyOffence = false;
    for (const TTactic *t : TTactic::list) {
        if (t->situation == 2) {
            offence->AddItem(t->name, t->id, {}, anyOffence ? 0 : 1);
            anyOffence = true;
        } else if (t->situation == 3) {
            defence->AddItem(t->name, t->id, {}, anyOffence ? 0 : 1);
        }
    }
}
