"""Builds the tables of a scenario folder from a compact description of its leagues and clubs."""

import calendar_days
import finals

MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August",
          "September", "October", "November", "December"]
MONTH_DAYS = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]

LEAGUE_COLUMNS = ["id", "name", "abbr", "level", "games", "startweek", "preseasonstartdate",
                  "preseasongames", "bye0", "byetype0", "bye1", "byetype1", "percentagetype",
                  "contractresetfixeddate", "draftday", "rookiedraftday", "interchanges",
                  "substitutionrule", "salarycap", "salaryfloor", "salaryrank0", "salaryrank2",
                  "salaryrank4", "salaryrank6", "salaryrank7", "headcoachsalaryavg",
                  "coachsalaryavg", "playersonteam", "maxrookies", "season", "draftsto", "zoning",
                  "gender", "playersonfield", "finalstype", "finalsstadium"]
STADIUM_COLUMNS = ["id", "name", "city", "state", "generic", "capacity", "height", "width",
                   "weather", "roof"]
CLUB_COLUMNS = ["id", "name", "shortname", "abbr", "nickname", "leagueid", "stadiumid",
                "secondarystadiumid", "secondarygamesayear", "parentclub", "state", "fgcolor",
                "bgcolor", "clash", "rivalry", "rivalry2", "members", "reservemembers", "prestige",
                "facilities", "finances", "premierships", "premiershipseasons", "minorpremiers",
                "woodenspoons", "jumpertype", "jumpernumbercolour"]
PLAYER_COLUMNS = ["id", "squadnum", "gender", "firstname", "lastname", "team", "position",
                  "position2", "age", "birthdate", "height", "weight", "skill", "kickaccuracy",
                  "kickaccuracysetshot", "kickdistance", "handball", "stamina", "marking", "speed",
                  "acceleration", "crumbing", "tackling", "tackling_avoidance", "spoiling",
                  "fouling", "getfoul", "hitouts", "jumping", "leadership", "workethic", "status",
                  "yearsonteam", "contract", "salary", "state", "naturalskill", "injury_proneness"]
DRAFT_COLUMNS = ["year", "league"] + PLAYER_COLUMNS[1:]
COACH_COLUMNS = ["id", "firstname", "lastname", "age", "teamid", "employedas", "specialty",
                 "experience", "wins", "ties", "losses", "security", "contract", "salary", "skill",
                 "human", "unused1", "unused2", "preferredteam", "kickorhandball", "corridororwings",
                 "kicklength", "tempo", "trainbacks", "trainhalfbacks", "traincentres",
                 "trainhalfforwards", "trainforwards", "scoutyoung", "scoutsenior"]
HISTORY_COLUMNS = ["teamid", "leagueid", "name", "year", "season", "wins", "losses", "draws",
                   "points", "goals", "against", "pctage", "rank", "playoff", "finals"]
STATS_COLUMNS = ["playerid", "season", "teamid", "leagueid", "games", "kicks", "marks",
                 "handballs", "goals", "behinds", "hitouts", "tackles", "reboundfifties",
                 "insidefifties", "clearances", "clangers", "freekicksfor", "freekicksagainst",
                 "votes", "contestedpossessions", "uncontestedpossessions", "marksinsidefifty",
                 "bounces", "assists", "minutes", "subbedoff"]
TRANSACTION_COLUMNS = ["league", "transaction", "start", "end"]


def date_text(day):
    for month, length in enumerate(MONTH_DAYS):
        if day <= length:
            return f"{day} {MONTHS[month]}"
        day -= length
    raise ValueError("day outside the year")


def league_rows(leagues, clubs, year):
    """League rows in column order; the draft days are those the season start will compute."""
    rows = []
    for lg in leagues:
        teams = sum(1 for c in clubs if c["league"] == lg["id"])
        days = calendar_days.season_days(lg, teams, year, finals.last_final_week(lg["finalstype"]),
                                         lg["windows"])
        lg = dict(lg, draftday=days.get("draft", -1), rookiedraftday=days.get("rookiedraft", -1))
        rows.append([lg[c] for c in LEAGUE_COLUMNS])
    return rows


def transaction_rows(leagues):
    return [[lg["id"], kind, start, end] for lg in leagues for kind, start, end in lg["windows"]]


def playoff_rows(leagues):
    rows = []
    for lg in leagues:
        rows += finals.league_playoffs(lg["id"], lg["finalstype"], lg.get("grandfinalground", 0))
    return rows


def promotion_rows(leagues):
    rows = []
    for lg in leagues:
        rows += finals.league_promotions(lg["id"], lg["finalstype"], len(rows) + 1)
    return rows


def club_rows(clubs):
    return [[c[k] for k in CLUB_COLUMNS] for c in clubs]


def stadium_rows(grounds):
    return [[g[k] for k in STADIUM_COLUMNS] for g in grounds]
