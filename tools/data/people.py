"""Generated people of a scenario: listed players, draft-pool youngsters and coaches."""

import scenario

# Height range by position (1 B, 2 HB, 3 C, 4 HF, 5 FF, 6 Rk, 7 Rvr).
HEIGHTS = {1: (184, 198), 2: (179, 191), 3: (174, 189), 4: (180, 193), 5: (185, 200),
           6: (197, 208), 7: (172, 186)}
SECOND = {1: [2, 0], 2: [1, 3, 0], 3: [2, 4, 0], 4: [3, 5, 0], 5: [4, 6, 0], 6: [5, 0], 7: [3, 0]}


class Namer:
    """Hands out full names that no other person of the scenario has."""

    def __init__(self, rng, first, last):
        self.rng, self.first, self.last, self.used = rng, first, last, set()

    def __call__(self):
        while True:
            name = (self.rng.choice(self.first), self.rng.choice(self.last))
            if name not in self.used:
                self.used.add(name)
                return name


def clamp(v, lo=1, hi=99):
    return max(lo, min(hi, v))


def attributes(rng, pos, skill):
    """The sixteen attribute columns from kick accuracy to jumping, flavoured by position."""
    def around(bonus=0, spread=10):
        return clamp(skill + bonus + rng.randint(-spread, spread))
    key = pos in (1, 5)
    mid = pos in (3, 7)
    return [
        around(3 if pos in (4, 5) else 0),                 # kick accuracy
        around(6 if pos in (4, 5) else -4),                # set-shot accuracy
        around(4 if key or pos == 2 else 0),               # kick distance
        around(6 if mid else 0, 12),                       # handball
        clamp(rng.randint(60, max(61, skill + (10 if mid else 0)))),  # stamina
        around(8 if key or pos == 6 else -2),              # marking
        around(6 if mid or pos == 2 else -6 if pos == 6 else 0),  # speed
        around(5 if mid else -4 if pos == 6 else 0),       # acceleration
        around(6 if pos in (4, 5, 7) else -3),             # crumbing
        around(5 if mid else 0),                           # tackling
        around(4 if mid or pos == 4 else -3),              # tackling avoidance
        around(8 if pos in (1, 2) else -6),                # spoiling
        rng.randint(20, 90),                               # fouling
        rng.randint(20, 90),                               # getting frees
        rng.randint(60, 99) if pos == 6 else rng.randint(0, 20) + 30 if pos == 5 else rng.randint(0, 20),
        around(8 if pos in (1, 5, 6) else 0),              # jumping
    ]


def player_row(rng, namer, pid, squad, club, pos, skill, age, status, years, contract, state):
    first, last = namer()
    lo, hi = HEIGHTS[pos]
    height = rng.randint(lo, hi)
    weight = height - 104 + rng.randint(-7, 8)
    second = rng.choice(SECOND[pos])
    natural = clamp(skill + (rng.randint(2, 20) if age < 24 else rng.randint(0, 6)))
    durability = -1 if rng.random() < 0.3 else rng.randint(0, 100)
    return ([pid, squad, 0, first, last, club, pos, second, age,
             scenario.date_text(rng.randint(1, 365)), height, weight, skill]
            + attributes(rng, pos, skill)
            + [rng.randint(10, 99), rng.randint(1, 13), status, years, contract, -1, state,
               natural, durability])


# Where players go on developing past 25 (the top league), its seniors are listed where those years
# take them; rated by the slow slope of the younger ones, they were overtaken by each year's draftees
# and the league's skill rose for a decade.
PRIME_FROM, PRIME_TO = 25, 29


def prime(age, gain):
    """Skill a senior has gained since PRIME_FROM: `gain` a year up to PRIME_TO, then held."""
    return max(0, min(age, PRIME_TO) - PRIME_FROM) * gain


