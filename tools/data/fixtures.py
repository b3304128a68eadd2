"""Small worlds for the tests: a tiny scenario and broken copies of it for the readers' errors."""

import os
import random
import shutil

import names
import people

TINY_WINDOWS_1 = [("tradeperiod", 5, 10), ("freeagency", 12, 20), ("draft", 25, 0),
                  ("rookiedraft", 27, 0), ("midseasondraft", 20, 0)]
TINY_WINDOWS_2 = [("zoning", 3, 10), ("freeagency", 12, 20)]


def _league(lid, name, abbr, level, draftsto, zoning, rookies, windows):
    return dict(id=lid, name=name, abbr=abbr, level=level, games=6, startweek=30,
                preseasonstartdate=1, preseasongames=0, bye0=0, byetype0=0, bye1=0, byetype1=0,
                percentagetype=0, contractresetfixeddate=7, interchanges=90, substitutionrule=1,
                salarycap=3000, salaryfloor=1000, salaryrank0=400, salaryrank2=200,
                salaryrank4=120, salaryrank6=80, salaryrank7=60, headcoachsalaryavg=300,
                coachsalaryavg=50, playersonteam=30, maxrookies=rookies, season=2020,
                draftsto=draftsto, zoning=zoning, gender=0, playersonfield=18, finalstype=2,
                finalsstadium=0, windows=windows)


TINY_LEAGUES = [
    _league(1, "Test Senior League", "TSL", 1, 0, 0, 2, TINY_WINDOWS_1),
    _league(2, "Test Feeder League", "TFL", 2, 1, 1, 0, TINY_WINDOWS_2),
]

TINY_GROUNDS = [
    (1, "Alder Oval", "Melbourne", "VIC", 0, 30000, 160, 140, 1, 0),
    (2, "Birch Park", "Geelong", "VIC", 0, 20000, 0, 0, 11, 0),
    (3, "Cedar Stadium", "Adelaide", "SA", 0, 40000, 165, 0, 4, 1),
    (4, "Dogwood Oval", "Perth", "WA", 0, 35000, 0, 130, 5, 0),
    (5, "Elm Reserve", "Ballarat", "VIC", 0, 5000, 158, 134, 9, 0),
    (6, "Fir Park", "Bendigo", "VIC", 0, 5000, 162, 136, 10, 0),
    (7, "Gum Oval", "Hobart", "TAS", 0, 6000, 160, 135, 6, 0),
    (8, "Hazel Fields", "Canberra", "ACT", 0, 4000, 159, 133, 8, 0),
    (9, "Common Ground", "", "VIC", 1, 10000, 160, 135, 1, 0),
]

TINY_CLUBS = [
    (1, "Alder Test Club", "Alder", "ALD", "Testers", 1, 1, 0, 0, "VIC", "FFFFFF", "000080", "blue", 2, 0, 30, 5, 6, 6, 6, 2, "Plain", "white", [2001]),
    (2, "Birch Test Club", "Birch", "BIR", "Trials", 1, 2, 9, 1, "VIC", "010101", "FFD700", "yellow", 1, 0, 20, 4, 5, 5, 5, 0, "Stripes", "white", []),
    (3, "Cedar Test Club", "Cedar", "CED", "Probes", 1, 3, 0, 0, "SA", "FFFFFF", "CC0000", "red", 4, 0, 25, 4, 5, 5, 5, 0, "Hoops", "black", []),
    (4, "Dogwood Test Club", "Dogwood", "DOG", "Samples", 1, 4, 0, 0, "WA", "FFD700", "006600", "green", 3, 0, 25, 4, 5, 5, 5, -2, "Sash", "white", []),
    (5, "Elm Test Club", "Elm", "ELM", "Checks", 2, 5, 0, 0, "VIC", "FFFFFF", "010101", "black", 6, 0, 3, 1, 3, 3, 3, 1, "Plain", "white", []),
    (6, "Fir Test Club", "Fir", "FIR", "Cases", 2, 6, 0, 0, "VIC", "FFA500", "000080", "orange", 5, 0, 3, 1, 3, 3, 3, 0, "V", "white", []),
    (7, "Gum Test Club", "Gum", "GUM", "Mocks", 2, 7, 0, 0, "TAS", "FFFFFF", "006600", "green", 0, 0, 2, 1, 3, 3, 3, 0, "Yoke", "black", []),
    (8, "Hazel Test Club", "Hazel", "HAZ", "Stubs", 2, 8, 0, 0, "ACT", "66CCFF", "000099", "blue", 0, 0, 2, 1, 3, 3, 3, -1, "Wings", "white", []),
]

