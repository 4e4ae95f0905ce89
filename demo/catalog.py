"""The demo site's fixed content: halls, providers with their games, banners, notices, mail,
promotions, banks and the other lists the site serves. Everything is generated deterministically
so two runs of the demo look the same."""

import random

HALLS = [
    # (id, title, kind number used by the client's hall icons)
    (1, "Slot"),
    (2, "Live Casino"),
    (3, "Sports"),
    (4, "Lottery"),
    (5, "Board Games"),
    (7, "Cockfight"),
    (8, "Arcade"),
    (9, "Fishing"),
]

# The halls whose platforms the Malaysia lobby lists as picture cards instead of a game grid.
CARD_HALLS = {2, 3, 7}

# (platform id, provider code, title, hall ids, number of games)
PROVIDERS = [
    (1, "rich88", "Rich88", [1], 24),
    (2, "jili", "JILI", [1, 9], 30),
    (3, "fc", "Fa Chai", [1], 22),
    (4, "jdb", "JDB", [1, 9], 26),
    (5, "playstar", "PlayStar", [1], 18),
    (6, "ae", "AE Gaming", [1], 16),
    (9, "pg", "PG Soft", [1], 32),
    (11, "km", "King Maker", [5, 8], 20),
    (17, "mg", "Microgaming", [1], 24),
    (19, "pp", "Pragmatic Play", [1, 2], 30),
    (25, "spadegaming", "Spadegaming", [1, 9], 22),
    (27, "habanero", "Habanero", [1], 20),
    (28, "cq9", "CQ9", [1, 8], 22),
    (36, "mega888", "Mega888", [1], 1),
    (41, "918kiss", "918Kiss", [1], 1),
    (38, "joker", "Joker", [1, 9], 18),
    (8, "evolution", "Evolution", [2], 12),
    (13, "aesexy", "AE Sexy", [2], 8),
    (14, "dg", "Dream Gaming", [2], 8),
    (15, "ezugi", "Ezugi", [2], 10),
    (7, "wm", "WM Casino", [2], 8),
    (22, "bti", "BTi Sports", [3], 1),
    (46, "luckysport", "Lucky Sport", [3], 1),
    (32, "b2bsportsbook", "B2B Sportsbook", [3], 1),
    (33, "b2blottery", "B2B Lottery", [4], 1),
    (23, "t1", "T1 Lottery", [4], 6),
    (12, "ds", "DS88 Cockfight", [7], 2),
    (24, "play8", "Play8", [8], 12),
    (45, "eg", "EG Arcade", [8, 9], 12),
]

_WORDS_A = ["Golden", "Lucky", "Dragon", "Fortune", "Mystic", "Royal", "Wild", "Jade", "Crystal", "Thunder",
            "Phoenix", "Tiger", "Panda", "Ocean", "Star", "Treasure", "Magic", "Fire", "Silver", "Emperor"]
_WORDS_B = ["Reels", "Riches", "Spins", "Empire", "Legend", "Quest", "Palace", "Bonanza", "Temple", "Fishing",
            "Blaze", "Jackpot", "Garden", "Heist", "Night", "Kingdom", "Koi", "Wheel", "Festival", "Gems"]
_LIVE = ["Baccarat", "Roulette", "Sic Bo", "Dragon Tiger", "Blackjack", "Fan Tan", "Poker", "Lightning Dice",
         "Speed Baccarat", "Mega Wheel", "Andar Bahar", "Teen Patti"]
_BOARD = ["Ludo", "Sepak Takraw", "Thai Hi-Lo", "Fish Prawn Crab", "Blackjack", "Card Matka", "Tongits",
          "Pusoy", "Belangkai", "Bai Cao", "Dragon Tiger", "Xoc Dia"]


