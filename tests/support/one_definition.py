#!/usr/bin/env python3
"""Checks that the test files sharing one program do not define the same thing twice.

Each test file used to be a program of its own. Linked into one program, two files that both
define, say, `struct FakeSite { int answer() { ... } };` outside an anonymous namespace give the
linker two definitions of FakeSite::answer() that it may merge silently, keeping one of them for
both tests. Functions and data that are not inline already fail the link; this looks for the inline
ones: a global symbol defined by the objects of two test files that names a class, enumeration or
inline or template function both files define, in the global namespace or in a named namespace
both open (an anonymous namespace's are the file's own: they give no global symbol).

Usage: one_definition.py <source>[,<source>...]=<object>[+<object>...] ...
Several sources before one "=" are compiled together (a unity batch): they are read as one file,
since a name two of them both define would not have compiled.
Prints each clash and exits 1 when there is one.
"""

import collections
import re
import subprocess
import sys

# Comments and literals, read in one pass so that a "//" inside a string is not a comment.
_NOISE = re.compile(r'(?P<raw>R"(?P<delim>[^(\s]*)\(.*?\)(?P=delim)")'
                    r'|(?P<string>"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\')'
                    r'|(?P<comment>//[^\n]*|/\*.*?\*/)', re.S)
_ATTRIBUTES = r'(?:\[\[.*?\]\]\s*|alignas\s*\([^)]*\)\s*)*'
_TYPE = re.compile(r'\b(?:class|struct|union)\s+' + _ATTRIBUTES + r'(\w+)\s*(?:final\s*)?[:{]')
_ENUM = re.compile(r'\benum\s+(?:class\s+|struct\s+)?(\w+)\s*(?::\s*[\w:]+\s*)?\{')
_INLINE_FUNCTION = re.compile(r'\b(?:inline|constexpr|consteval)\s+' + _ATTRIBUTES +
                              r'(?:[\w:<>,*&]+\s+)+?\**&*(\w+)\s*\(')
_NAMESPACE = re.compile(r'\bnamespace\s+(\w+)\s*\{')
_TEMPLATE_FUNCTION = re.compile(r'\btemplate\s*<[^;{}()]*>\s*' + _ATTRIBUTES +
                                r'(?:(?:inline|constexpr|static)\s+' + _ATTRIBUTES + r')*'
                                r'(?:[\w:<>,*&]+\s+)+?\**&*(\w+)\s*\(')


def read(source):
    """The names of the classes, enumerations and inline or template functions the file defines,
    and of the named namespaces it opens."""
    with open(source, encoding='utf-8', errors='replace') as f:
        text = f.read()
    text = _NOISE.sub(lambda m: ' ' if m.group('comment') else '""', text)
    names = set()
    for pattern in (_TYPE, _ENUM, _INLINE_FUNCTION, _TEMPLATE_FUNCTION):
        names.update(pattern.findall(text))
    return names, set(_NAMESPACE.findall(text))


def names_one_of_theirs(symbol, name, namespaces):
    """Whether `name` in the readable symbol is the global namespace's, or a member of one of
    `namespaces` (which both files open), not another namespace's or class's member."""
    for m in re.finditer(r'(?<!\w)' + re.escape(name) + r'(?!\w)', symbol):
        before = symbol[:m.start()]
        if not before.endswith('::'):
            return True
        qualifier = re.search(r'(\w+)::$', before)
        if qualifier and qualifier.group(1) in namespaces:
            return True
    return False


def global_symbols(objects):
    """The global symbols the objects define (weak and unique ones included)."""
    out = subprocess.run(['nm', '-g', '--defined-only', '-P', *objects],
                         check=True, capture_output=True, text=True).stdout
    symbols = set()
    for line in out.splitlines():
        fields = line.split()
        if len(fields) >= 2 and not fields[0].endswith(':'):
            symbols.add(fields[0])
    return symbols


def demangled(symbols):
    if not symbols:
        return {}
    out = subprocess.run(['c++filt'], input='\n'.join(symbols) + '\n',
                         check=True, capture_output=True, text=True).stdout
    return dict(zip(symbols, out.splitlines()))


def clashes(tests):
    """tests: {source: [objects]}. Yields (name, source, source, symbol)."""
    read_sources = {}
    for key in tests:
        names, namespaces = set(), set()
        for source in key.split(','):
            n, ns = read(source)
            names |= n
            namespaces |= ns
        read_sources[key] = (names, namespaces)
    symbols = {source: global_symbols(objects) for source, objects in tests.items()}
    defined_by = collections.defaultdict(list)
    for source, syms in symbols.items():
        for s in syms:
            defined_by[s].append(source)
    shared = [s for s, sources in defined_by.items() if len(sources) > 1]
    readable = demangled(shared)
    for s in sorted(shared):
        sources = defined_by[s]
        for i, a in enumerate(sources):
            for b in sources[i + 1:]:
                names_a, namespaces_a = read_sources[a]
                names_b, namespaces_b = read_sources[b]
                for name in sorted(names_a & names_b):
                    if names_one_of_theirs(readable[s], name, namespaces_a & namespaces_b):
                        yield name, a, b, readable[s]


def main(argv):
    tests = {}
    for arg in argv[1:]:
        source, _, objects = arg.partition('=')
        tests[source] = [o for o in objects.split('+') if o]
    found = {}
    for name, a, b, symbol in clashes(tests):
        found.setdefault((name, a, b), symbol)
    for (name, a, b), symbol in found.items():
        print(f'{a}: error: "{name}" is also defined by {b}, and both are linked into one test '
              f'program (one shared symbol: {symbol}); put each file\'s own helpers in an '
              f'anonymous namespace (namespace {{ ... }})', file=sys.stderr)
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
