// The fixed captions and column headers of every screen, as built at
// start-up, measured against the room their gadgets give them: with the
// interface font built into the game, and (a printed figure, never a
// failure) with each sans face of the system's font packages that could
// stand in for it, at the sizes the game draws.
#include "shell_fixture.h"

#include "gfx/font.h"
#include "gfx/interface_fonts.h"
#include "tests/support/caption_room.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// The faces weighed for the interface font, by package.
struct Candidate {
    const char *name;
    const char *package;
    const char *path;
};
const Candidate kCandidates[] = {
    {"DejaVu Sans", "fonts-dejavu-core", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
    {"DejaVu Sans Condensed", "fonts-dejavu-extra", "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf"},
    {"Liberation Sans", "fonts-liberation2", "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"},
    {"Liberation Sans Narrow", "fonts-liberation",
     "/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Regular.ttf"},
    {"Arimo", "fonts-croscore", "/usr/share/fonts/truetype/croscore/Arimo-Regular.ttf"},
    {"FreeSans", "fonts-freefont-ttf", "/usr/share/fonts/truetype/freefont/FreeSans.ttf"},
    {"Roboto", "fonts-roboto-unhinted", "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf"},
    {"Roboto Condensed", "fonts-roboto-unhinted",
     "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Regular.ttf"},
    {"Open Sans", "fonts-open-sans", "/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf"},
    {"Noto Sans", "fonts-noto-core", "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"},
    {"Cantarell", "fonts-cantarell", "/usr/share/fonts/opentype/cantarell/Cantarell-Regular.otf"},
    {"Carlito", "fonts-crosextra-carlito", "/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf"},
    {"Nimbus Sans Narrow", "fonts-urw-base35", "/usr/share/fonts/opentype/urw-base35/NimbusSansNarrow-Regular.otf"},
    {"TeX Gyre Heros Cn", "fonts-texgyre",
     "/usr/share/texmf/fonts/opentype/public/tex-gyre/texgyreheroscn-regular.otf"},
};

// The captions drawn in the interface font (every size of it), as built.
std::vector<CaptionRoom> InterfaceCaptions()
{
    const gfx::Font *interfaceFonts[] = {fontExpressway14.get(),  fontExpressway18.get(), fontExpressway14B.get(),
                                         fontExpressway14C.get(), fontExpressway24.get(), fontExpressway24B.get(),
                                         fontExpressway36.get()};
    std::vector<CaptionRoom> all, shown;
    CollectCaptionRooms(GUI.TopLevel(), all);
    for (const CaptionRoom &room : all) {
        if (std::find(std::begin(interfaceFonts), std::end(interfaceFonts), room.font) != std::end(interfaceFonts))
            shown.push_back(room);
    }
    return shown;
}

// What a face does to the captions: how many are shown whole, how many
// lose a pixel column of a glyph's edge, how many lose more, and the most
// any one loses.
struct Tally {
    int whole = 0, onePixel = 0, more = 0, worst = 0;
    void Add(int lost)
    {
        whole += lost == 0 ? 1 : 0;
        onePixel += lost == 1 ? 1 : 0;
        more += lost > 1 ? 1 : 0;
        worst = std::max(worst, lost);
    }
};

void PrintTally(const char *face, const char *package, const Tally &t, size_t count)
{
    std::printf("  %-24s %-25s %5d %6.1f%% %5d %5d %5d\n", face, package, t.whole, 100.0 * t.whole / count, t.onePixel,
                t.more, t.worst);
}

}  // namespace

TEST_F(ShellTest, FixedCaptionsAndHeadersAreMeasuredForEveryStandInFont)
{
    Start();
    const std::vector<CaptionRoom> captions = InterfaceCaptions();
    ASSERT_GT(captions.size(), 500u) << "the screens' captions were not all found";

    std::printf("%zu fixed captions and column headers in the interface font, at %d x %d\n", captions.size(),
                guiWidth, guiHeight);
    std::printf("  %-24s %-25s %5s %7s %5s %5s %5s\n", "face", "package", "whole", "share", "-1px", "more", "worst");
    Tally builtIn;
    for (const CaptionRoom &room : captions)
        builtIn.Add(room.Cut());
    PrintTally("(built in)", "", builtIn, captions.size());

    for (const Candidate &c : kCandidates) {
        std::map<int, gfx::FontPtr> bySize;
        Tally tally;
        bool loaded = true;
        for (const CaptionRoom &room : captions) {
            gfx::FontPtr &font = bySize[room.font->Size()];
            if (!font)
                font = gfx::Font::Load(c.path, room.font->Size(), gfx::kFontSmooth);
            if (!font) {
                loaded = false;
                break;
            }
            tally.Add(room.Cut(*font));
        }
        if (loaded)
            PrintTally(c.name, c.package, tally, captions.size());
        else
            std::printf("  %-24s %-25s   (not installed)\n", c.name, c.package);
    }
}

TEST_F(ShellTest, EveryFixedCaptionAndHeaderFitsTheInterfaceFont)
{
    Start();
    for (const CaptionRoom &room : InterfaceCaptions()) {
        EXPECT_TRUE(room.Fits()) << room.where << " \"" << room.text << "\" (size " << room.font->Size() << ") loses "
                                 << room.Cut() << " pixels";
    }
}