def _game_titles(platform_id, code, count, halls):
    rng = random.Random(platform_id * 7919)
    if count == 1:
        return ["Lobby"]
    if 2 in halls and 1 not in halls:
        pool = list(_LIVE)
    elif 5 in halls or 8 in halls and 1 not in halls:
        pool = list(_BOARD)
    elif 7 in halls:
        pool = ["Cockfight Arena", "Derby Live"]
    elif 4 in halls:
        pool = ["Keno %d" % (i + 1) for i in range(6)]
    else:
        pool = []
    titles = []
    seen = set()
    while len(titles) < count:
        if pool:
            title = pool[len(titles) % len(pool)]
            if title in seen:
                title = "%s %d" % (title, len(titles) // len(pool) + 1)
        else:
            title = "%s %s" % (rng.choice(_WORDS_A), rng.choice(_WORDS_B))
        if title in seen:
            continue
        seen.add(title)
        titles.append(title)
    return titles


def build_games():
    """platform id -> list of game dicts (without image addresses, added per request)."""
    games = {}
    next_id = 1000
    for platform_id, code, title, halls, count in PROVIDERS:
        entries = []
        for index, game_title in enumerate(_game_titles(platform_id, code, count, halls)):
            next_id += 1
            entries.append({
                "id": next_id,
                "hall_id": halls[0],
                "title": game_title,
                "code": "%s-%03d" % (code, index + 1),
                "game_platform_id": platform_id,
                "jp": index % 7 == 0 and 1 in halls,
            })
        games[platform_id] = entries
    return games


GAMES = build_games()

PROVIDER_BY_ID = {p[0]: p for p in PROVIDERS}


def provider_titles(title):
    return {"cn": title, "en": title, "ms": title}


BANKS = [
    (1, "MBB", "Maybank"),
    (2, "CIMB", "CIMB Bank"),
    (3, "PBB", "Public Bank"),
    (4, "RHB", "RHB Bank"),
    (5, "HLB", "Hong Leong Bank"),
    (6, "AMB", "AmBank"),
    (7, "BIMB", "Bank Islam"),
    (8, "BSN", "Bank Simpanan Nasional"),
]

ANNOUNCEMENTS = [
    ("Welcome to PELLORIN", "Thank you for joining the PELLORIN demo site. Every amount here is play money."),
    ("Scheduled maintenance", "Sports betting will pause for ten minutes every Monday at 04:00."),
    ("New provider: Habanero", "Twenty Habanero slots are now in the Slot hall."),
    ("Deposit bonus week", "Deposit 100 or more this week and receive a 10% bonus."),
    ("Responsible play", "Set yourself limits. Contact support if you need a break."),
]

MARQUEE = [
    "Welcome to the PELLORIN demo site: all money here is play money.",
    "Daily log-in bonus: log in seven days in a row for a bigger reward.",
    "Jackpots grow every second: try the Slot hall!",
]

TRANSACTION_KINDS = [
    (1, "Deposit", "存款"),
    (2, "Withdrawal", "提款"),
    (3, "Transfer in", "转入"),
    (4, "Transfer out", "转出"),
    (5, "Bonus", "红利"),
    (6, "Adjustment", "调整"),
]
KIND_ID = {name: i for i, name, _ in TRANSACTION_KINDS}

PROMOTIONS = [
    # id, title, type, button type, subtitle, distribution type
    (1, "Daily Log-in Bonus", 5, 1, "Log in every day for a growing reward", 1),
    (2, "Welcome Bonus 100%", 1, 1, "Double your first deposit up to 300", 2),
    (3, "Weekly Rebate 1%", 2, 2, "Rebate on every slot bet, paid on Mondays", 3),
    (4, "Refer a Friend", 3, 3, "Earn 20 for each friend who deposits", 1),
]

# The daily log-in bonus (type 5): a week of days; an ordinary day pays DAILY_AMOUNT, the days
# listed in DAILY_BONUS pay their own amount.
DAILY_DAYS = 7
DAILY_AMOUNT = "2.00"
DAILY_BONUS = [("3", "8.00"), ("7", "18.00")]

ONLINE_SERVICES = [
    ("livechat", "Live Chat", "https://example.invalid/livechat"),
    ("telegram", "Telegram", "https://t.me/pellorin_demo"),
    ("whatsapp", "WhatsApp", "https://wa.me/60123456789"),
    ("wechat", "WeChat", "weixin://pellorin_demo"),
]
