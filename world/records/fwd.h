#pragma once

// The world's record classes by name only, for files that pass records by
// pointer or reference and never look inside: they need not be rebuilt when a
// record gains a field.
class TArticle;
class TAwards;
class TCareerStats;
class TChild;
class TCities;
class TCoach;
class TContract;
class TContractStructure;
class TDraftPick;
class TFirstName;
class TFixture;
class TForecast;
class TGameStats;
class TInjury;
class TLastName;
class TLeague;
class TMasterPlayoff;
class TMasterPromotion;
class TNews;
class TNickname;
class TPerson;
class TPlayer;
class TPlayerLog;
class TPlayoff;
class TPromotion;
class TScoutingReport;
class TSeasonStats;
class TShortlist;
class TStadium;
class TState;
class TTactic;
class TTacticInfo;
class TTacticModifier;
class TTeam;
class TTeamCareerStats;
class TTeamGameStats;
class TTeamHistoricalGameStats;
class TTeamHistory;
class TTrade;
class TTransactionLog;
class TTransactionWindow;
class TTribunal;
class TWeather;
