#pragma once
// The classes of the world's records, in one list for everything that
// handles them all (emptying a world, the tests that count them): a user
// names its own template and gets it applied to the list, e.g.
// `WorldClassList<Clear>` is `Clear<TFirstName, TLastName, ...>`.
class TFirstName;
class TLastName;
class TLeague;
class TWeather;
class TArticle;
class TForecast;
class TStadium;
class TTeam;
class TTeamHistory;
class TTrade;
class TCities;
class TTactic;
class TTacticModifier;
class TTacticInfo;
class TInjury;
class TFixture;
class TPromotion;
class TPlayoff;
class TPlayer;
class TChild;
class TSeasonStats;
class TTeamGameStats;
class TCareerStats;
class TCoach;
class TNews;
class TTransactionWindow;
class TTransactionLog;
class TPlayerLog;
class TScoutingReport;
class TContract;
class TContractStructure;
class TDraftPick;
class TAwards;
class TGameStats;
class TTeamHistoricalGameStats;
class TTeamCareerStats;
class TTribunal;
class TShortlist;
class TState;
class TNickname;
class TMasterPlayoff;
class TMasterPromotion;

// The classes a new world empties, in the order they are emptied.
template <template <class...> class Use>
using WorldClassList = Use<
    TFirstName, TLastName, TLeague, TWeather, TArticle, TForecast, TStadium, TTeam,
    TTeamHistory, TTrade, TCities, TTactic, TTacticModifier, TTacticInfo, TInjury,
    TFixture, TPromotion, TPlayoff, TPlayer, TChild, TSeasonStats, TTeamGameStats,
    TCareerStats, TCoach, TNews, TTransactionWindow, TTransactionLog, TPlayerLog,
    TScoutingReport, TContract, TContractStructure, TDraftPick, TAwards, TGameStats,
    TTeamHistoricalGameStats, TTeamCareerStats, TTribunal, TShortlist>;

// The tables a new world leaves alone; their own readers empty them.
template <template <class...> class Use>
using KeptClassList = Use<TState, TNickname, TMasterPlayoff, TMasterPromotion>;
