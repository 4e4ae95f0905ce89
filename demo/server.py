#!/usr/bin/python3
"""The PELLORIN demo site: a stand-in for a real site so that the client runs end to end on a
machine without one. It serves every REST endpoint the client calls with believable data, draws
its own pictures, serves simple game pages, and keeps all state in memory (a restart resets it).

    /usr/bin/python3 demo/server.py [port]        (default 8765, on 127.0.0.1)
    /usr/bin/python3 demo/server.py --without popup --without slides

--without serves the named notice as an empty list, so that a client opens on its page in plain
view: "popup" is the pop-up announcement over the first home page, "slides" the slides (the
carousels of the home pages, and the slides some layouts open over the home page at log-in).

One demo account is printed at start. The push channel (Socket.IO, demo/push.py) shares the
aiohttp application: attach_push() below wires it to the state's listeners.
"""

import argparse
import asyncio
import html
import importlib.util
import json
import os
import random
import re
import sys
import time
from decimal import Decimal

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from aiohttp import web  # noqa: E402

import catalog  # noqa: E402
import images  # noqa: E402
from state import State, all_games, money, money_text  # noqa: E402

SITE_NAME = "PELLORIN"
DEMO_ACCOUNT = ("demo", "demo1234")
PER_PAGE = 10
DEPOSIT_APPROVAL_SECONDS = 5

routes = web.RouteTableDef()


# --- envelope helpers ----------------------------------------------------------------------

def envelope(data=None, message="", code=0, status=200):
    return web.json_response({"code": code, "message": message, "data": data}, status=status)


def refuse(message, code=1):
    """A refusal: HTTP 200 with a non-zero code, as the site answers business errors."""
    return envelope(None, message, code)


def origin(request):
    return "%s://%s" % (request.scheme, request.host)


async def json_body(request):
    if not request.can_read_body:
        return {}
    try:
        value = await request.json()
    except (json.JSONDecodeError, UnicodeDecodeError):
        return None
    return value if isinstance(value, dict) else None


def state_of(request):
    return request.app["state"]


def login_required(handler):
    async def wrapper(request):
        acc = state_of(request).account_for(request.headers.get("x-token"))
        if acc is None:
            return envelope(None, "Your session has expired, please log in again", 401, status=401)
        request["account"] = acc
        return await handler(request)
    wrapper.__name__ = handler.__name__
    return wrapper


def with_body(handler):
    async def wrapper(request):
        body = await json_body(request)
        if body is None:
            return envelope(None, "The request body must be a JSON object", 400, status=400)
        request["body"] = body
        return await handler(request)
    wrapper.__name__ = handler.__name__
    return wrapper


def int_arg(value, default=None):
    try:
        return int(value)
    except (TypeError, ValueError):
        return default


