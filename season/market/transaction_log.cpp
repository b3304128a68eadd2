#include "world/records/transaction_log.h"

#include "common/text.h"
#include "world/records/dates.h"
#include "world/records/game_state.h"

TTransactionLog *TTransactionLog::New()
{
    if (loader == 1) {
        // The save reader asks for one appended line at a time.
        loader = 0;
        return list.Create();
    }
    return list.CreateFirst();
}

TTransactionLog *TTransactionLog::CreateLog(const std::string &line)
{
    std::string rest = line;
    const int club = StrToInt(PopField(rest));
    const int leagueId = StrToInt(PopField(rest));
    const std::string text = PopField(rest);  // a further TAB ends the text
    TTransactionLog *entry = New();
    entry->team = club;
    entry->league = leagueId;
    entry->transaction = text;
    entry->logdate = GetDateString(currentYear, currentDay);
    return entry;
}
