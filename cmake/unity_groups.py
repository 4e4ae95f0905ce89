#!/usr/bin/env python3
"""Puts source files into unity batches that compile as they do file by file.

A unity batch is one translation unit: what one file declares at namespace scope is seen by the
files after it. So no two files of a batch may declare the same name there (two `namespace st =`
aliases, two `constexpr int kGap`, two helpers `label()` in anonymous namespaces: an error, or
worse, an overload the other file never meant), and files whose `using namespace` directives
differ never share one. A file that defines macros compiles alone.

Usage: unity_groups.py <output> <batch size> <prefix> <source or header>...
Writes `set(<prefix>_<group> <source>...)` lines and a `set(<prefix>_GROUPS ...)` line, in the
sources' order; a source that must compile alone is in no group.
"""

import re
import sys

_NOISE = re.compile(r'(?P<raw>R"(?P<delim>[^(\s]*)\(.*?\)(?P=delim)")'
                    r'|(?P<string>"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\')'
                    r'|(?P<comment>//[^\n]*|/\*.*?\*/)', re.S)
_KEYWORDS = {
    'if', 'for', 'while', 'switch', 'return', 'sizeof', 'alignof', 'decltype', 'noexcept',
    'operator', 'const', 'constexpr', 'static', 'inline', 'namespace', 'using', 'template',
    'typename', 'class', 'struct', 'enum', 'union', 'extern', 'final', 'override', 'public',
    'private', 'protected', 'default', 'delete', 'auto', 'void', 'bool', 'int', 'char', 'double',
    'float', 'long', 'short', 'unsigned', 'signed', 'true', 'false', 'nullptr', 'this',
    'co_await', 'co_return', 'co_yield', 'requires', 'static_assert', 'thread_local',
}
_TYPE = re.compile(r'\b(?:class|struct|union|enum(?:\s+class|\s+struct)?)\s+'
                   r'(?:\[\[.*?\]\]\s*|alignas\s*\([^)]*\)\s*)*(\w+)\s*(?:final\s*)?[:{;]')
_ALIAS = re.compile(r'(?:namespace|using)\s+(\w+)\s*=')
_NAMESPACE = re.compile(r'\bnamespace\s+(\w+)\s*\{')
_DIRECTIVE = re.compile(r'\busing\s+namespace\s+([\w:]+)\s*;')
# The name a declaration at namespace scope introduces: the last identifier before the first
# `(`, `=`, `{`, `[` or `;` of the statement, unless it is qualified (a member defined out of its
# class, a constructor with its initialisers).
_DECLARED = re.compile(r'(::\s*)?~?\b(\w+)\s*(?:<[^;{}()]*>\s*)?$')


def strip(text):
    return _NOISE.sub(lambda m: ' ' if m.group('comment') else '""', text)


def namespace_scope_statements(text):
    """The statements at namespace scope (inside no class, function or initializer), each cut at
    its first brace or semicolon, with whether an anonymous namespace holds it and the named
    namespaces that hold it ("a::b::")."""
    statements = []
    scopes = []  # (kind, name): kind 'anonymous' or 'named' for a namespace's brace, else None
    start = 0
    for i, c in enumerate(text):
        if c in '{;':
            head = text[start:i] if c == '{' else text[start:i + 1]
            if all(kind for kind, _ in scopes):
                path = ''.join(name + '::' for kind, name in scopes if name)
                statements.append((head, any(kind == 'anonymous' for kind, _ in scopes), path))
            if c == '{':
                named = re.search(r'\bnamespace\s+([\w:]+)\s*$', head)
                if named:
                    scopes.append(('named', named.group(1)))
                elif re.search(r'\bnamespace\s*$', head):
                    scopes.append(('anonymous', ''))
                elif re.search(r'\bextern\s+""\s*$', head):
                    scopes.append(('named', ''))
                else:
                    scopes.append((None, ''))
            start = i + 1
        elif c == '}':
            if scopes:
                scopes.pop()
            start = i + 1
    return statements


