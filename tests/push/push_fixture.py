"""A push-channel server for the client tests and the soak benchmark.

Runs the demo site's PushChannel (demo/push.py) in an aiohttp app on 127.0.0.1 and is steered
line by line on stdin; it reports on stdout, one line per fact:

  ready <port>                       listening
  connect <account> <x-token>        a socket joined (x-token as the upgrade request carried it)
  refused <x-token>                  a connect was refused
  disconnect <account>               a socket left
  ok <command>                       a command is done
  burst-done <account> <count>       a burst has been sent

Commands:
  token <token> <account>            accept <token> for <account>
  balance <account> <amount>         the demo wallet changed: push through PushChannel
  emit <account> <event> <json>      push an arbitrary payload (any JSON) to the account
  login <account> <new-token>        the account logged in elsewhere with a new token
  drop <account>                     the server closes the account's sockets
  refuse <words>                     from now on every connect is refused with these words
                                     (reported as "refused <x-token>"); "refuse -" stops it
  burst <account> <per-second> <seconds>
                                     push "balance" with texts "1", "2", ... at that rate

Arguments: --port N (0 = any free port), --ping-interval S, --ping-timeout S (seconds),
--token TOKEN=ACCOUNT (repeatable; accepted from the start, as after a restart).
"""

import argparse
import asyncio
import json
import os
import sys

from aiohttp import web

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.environ.get('PELLORIN_SOURCE_DIR', os.path.join(HERE, '..', '..')), 'demo'))

import push  # noqa: E402
import socketio  # noqa: E402


def say(*words):
    print(' '.join(str(w) for w in words), flush=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--port', type=int, default=0)
    parser.add_argument('--ping-interval', type=float, default=0.3)
    parser.add_argument('--ping-timeout', type=float, default=0.3)
    parser.add_argument('--token', action='append', default=[])
    args = parser.parse_args()

    tokens = dict(item.split('=', 1) for item in args.token)
    balances = {}
    channel = push.PushChannel(
        account_of_token=lambda token: tokens.get(token),
        balance_of=lambda account: balances.get(account),
        ping_interval=args.ping_interval,
        ping_timeout=args.ping_timeout,
    )
    channel.on_connect = lambda sid, account, environ: say(
        'connect', account, environ.get('HTTP_X_TOKEN', '-') or '-')
    channel.on_refused = lambda sid, environ: say('refused', environ.get('HTTP_X_TOKEN', '') or '-')
    channel.on_disconnect = lambda sid, account: say('disconnect', account)

    app = web.Application()
    channel.attach(app)
    sio = channel.sio

    # A refusal in other words than the channel's own ("unauthorized"), e.g. a busy server.
    refusal = {'words': None}
    accept = channel._connect

    async def connect(sid, environ, auth=None):
        if refusal['words'] is not None:
            say('refused', environ.get('HTTP_X_TOKEN', '') or '-')
            raise socketio.exceptions.ConnectionRefusedError(refusal['words'])
        return await accept(sid, environ, auth)

    sio.on('connect', connect)

    async def burst(account, per_second, seconds):
        total = int(per_second * seconds)
        step = 0.01
        per_step = max(1, int(per_second * step))
        loop = asyncio.get_running_loop()
        start = loop.time()
        sent = 0
        while sent < total:
            for _ in range(min(per_step, total - sent)):
                sent += 1
                await sio.emit('balance', str(sent), room=channel.room_of(account))
            # Keep to the rate by the clock, not by the sleeps.
            delay = start + sent / per_second - loop.time()
            if delay > 0:
                await asyncio.sleep(delay)
        say('burst-done', account, sent)

    async def handle(line):
        words = line.split(' ', 3)
        cmd = words[0]
        if cmd == 'token':
            tokens[words[1]] = words[2]
        elif cmd == 'balance':
            balances[words[1]] = words[2]
            await channel.balance_changed(words[1])
        elif cmd == 'emit':
            await sio.emit(words[2], json.loads(words[3]), room=channel.room_of(words[1]))
        elif cmd == 'login':
            tokens[words[2]] = words[1]
            await channel.session_replaced(words[1], words[2])
        elif cmd == 'drop':
            for sid in channel.sids_of(words[1]):
                await sio.disconnect(sid)
        elif cmd == 'refuse':
            words = line.split(' ', 1)[1]
            refusal['words'] = None if words == '-' else words
        elif cmd == 'burst':
            asyncio.get_running_loop().create_task(
                burst(words[1], float(words[2]), float(words[3])))
        else:
            say('unknown', cmd)
            return
        say('ok', cmd)

    async def read_commands():
        loop = asyncio.get_running_loop()
        reader = asyncio.StreamReader()
        await loop.connect_read_pipe(lambda: asyncio.StreamReaderProtocol(reader), sys.stdin)
        while True:
            raw = await reader.readline()
            if not raw:
                # The test went away: so do we.
                os._exit(0)
            line = raw.decode().strip()
            if line:
                await handle(line)

    async def run():
        runner = web.AppRunner(app)
        await runner.setup()
        site = web.TCPSite(runner, '127.0.0.1', args.port, reuse_address=True)
        await site.start()
        port = site._server.sockets[0].getsockname()[1]
        say('ready', port)
        await read_commands()

    asyncio.run(run())


if __name__ == '__main__':
    main()
