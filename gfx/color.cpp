#include "gfx/color.h"

namespace gfx {

namespace {
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
}

int HexColorValue(std::string_view text)
{
    if (!text.empty() && text.front() == '#')
        text.remove_prefix(1);
    if (text.size() != 6)
        return -1;
    int value = 0;
    for (char c : text) {
        const int d = HexDigit(c);
        if (d < 0)
            return -1;
        value = value * 16 + d;
    }
    return value;
}

bool ParseHexColor(std::string_view text, Color &out)
{
    const int v = HexColorValue(text);
    if (v < 0)
        return false;
    out = Color{static_cast<uint8_t>(v >> 16), static_cast<uint8_t>((v >> 8) & 255), static_cast<uint8_t>(v & 255), 255};
    return true;
}

}  // namespace gfx
