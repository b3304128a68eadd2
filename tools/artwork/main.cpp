// Draws every picture the game carries: the skin and its pointers, the
// interface and match pictures, the ground pictures and the jumper and logo
// templates. Run by the `kallendra_artwork` target; the output is committed.
#include "tools/artwork/paint.h"
#include "tools/artwork/sheet.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    // --sheet ZOOM OUT FILES...: a contact sheet for looking at the pictures.
    if (argc >= 5 && std::string(argv[1]) == "--sheet")
        return art::ContactSheet(std::vector<std::string>(argv + 4, argv + argc), std::stoi(argv[2]), 1400, argv[3]) ? 0 : 1;
    if (argc != 2) {
        std::fprintf(stderr, "usage: kallendra-artwork <repository folder>\n");
        return 2;
    }
    const std::string root = argv[1];
    art::DrawSkin(root);
    art::DrawCursors(root);
    art::DrawInterfaceImages(root);
    art::DrawMatchImages(root);
    art::DrawGround(root);
    art::DrawTemplates(root);
    std::printf("artwork written under %s\n", root.c_str());
    return 0;
}
