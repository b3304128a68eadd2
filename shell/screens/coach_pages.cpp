// The coach screen's scouting, list management, personnel and options pages.
// Their gadgets go on the pages the coach screen made (pgCoachScouting,
// pgCoachListManagement, pgCoachPersonnel, pgCoachOptions).
#include "shell/screens/screen.h"

namespace shell {

const ScreenDef &CoachPagesScreen()
{
    static const ScreenDef screen{{}, {}, nullptr};
    return screen;
}

}  // namespace shell
