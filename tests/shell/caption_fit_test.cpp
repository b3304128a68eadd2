// The fixed captions and column headers of every screen, as built at
// start-up, measured against the room their gadgets give them: with the
// interface font built into the game, and (a printed figure, never a
// failure) with each sans face of the system's font packages that could
// stand in for it, at the sizes the game draws.
#include "shell_fixture.h"

#include "gfx/font.h"
#include "gfx/interface_fonts.h"
#include "tests/support/caption_room.h"
#include "common/table.h"
#include "world/records/dates.h"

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

namespace {
// The text of a column's widest cell among the texts, and how wide the
// column must be to show it whole (the list draws a cell from its left
// edge and clips it a pixel short of the next column).
struct Widest {
    std::string text;
    int needs = 0;
};
Widest WidestCell(gfx::Font &font, const std::vector<std::string> &texts)
{
    Widest w;
    for (const std::string &text : texts) {
        const TextInk ink = InkOf(font, text);
        if (ink.right + 1 > w.needs)
            w = {text, ink.right + 1};
    }
    return w;
}
const MCLColumnCore *ColumnOf(const char *list, const char *caption)
{
    const auto *l = shell::GadgetAs<ifsoGUI_MCListBox>(list);
    if (l)
        for (const MCLColumnCore *c : l->Columns)
            if (c->Label == caption) return c;
    return nullptr;
}
std::vector<std::string> Column(const Table &t, const char *name)
{
    std::vector<std::string> out;
    for (size_t i = 0; i < t.header.size(); ++i)
        if (t.header[i] == name)
            for (const TableRow &r : t.rows) out.push_back(r.Text(i));
    return out;
}
}  // namespace

// The ladder's "Team" (two blanks, the club's name and nickname) and the news
// lists' "Date" ("Wed 30 September 2020") hold the widest of their texts at
// the widths laid out: every club of the default world, every day of a year.
// The widths a custom club's town and nickname could need are printed.
TEST_F(ShellTest, TheWidestClubNameAndDateReadInTheirColumns)
{
    Start();
    const Table clubs = ReadTable(std::string(KALLENDRA_SOURCE_DIR) + "/GameMedia/Data/2020/Clubs.csv");
    ASSERT_TRUE(clubs.opened);
    const std::vector<std::string> names = Column(clubs, "name"), nicknames = Column(clubs, "nickname");
    ASSERT_EQ(names.size(), nicknames.size());
    std::vector<std::string> teams;
    for (size_t i = 0; i < names.size(); ++i) teams.push_back("  " + names[i] + " " + nicknames[i]);
    std::vector<std::string> dates;
    for (int year : {2020, 2021})
        for (int day = 0; day < DaysInYear(year); ++day)
            dates.push_back(GetFullDateString(year, day, 2) + " " + std::to_string(year));

    struct Case {
        const char *list, *caption;
        const std::vector<std::string> &texts;
    };
    const Case cases[] = {{"mclLadder", "Team", teams}, {"mclLeagueNews", "Date", dates}, {"mclUserNews", "Date", dates}};
    for (const Case &c : cases) {
        const auto *list = shell::GadgetAs<ifsoGUI_MCListBox>(c.list);
        const MCLColumnCore *column = ColumnOf(c.list, c.caption);
        ASSERT_NE(column, nullptr) << c.list << " " << c.caption;
        gfx::Font &font = list->ListFont() ? *list->ListFont() : *fontExpressway14;
        const Widest widest = WidestCell(font, c.texts);
        std::printf("%s \"%s\": %d wide (%d to %d); \"%s\" needs %d\n", c.list, c.caption, column->Width,
                    column->MinWidth, column->MaxWidth, widest.text.c_str(), widest.needs);
        EXPECT_LE(widest.needs, column->Width) << c.list << " \"" << widest.text << "\"";
    }

    // A custom club: a town of the cities' table and a nickname of its own table.
    const Table cities = ReadTable(std::string(KALLENDRA_SOURCE_DIR) + "/GameMedia/Data/Cities.csv");
    const Table nicks = ReadTable(std::string(KALLENDRA_SOURCE_DIR) + "/GameMedia/Data/Nicknames.csv");
    gfx::Font &font = *fontExpressway14;
    const Widest town = WidestCell(font, Column(cities, "city")), nick = WidestCell(font, Column(nicks, "nickname"));
    const Widest custom = WidestCell(font, {"  " + town.text + " " + nick.text});
    std::printf("custom club at most \"%s\": needs %d\n", custom.text.c_str(), custom.needs);
}