REQUIRED = ["Leagues.csv", "Clubs.csv", "TeamHistory.csv", "Promotions.csv", "Playoffs.csv",
            "Players.csv", "PlayerStats.csv", "Transactions.csv"]
OPTIONAL = ["Stadiums.csv", "Coaches.csv"]


def _markers(path):
    """Every second player leaves his measures and attributes to the reader; every fifth row
    also stops after the natural-skill column."""
    with open(path, "rb") as f:
        lines = f.read().decode("utf-8").split("\r\n")
    out = [lines[0]]
    for i, line in enumerate(l for l in lines[1:] if l):
        fields = line.split("\t")
        if i % 2:
            for col in [10, 11] + list(range(13, 29)) + [29, 30]:
                fields[col] = "-1"
            fields[36] = "0"
        if i % 5 == 0:
            fields = fields[:37]
        out.append("\t".join(fields))
    with open(path, "wb") as f:
        f.write(("\r\n".join(out) + "\r\n").encode("utf-8"))


def _edit(path, change):
    with open(path, "rb") as f:
        data = f.read()
    with open(path, "wb") as f:
        f.write(change(data))


def _truncate_rows(keep):
    def change(data):
        lines = data.split(b"\r\n")
        return b"\r\n".join([lines[0]] + [b"\t".join(l.split(b"\t")[:keep]) if l else l
                                          for l in lines[1:]])
    return change


def _terminate_after(rows):
    def change(data):
        lines = data.split(b"\r\n")
        return b"\r\n".join(lines[:1 + rows] + [b"//"] + lines[1 + rows:])
    return change


def _empty_line_after(rows):
    def change(data):
        lines = data.split(b"\r\n")
        return b"\r\n".join(lines[:1 + rows] + [b""] + lines[1 + rows:])
    return change


def _all_tables(folder):
    return sorted(n for n in os.listdir(folder) if n.endswith(".csv") and n != "Settings.csv")


def write_all(root, write_scenario, club_dict):
    tiny = os.path.join(root, "tiny")
    shutil.rmtree(tiny, ignore_errors=True)
    rng = random.Random(4)
    namer = people.Namer(rng, names.MALE, names.surnames(460))
    clubs = [club_dict(row, namer) for row in TINY_CLUBS]
    seniors = [1] * 4 + [2] * 4 + [3] * 4 + [4] * 4 + [5] * 4 + [6] * 2 + [7] * 2
    lists = {1: (seniors, [3], (55, 75), (45, 60)), 2: (seniors, [], (45, 62), (40, 55))}
    write_scenario(tiny, 2020, TINY_LEAGUES, [list(g) for g in TINY_GROUNDS], clubs, rng, namer,
                   lists, [2019], 8, 2)
    _markers(os.path.join(tiny, "Players.csv"))

    broken = os.path.join(root, "broken")
    shutil.rmtree(broken, ignore_errors=True)

    def case(name):
        folder = os.path.join(broken, name)
        shutil.copytree(tiny, folder)
        return folder

    for table in REQUIRED + OPTIONAL:
        os.remove(os.path.join(case("missing_" + table[:-4].lower()), table))
    folder = case("short_rows")
    _edit(os.path.join(folder, "Clubs.csv"), _truncate_rows(6))
    _edit(os.path.join(folder, "Players.csv"), _truncate_rows(13))
    _edit(os.path.join(folder, "Leagues.csv"), _truncate_rows(12))
    folder = case("early_terminator")
    _edit(os.path.join(folder, "Clubs.csv"), _terminate_after(1))
    _edit(os.path.join(folder, "Players.csv"), _terminate_after(3))
    folder = case("empty_line")
    _edit(os.path.join(folder, "Leagues.csv"), _empty_line_after(1))
    _edit(os.path.join(folder, "Clubs.csv"), _empty_line_after(2))
    folder = case("byte_order_mark")
    for table in _all_tables(folder):
        _edit(os.path.join(folder, table), lambda d: b"\xef\xbb\xbf" + d)
    folder = case("lf_line_ends")
    for table in _all_tables(folder):
        _edit(os.path.join(folder, table), lambda d: d.replace(b"\r\n", b"\n"))
    folder = case("mixed_line_ends")
    for table in _all_tables(folder):
        _edit(os.path.join(folder, table),
              lambda d: b"".join(l + (b"\n" if i % 2 else b"\r\n")
                                 for i, l in enumerate(d.split(b"\r\n")[:-1])))
    folder = case("settings_year_huge")
    _edit(os.path.join(folder, "Settings.csv"), lambda d: b"year=99999\r\n")
    _hostile_cases(tiny, broken)
    for name, (kind, message) in EXPECTED.items():
        with open(os.path.join(broken, name, "expected.txt"), "w", newline="") as f:
            f.write(kind + "\n" + message.replace("{case}", name) + "\n")


