#pragma once
#include "world/records/registered.h"

#include <array>
#include <string>

struct Table;
class TFixture;
class TTeam;
class TLeague;
class TPlayer;
class TCoach;

// A news item. The newest stands first, except while a save is read, so the
// saved order survives a load.
class TNews : public Registered<TNews> {
public:
    int id = 0;

    static inline int loadFlag = 0;  // 1 while a save file is read
    static TNews *activenews;        // the item open in the inbox

    // A new item: first in the registry, or last while loadFlag is 1.
    static TNews *New();
};

// A news template with "%" placeholders.
class TArticle : public Registered<TArticle> {
public:
    std::string articletype;  // the key, "NEWS_..."
    std::string txttype;      // "H" headline or "B" body (blanks and case aside)
    std::string body;         // the text with its "%" placeholders

    // ---- Templates (season/people/articles.cpp) ----
    static void LoadData();
    static void LoadTable(const Table &table);
    // A headline (element 0) and a body (element 1) of the key, drawn at
    // random and filled from the objects given; any object may be null.
    static std::array<std::string, 2> GetArticle(const std::string &key, const TFixture *fixture, const TTeam *team1,
                                                  const TTeam *team2, const TLeague *league, const TPlayer *player1,
                                                  const TCoach *coach);
};
