#!/usr/bin/env python3
"""Writes the demo league: a fictional league of 1960 to 1991 as CSV tables in the Lahman
layout (demo_People.csv, demo_Batting.csv, ...). Every name is invented; the clubs are the
real major-league clubs of those seasons. The output is deterministic: run it again and the
files come out the same.

    python3 make_demo_league.py [OUTPUT_DIR]

The league holds what the programs must be tried on: most initials and two with no player
(Q and X), more than 13 players under M and under S, gap years, two-, three- and four-team
seasons, unknown counts (empty fields), catchers, first basemen, designated hitters,
starters and relievers, Hall of Famers, living and dead players, birthdays before and after
July, a one-season player, careers of 30 and 31 calendar years, accented and over-long
names, two players of the same name, a position player who pitched and an outfielder whose
seasons do not split the outfield; and the clubs' park factors and pitching, for the
league file.
"""

import os
import random
import sys

FIRST_SEASON, LAST_SEASON = 1960, 1991

# Clubs by franchise: (first season, last season, teamID, league, name).
FRANCHISES = {
    "BAL": [(1960, 1991, "BAL", "AL", "Baltimore Orioles")],
    "BOS": [(1960, 1991, "BOS", "AL", "Boston Red Sox")],
    "CHW": [(1960, 1991, "CHA", "AL", "Chicago White Sox")],
    "CLE": [(1960, 1991, "CLE", "AL", "Cleveland Indians")],
    "DET": [(1960, 1991, "DET", "AL", "Detroit Tigers")],
    "NYY": [(1960, 1991, "NYA", "AL", "New York Yankees")],
    "OAK": [(1960, 1967, "KC1", "AL", "Kansas City Athletics"),
            (1968, 1991, "OAK", "AL", "Oakland Athletics")],
    "MIN": [(1960, 1960, "WS1", "AL", "Washington Senators"),
            (1961, 1991, "MIN", "AL", "Minnesota Twins")],
    "TEX": [(1961, 1971, "WS2", "AL", "Washington Senators"),
            (1972, 1991, "TEX", "AL", "Texas Rangers")],
    "ANA": [(1961, 1964, "LAA", "AL", "Los Angeles Angels"),
            (1965, 1991, "CAL", "AL", "California Angels")],
    "KCR": [(1969, 1991, "KCA", "AL", "Kansas City Royals")],
    "MIL": [(1969, 1969, "SE1", "AL", "Seattle Pilots"),
            (1970, 1991, "ML4", "AL", "Milwaukee Brewers")],
    "SEA": [(1977, 1991, "SEA", "AL", "Seattle Mariners")],
    "TOR": [(1977, 1991, "TOR", "AL", "Toronto Blue Jays")],
    "CHC": [(1960, 1991, "CHN", "NL", "Chicago Cubs")],
    "CIN": [(1960, 1991, "CIN", "NL", "Cincinnati Reds")],
    "LAD": [(1960, 1991, "LAN", "NL", "Los Angeles Dodgers")],
    "ATL": [(1960, 1965, "ML1", "NL", "Milwaukee Braves"),
            (1966, 1991, "ATL", "NL", "Atlanta Braves")],
    "PHI": [(1960, 1991, "PHI", "NL", "Philadelphia Phillies")],
    "PIT": [(1960, 1991, "PIT", "NL", "Pittsburgh Pirates")],
    "SFG": [(1960, 1991, "SFN", "NL", "San Francisco Giants")],
    "STL": [(1960, 1991, "SLN", "NL", "St. Louis Cardinals")],
    "HOU": [(1962, 1964, "HOU", "NL", "Houston Colt .45's"),
            (1965, 1991, "HOU", "NL", "Houston Astros")],
    "NYM": [(1962, 1991, "NYN", "NL", "New York Mets")],
    "WSN": [(1969, 1991, "MON", "NL", "Montreal Expos")],
    "SDP": [(1969, 1991, "SDN", "NL", "San Diego Padres")],
}


def club(franchise, year):
    """(teamID, league, name) of a franchise in a season, None before it existed."""
    for first, last, team, league, name in FRANCHISES[franchise]:
        if first <= year <= last:
            return team, league, name
    return None


def schedule(year, league):
    """A club's games in a season: 154 before the leagues grew, 162 after, fewer in the
    seasons the strikes cut short."""
    if year < (1961 if league == "AL" else 1962):
        return 154
    return {1972: 155, 1981: 107}.get(year, 162)


def franchises_of(year):
    return sorted(f for f in FRANCHISES if club(f, year))


