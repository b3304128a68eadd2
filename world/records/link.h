#pragma once

// Points a record's link at another record and keeps the id saved beside it
// in step (0 when the link is cleared): the save writes the id, the game
// reads the pointer, and they must never disagree.
template <class T>
void SetLink(T *&link, int &id, T *target)
{
    link = target;
    id = target ? target->id : 0;
}
