"""News templates and injury types."""

# Objects each news key is filled with, as the placeholders they allow (besides "%year").
FIXTURE = ["%hometeam", "%awayteam", "%stadium", "%homescore", "%awayscore", "%winnerscore",
           "%loserscore", "%3qtrwinnerscore", "%3qtrloserscore", "%margin"]
TEAM1 = ["%team1", "%nicknameteam1"]
TEAM2 = ["%team2", "%nicknameteam2"]
LEAGUE = ["%leaguename", "%leagueabbr", "%playersonteam"]
COACH = ["%coachfirstname", "%coachlastname", "%coachpronoun", "%coachcontract"]
PLAYER = ["%player1firstname", "%player1lastname", "%player1name", "%player1pronoun"]
OFFER = ["%ctrSalary", "%ctrYears", "%ctrPluralYears"]

# key -> (allowed placeholders, headlines, bodies)
ARTICLES = {
    "NEWS_MATCH": (FIXTURE + TEAM1 + TEAM2, [
        "%team1 account for %team2",
        "%nicknameteam1 too good for %nicknameteam2",
        "%team1 win by %margin at %stadium",
    ], [
        "%team1 have beaten %team2 by %margin points at %stadium, %winnerscore to %loserscore.",
        "The %nicknameteam1 were steady all day and ran out %margin-point winners over the %nicknameteam2. Final score: %hometeam %homescore, %awayteam %awayscore.",
        "%team1 led %3qtrwinnerscore to %3qtrloserscore at the last change and held on to beat %team2 by %margin points.<p>The %nicknameteam2 will look to bounce back next week.",
    ]),
    "NEWS_MATCH_BLOWOUT": (FIXTURE + TEAM1 + TEAM2, [
        "%team1 thrash %team2",
        "%margin-point demolition at %stadium",
        "%nicknameteam1 run riot",
    ], [
        "%team1 have crushed %team2 by %margin points at %stadium, %winnerscore to %loserscore.<p>It was over as a contest long before the final siren.",
        "A day to forget for the %nicknameteam2, who were beaten by %margin points. The %nicknameteam1 piled on %winnerscore points to %loserscore.",
        "%team1 were %3qtrwinnerscore to %3qtrloserscore up at three-quarter time and kept going, winning by %margin points.",
    ]),
    "NEWS_MATCH_CLOSE": (FIXTURE + TEAM1 + TEAM2, [
        "%team1 edge out %team2",
        "Thriller at %stadium",
        "%nicknameteam1 hold on by %margin",
    ], [
        "%team1 have beaten %team2 by just %margin points in a tense finish at %stadium. Final score: %winnerscore to %loserscore.",
        "There was nothing in it at %stadium, where the %nicknameteam1 scraped home by %margin points against the %nicknameteam2.<p>%hometeam %homescore, %awayteam %awayscore.",
        "A late goal was the difference as %team1 held off %team2 to win %winnerscore to %loserscore.",
    ]),
    "NEWS_MATCH_4QTR_COMEBACK": (FIXTURE + TEAM1 + TEAM2, [
        "%team1 storm home against %team2",
        "Last-quarter comeback at %stadium",
        "%nicknameteam1 steal it late",
    ], [
        "%team1 trailed %3qtrwinnerscore to %3qtrloserscore at three-quarter time but finished over the top of %team2 to win by %margin points.",
        "The %nicknameteam2 looked home at the last change, leading %3qtrloserscore to %3qtrwinnerscore, but the %nicknameteam1 kicked away in the final term to win %winnerscore to %loserscore.",
        "A stirring final quarter has handed %team1 a %margin-point win over %team2 at %stadium.<p>Final score: %hometeam %homescore, %awayteam %awayscore.",
    ]),
    "NEWS_MATCH_DRAWN": (FIXTURE + TEAM1 + TEAM2, [
        "%hometeam and %awayteam draw",
        "Honours even at %stadium",
    ], [
        "Neither side could be separated at %stadium, where %hometeam and %awayteam drew %homescore apiece.",
        "A draw: %team1 and %team2 both finished on %homescore points in a game that swung all afternoon.",
    ]),
    "NEWS_MATCH_FINAL": (FIXTURE + TEAM1 + TEAM2, [
        "%team1 advance past %team2",
        "Finals win for the %nicknameteam1",
        "%team2 bow out against %team1",
    ], [
        "%team1 have beaten %team2 by %margin points in their final at %stadium, %winnerscore to %loserscore.",
        "The %nicknameteam1 march on in September after a %margin-point win over the %nicknameteam2.<p>Final score: %hometeam %homescore, %awayteam %awayscore.",
        "%team1 were too strong for %team2 when it mattered, winning the final %winnerscore to %loserscore.",
    ]),
    "NEWS_MATCH_GRANDFINAL_WIN": (FIXTURE + TEAM1 + TEAM2, [
        "%team1 win the %year premiership",
        "Premiers! %nicknameteam1 triumph",
        "%team1 claim the flag",
    ], [
        "%team1 are the %year premiers after beating %team2 by %margin points in the grand final at %stadium, %winnerscore to %loserscore.",
        "The %nicknameteam1 have won the %year premiership, defeating the %nicknameteam2 %winnerscore to %loserscore.<p>Celebrations are expected to go well into the night.",
        "Grand final day belonged to %team1, who overcame %team2 by %margin points to lift the premiership cup.",
    ]),
    "NEWS_MUTUAL_RIVALRY": (FIXTURE, [
        "Rivals meet: %hometeam v %awayteam",
        "Bragging rights on the line at %stadium",
    ], [
        "There is no love lost between %hometeam and %awayteam, who renew their rivalry at %stadium tomorrow.",
        "Tomorrow's clash between %hometeam and %awayteam is the one both sets of supporters circle on the fixture every year.",
    ]),
    "NEWS_ONEWAY_RIVALRY": (TEAM1 + TEAM2, [
        "%team1 fired up for %team2",
        "The %nicknameteam1 have a point to prove",
    ], [
        "For %team1 supporters, tomorrow's game against %team2 is the biggest of the year, even if the %nicknameteam2 don't see it that way.",
        "The %nicknameteam1 have marked tomorrow's game against the %nicknameteam2 as one they cannot afford to lose.",
    ]),
    "NEWS_LEAGUE_CONTRACT_EXPIRY_THREE_WEEKS": (LEAGUE, [
        "%leagueabbr contracts expire in three weeks",
        "Three weeks until %leagueabbr contracts roll over",
    ], [
        "Player contracts in the %leaguename expire in three weeks. Players without a new deal will become free agents.<p>Make sure you have re-signed anyone you wish to keep.",
        "Clubs in the %leaguename have three weeks left to re-sign out-of-contract players before contracts roll over.",
    ]),
    "NEWS_LEAGUE_CONTRACT_EXPIRY": (LEAGUE, [
        "%leagueabbr contracts roll over",
        "Contract year ends in the %leagueabbr",
    ], [
        "Contracts in the %leaguename have rolled over for %year. Out-of-contract players are now free to look for a new club, and rookies have been promoted or delisted.",
        "The %leaguename contract year has ended. Clubs may list up to %playersonteam senior players.",
    ]),
    "NEWS_LEAGUE_FREE_AGENCY_START": (LEAGUE, [
        "%leagueabbr free agency opens",
        "Free agents on the market in the %leagueabbr",
    ], [
        "Free agency has opened in the %leaguename. Clubs may now make offers to out-of-contract players.",
        "The %leaguename free agency period is under way. Keep an eye on your list: senior lists hold %playersonteam players.",
    ]),
    "NEWS_LEAGUE_ZONING_START": (LEAGUE, [
        "%leagueabbr zoning period opens",
        "Zoned players available in the %leagueabbr",
    ], [
        "Clubs in the %leaguename may now sign the young players from their zones.",
        "The %leaguename zoning period has begun. Clubs can add zoned players to their lists until they are full.",
    ]),
    "NEWS_LEAGUE_FANTASYDRAFT": (LEAGUE, [
        "%leagueabbr fantasy draft announced",
        "Every %leagueabbr player back in the pool",
    ], [
        "Every player in the %leaguename has been released into a single pool. Clubs will draft new lists of %playersonteam players in a snake draft.",
        "The %leaguename will hold a fantasy draft: every club starts again from an empty list.<p>Choose wisely.",
    ]),
    "NEWS_COACH_HIRED": (TEAM1 + COACH, [
        "%team1 appoint %coachfirstname %coachlastname",
        "New senior coach for the %nicknameteam1",
    ], [
        "%team1 have appointed %coachfirstname %coachlastname as senior coach on a %coachcontract-year deal.",
        "%coachfirstname %coachlastname is the new senior coach of the %nicknameteam1 and has promised to stamp %coachpronoun mark on the club.",
    ]),
    "NEWS_SIGNED_EXTENSION": (TEAM1 + PLAYER, [
        "%player1lastname re-signs with %team1",
        "%player1name commits to the %nicknameteam1",
    ], [
        "%player1name has signed a contract extension with %team1.",
        "Good news for the %nicknameteam1: %player1name has put pen to paper on a new deal, ending speculation about %player1pronoun future.",
    ]),
    "NEWS_REJECTED_EXTENSION": (TEAM1 + PLAYER, [
        "%player1lastname knocks back %team1",
        "No deal for %player1name",
    ], [
        "%player1name has rejected the contract extension offered by %team1.",
        "%player1name has turned down the %nicknameteam1's offer and will weigh up %player1pronoun options.",
    ]),
    "NEWS_REJECTED_EXTENSION_SALARYCAP": (TEAM1 + PLAYER, [
        "Salary cap blocks %player1lastname deal",
        "%team1 cannot fit %player1name under the cap",
    ], [
        "The extension offered to %player1name would take %team1 over next year's salary cap, so the deal cannot go ahead.",
        "%team1 have been told that %player1name's new contract does not fit under the salary cap.<p>The club will need to free up room first.",
    ]),
    "NEWS_CONTRACTOFFER_DRAFT": (PLAYER + OFFER, [
        "%player1lastname drafted before signing",
        "Offer to %player1name lapses",
    ], [
        "%player1name has been drafted, so your offer of %ctrSalary a year over %ctrYears %ctrPluralYears has lapsed.",
        "Your contract offer to %player1name is void: %player1pronoun name was read out on draft day.",
    ]),
}

