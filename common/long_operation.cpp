/*
 * One shared depth counts the open scopes, and the frontend hears only of the outermost.
 */
#include "common/long_operation.h"

#include "common/frontend.h"

namespace {
int depth = 0;
}

LongOperationScope::LongOperationScope()
{
    // A match inside an advance takes the depth from 1 to 2 silently.
    if (depth++ == 0)
        FE().LongOperationChanged(true);
}

LongOperationScope::~LongOperationScope()
{
    if (--depth == 0)
        FE().LongOperationChanged(false);
}

bool LongOperationRunning() { return depth > 0; }

bool MayActNow(UserAction action)
{
    if (depth == 0)
        return true;
    return action == UserAction::Pause || action == UserAction::MatchControl || action == UserAction::Dismiss;
}
