#pragma once
#include <utility>
#include <vector>

class ifsoGUI_Base;

// The heat map of the live match screen: a marker at the start of every
// disposal of one club (all, kicks only or handballs only), drawn afresh in
// every frame over the pitch while the maps are chosen. The positions come
// from the movement log, which holds the last watched match until the next
// one starts.

// The layer that draws it: a gadget of the pitch's size that takes no input.
ifsoGUI_Base *CreateHeatMapLayer(int x, int y, int w, int h);

// The markers' top-left corners relative to the pitch panel, for a side
// (0 home, 1 away) and a kind (1 kicks, 2 handballs, 3 all disposals).
std::vector<std::pair<int, int>> DisposalMarkers(int side, int kind);
// The markers the combo boxes choose now (none for the score map).
std::vector<std::pair<int, int>> ChosenHeatMapMarkers();
