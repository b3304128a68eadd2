#!/usr/bin/env python3
"""Writes the bundled data folder (GameMedia/Data), its 2020 scenario and the test fixtures.

Run from anywhere: python3 tools/data/make_data.py. The output depends only on the fixed seeds
below, so running it again reproduces the committed tables byte for byte.
"""

import os
import random
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import finals  # noqa: E402
import fixtures  # noqa: E402
import names  # noqa: E402
import people  # noqa: E402
import places  # noqa: E402
import scenario  # noqa: E402
import seasons  # noqa: E402
import tablefile  # noqa: E402
import texts  # noqa: E402
import world2020  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SEED = 2020
SURNAMES = 460


def unique(seq):
    seen = set()
    return [x for x in seq if not (x in seen or seen.add(x))]


def write_data_folder(folder):
    t = tablefile.write_table
    j = os.path.join
    first = [[0, n] for n in unique(names.MALE)] + [[1, n] for n in unique(names.FEMALE)]
    t(j(folder, "First.csv"), None, first)
    t(j(folder, "Last.csv"), None, [[n] for n in names.surnames(SURNAMES)])
    t(j(folder, "Nicknames.csv"), ["nickname"], [[n] for n in names.NICKNAMES])
    t(j(folder, "Cities.csv"), ["city", "country", "region", "state", "size"],
      [[c, country, r, s, size] for country, rows in places.CITIES.items() for c, r, s, size in rows])
    t(j(folder, "States.csv"), ["name", "abbr", "weight", "domestic"], places.STATES)
    t(j(folder, "Weather.csv"),
      ["id", "name"] + [f"{k}{s}" for s in range(4) for k in ("max", "var", "rain")],
      [[cid, name] + [v for season in figures for v in season]
       for cid, name, *figures in places.CLIMATES])
    t(j(folder, "Articles.csv"), ["type", "kind", "text"],
      [[key, kind, text] for key, (_, heads, bodies) in texts.ARTICLES.items()
       for kind, group in (("H", heads), ("B", bodies)) for text in group])
    t(j(folder, "Injuries.csv"), texts.INJURY_HEADER, texts.INJURIES)
    t(j(folder, "FinalsSeries.csv"), finals.SERIES_HEADER, finals.series_rows())
    t(j(folder, "FinalsPromotions.csv"), finals.PROMOTIONS_HEADER, finals.promotion_rows())


def club_dict(row, namer):
    keys = ["id", "name", "shortname", "abbr", "nickname", "leagueid", "stadiumid",
            "secondarystadiumid", "secondarygamesayear", "state", "fgcolor", "bgcolor", "clash",
            "rivalry", "rivalry2", "members", "reservemembers", "prestige", "facilities",
            "finances", "strength", "jumpertype", "jumpernumbercolour", "oldflags"]
    c = dict(zip(keys, row))
    c.update(league=c["leagueid"], parentclub=0, namer=namer)
    return c


