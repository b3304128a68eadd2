"""Past seasons of a scenario: club ladder histories and the players' season statistics."""

import finals


def round_robin(ids, games):
    """Pairs of each round by the circle method, mirrored in every second cycle."""
    places = list(ids) + ([0] if len(ids) % 2 else [])
    n = len(places) - 1
    rounds = []
    for r in range(games):
        i, cycle = r % n, r // n
        pairs = [(places[i], places[n])] + [(places[(i + j) % n], places[(i - j + n) % n])
                                            for j in range(1, len(places) // 2)]
        if cycle % 2:
            pairs = [(b, a) for a, b in pairs]
        rounds.append([(a, b) for a, b in pairs if a and b])
    return rounds


def play(rng, strength, home, away):
    hs = max(20, int(rng.gauss(84 + 3 * strength[home] + 5, 22)))
    aw = max(20, int(rng.gauss(84 + 3 * strength[away], 22)))
    return hs, aw


def season(rng, league, clubs, year):
    """History rows of one league season; returns (rows, {club id: games played})."""
    ids = [c["id"] for c in clubs]
    strength = {c["id"]: c["strength"] + rng.randint(-3, 3) for c in clubs}
    table = {i: dict(w=0, l=0, d=0, f=0, a=0) for i in ids}
    for pairs in round_robin(ids, league["games"]):
        for h, a in pairs:
            hs, aw = play(rng, strength, h, a)
            table[h]["f"] += hs
            table[h]["a"] += aw
            table[a]["f"] += aw
            table[a]["a"] += hs
            if hs == aw:
                table[h]["d"] += 1
                table[a]["d"] += 1
            else:
                table[h if hs > aw else a]["w"] += 1
                table[a if hs > aw else h]["l"] += 1
    for t in table.values():
        t["p"] = 4 * t["w"] + 2 * t["d"]
        t["pct"] = 100.0 * t["f"] / t["a"]
    ladder = sorted(ids, key=lambda i: (-table[i]["p"], -table[i]["pct"], -table[i]["f"]))
    rank = {cid: r + 1 for r, cid in enumerate(ladder)}
    played = {cid: league["games"] for cid in ids}
    text = {cid: "" for cid in ids}
    last_round = {cid: 0 for cid in ids}

    # The finals, by the league's system.
    _, games, ranks = finals.SYSTEMS[league["finalstype"]]
    slots = {num: [] for num, *_ in games}
    for r, game, _ in ranks:
        slots[game].append(ladder[r - 1])
    for num, _, win, lose, rnd, name in games:
        a, b = sorted(slots[num], key=lambda c: rank[c])
        hs, aw = play(rng, strength, a, b)
        winner, loser = (a, b) if hs >= aw else (b, a)
        for cid in (a, b):
            played[cid] += 1
            last_round[cid] = rnd
            text[cid] = name
        if win == finals.GRAND_FINAL:
            text[winner], text[loser] = "Premiers", "Runners-Up"
        else:
            slots[win].append(winner)
            if lose:
                slots[lose].append(loser)
    text[ladder[-1]] = "Wooden Spoon"

    rows = []
    for c in clubs:
        t = table[c["id"]]
        rows.append([c["id"], league["id"], c["name"], year, year, t["w"], t["l"], t["d"], t["p"],
                     t["f"], t["a"], f"{t['pct']:.1f}", rank[c["id"]], last_round[c["id"]],
                     text[c["id"]]])
    return rows, played


# Per-game figures by position: kicks, marks, handballs, goals, behinds, tackles, clearances.
PER_GAME = {1: (9, 4, 5, 0.1, 0.1, 2, 0.3), 2: (12, 4, 7, 0.2, 0.2, 2, 0.6),
            3: (13, 4, 11, 0.5, 0.4, 4, 3.5), 4: (10, 4, 6, 1.0, 0.8, 3, 0.8),
            5: (8, 5, 3, 2.0, 1.3, 2, 0.2), 6: (7, 3, 7, 0.4, 0.3, 3, 2.5),
            7: (12, 3, 12, 0.7, 0.5, 5, 4.5)}


def player_stats(rng, player, season_year, club_id, league_id, team_games):
    """One season record (26 columns) of a listed player."""
    pid, pos, skill = player[0], player[6], player[12]
    share = min(1.0, max(0.0, (skill - 45) / 35 + rng.uniform(-0.25, 0.2)))
    games = min(team_games, int(round(team_games * share)))
    k, m, h, g, b, t, c = PER_GAME[pos]
    f = (skill / 70) * games

    def n(x):
        return max(0, int(round(x * f * rng.uniform(0.8, 1.2))))

    kicks, handballs = n(k), n(h)
    contested = (kicks + handballs) * rng.randint(30, 45) // 100
    hitouts = n(25 if pos == 6 else 0.2)
    votes = max(0, (skill - 60) * games // 25 + rng.randint(-2, 2)) if games else 0
    return [pid, season_year, club_id, league_id, games, kicks, n(m), handballs, n(g), n(b),
            hitouts, n(t), n(1.5 if pos in (1, 2) else 0.3), n(2.5 if pos in (3, 4, 7) else 0.8),
            n(c), n(2.5), n(1.2), n(1.0), votes, contested, kicks + handballs - contested,
            n(1.2 if pos in (4, 5) else 0.1), n(0.5 if pos in (2, 3, 7) else 0.1), n(0.7),
            games * rng.randint(75, 100), rng.randint(0, 2) if games else 0]