def paged(items, page, per_page=PER_PAGE):
    page = max(1, page or 1)
    last = max(1, (len(items) + per_page - 1) // per_page)
    start = (page - 1) * per_page
    return {"data": items[start:start + per_page], "total": len(items), "per_page": per_page,
            "current_page": page, "last_page": last}


def image_url(request, path):
    return origin(request) + path


def game_json(request, game):
    platform = catalog.PROVIDER_BY_ID[game["game_platform_id"]]
    img = image_url(request, "/demo-img/game/%s/%s.png" % (platform[1], game["code"]))
    return {"id": game["id"], "hall_id": game["hall_id"], "title": game["title"], "code": game["code"],
            "game_platform_id": game["game_platform_id"], "img": {"en": img, "cn": img},
            "other_info": {"jp": game["jp"]}}


def lang_is_chinese(request):
    return request.headers.get("Accept-Language", "").lower().startswith("zh")


# --- account -------------------------------------------------------------------------------

@routes.post("/Auth/Login")
@with_body
async def auth_login(request):
    body = request["body"]
    account, password = body.get("account"), body.get("password")
    if not isinstance(account, str) or not isinstance(password, str) or not account or not password:
        return envelope(None, "Account and password are required", 1, status=400)
    token = state_of(request).login(account, password)
    if token is None:
        return envelope(None, "Wrong account or password", 1, status=400)
    return envelope({"token": token}, "Log-in successful")


@routes.post("/index/register")
@with_body
async def register(request):
    body = request["body"]
    st = state_of(request)
    account = str(body.get("account") or "").strip()
    password = str(body.get("password") or "")
    if not account.isalnum() or not 4 <= len(account) <= 16:
        return refuse("The account must be 4 to 16 letters or digits")
    if account in st.accounts:
        return refuse("This account already exists")
    if len(password) < 6:
        return refuse("The password must have at least 6 characters")
    if password != body.get("passwordChk"):
        return refuse("The two passwords differ")
    acc = st.add_account(account, password, str(body.get("nickname") or account), str(body.get("mobile") or ""),
                         str(body.get("code") or ""))
    st._seed_mail(acc)
    return envelope(None, "Registration successful")


@routes.post("/Auth/logout")
async def auth_logout(request):
    body = await json_body(request) or {}
    st = state_of(request)
    st.logout(request.headers.get("x-token"))
    if isinstance(body.get("x-token"), str) and body["x-token"]:
        st.logout(body["x-token"])
    return envelope(None, "Logged out")


def user_json(acc):
    return {
        "account": acc.account,
        "nickname": acc.nickname,
        "online_deposit_withdrawal": acc.online_deposit_withdrawal,
        "withdrawal_flag": "1",
        "referral_flag": 1,
        "create_time": acc.create_time,
        "last_login_time": acc.last_login_time,
        "role": {"type": "member", "name": "VIP 1"},
        "bind_flag": acc.bind_flag,
        "real_name": acc.profile["real_name"],
        "birthday": acc.profile["birthday"],
        "contact": acc.contact,
    }


@routes.get("/Me/View")
@login_required
async def me_view(request):
    return envelope(user_json(request["account"]))


SET_USER_INFO_KEYS = ["bind_flag", "real_name", "birthday", "withdrawal_password", "mobile", "wechat", "qq",
                      "skype", "zalo", "whatsapp", "facebook", "telegram", "email", "other"]


@routes.post("/Me/setUserInfo")
@login_required
@with_body
async def set_user_info(request):
    """Saves the profile. Name, birthday, mobile and withdrawal PIN lock once all four are set
    (the account is then bound); the other contacts stay editable. A PIN must be four digits."""
    acc, body = request["account"], request["body"]
    pin = body.get("withdrawal_password")
    if pin is not None and not re.fullmatch(r"[0-9]{4}", str(pin)):
        return refuse("The withdrawal PIN must be four digits")
    for key in SET_USER_INFO_KEYS:
        value = body.get(key)
        if value is None or key == "bind_flag":
            continue
        if acc.bind_flag and key in ("real_name", "birthday", "mobile", "withdrawal_password"):
            continue
        if key in acc.profile:
            acc.profile[key] = str(value)
        else:
            acc.contact[key] = str(value)
    if all(acc.profile[k] for k in ("real_name", "birthday", "withdrawal_password")) and acc.contact["mobile"]:
        acc.bind_flag = 1
    return envelope(True, "Saved")


@routes.post("/Me/updatePassword")
@login_required
@with_body
async def update_password(request):
    acc, body = request["account"], request["body"]
    if body.get("old_password") != acc.password:
        return refuse("The old password is wrong")
    new = body.get("new_password")
    if not isinstance(new, str) or len(new) < 6:
        return refuse("The new password must have at least 6 characters")
    acc.password = new
    return envelope(None, "Password changed")


@routes.get("/Me/getPhoto")
@login_required
async def get_photo(request):
    return envelope({"code": request["account"].avatar})


@routes.post("/Me/setPhoto")
@login_required
@with_body
async def set_photo(request):
    code = request["body"].get("code")
    if not isinstance(code, str) or not code or len(code) > 8:
        return refuse("Unknown avatar")
    request["account"].avatar = code
    return envelope(None, "Avatar changed")


@routes.get("/Me/referral")
@login_required
async def referral(request):
    acc = request["account"]
    link = origin(request) + "/register?code=" + acc.referral_code
    return envelope({"code": acc.referral_code, "QrcodeUrl": link, "RegisterUrl": link})


# --- site content --------------------------------------------------------------------------

@routes.get("/Site/info")
async def site_info(request):
    return envelope({"title": SITE_NAME, "currency": "MYR", "livechat_license": "12345678",
                     "referral_default_code": "PELLORIN", "default_lang": "en", "domain": origin(request),
                     "file_path": origin(request) + "/storage"})


# The notices that --without can leave out.
NOTICES = ("popup", "slides")


def left_out(request, notice):
    return notice in request.app["without"]


@routes.get("/Site/slideshowList")
async def slideshow_list(request):
    slides = []
    if left_out(request, "slides"):
        return envelope(slides)
    texts = ["Welcome Bonus 100%", "Daily Log-in Bonus", "Jackpot Festival", "Live Casino Nights"]
    for index, text in enumerate(texts):
        hall_ids = {str(i): hall for i, hall in enumerate([h for h, _ in catalog.HALLS][:3 + index])}
        game_url = {}
        url_type, target, url = 0, 0, "promotion"
        if index == 2:
            game = catalog.GAMES[9][0]
            game_url = {"game_platform_id": 9, "gm": "pg", "code": game["code"], "title": game["title"]}
            target = 1
        elif index == 3:
            url_type, target, url = 1, 1, "https://example.invalid/live"
        # A path on the site: the client puts the site's address before it.
        slides.append({"ImageUrl": "/demo-img/banner/%d.png" % index, "hall_id": hall_ids,
                       "game_url": game_url, "url": url, "url_type": url_type, "target": target, "sort": index})
    return envelope(slides)


@routes.get("/Site/Announcement")
async def announcements(request):
    now = int(time.time())
    return envelope([{"title": title, "content": content, "create_time": now - 86400 * i, "url": "",
                      "image_path": image_url(request, "/demo-img/picture/notice%d.png" % i),
                      "showtime_start": time.strftime("%Y-%m-%d", time.localtime(now - 86400 * i))}
                     for i, (title, content) in enumerate(catalog.ANNOUNCEMENTS)])


@routes.get("/Site/marquee")
async def marquee(request):
    return envelope([{"title": "Notice %d" % (i + 1), "content": text} for i, text in enumerate(catalog.MARQUEE)])


@routes.get("/Site/popup")
async def popup(request):
    if left_out(request, "popup"):
        return envelope([])
    return envelope([{"title": "Welcome Bonus", "content": "<p>Double your first deposit today!</p>",
                      "image_path": image_url(request, "/demo-img/picture/popup.png"), "url": ""}])


@routes.get("/Site/floatList")
async def float_list(request):
    return envelope([{"position": 1, "url": "https://example.invalid/support", "hall_id": 0, "target": 1,
                      "file_path": "demo-img/picture/float.png", "sort": 1}])


@routes.get("/Site/downloadApp")
async def download_app(request):
    return envelope({"ios_app_download_tips": "Open Settings > General > VPN & Device Management to trust the app.",
                     "ios_app_service_url": origin(request) + "/app/ios-service",
                     "ios_app_url": origin(request) + "/app/ios", "android_app_url": origin(request) + "/app/android"})


@routes.post("/Site/tabBar")
async def tab_bar(request):
    # The ids name the client's built-in actions: 14 home, 15 promotions, 0 wallet, 12 deposit,
    # 7 contacts.
    items = [(14, "home", "Home"), (15, "promotion", "Promotion"), (0, "wallet", "Wallet"), (12, "deposit", "Deposit"),
             (7, "service", "Service")]
    return envelope([{"id": i, "img_url": image_url(request, "/demo-img/picture/tab_%s.png" % key), "text": text}
                     for i, key, text in items])


def online_services(request):
    out = []
    for kind, title, link in catalog.ONLINE_SERVICES:
        out.append({"type": kind, "title": title, "link": link,
                    "qrcode_path": image_url(request, "/demo-img/picture/qr_%s.png" % kind) if kind == "wechat" else None,
                    "qrcode_url": None,
                    "icon_url": image_url(request, "/demo-img/picture/icon_%s.png" % kind)})
    return out


@routes.get("/Site/Im")
@routes.get("/Index/im")
async def im_public(request):
    return envelope(online_services(request))


@routes.get("/Me/im")
@login_required
async def im_member(request):
    return envelope(online_services(request))


@routes.get("/index/version.json")
async def version_file(request):
    return web.json_response({"version": "1.0.0"})


@routes.get("/Inbox/list")
@login_required
async def inbox_list(request):
    acc = request["account"]
    return envelope([{"id": m["id"], "title": m["title"], "read_time": m["read_time"], "create_time": m["create_time"],
                      "inbox_id": m["inbox_id"],
                      "inbox": {"title": m["title"], "content": m["content"], "sender_account": m["sender_account"]}}
                     for m in acc.mail])


@routes.post("/Inbox/detail")
@login_required
@with_body
async def inbox_detail(request):
    acc = request["account"]
    mail_id = int_arg(request["body"].get("id"))
    for mail in acc.mail:
        if mail["id"] == mail_id:
            if not mail["read_time"]:
                mail["read_time"] = int(time.time())
            return envelope(mail["content"])
    return refuse("No such mail")


@routes.get("/Inbox/unreadCount")
@login_required
async def unread_count(request):
    return envelope(sum(1 for m in request["account"].mail if not m["read_time"]))


@routes.post("/Feedback/add")
@login_required
@with_body
async def feedback_add(request):
    body = request["body"]
    if int_arg(body.get("type")) not in (1, 2, 3, 4, 5) or not str(body.get("remark") or "").strip():
        return refuse("Please choose a kind and write a remark")
    return envelope(None, "Thank you for your feedback")


# --- games ---------------------------------------------------------------------------------

@routes.get("/Game/hallList")
async def hall_list(request):
    return envelope([{"id": hall_id, "title": title} for hall_id, title in catalog.HALLS])


@routes.get("/Game/platformList")
async def platform_list(request):
    hall_id = int_arg(request.query.get("hall_id"))
    out = []
    for platform_id, code, title, halls, _ in catalog.PROVIDERS:
        if hall_id not in halls:
            continue
        games = [game_json(request, g) for g in catalog.GAMES[platform_id]]
        for g in games:
            g["hall_id"] = hall_id
        out.append({"id": platform_id, "title": title, "gm": code, "status": 1, "maintenance_flag": 0,
                    "img": image_url(request, "/static/game_maker_new/logo_%s.png" % code),
                    "game_platform_detail": games})
    return envelope(out)


@routes.get("/Game/getHallGameList")
async def hall_game_list(request):
    return envelope([{"id": hall_id, "GameList": [{"gm": p[1]} for p in catalog.PROVIDERS if hall_id in p[3]]}
                     for hall_id, _ in catalog.HALLS])


@routes.get("/Game/gamePlatform")
async def game_platform(request):
    return envelope([{"game_id": p[0], "title_text": catalog.provider_titles(p[2]), "gm": p[1]}
                     for p in catalog.PROVIDERS])


def hot_game(request, game):
    platform = catalog.PROVIDER_BY_ID[game["game_platform_id"]]
    g = game_json(request, game)
    return {"game_platform_id": g["game_platform_id"], "game_platform_detail_id": g["id"], "g_title": g["title"],
            "gm": platform[1], "title": g["title"], "code": g["code"], "img": g["img"]}


@routes.get("/Game/gameTab")
async def game_tab(request):
    slots = [g for g in all_games() if g["hall_id"] == 1]
    rng = random.Random(42)
    hot = rng.sample(slots, 12)
    multi = rng.sample(slots, 8)
    jp = [g for g in slots if g["jp"]][:9]
    tabs = [
        {"id": 1, "icon_id": 1, "display": 1, "file_path": image_url(request, "/demo-img/picture/tab_hot.png"),
         "title": {"zh_CN": "热门", "en_US": "Hot"}, "content": [hot_game(request, g) for g in hot]},
        {"id": 2, "icon_id": 2, "display": 2, "file_path": image_url(request, "/demo-img/picture/tab_new.png"),
         "title": {"zh_CN": "新游戏", "en_US": "New"}, "content": [hot_game(request, g) for g in multi]},
        {"id": 3, "icon_id": 3, "display": 3, "file_path": image_url(request, "/demo-img/picture/tab_jp.png"),
         "title": {"zh_CN": "奖池", "en_US": "Jackpot"},
         "content": [{"title": "Grand", "games": [hot_game(request, g) for g in jp[:5]]},
                     {"title": "Major", "games": [hot_game(request, g) for g in jp[5:]]}]},
    ]
    return envelope(tabs)


JACKPOT_START = time.time()


def jackpot_figure(platform_id):
    base = 50000 + platform_id * 7351
    return round(base + (time.time() - JACKPOT_START) * (0.7 + platform_id % 5 * 0.3), 2)


@routes.get("/Game/jackpot")
async def jackpot(request):
    wanted = int_arg(request.query.get("id"))
    out = []
    for p in catalog.PROVIDERS:
        if 1 not in p[3] or p[4] < 5:
            continue
        if wanted is not None and wanted != p[0]:
            continue
        out.append({"game_platform_id": p[0], "gm": p[1], "title": p[2], "jackpot": jackpot_figure(p[0])})
    return envelope(out)


@routes.get("/Game/jackpotWinner")
async def jackpot_winner(request):
    platform_id = int_arg(request.query.get("id"), 9)
    rng = random.Random(platform_id)
    now = int(time.time())
    return envelope([{"account": "pl***%02d" % rng.randint(1, 99), "amount": "%.2f" % rng.uniform(100, 9000),
                      "datetime": now - rng.randint(60, 86400 * 3), "title": "Grand",
                      "game_platform_id": platform_id} for _ in range(10)])


# The leader board numbers its platforms its own way (the client draws a logo for each number).
BOARD_IDS = {"jili": 1, "fc": 2, "jdb": 3, "playstar": 4, "pg": 13, "mg": 17, "pp": 22}
BOARD_PROVIDERS = {board_id: next(p for p in catalog.PROVIDERS if p[1] == code) for code, board_id in BOARD_IDS.items()}


def board_platforms():
    return sorted(BOARD_PROVIDERS.items())


@routes.post("/Game/leaderBoard")
@with_body
async def leader_board(request):
    board_id = int_arg(request["body"].get("game_platform_id"))
    if board_id not in BOARD_PROVIDERS:
        return refuse("No leader board for this platform")
    platform_id = BOARD_PROVIDERS[board_id][0]
    rng = random.Random(platform_id * 31)
    games = catalog.GAMES[platform_id]
    rows = []
    today = time.strftime("%Y-%m-%d")
    for rank in range(10):
        rows.append({"openday": today, "user_account": "%s***%d" % (rng.choice("abcdefghk"), rng.randint(10, 99)),
                     "game_name": rng.choice(games)["title"], "payout": "%.2f" % (20000 / (rank + 1)),
                     "game_platform_id": board_id, "reward_time": int(time.time()), "json_data": {}})
    return envelope(rows)


@routes.get("/Game/boardHaveGamePlatform")
async def board_have_game_platform(request):
    return envelope([{"game_id": board_id, "title": catalog.provider_titles(p[2])} for board_id, p in board_platforms()])


# --- game wallets --------------------------------------------------------------------------

def platform_of(body):
    platform_id = body.get("gameType")
    if isinstance(platform_id, bool) or not isinstance(platform_id, int):
        return None
    return platform_id if platform_id in catalog.PROVIDER_BY_ID else None


OUTSIDE_PROVIDERS = {"mega888", "918kiss", "clubsuncity", "b2b", "b2bsportsbook", "b2blottery", "pussy", "alibaba"}


async def launch(request):
    acc, body = request["account"], request["body"]
    platform_id = platform_of(body)
    code = body.get("gameCode")
    if platform_id is None or not isinstance(code, str):
        return refuse("Unknown game", 2)
    game = next((g for g in catalog.GAMES[platform_id] if g["code"] == code or code == str(platform_id)), None)
    if game is None:
        return refuse("This game is not available", 2)
    provider = catalog.PROVIDER_BY_ID[platform_id]
    url = "%s/demo-game/play?gt=%d&gc=%s&lang=%s" % (origin(request), platform_id, game["code"],
                                                    body.get("lang") or "en_US")
    data = {"gameUrl": url, "downloadUrl": None}
    if provider[1] in OUTSIDE_PROVIDERS:
        data["downloadUrl"] = origin(request) + "/app/%s" % provider[1]
        data["gameUrl"] = url + "&account=" + acc.account
    return envelope(data)


@routes.post("/PluginApi/launchGame")
@login_required
@with_body
async def launch_game(request):
    return await launch(request)


@routes.post("/PluginApi/launchGameMobile")
@login_required
@with_body
async def launch_game_mobile(request):
    return await launch(request)


def transfer_args(request):
    body = request["body"]
    platform_id = platform_of(body)
    amount = body.get("amount")
    if isinstance(amount, bool) or not isinstance(amount, (int, float)):
        return platform_id, None
    return platform_id, money(amount)


@routes.post("/PluginApi/transferIn")
@login_required
@with_body
async def transfer_in(request):
    platform_id, amount = transfer_args(request)
    if platform_id is None or amount is None:
        return refuse("Unknown game platform or amount")
    problem = state_of(request).transfer_in(request["account"], platform_id, amount)
    return refuse(problem) if problem else envelope(None, "Transfer successful")


@routes.post("/PluginApi/transferOut")
@login_required
@with_body
async def transfer_out(request):
    platform_id, amount = transfer_args(request)
    if platform_id is None or amount is None:
        return refuse("Unknown game platform or amount")
    problem = state_of(request).transfer_out(request["account"], platform_id, amount)
    return refuse(problem) if problem else envelope(None, "Transfer successful")


@routes.post("/PluginApi/userBalance")
@login_required
@with_body
async def user_balance(request):
    platform_id = platform_of(request["body"])
    if platform_id is None:
        return refuse("Unknown game platform")
    balance = request["account"].providers[platform_id]
    return envelope({"data": {"balance": float(balance)}})


@routes.post("/PluginApi/logoutGame")
@login_required
@with_body
async def logout_game(request):
    if platform_of(request["body"]) is None:
        return refuse("Unknown game platform")
    return envelope(None, "Logged out of the game")


@routes.get("/Me/wallet")
@login_required
async def main_wallet(request):
    return envelope({"amount": money_text(request["account"].main)})


def plugin_wallets(acc):
    return [{"title": p[2], "gm": p[1], "balance": float(acc.providers[p[0]]), "game_platform_id": p[0]}
            for p in catalog.PROVIDERS]


@routes.post("/PluginApi/getAllBalance")
@login_required
async def all_balance(request):
    return envelope(plugin_wallets(request["account"]))


@routes.post("/PluginApi/walletCollect")
@login_required
async def wallet_collect(request):
    acc = request["account"]
    state_of(request).collect_all(acc)
    return envelope(plugin_wallets(acc), "All game wallets collected")


# --- money ---------------------------------------------------------------------------------

def deposit_types(request):
    """The payment types: bank transfer (1, into one of the site's accounts, with a first-deposit
    bonus), online channels (2, a payment page opens outside the app) and a prepaid card (6, the
    16-digit serial). Each channel has a pay_id and bank_id of its own."""
    banks = [{"id": 10 + i, "bank_code": code, "bank_number": "5140-%04d-%04d" % (i * 37, i * 91),
              "bank_account": "PELLORIN SDN BHD", "bank_id": bank_id,
              "img_url": image_url(request, "/static/bank/%s.png" % code), "max_amount": 30000, "min_amount": 30,
              "pay_id": 1, "title": title, "channel_id": 1}
             for i, (bank_id, code, title) in enumerate(catalog.BANKS[:4])]
    channels = [{"id": 20 + i, "title": title, "img_url": image_url(request, "/demo-img/picture/pay_%d.png" % i),
                 "max_amount": 5000, "min_amount": 10, "pay_id": 30 + i, "bank_id": 40 + i, "channel_id": 2}
                for i, title in enumerate(["FPX Online Banking", "DuitNow QR", "Touch 'n Go eWallet"])]
    channels.append({"id": 23, "title": "USDT (TRC20)", "img_url": image_url(request, "/demo-img/picture/pay_usdt.png"),
                     "max_amount": 20000, "min_amount": 50, "pay_id": 33, "bank_id": 43, "exchange_rate": "4.65",
                     "channel_id": 2})
    cards = [{"id": 50, "title": "Prepaid Card", "img_url": image_url(request, "/demo-img/picture/pay_card.png"),
              "max_amount": 1000, "min_amount": 10, "pay_id": 60, "bank_id": 70, "channel_id": 6}]
    return [
        {"id": 1, "title_lang": {"cn": "银行转账", "en": "Bank Transfer", "ms": "Pindahan Bank", "vi": "Chuyển khoản"},
         "img_url": image_url(request, "/demo-img/picture/type_bank.png"), "data": banks, "isFirst": True,
         "firstMinAmount": "50", "jump_flag": False, "bonus_flag": True},
        {"id": 2, "title_lang": {"cn": "在线支付", "en": "Online Payment", "ms": "Bayaran Dalam Talian",
                                 "vi": "Thanh toán"},
         "img_url": image_url(request, "/demo-img/picture/type_online.png"), "data": channels, "isFirst": False,
         "firstMinAmount": None, "jump_flag": True, "bonus_flag": False},
        {"id": 6, "title_lang": {"cn": "点卡", "en": "Prepaid Card", "ms": "Kad Prabayar", "vi": "Thẻ trả trước"},
         "img_url": image_url(request, "/demo-img/picture/type_card.png"), "data": cards, "isFirst": False,
         "firstMinAmount": None, "jump_flag": False, "bonus_flag": False},
    ]


@routes.post("/Deposit/channel")
@login_required
async def deposit_channel(request):
    return envelope(deposit_types(request))


def approve_later(app, acc, order):
    st = app["state"]

    def approve():
        if order["status"] != 0:
            return
        order["status"] = 1
        order["status_text"] = {"en": "Approved", "cn": "已批准"}
        order["success_time"] = int(time.time())
        st.credit(acc, Decimal(order["amount"]), "Deposit", "Order " + order["order_id"])

    asyncio.get_event_loop().call_later(DEPOSIT_APPROVAL_SECONDS, approve)


def deposit_channel_of(request, body):
    """The type and channel a deposit names: "channel_id" is the payment type, "pay_id" the
    channel's "id" for a bank transfer and its "pay_id" otherwise, with its "bank_id"."""
    type_id, pay_id, bank_id = (int_arg(body.get(k)) for k in ("channel_id", "pay_id", "bank_id"))
    for ptype in deposit_types(request):
        if ptype["id"] != type_id:
            continue
        for ch in ptype["data"]:
            if type_id == 1 and ch["id"] == pay_id and ch["bank_id"] == bank_id:
                return ptype, ch
            if type_id != 1 and ch["pay_id"] == pay_id and ch["bank_id"] == bank_id:
                return ptype, ch
    return None


@routes.post("/Deposit/apply")
@login_required
@with_body
async def deposit_apply(request):
    acc, body = request["account"], request["body"]
    amount = money(body.get("amount"))
    found = deposit_channel_of(request, body)
    if found is None:
        return refuse("Please choose a deposit channel")
    ptype, ch = found
    if amount is None or amount != amount.to_integral_value() or not ch["min_amount"] <= amount <= ch["max_amount"]:
        return refuse("The amount must be a whole number between %d and %d" % (ch["min_amount"], ch["max_amount"]))
    if ptype["id"] == 6 and not re.fullmatch(r"[0-9]{16}", str(body.get("pin_code") or "")):
        return refuse("Enter the 16 digits of the card's serial")
    kind = "BankDeposit" if ptype["id"] == 1 else "Deposit"
    order_id = state_of(request).new_order_id("D")
    now = int(time.time())
    order = {"order_id": order_id, "amount": money_text(amount), "fee": "0.00", "actual_amount": money_text(amount),
             "status": 0, "status_text": {"en": "Pending", "cn": "待处理"}, "success_time": None, "create_time": now,
             "title": ch["title"], "level_title": "VIP 1", "bank_name": ch["title"],
             "bank_account": ch.get("bank_account", ""), "bank_no": ch.get("bank_number", ""),
             "player_bank_account": body.get("bank_name"), "player_bank_no": body.get("bank_no"),
             "player_remark": "", "pay_id": ch["pay_id"], "level_id": 1, "player_bank_name": body.get("bank_name")}
    acc.orders[kind].insert(0, order)
    approve_later(request.app, acc, order)
    # Online channels pay on a page of their own; a bank transfer and a card answer with the order.
    url = origin(request) + "/demo-pay?order=" + order_id if ptype["id"] == 2 else ""
    return envelope({"order_id": order_id, "amount": int(amount), "bank_name": ch["title"],
                     "bank_account": ch.get("bank_account", "PELLORIN PAY"),
                     "bank_no": ch.get("bank_number", "-"), "url": url, "giveaway": bool(body.get("first"))},
                    "Your deposit order was created")


@routes.get("/demo-pay")
async def demo_pay_page(request):
    order = html.escape(str(request.query.get("order", ""))[:32])
    return web.Response(text="<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Demo payment</title></head>"
                             "<body><h1>Demo payment page</h1><p>Order %s is paid with play money: it is credited "
                             "to the wallet a few seconds after it was placed.</p></body></html>" % order,
                        content_type="text/html")


@routes.get("/static/bank/{name}")
async def bank_logo(request):
    code = strip_png(request.match_info["name"])
    if not any(code == b[1] for b in catalog.BANKS):
        raise web.HTTPNotFound()
    return png(images.picture("bank_" + code, code, 240, 72))


def bank_card_json(card):
    return dict(card)


@routes.post("/Withdrawal/bind")
@login_required
async def withdrawal_bind(request):
    acc = request["account"]
    return envelope({"amount": money_text(acc.main), "min_amount": 50, "max_amount": 50000,
                     "usdtMinAmount": "100", "turnover": {"general": "3000", "unique": "300"},
                     "sumTurnover": {"general": "1200.50", "unique": "300"},
                     "userBank": [bank_card_json(c) for c in acc.banks], "fee_waived_times": 3, "fee": 0})


@routes.post("/Withdrawal/apply")
@login_required
@with_body
async def withdrawal_apply(request):
    acc, body = request["account"], request["body"]
    st = state_of(request)
    card = next((c for c in acc.banks if c["id"] == int_arg(body.get("id"))), None)
    if card is None:
        return refuse("Please choose a bank card")
    amount = money(body.get("amount"))
    if amount is None or not Decimal(50) <= amount <= Decimal(50000):
        return refuse("The amount must be between 50 and 50000")
    expected = acc.profile["withdrawal_password"]
    if not expected:
        return refuse("Set your withdrawal PIN under Account binding first")
    if body.get("password") != expected:
        return refuse("The withdrawal PIN is wrong")
    if not st.debit(acc, amount, "Withdrawal", "Withdrawal to " + card["bank_name"]):
        return refuse("Insufficient balance in the main wallet")
    order_id = st.new_order_id("W")
    acc.orders["Withdrawal"].insert(0, {
        "order_id": order_id, "amount": money_text(amount), "fee": "0.00", "actual_amount": money_text(amount),
        "status": 0, "status_text": {"en": "Pending", "cn": "待处理"}, "success_time": None,
        "create_time": int(time.time()), "title": "Withdrawal", "level_title": "VIP 1",
        "bank_name": card["bank_name"], "bank_account": card["bank_account"], "bank_no": card["bank_no"],
        "player_bank_account": card["bank_account"], "player_bank_no": card["bank_no"], "player_remark": "",
        "pay_id": None, "level_id": 1, "player_bank_name": card["bank_name"]})
    return envelope({"order_id": order_id, "amount": int(amount), "bank_name": card["bank_name"],
                     "bank_account": card["bank_account"], "bank_no": card["bank_no"], "url": ""},
                    "Your withdrawal order was created")


@routes.get("/UserBank/bank")
@login_required
async def user_bank_list(request):
    return envelope([{"id": bank_id, "title": title, "code": code} for bank_id, code, title in catalog.BANKS])


@routes.post("/UserBank/add")
@login_required
@with_body
async def user_bank_add(request):
    acc, body = request["account"], request["body"]
    st = state_of(request)
    bank = next((b for b in catalog.BANKS if b[0] == int_arg(body.get("bank_id"))), None)
    number = str(body.get("bank_no") or "")
    if bank is None or not number.isdigit() or not str(body.get("bank_account") or "").strip():
        return refuse("Please fill in the bank, the account name and the account number")
    if any(c["bank_no"] == number for c in acc.banks):
        return refuse("This card is already bound")
    now = int(time.time())
    acc.banks.append({"id": st.next_bank, "user_id": 1, "bank_id": bank[0], "bank_name": bank[2], "bank_code": bank[1],
                      "bank_account": str(body["bank_account"]), "bank_no": number,
                      "bank_branch": str(body.get("bank_branch") or ""), "remark": None,
                      "default": 1 if not acc.banks else 0, "status": 1, "update_time": now, "create_time": now,
                      "operator_id": None, "operator_ip": None, "operator_account": None,
                      "img_url": image_url(request, "/static/bank/%s.png" % bank[1])})
    st.next_bank += 1
    return envelope(None, "Bank card bound")


@routes.get("/Transaction/showamountstype")
@login_required
async def amounts_types(request):
    return envelope([{"id": i, "title_text": {"en": en, "cn": cn}} for i, en, cn in catalog.TRANSACTION_KINDS])


QUICK_RANGES = {"today": 0, "yesterday": 1, "thisweek": 7, "lastweek": 14, "thismonth": 31, "lastmonth": 62}


def in_range(stamp, query):
    quick = query.get("quick_select")
    now = time.time()
    if quick:
        days = QUICK_RANGES.get(str(quick).lower(), int_arg(quick, 31))
        return stamp >= now - 86400 * max(days, 1)
    start, end = query.get("start"), query.get("end")
    if start and end:
        if start.isdigit() and end.isdigit():
            return int(start) <= stamp <= int(end) + 86399
        try:
            lo = time.mktime(time.strptime(start, "%Y-%m-%d"))
            hi = time.mktime(time.strptime(end, "%Y-%m-%d")) + 86399
        except ValueError:
            return True
        return lo <= stamp <= hi
    return True


@routes.get("/Transaction/list")
@login_required
async def transaction_list(request):
    acc, query = request["account"], request.query
    kind = int_arg(query.get("amounts_type_id"))
    items = [t for t in acc.transactions if (kind is None or t["amounts_type_id"] == kind)
             and in_range(t["create_date"], query)]
    out = [{k: v for k, v in t.items() if k != "amounts_type_id"} for t in items]
    return envelope(paged(out, int_arg(query.get("page"), 1)))


@routes.get("/History/list")
@login_required
async def bet_history(request):
    query = request.query
    platform_id = int_arg(query.get("game_platform_id"), 0)
    range_days = {0: 1, 1: 7, 2: 14, 3: 31, 4: 62}.get(int_arg(query.get("range"), 0), 1)
    rng = random.Random(platform_id * 101 + range_days)
    now = int(time.time())
    platforms = [platform_id] if platform_id in catalog.PROVIDER_BY_ID else [p[0] for p in catalog.PROVIDERS[:6]]
    bets = []
    for i in range(range_days * 6):
        pid = rng.choice(platforms)
        game = rng.choice(catalog.GAMES[pid])
        stake = rng.choice([1, 2, 5, 10, 20, 50])
        payout = round(stake * rng.choice([0, 0, 0.5, 1, 2, 3]), 2)
        settled = i % 9 != 0
        bets.append({"order_id": "B%08d" % rng.randint(0, 99999999), "game_platform_id": pid,
                     "game_name": game["title"], "bet_time": now - i * 86400 * range_days // max(1, range_days * 6),
                     "status": 1 if settled else 0,
                     "status_text": {"en": "Settled", "cn": "已结算"} if settled else {"en": "Open", "cn": "未结算"},
                     "total_bet": "%.2f" % stake, "payout": "%.2f" % payout, "winlost": "%.2f" % (payout - stake),
                     "reward_time": now, "valid_bet": "%.2f" % stake, "create_time": now})
    return envelope(paged(bets, int_arg(query.get("page"), 1)))


async def point_records(request, kind):
    acc, query = request["account"], request.query
    items = [o for o in acc.orders[kind] if in_range(o["create_time"], query)]
    return envelope(paged(items, int_arg(query.get("page"), 1)))


@routes.get("/BankDeposit/view")
@login_required
async def bank_deposit_view(request):
    return await point_records(request, "BankDeposit")


@routes.get("/Deposit/view")
@login_required
async def deposit_view(request):
    return await point_records(request, "Deposit")


@routes.get("/Withdrawal/view")
@login_required
async def withdrawal_view(request):
    return await point_records(request, "Withdrawal")


# --- promotions ----------------------------------------------------------------------------

def promotion_json(request, promo):
    pid, title, ptype, button_type, subtitle, distribution = promo
    now = int(time.time())
    return {"id": pid, "title": title, "type": ptype, "start_time": now - 86400 * 10, "end_time": now + 86400 * 20,
            "button_title": "Join" if button_type == 1 else "Details",
            "content": "%s.\n\n- Play money only.\n- One claim per player." % subtitle,
            "button_type": button_type,
            "button_url": "https://example.invalid/promo/%d" % pid if button_type == 2 else
                          ("wallet" if button_type == 3 else None),
            "subtitle": subtitle, "images_path": image_url(request, "/demo-img/picture/promo%d.png" % pid),
            "distribution_type": distribution, "people": 100 + pid, "count_type": 1, "count": 1, "balance": "0"}


@routes.get("/Promotion/hall")
async def promotion_hall(request):
    return envelope([promotion_json(request, p) for p in catalog.PROMOTIONS])


@routes.get("/Promotion/view")
@login_required
async def promotion_view(request):
    return envelope(request["account"].promotion_records)


def join_record(acc, promo_id, bonus):
    title = next(p[1] for p in catalog.PROMOTIONS if p[0] == promo_id)
    acc.promotion_records.insert(0, {
        "id": len(acc.promotion_records) + 1, "bonus": money_text(bonus),
        "type_text": {"cn": title, "en": title, "ms": title}, "status": 1,
        "status_text": {"cn": "已发放", "en": "Paid", "ms": "Dibayar"}, "success_time": int(time.time()),
        "p_id": promo_id, "user_id": 1, "remark": "", "title": title, "account": acc.account})


@routes.post("/Promotion/apply")
@login_required
@with_body
async def promotion_apply(request):
    acc = request["account"]
    promo_id = int_arg(request["body"].get("p_id"))
    if promo_id not in [p[0] for p in catalog.PROMOTIONS]:
        return refuse("No such promotion")
    if any(r["p_id"] == promo_id for r in acc.promotion_records):
        return refuse("You have already joined this promotion")
    bonus = Decimal("10.00")
    join_record(acc, promo_id, bonus)
    state_of(request).credit(acc, bonus, "Bonus", "Promotion %d" % promo_id)
    return envelope(None, "You joined the promotion: 10.00 was added to your wallet")


@routes.get("/Promotion/loginInfo")
@login_required
async def promotion_login_info(request):
    acc = request["account"]
    return envelope({"login_date": acc.last_bonus_day or "", "login_days": acc.login_days,
                     "daily_amount": catalog.DAILY_AMOUNT,
                     "all_days": str(catalog.DAILY_DAYS),
                     "bonus": [{"days": d, "amount": a, "turnover": "1"} for d, a in catalog.DAILY_BONUS],
                     "user_id": 1})


@routes.post("/Promotion/login")
@login_required
@with_body
async def promotion_daily_login(request):
    acc = request["account"]
    today = time.strftime("%Y-%m-%d")
    if acc.last_bonus_day == today:
        return refuse("You have already claimed today's bonus")
    acc.login_days = acc.login_days % catalog.DAILY_DAYS + 1
    acc.last_bonus_day = today
    bonus = Decimal(dict(catalog.DAILY_BONUS).get(str(acc.login_days), catalog.DAILY_AMOUNT))
    join_record(acc, 1, bonus)
    state_of(request).credit(acc, bonus, "Bonus", "Daily log-in day %d" % acc.login_days)
    return envelope(None, "Day %d bonus: %s was added to your wallet" % (acc.login_days, money_text(bonus)))


@routes.get("/RedPacket/view")
async def red_packet_view(request):
    return envelope({"id": 7, "images_path": image_url(request, "/demo-img/picture/redpacket.png"), "issued": 1})


@routes.post("/RedPacket/apply")
@login_required
@with_body
async def red_packet_apply(request):
    acc = request["account"]
    if str(request["body"].get("id")) != "7":
        return refuse("This red packet is over")
    if acc.red_packet_taken:
        return refuse("You have already opened this red packet")
    acc.red_packet_taken = True
    amount = Decimal("8.88")
    state_of(request).credit(acc, amount, "Bonus", "Red packet")
    return envelope(None, "You got 8.88!")


# --- pictures ------------------------------------------------------------------------------

def png(data):
    return web.Response(body=data, content_type="image/png", headers={"Cache-Control": "max-age=86400"})


def strip_png(name):
    return name[:-4] if name.endswith(".png") else None


@routes.get("/static/game_maker/{name}")
async def provider_logo(request):
    name = strip_png(request.match_info["name"])
    if not name or not name.startswith("logo_"):
        raise web.HTTPNotFound()
    return png(images.provider_logo(name[5:]))


@routes.get("/static/game_maker_new/{name}")
async def provider_logo_new(request):
    name = strip_png(request.match_info["name"])
    if not name or not name.startswith("logo_"):
        raise web.HTTPNotFound()
    return png(images.provider_logo(name[5:], True))


@routes.get("/static/bank/{name}")
async def bank_logo(request):
    name = strip_png(request.match_info["name"])
    if not name:
        raise web.HTTPNotFound()
    return png(images.provider_logo(name))


@routes.get("/storage/logo/{name}")
async def site_logo(request):
    name = strip_png(request.match_info["name"])
    if name not in ("loading", "banner"):
        raise web.HTTPNotFound()
    return png(images.site_logo(name, SITE_NAME))


@routes.get("/img-storage/avatar/{name}")
@routes.get("/img-storage-alt/avatar/{name}")
async def avatar(request):
    name = strip_png(request.match_info["name"])
    if not name or len(name) > 8:
        raise web.HTTPNotFound()
    return png(images.avatar(name))


@routes.get("/demo-img/game/{platform}/{name}")
async def game_tile(request):
    name = strip_png(request.match_info["name"])
    game = next((g for g in all_games() if g["code"] == name), None)
    if game is None:
        raise web.HTTPNotFound()
    # Platforms listed as cards (live casino, sports, cockfight) get wide pictures.
    halls = catalog.PROVIDER_BY_ID[game["game_platform_id"]][3]
    wide = all(hall in catalog.CARD_HALLS for hall in halls)
    return png(images.game_tile(request.match_info["platform"], game["code"], game["title"], wide))


@routes.get("/demo-img/banner/{name}")
async def banner(request):
    index = int_arg(strip_png(request.match_info["name"]))
    texts = ["Welcome Bonus 100%", "Daily Log-in Bonus", "Jackpot Festival", "Live Casino Nights"]
    if index is None or not 0 <= index < len(texts):
        raise web.HTTPNotFound()
    return png(images.banner(index, texts[index]))


@routes.get("/demo-img/picture/{name}")
async def picture(request):
    name = strip_png(request.match_info["name"])
    if not name or len(name) > 32:
        raise web.HTTPNotFound()
    if name.startswith(("tab_", "icon_", "qr_", "float")):
        return png(images.picture(name, name.split("_")[-1].upper()[:6], 160, 160))
    label = {"popup": "Welcome Bonus", "redpacket": "RED PACKET"}.get(name, name.replace("_", " ").title())
    return png(images.picture(name, label))


# --- game pages ----------------------------------------------------------------------------

GAME_PAGE = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>{title}</title>
<style>
body {{ margin:0; font-family:sans-serif; background:linear-gradient(#2b1055,#7597de); color:#fff;
       display:flex; flex-direction:column; align-items:center; justify-content:center; min-height:100vh; }}
h1 {{ margin:0 0 8px; }} .wallet {{ font-size:22px; margin:12px; }}
button {{ font-size:20px; padding:12px 28px; border:0; border-radius:24px; background:#f2c454; color:#3b2300; margin:6px; }}
#result {{ min-height:28px; margin-top:8px; }}
</style></head>
<body>
<h1>{title}</h1>
<div>{provider} &middot; demo game</div>
<div class="wallet">Game wallet: <span id="balance">{balance}</span></div>
<div><button onclick="spin(1)">Spin 1</button><button onclick="spin(10)">Spin 10</button></div>
<div id="result"></div>
<script>
async function spin(bet) {{
  const reply = await fetch('/demo-game/spin', {{method:'POST', headers:{{'Content-Type':'application/json'}},
      body: JSON.stringify({{session:'{session}', bet: bet}})}});
  const data = await reply.json();
  document.getElementById('balance').textContent = data.balance;
  document.getElementById('result').textContent = data.message;
  if (window.Toaster) window.Toaster.postMessage(data.message);
}}
</script>
</body></html>
"""


@routes.get("/demo-game/play")
async def game_page(request):
    platform_id = int_arg(request.query.get("gt"))
    provider = catalog.PROVIDER_BY_ID.get(platform_id)
    game = next((g for g in catalog.GAMES.get(platform_id, []) if g["code"] == request.query.get("gc")), None)
    if provider is None or game is None:
        raise web.HTTPNotFound()
    acc = state_of(request).account_for(request.headers.get("x-token"))
    session = ""
    balance = "-"
    if acc is not None:
        session = request.app["game_sessions"].open(acc.account, platform_id)
        balance = money_text(acc.providers[platform_id])
    page = GAME_PAGE.format(title=html.escape(game["title"]), provider=html.escape(provider[2]),
                            balance=balance, session=session)
    return web.Response(text=page, content_type="text/html")


class GameSessions:
    """Short-lived keys that let a game page play on its provider wallet without the site token."""

    def __init__(self):
        self.sessions = {}

    def open(self, account, platform_id):
        key = "%016x" % random.SystemRandom().getrandbits(64)
        self.sessions[key] = (account, platform_id)
        return key

    def get(self, key):
        return self.sessions.get(key)


@routes.post("/demo-game/spin")
@with_body
async def game_spin(request):
    found = request.app["game_sessions"].get(str(request["body"].get("session") or ""))
    if found is None:
        return web.json_response({"balance": "-", "message": "Log in to play"})
    st = state_of(request)
    acc = st.accounts[found[0]]
    bet = money(request["body"].get("bet"))
    if bet is None:
        return web.json_response({"balance": money_text(acc.providers[found[1]]), "message": "Bad bet"})
    win = st.play_round(acc, found[1], bet, random.SystemRandom())
    balance = money_text(acc.providers[found[1]])
    if win is None:
        return web.json_response({"balance": balance, "message": "Not enough credit in the game wallet"})
    return web.json_response({"balance": balance, "message": "You won %s" % money_text(win) if win else "No win"})


@routes.get("/app/{name}")
async def app_download(request):
    return web.Response(text="<!DOCTYPE html><html><body><h1>Demo download page</h1></body></html>",
                        content_type="text/html")


@routes.get("/")
async def index(request):
    return web.Response(text="<!DOCTYPE html><html><body><h1>%s demo site</h1><p>Log in with %s / %s.</p>"
                             "</body></html>" % (SITE_NAME, *DEMO_ACCOUNT), content_type="text/html")


# --- the application -----------------------------------------------------------------------

@web.middleware
async def json_errors(request, handler):
    """Unknown paths and wrong methods answer with the site's envelope, as the real site does."""
    try:
        return await handler(request)
    except web.HTTPNotFound:
        return envelope(None, "Not found", 404, status=404)
    except web.HTTPMethodNotAllowed:
        return envelope(None, "Method not allowed", 405, status=405)


def make_app(state=None, without=()):
    app = web.Application(middlewares=[json_errors])
    app["state"] = state or State()
    app["without"] = frozenset(without)
    app["game_sessions"] = GameSessions()
    app.add_routes(routes)
    attach_push(app, app["state"])
    return app


def attach_push(app, state):
    """Adds the Socket.IO push channel to the app and feeds it every main-wallet change and every
    new log-in of the state. Without demo/push.py (or python3-socketio) the site runs without it."""
    if importlib.util.find_spec("push") is None or importlib.util.find_spec("socketio") is None:
        return None
    import push

    def account_of_token(token):
        acc = state.account_for(token)
        return acc.account if acc else None

    def balance_of(account):
        acc = state.accounts.get(account)
        return acc.main if acc else None

    channel = push.PushChannel(account_of_token=account_of_token, balance_of=balance_of)
    channel.attach(app)
    app["push"] = channel

    def listener(event, account, payload):
        try:
            loop = asyncio.get_running_loop()
        except RuntimeError:
            return  # changes made before the site runs (the opening balance) need no push
        if event == "balance":
            loop.create_task(channel.balance_changed(account))
        elif event == "login":
            loop.create_task(channel.session_replaced(account, payload))

    state.add_listener(listener)
    return channel


def main(argv=None):
    parser = argparse.ArgumentParser(description="PELLORIN demo site")
    parser.add_argument("port", nargs="?", type=int, default=8765)
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--without", action="append", choices=NOTICES, default=[],
                        help="serve this notice as an empty list (repeatable)")
    args = parser.parse_args(argv)
    app = make_app(without=args.without)
    print("PELLORIN demo site on http://%s:%d" % (args.host, args.port), flush=True)
    print("Demo account: %s / %s" % DEMO_ACCOUNT, flush=True)
    # Said once the site listens: whoever starts it waits for this line, as a connection to the
    # port could be answered by another site that took the port first.
    web.run_app(app, host=args.host, port=args.port,
                print=lambda _: print("Listening on http://%s:%d" % (args.host, args.port), flush=True))


if __name__ == "__main__":
    main()
