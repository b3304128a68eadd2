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
    TNews();
    ~TNews();
    int id = 0;
    std::string news;     // the headline
    std::string body;     // a CR breaks a line, two a paragraph
    int day = 0;          // day of the year it was written
    std::string daystr;   // "Mon 5 March 2020"
    int league = 0;       // league id, -1 none
    int team = 0;         // club ids, -1 none
    int team2 = 0;
    int usermsg = 0;      // the coach whose inbox holds it, -1 none
    int read = 0;

    static inline int loadFlag = 0;  // 1 while a save file is read
    static TNews *activenews;        // the item open in the inbox

    // A new item: first in the registry, or last while loadFlag is 1.
    static TNews *New();

    // ---- Writing and listing news (season/people/news.cpp) ----
    // One item dated today. With `popup` set, the human clubs and the clubless
    // human coach it concerns are taken to their coach screens; a club's
    // pop-up also stops the running advance after today.
    static TNews *CreateNews(const std::string &headline, const std::string &body, int league, int team,
                             int team2, int usermsg, int popup = 0);
    // Destroys the item once no list shows it any more (no league, no club).
    void CheckForDeletion();
    // Refills the screens' four news lists.
    static void UpdateNewsPanel();
    // Which of the four lists show the item.
    bool InLeagueNews(const TLeague *shown) const;
    bool InTeamNews(const TTeam *shown) const;
    bool InInbox() const;
    // The coach whose inbox the screens show: the active club's head coach,
    // else the clubless human coach.
    static int InboxCoachId();
};

// A news template with "%" placeholders.
class TArticle : public Registered<TArticle> {
public:
    TArticle();
    ~TArticle();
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

extern template class Registry<TNews>;
extern template class Registry<TArticle>;
