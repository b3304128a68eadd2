#pragma once
// The autosave of the daily advance. Saving writes every record, so it lives
// in the room above the season, which the season cannot include; that room
// installs its save here when a game starts or loads, and the advance calls
// it through this one pointer. Nothing installed: the autosave does nothing
// (a test of the season alone).
using AutosaveHook = void (*)();

void SetAutosaveHook(AutosaveHook hook);
void RunAutosave();
