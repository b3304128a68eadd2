#pragma once

namespace shell {

// Nothing of a world that was emptied stays on screen: no news item open,
// pickers that name no league or club (the next world reuses the ids), no
// draft room of its drafts, no editor page that counts as filled for one of
// its records, no verdict on one of its trades. Runs whenever the world is
// emptied (a new game, a custom game, a load); every page is then filled
// again for the next world.
void ForgetTheShownGame();
// What the player screen reads once built, for ForgetTheShownGame to put back.
void KeepThePlayerPageAsBuilt();

}  // namespace shell
