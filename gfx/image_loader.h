#pragma once
#include "gfx/image.h"

#include <string>

namespace gfx {

// The image loader every picture of the game goes through. It writes its
// lines to the standard output, one per line, whatever the debug setting:
//   a file path that does not exist: "WARNING! >>>>>>>>>>>> Cannot see image: <path>"
//   a file path that exists:         "Loading image: <path>"
//   then, decoded:                   "Image loaded"
//   or, undecodable:                 "ERROR! >>>>>>>>>>>>>> Image could not be loaded: <path>"
// A path containing "incbin" is never tested for existence. nullptr when the
// image cannot be had. The flags are the layer's image flags (0 = default).
ImagePtr LoadImageChecked(const std::string &path, int flags = 0);

}  // namespace gfx
