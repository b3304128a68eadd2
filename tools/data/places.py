"""Cities, home states and climates. Real place names only; nothing here names a club or ground."""

# (city, region, state, size in thousands), grouped by country; Australia comes first.
CITIES = {
    "Australia": [
        ("Melbourne", "Port Phillip", "VIC", 4900), ("Sydney", "Greater Sydney", "NSW", 5300),
        ("Brisbane", "South East Queensland", "QLD", 2500), ("Perth", "Swan Coastal", "WA", 2100),
        ("Adelaide", "Adelaide Plains", "SA", 1400), ("Gold Coast", "South East Queensland", "QLD", 680),
        ("Newcastle", "Hunter", "NSW", 490), ("Canberra", "Capital Region", "ACT", 460),
        ("Sunshine Coast", "South East Queensland", "QLD", 340), ("Wollongong", "Illawarra", "NSW", 300),
        ("Geelong", "Barwon", "VIC", 270), ("Hobart", "Southern Tasmania", "TAS", 240),
        ("Townsville", "North Queensland", "QLD", 180), ("Cairns", "Far North Queensland", "QLD", 155),
        ("Darwin", "Top End", "NT", 148), ("Toowoomba", "Darling Downs", "QLD", 140),
        ("Ballarat", "Central Highlands", "VIC", 110), ("Bendigo", "Loddon", "VIC", 100),
        ("Albury", "Riverina", "NSW", 95), ("Launceston", "Northern Tasmania", "TAS", 90),
        ("Mackay", "Central Queensland", "QLD", 80), ("Rockhampton", "Central Queensland", "QLD", 80),
        ("Bunbury", "South West", "WA", 75), ("Bundaberg", "Wide Bay", "QLD", 72),
        ("Wagga Wagga", "Riverina", "NSW", 56), ("Mildura", "Mallee", "VIC", 52),
        ("Shepparton", "Goulburn Valley", "VIC", 51), ("Gladstone", "Central Queensland", "QLD", 45),
        ("Tamworth", "New England", "NSW", 43), ("Traralgon", "Gippsland", "VIC", 42),
        ("Orange", "Central West", "NSW", 40), ("Dubbo", "Orana", "NSW", 38),
        ("Geraldton", "Mid West", "WA", 38), ("Kalgoorlie", "Goldfields", "WA", 30),
        ("Warrnambool", "South West Coast", "VIC", 35), ("Devonport", "North West Tasmania", "TAS", 30),
        ("Albany", "Great Southern", "WA", 34), ("Mount Gambier", "Limestone Coast", "SA", 29),
        ("Alice Springs", "Red Centre", "NT", 25), ("Whyalla", "Eyre Peninsula", "SA", 22),
        ("Wodonga", "Hume", "VIC", 42), ("Horsham", "Wimmera", "VIC", 20),
        ("Echuca", "Murray", "VIC", 15), ("Bairnsdale", "East Gippsland", "VIC", 15),
        ("Colac", "Barwon", "VIC", 12), ("Hamilton", "Southern Grampians", "VIC", 10),
        ("Swan Hill", "Mallee", "VIC", 11), ("Port Lincoln", "Eyre Peninsula", "SA", 16),
        ("Katherine", "Big Rivers", "NT", 10), ("Burnie", "North West Tasmania", "TAS", 20),
    ],
    "Ireland": [
        ("Dublin", "Leinster", "DUB", 1200), ("Cork", "Munster", "COR", 210),
        ("Limerick", "Munster", "LIM", 95), ("Galway", "Connacht", "GAL", 80),
        ("Waterford", "Munster", "WAT", 54), ("Drogheda", "Leinster", "LOU", 41),
        ("Dundalk", "Leinster", "LOU", 39), ("Kilkenny", "Leinster", "KIL", 27),
        ("Sligo", "Connacht", "SLI", 20), ("Tralee", "Munster", "KER", 23),
        ("Athlone", "Leinster", "WES", 22), ("Wexford", "Leinster", "WEX", 21),
    ],
    "New Zealand": [
        ("Auckland", "North Island", "AUK", 1600), ("Wellington", "North Island", "WGN", 420),
        ("Christchurch", "South Island", "CAN", 380), ("Hamilton", "North Island", "WKO", 170),
        ("Tauranga", "North Island", "BOP", 150), ("Dunedin", "South Island", "OTA", 130),
        ("Palmerston North", "North Island", "MWT", 88), ("Napier", "North Island", "HKB", 65),
        ("Nelson", "South Island", "NSN", 50), ("Rotorua", "North Island", "BOP", 58),
        ("New Plymouth", "North Island", "TKI", 58), ("Invercargill", "South Island", "STL", 51),
    ],
    "United States": [
        ("New York", "Northeast", "NY", 8300), ("Los Angeles", "West", "CA", 3900),
        ("Chicago", "Midwest", "IL", 2700), ("Houston", "South", "TX", 2300),
        ("Phoenix", "West", "AZ", 1600), ("Philadelphia", "Northeast", "PA", 1580),
        ("San Antonio", "South", "TX", 1500), ("San Diego", "West", "CA", 1400),
        ("Dallas", "South", "TX", 1300), ("Austin", "South", "TX", 960),
        ("Denver", "West", "CO", 710), ("Boston", "Northeast", "MA", 690),
        ("Seattle", "West", "WA", 740), ("Nashville", "South", "TN", 670),
    ],
}