def squad(rng, pid, club, seniors, rookies, skill_range, rookie_skill, states, prime_gain=0):
    """Rows of one club's list: seniors by position, then rookies. Returns (rows, next id).
    prime_gain: the skill a senior of this league gains each year from 26 to 29."""
    rows = []
    numbers = rng.sample(range(1, 51), len(seniors) + len(rookies))
    lo, hi = skill_range
    for i, pos in enumerate(seniors):
        age = rng.choice([19, 20, 21, 21, 22, 22, 23, 23, 24, 24, 25, 25, 26, 26, 27, 28, 29, 30, 31, 33])
        skill = clamp(rng.randint(lo, hi) + (age - 22) // 2 + prime(age, prime_gain) + club["strength"], 40, 92)
        years = rng.randint(1, min(age - 17, 12))
        contract = rng.choice([1, 1, 2, 2, 2, 3, 3, 4, 5])
        state = club["state"] if rng.random() < 0.75 else states()
        rows.append(player_row(rng, club["namer"], pid, numbers[i], club["id"], pos, skill, age,
                               0, years, contract, state))
        pid += 1
    for j, pos in enumerate(rookies):
        age = rng.choice([18, 18, 19, 19, 20, 21])
        skill = rng.randint(*rookie_skill)
        state = club["state"] if rng.random() < 0.75 else states()
        rows.append(player_row(rng, club["namer"], pid, numbers[len(seniors) + j], club["id"], pos,
                               skill, age, 1, rng.randint(1, 2), rng.randint(1, 2), state))
        pid += 1
    return rows, pid


# Columns of a player row used by the salary ladder.
CLUB, SKILL, STATUS, SALARY = 5, 12, 31, 34


def salary_ladder(league):
    """The salaries paid at each eighth of the league's skill order, as the game fills in
    the places the table leaves out."""
    r = [league["salaryrank0"], 0, league["salaryrank2"], 0, league["salaryrank4"], 0,
         league["salaryrank6"], league["salaryrank7"]]
    for k in (1, 3, 5):
        r[k] = r[k + 1] + (r[k - 1] - r[k + 1]) // 2
    return r


def assign_salaries(players, clubs, leagues):
    """Each senior's salary from his place in his league's skill order, interpolated along
    the league's salary ladder; a rookie is paid the minimum. No draw is made, so the rest
    of the generated world stays as it was."""
    league_of = {c["id"]: c["league"] for c in clubs}
    for lg in leagues:
        ladder = salary_ladder(lg)
        seniors = [p for p in players if league_of[p[CLUB]] == lg["id"] and p[STATUS] == 0]
        seniors.sort(key=lambda p: -p[SKILL])
        n = len(seniors)
        for i, p in enumerate(seniors):
            place = i * 8 / n
            j = int(place)
            share = place - j
            p[SALARY] = ladder[7] if j >= 7 else int(ladder[j] + (ladder[j + 1] - ladder[j]) * share)
        for p in players:
            if league_of[p[CLUB]] == lg["id"] and p[STATUS] == 1:
                p[SALARY] = ladder[7]
        # The cap binds each club: its seniors' pay is scaled so the payroll (rookies count
        # half) sits just under the cap, the spread with skill kept within the club.
        if lg["salarycap"] <= 0:
            continue
        for c in clubs:
            if c["league"] != lg["id"]:
                continue
            own = [p for p in seniors if p[CLUB] == c["id"]]
            rookies = sum(p[SALARY] // 2 for p in players if p[CLUB] == c["id"] and p[STATUS] == 1)
            paid = sum(p[SALARY] for p in own)
            target = lg["salarycap"] * (88 + c["id"] % 7 * 1.5) / 100 - rookies
            if paid <= 0:
                continue
            for p in own:
                p[SALARY] = max(ladder[7], int(p[SALARY] * target / paid))


def draft_pool(rng, namer, year, league_id, count, states):
    rows = []
    for i in range(count):
        pos = i % 7 + 1
        skill = rng.randint(48, 72)
        row = player_row(rng, namer, 0, 0, 0, pos, skill, 18, 0, 0, 2, states())
        rows.append([year, league_id] + row[1:])
    return rows


def coach_row(rng, namer, cid, club_id, role, level):
    first, last = namer()
    experience = rng.randint(1, 25) if role == 1 else rng.randint(0, 15)
    games = experience * rng.randint(8, 20) if role == 1 and level == 1 else 0
    wins = games * rng.randint(35, 65) // 100
    ties = games // 60
    specialty = rng.choice([1, 3, 4, 5]) if role == 1 else rng.choice([3, 4, 5, 7, 8])
    return [cid, first, last, rng.randint(38, 62), club_id, role, specialty, experience, wins, ties,
            games - wins - ties, rng.randint(5, 20), rng.randint(1, 4), -1, rng.randint(40, 90), 0,
            0, 0, club_id, rng.randint(1, 5), rng.randint(1, 5), rng.randint(1, 3), rng.randint(1, 5)]\
        + [rng.randint(2, 8) for _ in range(5)] + [rng.randint(2, 8), rng.randint(2, 8)]
