#include "gfx/image_loader.h"

#include "common/paths.h"

#include <cstdio>

namespace gfx {

ImagePtr LoadImageChecked(const std::string &path, int /*flags*/)
{
    // Built-in files are known to exist; only real paths are looked for.
    if (path.find("incbin") == std::string::npos) {
        if (!FileExists(path)) {
            std::printf("WARNING! >>>>>>>>>>>> Cannot see image: %s\n", path.c_str());
            std::fflush(stdout);
            return nullptr;
        }
        std::printf("Loading image: %s\n", path.c_str());
    }
    ImagePtr image = Image::Load(path);
    if (!image)
        std::printf("ERROR! >>>>>>>>>>>>>> Image could not be loaded: %s\n", path.c_str());
    else
        std::printf("Image loaded\n");
    std::fflush(stdout);
    return image;
}

}  // namespace gfx