# What each broken case must give through the new-game road: "fatal" and the
# message, "warning" and one warning the readers raise, or "ok".
def _missing(table):
    return ("fatal", "Could not load GameMedia/Data/{case}/" + table)


_SEASON_PAST_YEAR = ("Leagues.csv, line 2: the season of league 1 (Test Senior League) (from day %d, %d rounds, "
                     "then the finals) would end on day %d, past the end of the year")
EXPECTED = {
    "missing_leagues": _missing("Leagues.csv"),
    "missing_clubs": _missing("Clubs.csv"),
    "missing_teamhistory": _missing("TeamHistory.csv"),
    "missing_promotions": _missing("Promotions.csv"),
    "missing_playoffs": _missing("Playoffs.csv"),
    "missing_players": _missing("Players.csv"),
    "missing_transactions": _missing("Transactions.csv"),
    "missing_playerstats": ("fatal", "Could not load Player Stats"),
    "missing_stadiums": ("ok", ""),
    "missing_coaches": ("ok", ""),
    "byte_order_mark": ("ok", ""),
    "lf_line_ends": ("ok", ""),
    "mixed_line_ends": ("ok", ""),
    "short_rows": ("warning", "GameMedia/Data/{case}/Leagues.csv, line 2: playersonfield (empty) is outside 12 to 18; "
                              "12 is used"),
    "early_terminator": ("fatal", "Could not load GameMedia/Data/{case}/Leagues.csv, line 2: league 1 (Test Senior "
                                  "League) has only one club; a league plays with two or more"),
    "empty_line": ("ok", ""),
    "games_huge": ("fatal", "Could not load GameMedia/Data/{case}/" + _SEASON_PAST_YEAR % (30, 52, 407)),
    "games_zero": ("fatal", "Could not load GameMedia/Data/{case}/Clubs.csv, line 2: club 1 (Alder Test Club) is in "
                            "league 1, whose row GameMedia/Data/{case}/Leagues.csv, line 2 was left out: games 0 is no "
                            "number of rounds (1 to 52)"),
    "games_negative": ("fatal", "Could not load GameMedia/Data/{case}/Clubs.csv, line 2: club 1 (Alder Test Club) is "
                                "in league 1, whose row GameMedia/Data/{case}/Leagues.csv, line 2 was left out: games -5 "
                                "is no number of rounds (1 to 52)"),
    "startweek_late": ("fatal", "Could not load GameMedia/Data/{case}/" + _SEASON_PAST_YEAR % (365, 6, 420)),
    "startweek_negative": ("warning", "GameMedia/Data/{case}/Leagues.csv, line 2: startweek -50 is outside 2 to 365; "
                                      "2 is used"),
    "duplicate_league": ("fatal", "Could not load GameMedia/Data/{case}/Leagues.csv, line 3: the league id 1 is used "
                                  "twice"),
    "duplicate_promotion": ("fatal", "Could not load GameMedia/Data/{case}/Promotions.csv, line 3: the ladder rank row "
                                     "id 1 is used twice"),
    "random_leagues": ("fatal", "Could not load GameMedia/Data/{case}/Leagues.csv: its lines end in a CR alone; save "
                                "it with LF or CR LF line ends."),
    "no_clubs": ("fatal", "Could not load GameMedia/Data/{case}/Clubs.csv: there is no club"),
    "one_club": ("fatal", "Could not load GameMedia/Data/{case}/Leagues.csv, line 2: league 1 (Test Senior League) "
                          "has only one club; a league plays with two or more"),
    "unknown_league": ("fatal", "Could not load GameMedia/Data/{case}/Clubs.csv, line 4: club 3 (Cedar Test Club) is "
                                "in league 7, which GameMedia/Data/{case}/Leagues.csv does not have"),
    "finals_header_only": ("fatal", "Could not load GameMedia/Data/{case}/Playoffs.csv: league 1 (Test Senior "
                                    "League) has no finals games"),
    "promotions_one_rank": ("fatal", "Could not load GameMedia/Data/{case}/Promotions.csv: 1 ladder rank of league 1 "
                                     "(Test Senior League) goes to finals game 1001, which no earlier game sends a club "
                                     "to: it needs 2"),
    "finals_self": ("fatal", "Could not load GameMedia/Data/{case}/Playoffs.csv, line 2: finals game 1001 sends its "
                             "winner to game 1001, which is not played later"),
    "finals_week_400": ("fatal", "Could not load GameMedia/Data/{case}/" + _SEASON_PAST_YEAR % (30, 6, 445)),
    "fixtures_malformed": ("fatal", "Could not load GameMedia/Data/{case}/Fixtures_1_2020.csv, line 2: day x7 is not "
                                    "a day of the year"),
    "fixtures_missing_club": ("fatal", "Could not load GameMedia/Data/{case}/Fixtures_1_2020.csv: club 3 (Cedar Test "
                                       "Club) has no home-and-away game in it"),
    "settings_year_huge": ("warning", "GameMedia/Data/{case}/Settings.csv: year 99999 is no year from 1 to 9999; 9999 "
                                      "is used"),
    "player_age_huge": ("warning", "GameMedia/Data/{case}/Players.csv, line 2: age 2000000000 is outside 14 to 60; 60 "
                                   "is used"),
    "player_attribute_huge": ("warning", "GameMedia/Data/{case}/Players.csv, line 2: marking 2147483647 is outside 0 "
                                         "to 100; 100 is used"),
}


