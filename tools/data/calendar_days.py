"""The league calendar as the game derives it, so that the tables can be checked and the
league table's draft days agree with what the season start computes."""

import datetime


def weekday(year, day):
    """0 Sunday to 6 Saturday."""
    d = datetime.date(year, 1, 1) + datetime.timedelta(days=day - 1)
    return (d.weekday() + 1) % 7


def last_fixture_day(league, teams, year):
    places = teams + teams % 2
    per_round = places // 2
    offset = league["preseasongames"]
    t = league["startweek"] + 7 * (offset + league["games"] - 1)
    q = (per_round - 1) * 100 // per_round
    h = 5 if q < 20 else 6 if q < 33 else 7 if q < 87 else 8
    day = t - weekday(year, t) + 6 + h
    if offset == 0:  # bye rules act on the home-and-away rounds only without a preseason
        for b, kind in ((league["bye0"], league["byetype0"]), (league["bye1"], league["byetype1"])):
            if b > 0 and kind in (1, 2, 4) and b < league["games"] - 1:
                day += 7
    return day


def season_days(league, teams, year, last_final_week, windows):
    """Days of the year of the calendar events of one league (not wrapped)."""
    seed = last_fixture_day(league, teams, year) + 1
    grand_final = seed + last_final_week
    off = grand_final + 2
    days = {"seed": seed, "grandfinal": grand_final, "offseason": off,
            "contractreset": grand_final + league["contractresetfixeddate"]}
    for kind, start, end in windows:
        if kind == "midseasondraft":
            days[kind] = league["startweek"] + start
        elif kind in ("draft", "rookiedraft", "preseasondraft"):
            days[kind] = off + start
        else:
            days.setdefault(kind + "_open", []).append(off + start - 1)
            days.setdefault(kind + "_close", []).append(off + end)
    return days