INJURY_HEADER = ["name", "shortname", "minout", "maxout", "ingame", "severity", "bodypart",
                 "weight_male", "weight_female"]

# Names follow "suffered a ..." and short names follow "an injury to the ...". Injuries that only
# training brings (in-game 0) stay at the end: the in-match draw never reaches past the others.
INJURIES = [
    ("broken wrist", "wrist", 21, 42, 1, 3, 0, 6, 6),
    ("fractured finger", "finger", 7, 21, 1, 2, 0, 10, 10),
    ("dislocated thumb", "thumb", 7, 14, 1, 1, 0, 6, 6),
    ("cracked rib", "ribs", 7, 21, 1, 2, 1, 8, 8),
    ("punctured lung", "lung", 21, 42, 1, 4, 1, 1, 1),
    ("back spasm", "back", 3, 14, 1, 1, 1, 10, 8),
    ("groin strain", "groin", 7, 28, 1, 2, 1, 12, 10),
    ("hyperextended elbow", "elbow", 7, 21, 1, 2, 2, 5, 5),
    ("dislocated elbow", "elbow", 21, 56, 1, 3, 2, 2, 2),
    ("sprained ankle", "ankle", 7, 21, 1, 2, 3, 14, 14),
    ("broken foot", "foot", 42, 84, 1, 3, 3, 3, 3),
    ("plantar fascia tear", "foot", 28, 63, 1, 3, 3, 3, 3),
    ("concussion", "head", 7, 14, 1, 2, 4, 10, 12),
    ("broken jaw", "jaw", 28, 42, 1, 3, 4, 3, 3),
    ("fractured cheekbone", "cheekbone", 21, 35, 1, 3, 4, 2, 2),
    ("ruptured ACL", "knee", 280, 365, 1, 5, 5, 2, 5),
    ("medial ligament sprain", "knee", 21, 42, 1, 3, 5, 5, 5),
    ("torn meniscus", "knee", 28, 56, 1, 3, 5, 3, 3),
    ("hamstring strain", "hamstring", 14, 35, 1, 2, 6, 16, 12),
    ("corked thigh", "thigh", 3, 10, 1, 1, 6, 14, 12),
    ("calf strain", "calf", 10, 28, 1, 2, 6, 12, 10),
    ("quad strain", "quad", 14, 28, 1, 2, 6, 8, 8),
    ("broken leg", "leg", 84, 140, 1, 4, 6, 1, 1),
    ("ruptured Achilles tendon", "Achilles", 300, 365, 1, 5, 6, 1, 1),
    ("dislocated shoulder", "shoulder", 28, 84, 1, 3, 7, 6, 5),
    ("broken collarbone", "collarbone", 35, 56, 1, 3, 7, 3, 3),
    ("navicular stress fracture", "foot", 56, 112, 0, 4, 3, 2, 2),
    ("patella tendon strain", "knee", 14, 42, 0, 2, 5, 3, 3),
    ("tibial stress fracture", "shin", 21, 56, 0, 3, 6, 3, 3),
    ("torn rotator cuff", "shoulder", 42, 84, 0, 3, 7, 2, 2),
]
