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

With --spawner alone it serves many such servers instead, each a process of its own forked from
this one with the modules already loaded (a fresh interpreter takes a second or more of a
processor to load aiohttp and python-socketio, which a test of thirty servers paid thirty times).
It is steered the same way, each line naming its server:

  spawn <id> <arguments>             start server <id> with the arguments above
  <id> <command>                     a command for server <id>

and it reports "<id> spawned <pid>", then the server's own lines as "<id> <line>", then
"<id> ended" once that process has gone (every line it wrote passed on before). A server whose
process is killed or frozen is killed or frozen alone; they all end when the spawner's input does.
"""

import argparse
import asyncio
import json
import os
import select
import signal
import sys

from aiohttp import web

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.environ.get('PELLORIN_SOURCE_DIR', os.path.join(HERE, '..', '..')), 'demo'))

import push  # noqa: E402
import socketio  # noqa: E402


def say(*words):
    print(' '.join(str(w) for w in words), flush=True)


def parse_args(argv=None):
    parser = argparse.ArgumentParser()
    parser.add_argument('--port', type=int, default=0)
    parser.add_argument('--ping-interval', type=float, default=0.3)
    parser.add_argument('--ping-timeout', type=float, default=0.3)
    parser.add_argument('--token', action='append', default=[])
    return parser.parse_args(argv)


def serve(args):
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


def main():
    serve(parse_args())


def spawner():
    # What a server's start does once, done here: a forked server finds the lazily loaded modules,
    # the compiled patterns and the translations looked up, and only builds its own.
    parse_args([])
    push.PushChannel(account_of_token=lambda token: None).attach(web.Application())
    asyncio.new_event_loop().close()

    # SIGCHLD wakes the loop through this pipe: a server that ended is reported at once.
    wake_r, wake_w = os.pipe()
    os.set_blocking(wake_r, False)
    os.set_blocking(wake_w, False)
    signal.set_wakeup_fd(wake_w)
    signal.signal(signal.SIGCHLD, lambda *_: None)
    servers = {}  # id -> {'pid', 'commands': fd to its stdin, 'out': fd from its stdout, 'partial'}
    by_pid = {}
    pending = b''

    def pass_on(name, server, data):
        server['partial'] += data
        *lines, server['partial'] = server['partial'].split(b'\n')
        for line in lines:
            if line.strip():
                say(name, line.decode(errors='replace').strip())

    def spawn(name, argv):
        try:
            args = parse_args(argv)
        except SystemExit:
            say(name, 'ended')
            return
        commands_r, commands_w = os.pipe()
        out_r, out_w = os.pipe()
        pid = os.fork()
        if pid == 0:
            try:
                signal.set_wakeup_fd(-1)
                signal.signal(signal.SIGCHLD, signal.SIG_DFL)
                os.dup2(commands_r, 0)
                os.dup2(out_w, 1)
                # Only its own ends: another server's input must see its end when the spawner's
                # copy closes.
                mine = {commands_r, commands_w, out_r, out_w, wake_r, wake_w}
                for other in servers.values():
                    mine |= {other['commands'], other['out']}
                for fd in mine:
                    os.close(fd)
                serve(args)
            finally:
                os._exit(0)
        os.close(commands_r)
        os.close(out_w)
        servers[name] = {'pid': pid, 'commands': commands_w, 'out': out_r, 'partial': b''}
        by_pid[pid] = name
        say(name, 'spawned', pid)

    def reap():
        while True:
            try:
                pid, _ = os.waitpid(-1, os.WNOHANG)
            except ChildProcessError:
                return
            if pid == 0:
                return
            name = by_pid.pop(pid, None)
            if name is None:
                continue
            server = servers.pop(name)
            # Its writer is gone: what is left in the pipe ends in an end of file.
            os.set_blocking(server['out'], True)
            while True:
                data = os.read(server['out'], 65536)
                if not data:
                    break
                pass_on(name, server, data)
            os.close(server['out'])
            os.close(server['commands'])
            say(name, 'ended')

    while True:
        outs = {server['out']: name for name, server in servers.items()}
        ready, _, _ = select.select([0, wake_r] + list(outs), [], [])
        if wake_r in ready:
            try:
                while os.read(wake_r, 512):
                    pass
            except BlockingIOError:
                pass
            reap()
        for fd in ready:
            name = outs.get(fd)
            if name is None or name not in servers:
                continue
            data = os.read(fd, 65536)
            if data:
                pass_on(name, servers[name], data)
        if 0 in ready:
            data = os.read(0, 65536)
            if not data:
                # The test went away: so do its servers, a frozen one too.
                for server in servers.values():
                    for sig in (signal.SIGCONT, signal.SIGKILL):
                        try:
                            os.kill(server['pid'], sig)
                        except ProcessLookupError:
                            pass
                os._exit(0)
            pending += data
            *lines, pending = pending.split(b'\n')
            for raw in lines:
                name, _, rest = raw.decode().strip().partition(' ')
                if name == 'spawn' and rest:
                    name, _, argv = rest.partition(' ')
                    spawn(name, argv.split())
                elif name in servers and rest:
                    try:
                        os.write(servers[name]['commands'], (rest + '\n').encode())
                    except BrokenPipeError:
                        pass  # it has just ended; "ended" follows
                elif name:
                    say(name, 'unknown', rest)


if __name__ == '__main__':
    if sys.argv[1:] == ['--spawner']:
        spawner()
    else:
        main()
