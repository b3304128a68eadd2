#pragma once
// A text file an export writes whole or not at all: lines go to a file beside
// the target, which replaces the target only when every line reached the disk.
// A failed export leaves the old file (if any) as it was and no partial file.
#include <string>
#include <string_view>

#include "common/text.h"

class ExportFile {
public:
    explicit ExportFile(std::string path);
    ~ExportFile();  // an export never committed leaves nothing behind
    ExportFile(const ExportFile &) = delete;
    ExportFile &operator=(const ExportFile &) = delete;

    bool IsOpen() const { return writer_.IsOpen(); }
    void WriteLine(std::string_view line) { writer_.WriteLine(line); }
    // True when the target now holds everything written.
    bool Commit();

private:
    std::string path_;
    std::string partPath_;
    TextWriter writer_;
    bool done_ = false;
};
