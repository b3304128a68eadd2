/*
 * Collects lines in a sibling ".part" file, which Commit renames to the target and the destructor
 * deletes if Commit was never called.
 */
#include "career/export/export_file.h"

#include <cstdio>

// Each member is built from the one before, so their declaration order in the class must stay as
// it is.
ExportFile::ExportFile(std::string path) : path_(std::move(path)), partPath_(path_ + ".part"), writer_(partPath_) {}

ExportFile::~ExportFile()
{
    if (!done_) {
        writer_.Close();
        std::remove(partPath_.c_str());
    }
}

bool ExportFile::Commit()
{
    // Set even when the commit fails, because Commit then removes the part file itself.
    done_ = true;
    const bool written = writer_.Close();
    if (!written || std::rename(partPath_.c_str(), path_.c_str()) != 0) {
        std::remove(partPath_.c_str());
        return false;
    }
    return true;
}
