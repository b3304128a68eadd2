#include "shell/app.h"

namespace shell {

// Nothing can be dragged until the selection board exists.
void UpdateDragAndDrop() {}

}  // namespace shell
