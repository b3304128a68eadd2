#include "common/text_wrap.h"

#include <algorithm>

namespace {

bool Continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The end of the character that starts at `pos`.
size_t NextCharacter(std::string_view text, size_t pos)
{
    ++pos;
    while (pos < text.size() && Continues(text[pos]))
        ++pos;
    return pos;
}

// Lays the words of one line of the text (no line ends in it) into lines.
class LineFiller {
public:
    LineFiller(int room, const TextMeasure &measure, std::vector<std::string> &out)
        : room_(room), measure_(measure), out_(out)
    {
    }

    void Fill(std::string_view text)
    {
        size_t pos = 0;
        while (pos < text.size()) {
            const size_t word = text.find_first_not_of(' ', pos);
            if (word == std::string_view::npos)
                break;  // spaces ending the line
            const size_t end = std::min(text.find(' ', word), text.size());
            PlaceWord(text.substr(pos, word - pos), text.substr(word, end - word));
            pos = end;
        }
        out_.push_back(line_);
    }

private:
    bool Fits(std::string_view s) const { return measure_(s) <= room_; }
    void Break()
    {
        out_.push_back(line_);
        line_.clear();
    }
    // Adds a piece with the gap before it to this line when it fits there.
    bool Append(std::string_view gap, std::string_view piece)
    {
        std::string joined = line_;
        joined += gap;
        joined += piece;
        if (!Fits(joined))
            return false;
        line_ = std::move(joined);
        return true;
    }
    // Puts a piece at the head of the next line (of this one while it is empty).
    void Start(std::string_view piece)
    {
        if (!line_.empty())
            Break();
        line_ = piece;
    }

    // The gap before the first word of the line is its indent; a gap where
    // the line is broken goes.
    void PlaceWord(std::string_view gap, std::string_view word)
    {
        if (Append(gap, word))
            return;
        if (Fits(word)) {
            Start(word);
            return;
        }
        // Longer than a line: broken after each "/" it has where needed.
        size_t pos = 0;
        while (pos < word.size()) {
            const size_t slash = word.find('/', pos);
            const size_t end = slash == std::string_view::npos ? word.size() : slash + 1;
            PlacePiece(pos == 0 ? gap : std::string_view(), word.substr(pos, end - pos));
            pos = end;
        }
    }
    void PlacePiece(std::string_view gap, std::string_view piece)
    {
        if (Append(gap, piece))
            return;
        if (Fits(piece)) {
            Start(piece);
            return;
        }
        // A name longer than a line: between characters.
        for (size_t pos = 0; pos < piece.size();) {
            const size_t end = NextCharacter(piece, pos);
            const std::string_view ch = piece.substr(pos, end - pos);
            if (!Append(pos == 0 ? gap : std::string_view(), ch))
                Start(ch);
            pos = end;
        }
    }

    int room_;
    const TextMeasure &measure_;
    std::vector<std::string> &out_;
    std::string line_;
};

}  // namespace

int CharacterCount(std::string_view text)
{
    int n = 0;
    for (char c : text)
        n += Continues(c) ? 0 : 1;
    return n;
}

std::vector<std::string> WrapLines(std::string_view text, int room, const TextMeasure &measure)
{
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = text.size();
        LineFiller(room, measure, lines).Fill(text.substr(pos, end - pos));
        if (end == text.size())
            break;
        pos = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

std::string WrapText(std::string_view text, int room, const TextMeasure &measure)
{
    std::string out;
    const std::vector<std::string> lines = WrapLines(text, room, measure);
    for (size_t i = 0; i < lines.size(); ++i)
        out += (i ? "\n" : "") + lines[i];
    return out;
}