def read(path):
    """(names declared at namespace scope, those of them that are the file's own (in an anonymous
    namespace, static, or aliases), namespaces opened, `using namespace` directives, defines
    macros). Names are qualified by the named namespaces around them ("kit::look")."""
    with open(path, encoding='utf-8', errors='replace') as f:
        raw = f.read()
    defines = bool(re.search(r'^\s*#\s*define\b', raw, re.M))
    text = strip(raw)
    text = re.sub(r'^\s*#.*$', ' ', text, flags=re.M)
    names, own, namespaces = set(), set(), set()
    for statement, anonymous, scope in namespace_scope_statements(text):
        s = re.sub(r'\[\[.*?\]\]|\balignas\s*\([^)]*\)', ' ', statement).strip()
        opened = re.match(r'(?:inline\s+)?namespace\s+([\w:]+)\s*$', s)
        if opened:
            namespaces.add(scope + opened.group(1))
            continue
        alias = _ALIAS.match(s)
        if alias:
            names.add(scope + alias.group(1))
            own.add(scope + alias.group(1))
            continue
        if re.match(r'(template\s*<[^;{]*>\s*)?(class|struct|union|enum)\b', s):
            for name in _TYPE.findall(s if s.endswith(';') else s + '{'):
                names.add(scope + name)
                if anonymous:
                    own.add(scope + name)
            continue
        # Directives, and the rest of a statement that a brace inside it cut (a constructor's
        # initialiser list past a braced initialiser).
        if not s or re.match(r'(namespace|using\s+namespace|extern\s+"")\b', s) or \
                s[0] in ',).:-+*/&|?<>':
            continue
        cut = re.search(r'[(={\[;]', s)
        m = _DECLARED.search(s[:cut.start()] if cut else s)
        if m and not m.group(1) and m.group(2) not in _KEYWORDS and not m.group(2).isupper():
            names.add(scope + m.group(2))
            if anonymous or re.match(r'static\b', s):
                own.add(scope + m.group(2))
    # A type declared to Qt's meta-type system twice does not compile either.
    for declared in re.findall(r'\bQ_DECLARE_METATYPE\s*\(([^()]*(?:\([^()]*\))?[^()]*)\)', text):
        name = 'Q_DECLARE_METATYPE(' + re.sub(r'\s+', '', declared) + ')'
        names.add(name)
        own.add(name)
    return names, own, namespaces, frozenset(_DIRECTIVE.findall(text)), defines


def groups(sources, size, headers=()):
    """{group: [sources]} in the sources' order, first fit. A source whose own names are also
    declared by one of the headers compiles alone: in a batch, another file may include that
    header before it."""
    declared = set()
    for header in headers:
        names, _, namespaces, _, _ = read(header)
        declared |= names | namespaces
    # Two files may open the same namespace, but not name a namespace the other declares
    # something else by (an alias, say).
    batches = []  # (directives, names, namespaces, sources)
    for source in sources:
        names, own, namespaces, directives, defines = read(source)
        if defines or own & declared:
            continue
        for batch in batches:
            if batch[0] == directives and len(batch[3]) < size and not (batch[1] & names) and \
                    not (batch[1] & namespaces) and not (batch[2] & names):
                batch[1].update(names)
                batch[2].update(namespaces)
                batch[3].append(source)
                break
        else:
            batches.append((directives, set(names), set(namespaces), [source]))
    return {f'u{i}': b[3] for i, b in enumerate(batches) if len(b[3]) > 1}


def main(argv):
    output, size, prefix, files = argv[1], int(argv[2]), argv[3], argv[4:]
    sources = [f for f in files if not f.endswith('.h')]
    headers = [f for f in files if f.endswith('.h')]
    found = groups(sources, size, headers)
    with open(output, 'w', encoding='utf-8') as f:
        for group, members in found.items():
            f.write(f'set({prefix}_{group} "{";".join(members)}")\n')
        f.write(f'set({prefix}_GROUPS "{";".join(found)}")\n')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
