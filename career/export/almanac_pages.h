#pragma once
// The four kinds of almanac page, each written whole into the folder.
#include <string>

#include "career/export/almanac_html.h"

class TLeague;
class TTeam;

namespace almanac {

bool WriteIndexPage(const std::string &folder, const SortedRecords &r);
// The league page, then a season page for every year of its honour roll.
bool WriteLeaguePages(const std::string &folder, const SortedRecords &r, const TLeague &league);
bool WriteClubPage(const std::string &folder, const SortedRecords &r, const TTeam &club);

}  // namespace almanac
