"""The demo site's push channel: Socket.IO on the site origin, aiohttp mode.

A client connects with its session token in the "x-token" header of the WebSocket upgrade. The
channel then pushes, to every socket of that account:
  - "balance": the main-wallet balance as decimal text (e.g. "1234.5"), once right after the
    connection and again after every change of the main wallet;
  - "kickSession": when the same account has logged in again elsewhere, to the sockets that
    still carry an older token.

server.py owns accounts, tokens and wallets; it hands this module two look-ups and calls the
two notifications:

    channel = push.PushChannel(account_of_token=..., balance_of=...)
    channel.attach(app)
    await channel.balance_changed(account)        # after every main-wallet change
    await channel.session_replaced(account, tok)  # after a log-in that made token `tok`

A token that names no account is refused at connect time (the client then stops trying).
Tokens are never printed or logged here.
"""

from decimal import Decimal, InvalidOperation
import inspect

import socketio


def balance_text(amount):
    """The wire form of a balance: plain decimal text without exponent or trailing zeros."""
    if isinstance(amount, str):
        return amount
    try:
        value = Decimal(str(amount))
    except InvalidOperation:
        return str(amount)
    text = format(value, 'f')
    if '.' in text:
        text = text.rstrip('0').rstrip('.')
    return text or '0'


async def _maybe_await(value):
    if inspect.isawaitable(value):
        return await value
    return value


class PushChannel:
    """The Socket.IO server of the site and its two pushes."""

    def __init__(self, *, account_of_token, balance_of=None,
                 ping_interval=25, ping_timeout=20, path='socket.io'):
        # account_of_token(token) -> account name or None; balance_of(account) -> amount or
        # None. Either may be a coroutine function.
        self._account_of_token = account_of_token
        self._balance_of = balance_of
        self._path = path
        self.sio = socketio.AsyncServer(
            async_mode='aiohttp',
            transports=['websocket'],
            ping_interval=ping_interval,
            ping_timeout=ping_timeout,
        )
        # sid -> (account, token), for kicking the sockets of replaced sessions.
        self._sockets = {}
        # Hooks for tests and tooling: called with (sid, account, environ) / (sid, account).
        self.on_connect = None
        self.on_disconnect = None
        self.on_refused = None
        self.sio.on('connect', self._connect)
        self.sio.on('disconnect', self._disconnect)

    def attach(self, app):
        self.sio.attach(app, socketio_path=self._path)

    @staticmethod
    def room_of(account):
        return 'account:' + account

    async def _connect(self, sid, environ, auth=None):
        token = environ.get('HTTP_X_TOKEN', '')
        account = await _maybe_await(self._account_of_token(token)) if token else None
        if not account:
            if self.on_refused:
                self.on_refused(sid, environ)
            raise socketio.exceptions.ConnectionRefusedError('unauthorized')
        self._sockets[sid] = (account, token)
        self.sio.enter_room(sid, self.room_of(account))
        if self.on_connect:
            self.on_connect(sid, account, environ)
        # The current balance goes out from the connect handler, so the client has it as soon
        # as it is connected (it arrives ahead of the connect acknowledgement).
        if self._balance_of is not None:
            amount = await _maybe_await(self._balance_of(account))
            if amount is not None:
                await self.sio.emit('balance', balance_text(amount), to=sid)

    async def _disconnect(self, sid):
        account, _ = self._sockets.pop(sid, (None, None))
        if self.on_disconnect:
            self.on_disconnect(sid, account)

    def sids_of(self, account):
        return [sid for sid, (acc, _) in self._sockets.items() if acc == account]

    async def balance_changed(self, account, amount=None):
        """Pushes the main-wallet balance of `account` (looked up when not given)."""
        if amount is None and self._balance_of is not None:
            amount = await _maybe_await(self._balance_of(account))
        if amount is None:
            return
        await self.sio.emit('balance', balance_text(amount), room=self.room_of(account))

    async def session_replaced(self, account, current_token):
        """Tells every socket of `account` opened with another token that its session ended."""
        for sid, (acc, token) in list(self._sockets.items()):
            if acc == account and token != current_token:
                await self.sio.emit('kickSession', 'kickSession', to=sid)