# The cases of hostile data: only the tables that differ from tiny/, which
# the test lays over a copy of it (a folder without a Settings.csv).
def _hostile_cases(tiny, broken):
    def read(table):
        with open(os.path.join(tiny, table), newline="") as f:
            return f.read().split("\r\n")

    def write(name, table, lines):
        os.makedirs(os.path.join(broken, name), exist_ok=True)
        with open(os.path.join(broken, name, table), "w", newline="") as f:
            f.write("\r\n".join(lines))

    def put(lines, row, column, value):
        out = list(lines)
        fields = out[row].split("\t")
        fields[column] = str(value)
        out[row] = "\t".join(fields)
        return out

    leagues, clubs, finals, players = (read(t) for t in ("Leagues.csv", "Clubs.csv", "Playoffs.csv", "Players.csv"))
    write("games_huge", "Leagues.csv", put(leagues, 1, 4, "99999999999"))
    write("games_zero", "Leagues.csv", put(leagues, 1, 4, "0"))
    write("games_negative", "Leagues.csv", put(leagues, 1, 4, "-5"))
    write("startweek_late", "Leagues.csv", put(leagues, 1, 5, "500"))
    write("startweek_negative", "Leagues.csv", put(leagues, 1, 5, "-50"))
    write("duplicate_league", "Leagues.csv", put(leagues, 2, 0, "1"))
    write("duplicate_promotion", "Promotions.csv", put(read("Promotions.csv"), 2, 0, "1"))
    rng = random.Random(28)
    os.makedirs(os.path.join(broken, "random_leagues"), exist_ok=True)
    with open(os.path.join(broken, "random_leagues", "Leagues.csv"), "wb") as f:
        f.write(bytes(rng.randrange(256) for _ in range(4096)))
    write("no_clubs", "Clubs.csv", clubs[:1] + [""])
    write("one_club", "Clubs.csv", [clubs[0], clubs[1]] + clubs[5:])
    write("unknown_league", "Clubs.csv", put(clubs, 3, 5, "7"))
    write("finals_header_only", "Playoffs.csv", finals[:1] + [""])
    write("finals_self", "Playoffs.csv", put(finals, 1, 5, "1001"))
    ranks = read("Promotions.csv")
    write("promotions_one_rank", "Promotions.csv", ranks[:2] + ranks[3:])
    write("finals_week_400", "Playoffs.csv", put(finals, 1, 2, "400"))
    header = "week\tday\thome\taway\tstadium\tplayoff\tround"
    write("fixtures_malformed", "Fixtures_1_2020.csv", [header, "x7\t\x01\t1\t2", "", ""])
    write("fixtures_missing_club", "Fixtures_1_2020.csv",
          [header, "37\t0\t1\t2\t1\t0\t1", "44\t0\t2\t1\t2\t0\t2", ""])
    write("player_age_huge", "Players.csv", put(players, 1, 8, "2000000000"))
    write("player_attribute_huge", "Players.csv", put(put(players, 1, 18, "2147483647"), 3, 12, "2147483647"))
