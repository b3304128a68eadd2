#pragma once
#include "world/records/registered.h"

#include <string>

class TLeague;

// A dated window of a league: zoning, trade period, free agency, drafts. Its
// days are offsets from the league's offseason start, so one row serves every
// year.
class TTransactionWindow : public Registered<TTransactionWindow> {
public:
    TTransactionWindow();
    ~TTransactionWindow();
    TLeague *league = nullptr;
    int leagueid = 0;
    std::string transaction;  // TransactionType
    int startdate = 0;  // 1 is the offseason start day; a draft's day offset
    int enddate = 0;    // closes on the offseason start plus this; 0 for drafts

    // ---- Windows (season/calendar/transaction_windows.cpp) ----
    // A window from "league id TAB type TAB start TAB end"; null (and no
    // window) when no league has the id.
    static TTransactionWindow *CreateTransactionWindow(const std::string &line);
    // "Transactions.csv" of the running scenario (required).
    static void LoadData();
    static void LoadText(const std::string &content);
    // The league editor's switch: mode -1 removes the league's windows of the
    // type, mode 1 adds the type's defaults when it has none.
    static void UpdateTransactionWindow(TLeague *league, const std::string &type, int mode);
    // The daily step: windows opening or closing today.
    static void ParseTransactionWindows();
    // The days this year's window opens (at that day's end) and closes on;
    // -1 while its league's offseason start is not known.
    int OpeningDay() const;
    int ClosingDay() const;
    // Opens or closes the window now, as its opening or closing day does.
    void Open() const;
    void Close() const;
    // A trade period or zoning window that has opened and not closed.
    bool IsOpen() const;
    // A trade period or zoning window made between its opening and closing
    // days opens now, as on its opening day; true when it did.
    bool OpenIfInItsDates();
};

extern template class Registry<TTransactionWindow>;
