#pragma once
#include "gfx/renderer.h"

namespace gfx {

// A busy interface frame that exercises the whole drawing layer: backdrop,
// skinned panels with alpha and tint, buttons, a list of rows, text in all
// ten interface fonts, scaled and tinted pictures, recoloured jumpers and a
// clipped fan of lines. Tests compare it with a stored picture; the smoke
// test and the benchmarks draw it on real drivers.
// Needs the built-in files registered; loads what it needs on first use.
// False when a resource is missing.
bool DrawReferenceScene(Renderer &renderer);

}  // namespace gfx
