"""Finals systems: the templates of the data folder and the scenario rows made from them."""

GRAND_FINAL = -100  # the winner of the game with this link has won the premiership
OUT = 0             # no further game

TOP = "#B8E0B0"      # ladder colour of a place with a second chance
QUALIFY = "#E0F0C8"  # ladder colour of any other finals place

# finals id -> (name, games, ranks). A game is (number, days after the finals seeding day,
# winner's next game, loser's next game, round, name); a rank row is (ladder rank, game, colour).
SYSTEMS = {
    2: ("Grand Final Only", [
        (1, 5, GRAND_FINAL, OUT, 1, "Grand Final"),
    ], [(1, 1, TOP), (2, 1, TOP)]),
    4: ("Final Four", [
        (1, 5, 4, 3, 1, "Major Semi Final"),
        (2, 6, 3, OUT, 1, "Minor Semi Final"),
        (3, 12, 4, OUT, 2, "Preliminary Final"),
        (4, 19, GRAND_FINAL, OUT, 3, "Grand Final"),
    ], [(1, 1, TOP), (2, 1, TOP), (3, 2, QUALIFY), (4, 2, QUALIFY)]),
    8: ("Final Eight (Knockout)", [
        (1, 4, 5, OUT, 1, "First Quarter Final"),
        (2, 5, 6, OUT, 1, "Second Quarter Final"),
        (3, 5, 6, OUT, 1, "Third Quarter Final"),
        (4, 6, 5, OUT, 1, "Fourth Quarter Final"),
        (5, 12, 7, OUT, 2, "First Semi Final"),
        (6, 13, 7, OUT, 2, "Second Semi Final"),
        (7, 19, GRAND_FINAL, OUT, 3, "Grand Final"),
    ], [(1, 1, QUALIFY), (8, 1, QUALIFY), (2, 2, QUALIFY), (7, 2, QUALIFY),
        (3, 3, QUALIFY), (6, 3, QUALIFY), (4, 4, QUALIFY), (5, 4, QUALIFY)]),
    80: ("Final Eight", [
        (1, 4, 8, 5, 1, "First Qualifying Final"),
        (2, 5, 7, 6, 1, "Second Qualifying Final"),
        (3, 5, 5, OUT, 1, "First Elimination Final"),
        (4, 6, 6, OUT, 1, "Second Elimination Final"),
        (5, 11, 7, OUT, 2, "First Semi Final"),
        (6, 12, 8, OUT, 2, "Second Semi Final"),
        (7, 18, 9, OUT, 3, "First Preliminary Final"),
        (8, 19, 9, OUT, 3, "Second Preliminary Final"),
        (9, 26, GRAND_FINAL, OUT, 4, "Grand Final"),
    ], [(1, 1, TOP), (4, 1, TOP), (2, 2, TOP), (3, 2, TOP),
        (5, 3, QUALIFY), (8, 3, QUALIFY), (6, 4, QUALIFY), (7, 4, QUALIFY)]),
}

SERIES_HEADER = ["finals_id", "finalsname", "id", "week", "neutral", "stadium", "winner", "loser",
                 "round", "roundname"]
PROMOTIONS_HEADER = ["finals_id", "rank", "playoffid", "color"]
PLAYOFFS_HEADER = ["id", "league", "week", "neutral", "stadium", "winner", "loser", "round", "name"]
LEAGUE_PROMOTIONS_HEADER = ["id", "league", "rank", "playoffid", "color"]


def series_rows():
    rows = []
    for fid, (fname, games, _) in SYSTEMS.items():
        for num, week, win, lose, rnd, name in games:
            rows.append([fid, fname, num, week, 0, 0, win, lose, rnd, name])
    return rows


def promotion_rows():
    return [[fid, rank, game, colour]
            for fid, (_, _, ranks) in SYSTEMS.items() for rank, game, colour in ranks]


def league_playoffs(league_id, finals_id, final_ground=0):
    """Finals games of one league in full ids; the grand final may be given a fixed ground."""
    rows = []
    for num, week, win, lose, rnd, name in SYSTEMS[finals_id][1]:
        gid = league_id * 1000 + num
        if win < 1:
            nxt_win, nxt_lose = win, lose
        else:
            nxt_win, nxt_lose = league_id * 1000 + win, league_id * 1000 + lose
        ground = final_ground if win == GRAND_FINAL else 0
        rows.append([gid, league_id, week, 0, ground, nxt_win, nxt_lose, rnd, name])
    return rows


def league_promotions(league_id, finals_id, first_id):
    return [[first_id + i, league_id, rank, league_id * 1000 + game, colour]
            for i, (rank, game, colour) in enumerate(SYSTEMS[finals_id][2])]


def last_final_week(finals_id):
    return max(g[1] for g in SYSTEMS[finals_id][1])
