#pragma once
// What a load found wrong with a file, kept while it is read: the first fault
// by line (the blocks of a big section are read on several threads) and the
// line where each record's block opened, so that a fault found in the world
// afterwards can still name its line.
#include <cstddef>
#include <string>

namespace save {

void ClearLoadFaults();
// line counts from 1.
void NoteLoadFault(size_t line, const std::string &what);
bool HasLoadFault();
// "line N: what" of the earliest line noted; "" when none.
std::string FirstLoadFault();

// Called on the reading thread as each record is made.
void NoteRecordLine(const void *record, size_t line);
// The line of the record's opening; 0 when unknown.
size_t RecordLine(const void *record);

}  // namespace save
