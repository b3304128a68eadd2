#pragma once
#include <memory>

// A club picture (banner, jumper, logo). The screens define and draw it; the
// game library only holds it, so the world builds and runs without a display.
struct GameImage;
using GameImagePtr = std::shared_ptr<GameImage>;