def write_scenario(folder, year, leagues, grounds, clubs, rng, namer, lists, past_seasons,
                   pool_size, unemployed_coaches, salaries=False):
    """lists: league id -> (senior positions, rookie positions, senior skills, rookie skills[,
    seniors' yearly gain from 26 to 29]).
    salaries: write each player's salary from his league's salary ladder (else -1, estimated
    by the game)."""
    t = tablefile.write_table
    j = os.path.join
    domestic = [(s[1], s[2]) for s in places.STATES if s[3] == 1]

    def random_state():
        return rng.choices([a for a, _ in domestic], [w for _, w in domestic])[0]

    # Past seasons first: they decide the clubs' honours.
    history, played = [], {}
    honours = {c["id"]: dict(prem=list(c["oldflags"]), minor=rng.randint(0, 3), spoons=rng.randint(0, 4))
               for c in clubs}
    for season_year in past_seasons:
        for lg in leagues:
            members = [c for c in clubs if c["league"] == lg["id"]]
            rows, games = seasons.season(rng, lg, members, season_year)
            history += rows
            for r in rows:
                played[(r[0], season_year)] = games[r[0]]
                h = honours[r[0]]
                h["prem"] += [season_year] if r[14] == "Premiers" else []
                h["minor"] += 1 if r[12] == 1 else 0
                h["spoons"] += 1 if r[14] == "Wooden Spoon" else 0
    for c in clubs:
        h = honours[c["id"]]
        years = sorted(h["prem"])
        c.update(premierships=len(years), premiershipseasons=", ".join(str(y) for y in years),
                 minorpremiers=h["minor"], woodenspoons=h["spoons"])

    players, pid = [], 1
    for c in clubs:
        seniors, rookies, skills, rookie_skills, *gain = lists[c["league"]]
        rows, pid = people.squad(rng, pid, c, seniors, rookies, skills, rookie_skills, random_state, *gain)
        players += rows
    if salaries:
        people.assign_salaries(players, clubs, leagues)
    stats = []
    for p in players:
        club = next(c for c in clubs if c["id"] == p[5])
        for back, season_year in enumerate(sorted(past_seasons, reverse=True), start=1):
            if p[32] >= back and p[8] - back >= 18:
                stats.append(seasons.player_stats(rng, p, season_year, club["id"], club["league"],
                                                  played[(club["id"], season_year)]))
    coaches = []
    for c in clubs:
        level = next(lg["level"] for lg in leagues if lg["id"] == c["league"])
        coaches.append(people.coach_row(rng, namer, len(coaches) + 1, c["id"], 1, level))
    for _ in range(unemployed_coaches):
        coaches.append(people.coach_row(rng, namer, len(coaches) + 1, 0, 0, 1))

    tablefile.write_settings(j(folder, "Settings.csv"), year)
    t(j(folder, "Leagues.csv"), scenario.LEAGUE_COLUMNS, scenario.league_rows(leagues, clubs, year))
    t(j(folder, "Stadiums.csv"), scenario.STADIUM_COLUMNS, grounds)
    t(j(folder, "Clubs.csv"), scenario.CLUB_COLUMNS, scenario.club_rows(clubs))
    t(j(folder, "TeamHistory.csv"), scenario.HISTORY_COLUMNS, history)
    t(j(folder, "Promotions.csv"), finals.LEAGUE_PROMOTIONS_HEADER, scenario.promotion_rows(leagues))
    t(j(folder, "Playoffs.csv"), finals.PLAYOFFS_HEADER, scenario.playoff_rows(leagues))
    t(j(folder, "Players.csv"), scenario.PLAYER_COLUMNS, players)
    t(j(folder, "PlayerStats.csv"), scenario.STATS_COLUMNS, stats)
    t(j(folder, "Coaches.csv"), scenario.COACH_COLUMNS, coaches)
    t(j(folder, "Transactions.csv"), scenario.TRANSACTION_COLUMNS, scenario.transaction_rows(leagues))
    if pool_size:
        draft_league = leagues[0]["id"]
        t(j(folder, "DraftPicks.csv"), scenario.DRAFT_COLUMNS,
          people.draft_pool(rng, namer, year, draft_league, pool_size, random_state))


def main():
    data = os.path.join(ROOT, "GameMedia", "Data")
    write_data_folder(data)

    rng = random.Random(SEED)
    namer = people.Namer(rng, unique(names.MALE), names.surnames(SURNAMES))
    clubs = [club_dict(row, namer) for row in world2020.CLUBS]
    grounds = [list(g) for g in world2020.GROUNDS]
    top = [1] * 6 + [2] * 6 + [3] * 6 + [4] * 6 + [5] * 6 + [6] * 3 + [7] * 5
    state = [1] * 6 + [2] * 6 + [3] * 6 + [4] * 6 + [5] * 6 + [6] * 4 + [7] * 6
    lists = {1: (top, [1, 3, 4, 5, 6, 7], (52, 76), (45, 62), 2),
             2: (state, [2, 5], (44, 64), (42, 58))}
    write_scenario(os.path.join(data, str(world2020.YEAR)), world2020.YEAR, world2020.LEAGUES,
                   grounds, clubs, rng, namer, lists, [2017, 2018, 2019], 30, 8, salaries=True)

    fixtures.write_all(os.path.join(ROOT, "tests", "fixtures"), write_scenario, club_dict)


if __name__ == "__main__":
    main()
