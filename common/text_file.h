#pragma once
// Reading a file from outside the program safely: whatever the name points
// at (a folder, a pipe, a device, a file of gigabytes, text in another
// encoding), the reader neither blocks, nor runs out of memory, nor reads it
// as something else. A refusal says what is wrong in words that complete
// "Could not load <file>: ...".
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// The largest table file read: more than any world the game can play (the
// players' table of 100,000 players is about 13 MB).
inline constexpr uint64_t kMaxTableFileBytes = uint64_t{64} << 20;
// The largest save file read: about 190 seasons of the default world (11.2
// MB a season). The reader finds a line by a 31-bit place in the text, which
// holds 2 GiB less the two bytes past its end; a longer file would need twice
// the memory for its lines. The save refuses to write a longer file, which it
// could not load back.
inline constexpr uint64_t kMaxSaveFileBytes = (uint64_t{1} << 31) - 2;

enum class FileOpen {
    kOpened,
    kMissing,  // no such file (a table that may be left out)
    kRefused,  // there is something, but not a file that can be read
};

// Opens `path` for reading without ever blocking (a pipe is not opened for
// reading at all) and checks that it is an ordinary file of at most
// `maxBytes`. kOpened gives the descriptor and the size; the other outcomes
// give why (kMissing too, for a caller that must have the file).
struct OpenedFile {
    FileOpen outcome = FileOpen::kMissing;
    int fd = -1;
    uint64_t size = 0;
    std::string why;
};
OpenedFile OpenFileToRead(const std::string &path, uint64_t maxBytes);

// Why a file may not be written at `path`, or "" when nothing is there yet
// or it is an ordinary file or a link to one. A folder, a pipe, a device, a
// socket, a loop of links or a link that leads nowhere is refused in the
// words the reader uses ("it is a device, not a file"): writing would block,
// or put a file in place of what stood there.
std::string NotAFileToWrite(const std::string &path);

// "" when the text reads as this game's text files (UTF-8 or 8-bit text,
// lines ended LF or CR LF, a UTF-8 byte-order mark allowed at the start),
// else what is wrong: empty (nothing but blanks and line ends), UTF-16 or
// UTF-32, lines ended by CR alone.
std::string TextShapeProblem(std::string_view text);
// The same for a text whose LFs and CRs were counted already.
std::string TextShapeProblem(std::string_view text, size_t lfs, size_t crs);

// A size for messages: "5.0 GB", "12.3 MB", "800 bytes".
std::string SizeText(uint64_t bytes);
// Two sizes in the same words, with as many decimals as they need to differ
// when they do ("1.00000 GB" and "1.00001 GB"; their bytes at the last).
std::pair<std::string, std::string> SizeTexts(uint64_t a, uint64_t b);

// Reads a whole file of at most `maxBytes`. kOpened with the bytes in `out`;
// otherwise `why` tells what is wrong (a read error counts as refused).
FileOpen ReadFileChecked(const std::string &path, uint64_t maxBytes, std::string &out, std::string &why);