# Roles: the position a player mostly plays, or a pitcher's kind.
C, B1, B2, B3, SS, LF, CF, RF, OF, DH, SP, RP, SW = (
    "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "OF", "DH", "SP", "RP", "SW")
PITCHING_ROLES = (SP, RP, SW)

# The players. Each: first name, last name, given names (None: made up from the first name,
# "" : not recorded), role, secondary role or None, first season, last season, and options:
#   hof        inducted as a player          dead     (year, month, day) of death
#   gaps       seasons without a club        born     (year, month, day)
#   trades     {season: number of clubs}     bats/throws
#   star       a better player than most     unknown  {season: [columns left empty]}
#   cameo      a last season of a few games  unsplit  outfield games not split
#   pitched    a position player's seasons on the mound
#   outfield   a pitcher's seasons with games in right field as well
#   stint_unknown {season: [columns the first stint leaves empty]}
PLAYERS = [
    ("Tom", "Ashdown", None, SS, B2, 1961, 1974, {}),
    ("Wes", "Amesbury", None, RP, None, 1979, 1991, {}),
    ("Lyle", "Aldergrove", None, C, B1, 1966, 1977, {"dead": (1996, 2, 11)}),
    ("Gene", "Ackerly", None, SP, None, 1960, 1968, {"dead": (1988, 9, 3)}),
    ("Rusty", "Arnholt", None, CF, None, 1983, 1991, {}),
    ("Jim", "Brackenbury", "James Rutherford", B3, None, 1960, 1965, {"dead": (1979, 5, 30), "born": (1934, 3, 2)}),
    ("Jim", "Brackenbury", "James Rutherford", RF, None, 1984, 1991, {"born": (1962, 10, 19)}),
    ("Cal", "Bellweather", "Calvin Lee", SP, None, 1963, 1981, {"hof": True, "star": True}),
    ("Herb", "Birchfield", None, B1, LF, 1960, 1971, {}),
    ("Sonny", "Boldrey", None, RP, None, 1970, 1980, {}),
    ("Dale", "Bexley", None, LF, None, 1975, 1983, {}),
    ("Ned", "Cranmore", None, C, None, 1960, 1969, {"dead": (1990, 12, 24)}),
    ("Rafael", "Castellón", "Rafael Antonio", SS, None, 1968, 1984, {"trades": {1979: 2}}),
    ("Ike", "Corliss", None, SW, None, 1962, 1972, {}),
    ("Walt", "Cobbledick", None, B2, SS, 1971, 1981, {}),
    ("Bud", "Calderwood", "Harold Eugene", RP, None, 1960, 1970, {"dead": (1985, 7, 7), "outfield": [1960, 1961, 1962, 1963]}),
    ("Mack", "Dunmore", None, RF, None, 1964, 1977, {"star": True}),
    ("Lonnie", "Drayfield", None, SP, None, 1976, 1989, {}),
    ("Vic", "Dellaquila", None, B3, B1, 1980, 1991, {}),
    ("Art", "Dorrance", None, C, None, 1985, 1991, {}),
    ("Chico", "de la Peña", "Francisco Javier", B2, None, 1974, 1985, {}),
    ("Glenn", "Eastbrook", None, SP, None, 1969, 1975, {}),
    ("Luis", "Échevarría", "Luis Alberto", CF, None, 1972, 1987, {"trades": {1983: 3}}),
    ("Roy", "Eddleston", None, DH, B1, 1973, 1984, {"bats": "L"}),
    ("Pete", "Ettwein", None, RP, None, 1985, 1991, {}),
    ("Max", "Fairweather", None, B1, None, 1962, 1978, {"star": True, "hof": True}),
    ("Boyd", "Fenwright", None, SP, None, 1960, 1966, {"dead": (1971, 4, 18)}),
    ("Andy", "Foxhall", None, LF, B1, 1978, 1991, {}),
    ("Tony", "Falconetti", None, C, None, 1970, 1982, {}),
    ("Hollis", "Garthwaite", "Hollis Ambrose", SP, None, 1961, 1990, {"hof": True, "star": True, "born": (1940, 8, 14), "knuckler": True}),
    ("Earl", "Gorseley", None, RF, None, 1960, 1964, {}),
    ("Kent", "Galbraithe", None, RP, None, 1976, 1984, {"trades": {1980: 2}}),
    ("Mel", "Hollingdrake", None, SP, None, 1965, 1978, {"trades": {1972: 2}}),
    ("Doc", "Hazeltine", "Everett Wilbur", CF, None, 1960, 1970, {"dead": (1983, 1, 9)}),
    ("Rod", "Hartigan", None, SS, None, 1983, 1991, {}),
    ("Stan", "Hemmerling", None, C, B1, 1975, 1989, {}),
    ("Curt", "Hackworth", None, RP, None, 1967, 1975, {"gaps": [1971]}),
    ("Jesús", "Ibarrondo", "Jesús María", SP, None, 1981, 1991, {}),
    ("Clay", "Inglethorpe", None, B2, None, 1963, 1969, {}),
    ("Frank", "Jellicoe", None, B3, None, 1967, 1980, {"star": True}),
    ("Ramón", "Juarranz", "Ramón Ernesto", RP, None, 1972, 1979, {}),
    ("Hank", "Kettleby", None, LF, B1, 1960, 1972, {"dead": (1998, 6, 2)}),
    ("Stan", "Kowalczykowski", "Stanley Joseph", C, None, 1977, 1986, {}),
    ("Doug", "Kinnaird", None, SP, None, 1984, 1991, {}),
    ("Bartholomew", "Larkspur", "Bartholomew Quentin", B1, None, 1981, 1991, {}),
    ("Sven", "Lindqvist", None, SP, None, 1966, 1973, {}),
    ("Pat", "Loughery", None, SS, B3, 1960, 1967, {}),
    ("Marc", "Lavallière", "Marc Étienne", C, None, 1979, 1990, {}),
    ("Angus", "McTavish", None, SP, None, 1960, 1963, {"dead": (1975, 8, 21)}),
    ("Duncan", "MacAllister", None, B3, None, 1970, 1979, {}),
    ("Otis", "Merriwether", None, CF, None, 1976, 1991, {"star": True}),
    ("Ray", "Moorcroft", "Raymond Ulysses", LF, None, 1960, 1990, {"born": (1938, 11, 29), "gaps": list(range(1978, 1990)), "cameo": True, "dead": (2009, 3, 1)}),
    ("Sid", "Mulvaney", None, RP, None, 1962, 1969, {"trades": {1966: 2}}),
    ("Clem", "Medlicott", None, B2, None, 1977, 1982, {}),
    ("Barry", "Mottram", None, RP, None, 1983, 1991, {}),
    ("Joe", "Marwood", None, C, None, 1962, 1973, {}),
    ("Lew", "Massingham", None, SP, None, 1971, 1979, {}),
    ("Terry", "Millthorpe", None, RF, None, 1969, 1976, {}),
    ("Bob", "Mortlake", None, SS, None, 1978, 1988, {}),
    ("Gil", "Muirhead", None, SP, None, 1986, 1991, {}),
    ("Danny", "Mabery", None, DH, None, 1976, 1986, {}),
    ("Ollie", "Mellish", None, B1, None, 1960, 1966, {"dead": (1992, 10, 5)}),
    ("Carlos", "Montegrande", "Carlos Alberto", RP, None, 1981, 1991, {}),
    ("Ernie", "Munsterman", None, LF, None, 1966, 1971, {}),
    ("Dutch", "Mayhall", None, SW, None, 1973, 1980, {}),
    ("Brent", "Nethercott", None, B2, None, 1984, 1991, {}),
    ("Gus", "Nordquist", None, SP, None, 1964, 1972, {}),
    ("Leon", "Nightingale", None, RF, None, 1972, 1979, {}),
    ("Mickey", "O'Duggery", None, B3, None, 1964, 1975, {}),
    ("Ducky", "Oakenfold", "Donald Clarence", OF, None, 1960, 1968, {"unsplit": True, "dead": (1994, 11, 14)}),
    ("Nick", "Ortolani", None, SP, None, 1978, 1985, {}),
    ("Alfredo", "Peñalosa", "Alfredo José", SS, None, 1963, 1976, {"trades": {1970: 2}}),
    ("Chet", "Pettifer", None, RP, None, 1966, 1978, {"hof": True, "star": True}),
    ("Harv", "Pellington", None, C, None, 1981, 1991, {}),
    ("Lou", "Purslow", None, CF, None, 1964, 1969, {}),
    ("Dean", "Rathbone", None, SP, None, 1972, 1986, {"star": True}),
    ("Buck", "Redwine", None, B1, None, 1974, 1984, {}),
    ("Al", "Rookwood", None, RF, LF, 1961, 1970, {"pitched": [1968]}),
    ("Zack", "Rutherglen", None, RP, None, 1988, 1991, {}),
    ("Ford", "Saltonstall", None, SP, None, 1960, 1965, {"dead": (1981, 2, 27)}),
    ("Jerry", "Scarisbrick", None, SS, None, 1969, 1983, {"hof": True, "star": True}),
    ("Ted", "Sedgewick", None, LF, None, 1981, 1991, {}),
    ("Wally", "Shufflebotham", None, B2, B3, 1965, 1975, {"trades": {1974: 3}}),
    ("Eddie", "Silverthorne", None, RP, None, 1974, 1985, {}),
    ("Lenny", "Skelmersdale", None, C, None, 1966, 1975, {}),
    ("Rich", "Sotheby", None, SP, None, 1982, 1991, {}),
    ("Ken", "Spurway", None, CF, None, 1961, 1966, {"stint_unknown": {1962: ["SF"]}, "trades": {1962: 2}}),
    ("Vern", "Stainforth", None, B3, None, 1977, 1985, {}),
    ("Marcel", "St. Aubin", "Marcel Lucien", RP, None, 1969, 1977, {}),
    ("Russ", "Strathmore", None, DH, None, 1979, 1991, {"bats": "B"}),
    ("Phil", "Summerlee", None, SP, None, 1967, 1971, {}),
    ("Gordie", "Swithin", None, RF, None, 1984, 1991, {}),
    ("Hector", "Sycamore", None, SW, None, 1977, 1983, {}),
    ("Jack", "Scrimgeour", None, C, None, 1960, 1963, {"dead": (1970, 6, 6)}),
    ("Billy", "Selwood", None, B1, None, 1986, 1991, {}),
    ("Lefty", "Thistlewood", "Norman Edgar", SP, None, 1960, 1972, {"throws": "L", "dead": (1999, 1, 25)}),
    ("Owen", "Tregarthen", None, SS, None, 1972, 1980, {}),
    ("Roger", "Trowsdale", None, C, None, 1964, 1976, {"star": True}),
    ("Moe", "Tuttlebee", None, RP, None, 1974, 1983, {"trades": {1978: 4}}),
    ("Dave", "Underwick", None, B2, None, 1967, 1978, {}),
    ("Rex", "Upcott", None, RP, None, 1989, 1991, {}),
    ("Dirk", "Van Doorn", "Diederik", SP, None, 1975, 1983, {}),
    ("Manny", "Valderrano", "Manuel", LF, None, 1970, 1978, {}),
    ("Bert", "Vexford", None, B3, None, 1985, 1991, {}),
    ("Hal", "Wethercott", None, SP, None, 1961, 1970, {"dead": (1977, 3, 14)}),
    ("Gary", "Winterbottom", None, CF, None, 1968, 1981, {"gaps": [1974, 1975]}),
    ("Chuck", "Wojciechowskian", "Charles Casimir", B1, None, 1976, 1982, {}),
    ("Fred", "Wadhurst", None, RP, None, 1980, 1988, {}),
    ("Abe", "Yarnold", None, SP, None, 1968, 1974, {}),
    ("Vince", "Yelverton", None, SS, None, 1986, 1991, {}),
    ("Dusty", "Zell", "", RF, None, 1975, 1975, {"cameo": True}),
    ("Kirk", "Zabriskie", None, RP, None, 1977, 1987, {}),
    ("Lou", "Hazlett", None, LF, None, 1960, 1961, {"unknown": {1960: ["SF"]}}),
    ("Sam", "Greenhalgh", None, SW, None, 1962, 1967, {"unknown": {1962: ["GS"]}}),
    ("Norm", "Fotheringay", None, B2, SS, 1960, 1964, {}),
]

GIVEN = {
    "Tom": "Thomas", "Jim": "James", "Bob": "Robert", "Al": "Albert", "Andy": "Andrew",
    "Art": "Arthur", "Barry": "Barry", "Bert": "Herbert", "Billy": "William",
    "Boyd": "Boyd", "Brent": "Brent", "Buck": "Joseph", "Cal": "Calvin", "Chet": "Chester",
    "Chuck": "Charles", "Clay": "Clayton", "Clem": "Clement", "Curt": "Curtis", "Dale": "Dale",
    "Danny": "Daniel", "Dave": "David", "Dean": "Dean", "Doug": "Douglas", "Duncan": "Duncan",
    "Earl": "Earl", "Eddie": "Edward", "Ernie": "Ernest", "Fred": "Frederick", "Gary": "Gary",
    "Gene": "Eugene", "Gil": "Gilbert", "Glenn": "Glenn", "Gordie": "Gordon", "Gus": "August",
    "Hal": "Harold", "Hank": "Henry", "Harv": "Harvey", "Herb": "Herbert", "Ike": "Isaac",
    "Jack": "John", "Jerry": "Gerald", "Joe": "Joseph", "Ken": "Kenneth", "Kent": "Kent",
    "Kirk": "Kirk", "Lenny": "Leonard", "Leon": "Leon", "Lew": "Lewis", "Lonnie": "Alonzo",
    "Lou": "Louis", "Lyle": "Lyle", "Mack": "Malcolm", "Max": "Maxwell", "Mel": "Melvin",
    "Mickey": "Michael", "Moe": "Morris", "Ned": "Edmund", "Nick": "Nicholas",
    "Norm": "Norman", "Ollie": "Oliver", "Otis": "Otis", "Owen": "Owen", "Pat": "Patrick",
    "Pete": "Peter", "Phil": "Philip", "Rex": "Rex", "Rich": "Richard", "Rod": "Rodney",
    "Roger": "Roger", "Roy": "Leroy", "Russ": "Russell", "Rusty": "Russell", "Sam": "Samuel",
    "Sid": "Sidney", "Sonny": "Wilbert", "Stan": "Stanley", "Sven": "Sven", "Ted": "Theodore",
    "Terry": "Terrence", "Tony": "Anthony", "Vern": "Vernon", "Vic": "Victor",
    "Vince": "Vincent", "Walt": "Walter", "Wally": "Wallace", "Wes": "Wesley",
    "Zack": "Zachary", "Abe": "Abraham", "Hector": "Hector", "Dirk": "Diederik",
}
MIDDLE = ["Allen", "Lee", "Wayne", "Ray", "Dean", "Edward", "Francis", "Carl", "Eugene",
          "Howard", "Dale", "Lynn", "Paul", "Joseph", "Arthur", "Roy", "Earl", "Glenn"]


def ascii_id(text):
    table = str.maketrans("áéíóúñÉÍÓÚÑèàçü", "aeiounEIOUNeacu")
    return "".join(c for c in text.translate(table).lower() if c.isalpha())


class League:
    def __init__(self):
        self.rng = random.Random(19601991)
        self.people, self.batting, self.pitching = [], [], []
        self.fielding, self.appearances, self.hall = [], [], []
        self.ids = set()

    def player_id(self, first, last):
        base = ascii_id(last)[:5] + ascii_id(first)[:2]
        n = 1
        while f"{base}{n:02d}" in self.ids:
            n += 1
        pid = f"{base}{n:02d}"
        self.ids.add(pid)
        return pid

    # --- careers -------------------------------------------------------------------------

    def career_clubs(self, seasons, trades, american_only):
        """For each season the clubs (franchises) in stint order."""
        rng = self.rng
        plan = {}
        current = None
        stay = 0
        for year in seasons:
            clubs_now = [f for f in franchises_of(year)
                         if not american_only or club(f, year)[1] == "AL"]
            if current not in clubs_now or stay <= 0:
                current = rng.choice([f for f in clubs_now if f != current])
                stay = rng.randint(2, 7)
            stay -= 1
            count = trades.get(year, 1)
            stints = [current]
            while len(stints) < count:
                stints.append(rng.choice([f for f in clubs_now if f not in stints]))
            plan[year] = stints
            current = stints[-1]
        return plan

    def add(self, player):
        first, last, given, role, second, debut, final, opts = player
        rng = self.rng
        pid = self.player_id(first, last)
        born = opts.get("born")
        if not born:
            age = rng.randint(20, 24) if role not in PITCHING_ROLES else rng.randint(20, 25)
            born = (debut - age, rng.randint(1, 12), rng.randint(1, 28))
        if given is None:
            given = GIVEN.get(first, first)
            given += " " + rng.choice([m for m in MIDDLE if m != given])
        bats = opts.get("bats") or rng.choice("RRRRRLLB" if role not in PITCHING_ROLES else "RRRRLLB")
        throws = opts.get("throws") or ("L" if bats == "L" and role in (B1, LF, RF, SP, RP, SW, OF, DH) and rng.random() < 0.7 else "R")
        if role in (C, B2, B3, SS):
            throws = "R"
        dead = opts.get("dead")
        gaps = set(opts.get("gaps", []))
        seasons = [y for y in range(debut, final + 1) if y not in gaps]
        # A designated hitter's clubs are American League clubs.
        plan = self.career_clubs(seasons, opts.get("trades", {}), role == DH)
        self.people.append({
            "playerID": pid, "birthYear": born[0], "birthMonth": born[1], "birthDay": born[2],
            "birthCountry": "USA", "birthState": "", "birthCity": "",
            "deathYear": dead[0] if dead else "", "deathMonth": dead[1] if dead else "",
            "deathDay": dead[2] if dead else "", "deathCountry": "USA" if dead else "",
            "deathState": "", "deathCity": "",
            "nameFirst": first, "nameLast": last, "nameGiven": given,
            "weight": rng.randint(165, 215), "height": rng.randint(69, 76),
            "bats": bats, "throws": throws,
            "debut": f"{debut}-0{rng.randint(4, 9)}-{rng.randint(10, 28)}",
            "finalGame": f"{final}-09-{rng.randint(10, 30)}",
        })
        if opts.get("hof"):
            self.hall.append({"playerID": pid, "yearID": final + 6, "votedBy": "BBWAA",
                              "ballots": 430, "needed": 323, "votes": rng.randint(330, 420),
                              "inducted": "Y", "category": "Player", "needed_note": ""})
        elif opts.get("star"):
            self.hall.append({"playerID": pid, "yearID": final + 6, "votedBy": "BBWAA",
                              "ballots": 430, "needed": 323, "votes": rng.randint(20, 200),
                              "inducted": "N", "category": "Player", "needed_note": ""})
        talent = rng.uniform(0.9, 1.15) * (1.12 if opts.get("star") else 1.0)
        for year in seasons:
            age = year - born[0] - (1 if born[1] >= 7 else 0)
            last_cameo = opts.get("cameo") and year == seasons[-1]
            if role in PITCHING_ROLES:
                self.pitcher_season(pid, role, year, age, talent, plan[year], opts, last_cameo)
            else:
                self.batter_season(pid, role, second, year, age, talent, plan[year], opts,
                                   last_cameo)

    # --- batting -------------------------------------------------------------------------

    def batter_season(self, pid, role, second, year, age, talent, clubs, opts, cameo):
        rng = self.rng
        peak = max(0.55, 1.0 - abs(age - 28) * 0.025)
        if cameo:
            games = rng.randint(2, 9)
        elif age < 23 or age > 35:
            games = rng.randint(25, 110)
        else:
            games = min(162, int(rng.randint(110, 160) * (0.9 + 0.1 * peak)))
        if year == 1981:
            games = int(games * 0.68)  # the strike season
        ab = int(games * rng.uniform(3.3, 4.0))
        avg = (0.255 * talent * (0.88 + 0.12 * peak)) + rng.uniform(-0.025, 0.025)
        power = {B1: 0.035, LF: 0.03, RF: 0.032, DH: 0.04, B3: 0.025, CF: 0.022, OF: 0.025,
                 C: 0.018, B2: 0.012, SS: 0.01}[role] * talent * rng.uniform(0.7, 1.3)
        speed = {CF: 1.6, SS: 1.3, B2: 1.2, LF: 1.0, RF: 0.9, OF: 1.0, B3: 0.7, B1: 0.4, C: 0.3,
                 DH: 0.3}[role]
        totals = {"G": games, "AB": ab}
        totals["H"] = int(ab * avg)
        totals["HR"] = int(ab * power)
        totals["3B"] = int(totals["H"] * 0.025 * speed * rng.uniform(0.5, 1.5))
        totals["2B"] = int(totals["H"] * rng.uniform(0.14, 0.21))
        totals["BB"] = int(ab * rng.uniform(0.06, 0.14) * (1.1 if talent > 1.1 else 1.0))
        totals["IBB"] = int(totals["BB"] * rng.uniform(0.03, 0.12))
        totals["SO"] = int(ab * rng.uniform(0.09, 0.2) * (1 + power * 6))
        totals["HBP"] = rng.randint(0, 6)
        totals["SH"] = rng.randint(0, 4) if role not in (SS, B2, C) else rng.randint(1, 10)
        totals["SF"] = rng.randint(1, 8)
        totals["SB"] = int(games * 0.08 * speed * rng.uniform(0.3, 1.7))
        totals["CS"] = int(totals["SB"] * rng.uniform(0.25, 0.5))
        totals["GIDP"] = int(games * rng.uniform(0.04, 0.11) / speed ** 0.5)
        totals["R"] = int((totals["H"] + totals["BB"]) * rng.uniform(0.3, 0.38) + totals["HR"] * 0.5
                          + totals["SB"] * 0.2)
        totals["RBI"] = int(totals["HR"] * 1.6 + (totals["H"] - totals["HR"]) * rng.uniform(0.22, 0.3))
        if cameo:
            totals.update({k: min(v, 1) for k, v in totals.items() if k not in ("G", "AB")})
        unknown = set(opts.get("unknown", {}).get(year, []))
        stint_unknown = set(opts.get("stint_unknown", {}).get(year, []))
        if year <= 1962:
            unknown.add("CS")  # caught stealing was not kept in the first seasons
        # Games at each position this season.
        positions = self.position_games(role, second, games, year, opts)
        stints = self.split(clubs, games)
        for stint, (franchise, share) in enumerate(stints, start=1):
            team, league, _ = club(franchise, year)
            row = {"playerID": pid, "yearID": year, "stint": stint, "teamID": team, "lgID": league}
            lacking = unknown | (stint_unknown if stint == 1 else set())
            for column, value in totals.items():
                part = value if len(stints) == 1 else int(round(value * share))
                if column == "G":
                    part = max(1, part)
                row[column] = "" if column in lacking else part
            self.batting.append(row)
            self.appearance(pid, year, team, league, row["G"], int(row["G"] * 0.85),
                            {p: int(round(g * share)) for p, g in positions.items()}, opts)
            self.fielding_rows(pid, year, stint, team, league, {p: int(round(g * share)) for p, g in positions.items()})
        if year in opts.get("pitched", []):
            team, league, _ = club(stints[-1][0], year)
            self.pitching.append(self.pitching_row(pid, year, 1, team, league, g=2, gs=0, outs=5,
                                                   w=0, l=0, sv=0, quality=0.6))
            self.fielding.append(self.fielding_row(pid, year, 1, team, league, "P", 2))

    def position_games(self, role, second, games, year, opts):
        rng = self.rng
        if role == DH and year < 1973:
            role = B1
        main = int(games * rng.uniform(0.82, 0.97))
        out = {role: main}
        if second:
            out[second] = int(games * rng.uniform(0.1, 0.3))
        return out

    def split(self, clubs, games):
        if len(clubs) == 1:
            return [(clubs[0], 1.0)]
        shares = {2: [0.58, 0.42], 3: [0.42, 0.33, 0.25], 4: [0.34, 0.27, 0.22, 0.17]}[len(clubs)]
        return list(zip(clubs, shares))

    def appearance(self, pid, year, team, league, games, starts, positions, opts):
        row = {"yearID": year, "teamID": team, "lgID": league, "playerID": pid,
               "G_all": games, "GS": starts, "G_batting": games, "G_defense": 0}
        for column in ("G_p", "G_c", "G_1b", "G_2b", "G_3b", "G_ss", "G_lf", "G_cf", "G_rf",
                       "G_of", "G_dh", "G_ph", "G_pr"):
            row[column] = 0
        column_of = {SP: "G_p", RP: "G_p", SW: "G_p", C: "G_c", B1: "G_1b", B2: "G_2b",
                     B3: "G_3b", SS: "G_ss", LF: "G_lf", CF: "G_cf", RF: "G_rf", DH: "G_dh"}
        for position, g in positions.items():
            if position == OF:
                row["G_of"] += g
            else:
                row[column_of[position]] += g
        row["G_of"] += row["G_lf"] + row["G_cf"] + row["G_rf"]
        if opts.get("unsplit"):
            row["G_lf"] = row["G_cf"] = row["G_rf"] = ""
        row["G_defense"] = sum(row[c] or 0 for c in ("G_p", "G_c", "G_1b", "G_2b", "G_3b", "G_ss")) + row["G_of"]
        row["G_ph"] = max(0, games - row["G_defense"] - row["G_dh"])
        self.appearances.append(row)

    RATES = {  # put-outs, assists, errors, double plays per game at a position
        C: (6.2, 0.6, 0.08, 0.08), B1: (8.6, 0.65, 0.07, 0.8), B2: (2.2, 2.9, 0.12, 0.62),
        B3: (0.8, 2.0, 0.15, 0.19), SS: (1.8, 3.0, 0.17, 0.6), LF: (1.9, 0.06, 0.04, 0.012),
        CF: (2.6, 0.07, 0.04, 0.015), RF: (1.9, 0.08, 0.045, 0.015), OF: (2.1, 0.07, 0.04, 0.014),
        "P": (0.25, 0.9, 0.04, 0.05),
    }

    def fielding_row(self, pid, year, stint, team, league, pos, games, starts=None):
        rng = self.rng
        po, a, e, dp = self.RATES[pos]
        g = max(games, 1)
        return {"playerID": pid, "yearID": year, "stint": stint, "teamID": team, "lgID": league,
                "POS": pos, "G": games, "GS": starts if starts is not None else int(games * 0.9),
                "InnOuts": int(games * 24.5), "PO": int(g * po * rng.uniform(0.8, 1.2)),
                "A": int(g * a * rng.uniform(0.8, 1.2)), "E": int(g * e * rng.uniform(0.4, 1.6)),
                "DP": int(g * dp * rng.uniform(0.6, 1.4)),
                "PB": int(g * 0.06 * rng.uniform(0.3, 1.7)) if pos == C else "",
                "WP": "", "SB": "", "CS": "", "ZR": ""}

    def fielding_rows(self, pid, year, stint, team, league, positions):
        outfield = 0
        for position, games in positions.items():
            if games <= 0 or position == DH:
                continue
            if position in (LF, CF, RF, OF):
                outfield += games
            else:
                self.fielding.append(self.fielding_row(pid, year, stint, team, league, position, games))
        if outfield:
            self.fielding.append(self.fielding_row(pid, year, stint, team, league, OF, outfield))

    # --- pitching ------------------------------------------------------------------------

    def pitching_row(self, pid, year, stint, team, league, g, gs, outs, w, l, sv, quality,
                     cg=0, sho=0, gf=0):
        rng = self.rng
        ip = outs / 3
        era_scale = 0.82 if 1963 <= year <= 1968 else (1.08 if year >= 1977 else 1.0)
        er = int(ip / 9 * 3.7 * era_scale / quality * rng.uniform(0.85, 1.15))
        h = int(ip * rng.uniform(0.85, 1.02) / quality ** 0.5)
        bb = int(ip * rng.uniform(0.26, 0.42))
        so = int(ip * rng.uniform(0.45, 0.85) * quality)
        hbp = int(ip / 60 * rng.uniform(0.5, 2))
        return {"playerID": pid, "yearID": year, "stint": stint, "teamID": team, "lgID": league,
                "W": w, "L": l, "G": g, "GS": gs, "CG": cg, "SHO": sho, "SV": sv, "IPouts": outs,
                "H": h, "ER": er, "HR": int(ip * rng.uniform(0.06, 0.11)), "BB": bb, "SO": so,
                "BAOpp": "", "ERA": f"{er * 9 / ip:.2f}" if ip else "",
                "IBB": int(bb * rng.uniform(0.04, 0.12)), "WP": int(ip / 28 * rng.uniform(0.3, 1.7)),
                "HBP": hbp, "BK": int(ip / 110 * rng.uniform(0, 2)), "BFP": outs + h + bb + hbp,
                "GF": gf, "R": int(er * rng.uniform(1.04, 1.14)),
                "SH": int(ip / 30 * rng.uniform(0.4, 1.6)), "SF": int(ip / 35 * rng.uniform(0.4, 1.6)),
                "GIDP": ""}

    def pitcher_season(self, pid, role, year, age, talent, clubs, opts, cameo):
        rng = self.rng
        peak = max(0.6, 1.0 - abs(age - 28) * 0.02)
        if opts.get("knuckler"):
            peak = max(0.8, 1.0 - abs(age - 33) * 0.01)
            if age >= 44:
                role = RP
        quality = talent * (0.85 + 0.15 * peak) * rng.uniform(0.92, 1.08)
        if role == SP:
            gs = rng.randint(24, 38) if 23 <= age <= 36 else rng.randint(8, 26)
            g = gs + rng.randint(0, 5)
            outs = int(gs * rng.uniform(17.5, 22.5) + (g - gs) * 4.5)
            cg_rate = 0.28 if year < 1970 else (0.2 if year < 1980 else 0.1)
            cg = int(gs * cg_rate * quality * rng.uniform(0.5, 1.4))
            sho = int(cg * rng.uniform(0.1, 0.35))
            sv, gf = 0, g - gs
        elif role == RP:
            gs = 0 if rng.random() < 0.8 else rng.randint(1, 3)
            g = rng.randint(38, 76) if 22 <= age <= 37 else rng.randint(15, 45)
            outs = int(g * rng.uniform(3.6, 5.4))
            closer = opts.get("star") or talent > 1.05
            sv = int(g * rng.uniform(0.25, 0.5)) if closer else rng.randint(0, 8)
            cg = sho = 0
            gf = int(g * (0.7 if closer else 0.35))
        else:  # swingman
            gs = rng.randint(8, 20)
            g = gs + rng.randint(12, 30)
            outs = int(gs * 17 + (g - gs) * 4.2)
            cg = int(gs * 0.1)
            sho = 0
            sv = rng.randint(0, 6)
            gf = int((g - gs) * 0.4)
        if year == 1981:
            g, gs, outs = int(g * 0.66), int(gs * 0.66), int(outs * 0.66)
            cg, sho = min(cg, gs), min(sho, cg)
        if cameo:
            g, gs, outs, cg, sho, sv, gf = 3, 0, 11, 0, 0, 0, 2
        decisions = int(outs / 27 * rng.uniform(0.75, 0.95)) if gs else int(g * rng.uniform(0.1, 0.22))
        win_share = min(0.72, max(0.3, 0.5 + (quality - 1) * 1.4 + rng.uniform(-0.08, 0.08)))
        w = int(round(decisions * win_share))
        l = decisions - w
        unknown = set(opts.get("unknown", {}).get(year, []))
        if year <= 1961:
            unknown.add("BFP")  # batters faced not kept in the first seasons
        stints = self.split(clubs, g)
        for stint, (franchise, share) in enumerate(stints, start=1):
            team, league, _ = club(franchise, year)
            part = (lambda v: v) if len(stints) == 1 else (lambda v: int(round(v * share)))
            sg = max(1, part(g))
            sgs = min(sg, part(gs))
            row = self.pitching_row(pid, year, stint, team, league, sg, sgs, max(1, part(outs)),
                                    part(w), part(l), part(sv), quality, cg=min(sgs, part(cg)),
                                    sho=min(part(sho), part(cg)), gf=min(sg - sgs, part(gf)))
            for column in unknown:
                row[column] = ""
            self.pitching.append(row)
            self.fielding.append(self.fielding_row(pid, year, stint, team, league, "P", sg, starts=sgs))
            positions = {SP: sg}
            if year in opts.get("outfield", []):
                positions[RF] = rng.randint(25, 45)
            games = sg + positions.get(RF, 0)
            self.appearance(pid, year, team, league, games, sgs, positions, opts)
            if RF in positions:
                self.fielding.append(self.fielding_row(pid, year, stint, team, league, OF, positions[RF]))
            self.pitcher_batting(pid, year, stint, team, league, games, sgs, positions.get(RF, 0))

    def pitcher_batting(self, pid, year, stint, team, league, g, gs, outfield_games):
        rng = self.rng
        dh = league == "AL" and year >= 1973
        ab = 0 if dh else int(gs * rng.uniform(1.8, 2.6) + (g - gs) * 0.3 + outfield_games * 3)
        h = int(ab * rng.uniform(0.1, 0.18 if not outfield_games else 0.25))
        self.batting.append({
            "playerID": pid, "yearID": year, "stint": stint, "teamID": team, "lgID": league,
            "G": g, "AB": ab, "R": int(h * 0.4), "H": h, "2B": int(h * 0.15), "3B": 0,
            "HR": 1 if ab > 60 and rng.random() < 0.3 else 0, "RBI": int(h * 0.35),
            "SB": 0, "CS": "" if year <= 1962 else 0, "BB": int(ab * 0.05),
            "SO": int(ab * rng.uniform(0.25, 0.4)), "IBB": 0, "HBP": 0,
            "SH": int(gs * rng.uniform(0, 0.3)) if not dh else 0, "SF": 0,
            "GIDP": int(ab * 0.02)})

    # --- teams and output ----------------------------------------------------------------

    def teams(self):
        """The club-seasons, with the earned runs and outs of the league's own pitchers for
        each club and park factors: every franchise's park has a character of its own (a
        generator of its own, so that the players' tables do not change with it) and moves
        a point or two from season to season."""
        pitching = {}
        for row in self.pitching:
            er, outs = pitching.get((row["yearID"], row["teamID"]), (0, 0))
            pitching[(row["yearID"], row["teamID"])] = (er + row["ER"], outs + row["IPouts"])
        parks = {f: random.Random("park " + f) for f in FRANCHISES}
        character = {f: parks[f].randint(-7, 7) for f in sorted(FRANCHISES)}
        rows = []
        for year in range(FIRST_SEASON, LAST_SEASON + 1):
            for franchise in franchises_of(year):
                team, league, name = club(franchise, year)
                er, outs = pitching.get((year, team), (0, 0))
                batting_factor = 100 + character[franchise] + parks[franchise].randint(-2, 2)
                pitching_factor = batting_factor + parks[franchise].randint(-1, 1)
                rows.append({"yearID": year, "lgID": league, "teamID": team,
                             "franchID": franchise, "divID": "" if year < 1969 else "E",
                             "name": name, "G": schedule(year, league), "ER": er,
                             "IPouts": outs, "BPF": batting_factor, "PPF": pitching_factor})
        return rows


COLUMNS = {
    "People": ["playerID", "birthYear", "birthMonth", "birthDay", "birthCountry", "birthState",
               "birthCity", "deathYear", "deathMonth", "deathDay", "deathCountry",
               "deathState", "deathCity", "nameFirst", "nameLast", "nameGiven", "weight",
               "height", "bats", "throws", "debut", "finalGame"],
    "Batting": ["playerID", "yearID", "stint", "teamID", "lgID", "G", "AB", "R", "H", "2B",
                "3B", "HR", "RBI", "SB", "CS", "BB", "SO", "IBB", "HBP", "SH", "SF", "GIDP"],
    "Pitching": ["playerID", "yearID", "stint", "teamID", "lgID", "W", "L", "G", "GS", "CG",
                 "SHO", "SV", "IPouts", "H", "ER", "HR", "BB", "SO", "BAOpp", "ERA", "IBB",
                 "WP", "HBP", "BK", "BFP", "GF", "R", "SH", "SF", "GIDP"],
    "Fielding": ["playerID", "yearID", "stint", "teamID", "lgID", "POS", "G", "GS",
                 "InnOuts", "PO", "A", "E", "DP", "PB", "WP", "SB", "CS", "ZR"],
    "Appearances": ["yearID", "teamID", "lgID", "playerID", "G_all", "GS", "G_batting",
                    "G_defense", "G_p", "G_c", "G_1b", "G_2b", "G_3b", "G_ss", "G_lf",
                    "G_cf", "G_rf", "G_of", "G_dh", "G_ph", "G_pr"],
    "HallOfFame": ["playerID", "yearID", "votedBy", "ballots", "needed", "votes", "inducted",
                   "category", "needed_note"],
    "Teams": ["yearID", "lgID", "teamID", "franchID", "divID", "name", "G", "ER", "IPouts",
              "BPF", "PPF"],
}


def write(directory, table, rows, key):
    rows = sorted(rows, key=key)
    with open(os.path.join(directory, f"demo_{table}.csv"), "w", encoding="utf-8") as out:
        out.write(",".join(csv_field(c) for c in COLUMNS[table]) + "\n")
        for row in rows:
            out.write(",".join(csv_field(row.get(c, "")) for c in COLUMNS[table]) + "\n")


def csv_field(value):
    """A field as the Lahman files write it: numbers bare, texts quoted, unknowns empty."""
    if isinstance(value, (int, float)):
        return str(value)
    if value == "":
        return ""
    return '"' + value.replace('"', '""') + '"'


def main():
    directory = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    league = League()
    for player in PLAYERS:
        league.add(player)
    # A manager in the Hall of Fame is not a Hall of Fame player.
    manager = league.people[[p["nameLast"] for p in league.people].index("Loughery")]["playerID"]
    league.hall.append({"playerID": manager, "yearID": 1994, "votedBy": "Veterans",
                        "ballots": "", "needed": "", "votes": "", "inducted": "Y",
                        "category": "Manager", "needed_note": ""})
    stint_key = lambda r: (r["playerID"], r["yearID"], r["stint"])
    write(directory, "People", league.people, lambda r: r["playerID"])
    write(directory, "Batting", league.batting, stint_key)
    write(directory, "Pitching", league.pitching, stint_key)
    write(directory, "Fielding", league.fielding, lambda r: (r["playerID"], r["yearID"], r["stint"], r["POS"]))
    write(directory, "Appearances", league.appearances, lambda r: (r["yearID"], r["teamID"], r["playerID"]))
    write(directory, "HallOfFame", league.hall, lambda r: (r["playerID"], r["yearID"]))
    write(directory, "Teams", league.teams(), lambda r: (r["yearID"], r["lgID"], r["teamID"]))


if __name__ == "__main__":
    main()
