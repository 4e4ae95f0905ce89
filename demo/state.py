"""The demo site's memory: accounts, sessions, the main wallet and the provider wallets, and the
records that money movements leave behind. All amounts are Decimals with two places, and every
movement goes through move() so that main wallet + provider wallets + outside flows always add up.

Listeners (see add_listener) hear "balance" when an account's main wallet changes and "login" when
an account logs in again (its older sessions end); the push channel hooks in there."""

import secrets
import time
from decimal import ROUND_HALF_UP, Decimal, InvalidOperation

from catalog import GAMES, KIND_ID, PROVIDERS

CENT = Decimal("0.01")


def money(value):
    """A Decimal with two places from a number or text; None when it is no amount."""
    try:
        amount = Decimal(str(value))
    except (InvalidOperation, ValueError, TypeError):
        return None
    if not amount.is_finite():
        return None
    return amount.quantize(CENT, rounding=ROUND_HALF_UP)


def money_text(amount):
    return format(amount.quantize(CENT), "f")


class Account:
    def __init__(self, account, password, nickname, mobile="", referral_code=""):
        now = int(time.time())
        self.account = account
        self.password = password
        self.nickname = nickname
        self.mobile = mobile
        self.invited_by = referral_code
        self.referral_code = "R" + secrets.token_hex(3).upper()
        self.create_time = now - 86400 * 30
        self.last_login_time = now
        self.main = Decimal("0.00")
        self.providers = {p[0]: Decimal("0.00") for p in PROVIDERS}
        self.avatar = "M-01"
        self.bind_flag = 0
        self.profile = {"real_name": None, "birthday": None, "withdrawal_password": None}
        self.contact = {k: None for k in ("wechat", "skype", "zalo", "whatsapp", "qq", "facebook", "telegram",
                                          "email", "other", "mobile")}
        if mobile:
            self.contact["mobile"] = mobile
        self.banks = []
        self.transactions = []
        self.orders = {"BankDeposit": [], "Deposit": [], "Withdrawal": []}
        self.promotion_records = []
        self.login_days = 0
        self.last_bonus_day = None
        self.red_packet_taken = False
        self.mail = []
        self.online_deposit_withdrawal = 1


class State:
    def __init__(self):
        self.accounts = {}
        self.sessions = {}  # token -> account name
        self.listeners = []
        self.next_order = 1
        self.next_bank = 1
        demo = self.add_account("demo", "demo1234", "Demo Player", "60123456789")
        self.credit(demo, Decimal("1000.00"), "Deposit", "Opening balance")
        self._seed_mail(demo)

    # --- listeners -----------------------------------------------------------------------
    def add_listener(self, listener):
        """listener(event, account_name, payload): "balance" with the main wallet as text, or
        "login" with the new session's token (sockets of older sessions are then told to leave)."""
        self.listeners.append(listener)

    def _notify(self, event, account, payload):
        for listener in list(self.listeners):
            listener(event, account, payload)

    def balance_changed(self, acc):
        self._notify("balance", acc.account, money_text(acc.main))

    # --- accounts and sessions -----------------------------------------------------------
    def add_account(self, account, password, nickname, mobile="", referral_code=""):
        acc = Account(account, password, nickname, mobile, referral_code)
        self.accounts[account] = acc
        return acc

    def login(self, account, password):
        acc = self.accounts.get(account)
        if acc is None or not secrets.compare_digest(acc.password, password):
            return None
        # One session per account: a new log-in ends the old one.
        for token, name in list(self.sessions.items()):
            if name == account:
                del self.sessions[token]
        token = secrets.token_urlsafe(24)
        self.sessions[token] = account
        acc.last_login_time = int(time.time())
        self._notify("login", account, token)
        return token

    def logout(self, token):
        self.sessions.pop(token, None)

    def account_for(self, token):
        name = self.sessions.get(token or "")
        return self.accounts.get(name) if name else None

    # --- money ---------------------------------------------------------------------------
    def record(self, acc, kind, amount, remark):
        acc.transactions.insert(0, {
            "id": len(acc.transactions) + 1,
            "amount_type": kind,
            "amounts_type_id": KIND_ID.get(kind, 6),
            "amount": money_text(amount),
            "after_amount": money_text(acc.main),
            "create_date": int(time.time()),
            "remark_key_lang": kind.lower().replace(" ", "_"),
            "remark": remark,
        })

    def credit(self, acc, amount, kind, remark):
        acc.main += amount
        self.record(acc, kind, amount, remark)
        self.balance_changed(acc)

    def debit(self, acc, amount, kind, remark):
        if amount > acc.main:
            return False
        acc.main -= amount
        self.record(acc, kind, -amount, remark)
        self.balance_changed(acc)
        return True

    def transfer_in(self, acc, platform_id, amount):
        if platform_id not in acc.providers:
            return "Unknown game platform"
        if amount <= 0:
            return "The amount must be greater than 0"
        if amount > acc.main:
            return "Insufficient balance in the main wallet"
        acc.main -= amount
        acc.providers[platform_id] += amount
        self.record(acc, "Transfer in", -amount, "To platform %d" % platform_id)
        self.balance_changed(acc)
        return None

    def transfer_out(self, acc, platform_id, amount):
        if platform_id not in acc.providers:
            return "Unknown game platform"
        if amount <= 0:
            return "The amount must be greater than 0"
        if amount > acc.providers[platform_id]:
            return "Insufficient balance in the game wallet"
        acc.providers[platform_id] -= amount
        acc.main += amount
        self.record(acc, "Transfer out", amount, "From platform %d" % platform_id)
        self.balance_changed(acc)
        return None

    def collect_all(self, acc):
        for platform_id, amount in acc.providers.items():
            if amount > 0:
                self.transfer_out(acc, platform_id, amount)

    def total(self, acc):
        """Main wallet plus every provider wallet."""
        return acc.main + sum(acc.providers.values(), Decimal("0.00"))

    def play_round(self, acc, platform_id, bet, rng):
        """One round of a demo game inside a provider wallet: the provider wallet alone changes."""
        if bet <= 0 or bet > acc.providers.get(platform_id, Decimal(0)):
            return None
        win = (bet * Decimal(rng.choice([0, 0, 0, 0.5, 1, 1.5, 2, 5]))).quantize(CENT)
        acc.providers[platform_id] += win - bet
        return win

    # --- orders --------------------------------------------------------------------------
    def new_order_id(self, prefix):
        order = "%s%s%04d" % (prefix, time.strftime("%Y%m%d"), self.next_order)
        self.next_order += 1
        return order

    def _seed_mail(self, acc):
        now = int(time.time())
        texts = [
            ("Welcome!", "Welcome to PELLORIN. Your account demo is ready; have fun with the play money."),
            ("Your bonus is waiting", "Open Promotions and claim the daily log-in bonus."),
            ("Security tip", "Never share your password. Our staff will never ask for it."),
        ]
        for index, (title, content) in enumerate(texts):
            acc.mail.append({"id": index + 1, "title": title, "content": content, "read_time": 0,
                             "create_time": now - 3600 * (index + 1) * 5, "inbox_id": 100 + index,
                             "sender_account": "support"})


def all_games():
    for games in GAMES.values():
        yield from games
