#pragma once
// The save files this program has seen pass the load's whole check: each one
// its writer made after the check, or one it loaded. A file that still
// stands as it did then (the same file, size and change times) is known to
// load without being read again; the backup rule then only checks its bytes
// against its check line.
#include "career/save/save_file_bytes.h"

#include <string>

namespace save {

void NoteCheckedSave(const FileIdentity &file);
// Whether the file at `path` is one noted, unchanged since.
bool IsCheckedSave(const std::string &path);

}  // namespace save