# (name, abbreviation, weight of the random home-state draw, domestic)
STATES = [
    ("Victoria", "VIC", 34, 1), ("New South Wales", "NSW", 16, 1), ("Queensland", "QLD", 11, 1),
    ("Western Australia", "WA", 15, 1), ("South Australia", "SA", 13, 1), ("Tasmania", "TAS", 5, 1),
    ("Australian Capital Territory", "ACT", 3, 1), ("Northern Territory", "NT", 3, 1),
    ("Overseas", "INT", 2, 0),
]

# (id, name, then typical temperature, spread and rain chance for the seasons that begin on
# day 264 (spring), about day 355 (summer), day 81 (autumn) and day 172 (winter)).
CLIMATES = [
    (1, "Melbourne", (20, 5, 35), (26, 6, 25), (20, 5, 35), (14, 4, 45)),
    (2, "Sydney", (23, 4, 35), (26, 4, 40), (22, 4, 40), (17, 3, 35)),
    (3, "Brisbane", (27, 3, 30), (29, 3, 45), (26, 3, 35), (21, 3, 20)),
    (4, "Adelaide", (22, 5, 30), (28, 6, 15), (22, 5, 30), (15, 4, 45)),
    (5, "Perth", (22, 4, 25), (30, 5, 10), (24, 4, 25), (18, 3, 50)),
    (6, "Hobart", (16, 4, 45), (21, 5, 35), (17, 4, 40), (12, 3, 45)),
    (7, "Darwin", (33, 2, 20), (32, 2, 70), (32, 2, 30), (31, 2, 5)),
    (8, "Canberra", (19, 6, 35), (27, 6, 30), (19, 6, 30), (11, 5, 35)),
    (9, "Ballarat", (16, 5, 45), (24, 6, 30), (16, 5, 45), (9, 4, 60)),
    (10, "Bendigo", (20, 5, 35), (28, 6, 20), (20, 5, 30), (12, 4, 45)),
    (11, "Geelong", (19, 5, 35), (24, 6, 25), (19, 5, 35), (14, 4, 45)),
    (12, "Townsville", (29, 2, 15), (31, 2, 60), (29, 2, 25), (26, 2, 10)),
    (13, "Newcastle", (22, 4, 35), (26, 4, 40), (22, 4, 40), (17, 3, 40)),
    (14, "Launceston", (17, 5, 40), (23, 5, 30), (17, 5, 40), (11, 4, 50)),
    (15, "Alice Springs", (29, 6, 10), (35, 5, 15), (26, 6, 10), (19, 6, 5)),
    (16, "Mount Gambier", (17, 5, 45), (23, 6, 25), (18, 5, 45), (13, 4, 65)),
    (17, "Bunbury", (21, 4, 25), (28, 5, 10), (22, 4, 30), (17, 3, 55)),
    (18, "Mildura", (24, 6, 20), (32, 6, 15), (23, 6, 20), (15, 5, 30)),
    (19, "Traralgon", (18, 5, 40), (24, 6, 30), (18, 5, 40), (13, 4, 50)),
    (20, "Warrnambool", (17, 4, 45), (22, 5, 30), (18, 4, 45), (13, 3, 60)),
    (21, "Shepparton", (22, 5, 30), (30, 6, 20), (21, 5, 30), (13, 4, 40)),
    (22, "Cairns", (29, 2, 25), (31, 2, 75), (28, 2, 40), (25, 2, 10)),
    # High country: winter days near freezing, so a wet day there can bring snow.
    (23, "Alpine", (8, 6, 50), (17, 6, 40), (9, 6, 50), (1, 5, 60)),
]
