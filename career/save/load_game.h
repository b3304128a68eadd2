#pragma once
#include <string>
#include <string_view>

// Reads folder + file name and makes it the running game: the world is
// emptied and built from the file, the tables that belong to no game are read
// again, every link is made again and the screens show the user's club (or his
// coach without a club) and the running draft. The whole file is read and
// checked first: a file that cannot be opened, is empty, is no save, comes from
// a newer version or was cut short gives "Could not load <file>: ..." (shown
// and in *message) and leaves the world in memory as it was.
bool LoadGame(const std::string &fileName, const std::string &folder, std::string *message = nullptr);

// The same from the file's text. readTables false leaves the tables that
// belong to no game as they are (the fuzz run, which has no data folder).
bool LoadGameText(std::string_view content, const std::string &fileName, std::string *message = nullptr,
                  bool readTables = true);
