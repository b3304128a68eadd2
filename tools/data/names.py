"""Name tables: first names by gender, generated surnames and club nicknames (all fictional use)."""

MALE = """James John Robert Michael William David Richard Joseph Thomas Charles Christopher Daniel
Matthew Anthony Mark Donald Steven Paul Andrew Joshua Kenneth Kevin Brian George Timothy Ronald
Edward Jason Jeffrey Ryan Jacob Gary Nicholas Eric Jonathan Stephen Larry Justin Scott Brandon
Benjamin Samuel Gregory Alexander Frank Patrick Raymond Jack Dennis Jerry Tyler Aaron Adam Nathan
Henry Douglas Zachary Peter Kyle Noah Ethan Jeremy Walter Christian Keith Roger Terry Austin Sean
Gerald Carl Harold Dylan Arthur Lawrence Jordan Jesse Bryan Billy Bruce Gabriel Logan Alan Albert
Elijah Wayne Randy Vincent Mason Roy Ralph Bobby Russell Bradley Philip Eugene Liam Oliver Lachlan
Cooper Riley Harrison Hamish Angus Fraser Callum Declan Finn Lucas Brodie Jarrod Darcy Toby Archie
Hugo Oscar Leo Max Xavier Jai Kane Blake Bailey Corey Dale Dean Glenn Grant Heath Kieran Luke Marcus
Nick Rhys Rory Shane Troy Wade Zane Campbell Sam Will Tom Ben Josh Jake Tim Harry Charlie Alfie Flynn
Beau Jed Ned Reece Travis Cameron Connor Isaac Tobias Hayden Jarvis Lincoln Mitchell Patrick Quentin
Reuben Seth Spencer Tristan Vaughan Warwick Ashton Bede Clancy Digby Emmett Fergus Gideon Ivan Jonah
Keegan Lewis Malcolm Nathaniel Otis Percy Rowan Stuart Tate""".split()

FEMALE = """Mary Patricia Jennifer Linda Elizabeth Barbara Susan Jessica Sarah Karen Nancy Lisa Margaret
Betty Sandra Ashley Dorothy Kimberly Emily Donna Michelle Carol Amanda Melissa Deborah Stephanie
Rebecca Laura Sharon Cynthia Kathleen Amy Shirley Angela Helen Anna Brenda Pamela Nicole Samantha
Katherine Emma Ruth Christine Catherine Debra Rachel Carolyn Janet Virginia Maria Heather Diane Julie
Joyce Victoria Kelly Christina Lauren Joan Evelyn Olivia Judith Megan Cheryl Martha Andrea Frances
Hannah Jacqueline Ann Gloria Jean Kathryn Alice Teresa Sara Janice Doris Madison Julia Grace Judy
Abigail Marie Denise Beverly Amber Theresa Marilyn Danielle Diana Brittany Natalie Sophia Rose
Isabella Alexis Kayla Charlotte Chloe Mia Ava Ruby Zoe Ella Lily Isla Matilda Harper Willow Sienna
Georgia Jasmine Imogen Eliza Freya Scarlett Maddison Tahlia Bree Kirsty Leah Caitlin Erin Jade Kate
Tess Brooke Shannon Monique Renee Courtney Tayla Jess Abbey Ellie Holly Phoebe Annabel Lucy Sophie
Hayley Chelsea Kiara Mikayla Aisha Bianca Claire Elise Fiona Gemma Ingrid Jenna Kara Lara Mackenzie
Nina Paige Quinn Rhiannon Stella Tara Una Vanessa Wren Yasmin Zara""".split()

# Surnames are built from syllables so that the bundled world names nobody in particular.
_PREFIX = """Ash Bram Cal Dun Ell Fair Gar Hal Kel Lang Mar Nor Pen Rad Stan Thorn Wyn Ald Brack Carr
Dal Fen Glen Holm Ken Lind Mer Oak Pres Red Shel Tal Wel Yar Bel Cor Dray Ev Fal Gil Hol Kirk Lor
Mal Nev Orm Pel Quill Ros Sand Tre Ver Wal Ab Birch Cran Del Els Frost Grey Hes Kess Lock Mos Nash
Ot Pry Rath Scar Tan Vail Wick""".split()
_SUFFIX = """ford ley wood ton by more well ridge combe stead ham field burn cott dale wick den croft
hurst shaw worth brook gate mont""".split()

# Well-known footballers' surnames that a syllable pair could spell; never produced.
_AVOID = {"Selwood", "Hawkins", "Kelley", "Dalton", "Wallis", "Hartley", "Redden", "Crawford",
          "Lockwood", "Rossford", "Ashton", "Shelley", "Thornton", "Langford", "Holman", "Kennedy"}


def surnames(count):
    names = []
    seen = set()
    # Walk the grid along diagonals so that consecutive names differ in both halves.
    for step in range(len(_PREFIX) * len(_SUFFIX)):
        p = _PREFIX[step % len(_PREFIX)]
        s = _SUFFIX[(step * 7 + step // len(_PREFIX)) % len(_SUFFIX)]
        name = p + s
        if len(p) > 1 and p[-1] == p[-2] == s[0]:
            name = p + s[1:]  # "Ellley" reads badly: keep the letter twice, not three times
        if name in seen or name in _AVOID:
            continue
        seen.add(name)
        names.append(name)
        if len(names) == count:
            return names
    raise ValueError("not enough syllable pairs for the surnames asked for")


NICKNAMES = """Quolls Lyrebirds Ironbarks Gannets Pelicans Brolgas Currawongs Kestrels Bluegums Numbats
Jarrahs Bandicoots Wagtails Jabirus Goannas Stringybarks Wattlebirds Barramundis Bitterns Mallees
Emus Kookaburras Dingoes Paddlers Possums Herons Bellbirds Sandpipers Albatrosses Wombats Echidnas
Platypuses Cockatoos Galahs Rosellas Lorikeets Ospreys Curlews Plovers Cormorants Petrels Terns
Shearwaters Gliders Wallaroos Potoroos Bettongs Dunnarts Quokkas Bilbies Skinks Geckos Redgums
Boxgums Blackbutts Banksias Grevilleas Wattles Saltbushes Coolibahs Kurrajongs Tuarts Karris
Yabbies Marrons Drovers Shearers Swagmen Prospectors Rivermen Lamplighters Boatmen Anglers
Stonemasons Tinkers Drummers Pipers Comets Meteors Voyagers Navigators Sentinels Thunderbolts
Blizzards Squalls Zephyrs Surfers""".split()
