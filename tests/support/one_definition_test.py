#!/usr/bin/env python3
"""Tests one_definition.py on the objects of tests/fixtures/one_definition.

Usage: one_definition_test.py <fixture source folder> <fixture objects...>
"""

import io
import os
import sys
import unittest
from contextlib import redirect_stderr

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import one_definition  # noqa: E402

SOURCES = None
OBJECTS = {}


def arg(name):
    return f'{os.path.join(SOURCES, name + ".cpp")}={OBJECTS[name]}'


def run(*names):
    err = io.StringIO()
    with redirect_stderr(err):
        status = one_definition.main(['one_definition.py', *(arg(n) for n in names)])
    return status, err.getvalue()


class OneDefinitionTest(unittest.TestCase):
    def test_same_class_and_template_in_two_files(self):
        status, err = run('clash_a', 'clash_b', 'apart')
        self.assertEqual(status, 1)
        self.assertIn('"Helper" is also defined by', err)
        # A template in a named namespace both files open.
        self.assertIn('"twice" is also defined by', err)
        self.assertIn('clash_a.cpp', err)
        self.assertIn('clash_b.cpp', err)
        self.assertNotIn('apart.cpp', err)

    def test_anonymous_namespace_and_shared_header_are_fine(self):
        # apart.cpp defines the same names in an anonymous namespace, and shares an inline function
        # (with a static of its own) with clash_a.cpp through a header.
        self.assertEqual(run('clash_a', 'apart'), (0, ''))
        self.assertEqual(run('clash_b', 'apart'), (0, ''))

    def test_a_batch_compiled_together_is_read_as_one_file(self):
        # clash_a.cpp and apart.cpp as one unity batch: its objects still share Helper with
        # clash_b.cpp's.
        batch = (f'{os.path.join(SOURCES, "clash_a.cpp")},{os.path.join(SOURCES, "apart.cpp")}'
                 f'={OBJECTS["clash_a"]}+{OBJECTS["apart"]}')
        err = io.StringIO()
        with redirect_stderr(err):
            status = one_definition.main(['one_definition.py', batch, arg('clash_b')])
        self.assertEqual(status, 1)
        self.assertIn('"Helper" is also defined by', err.getvalue())
        self.assertEqual(run('apart', 'clash_b'), (0, ''))

    def test_definitions_in_comments_and_strings_are_not_read(self):
        self.assertEqual(one_definition.read(os.path.join(SOURCES, 'apart.cpp')),
                         ({'Helper', 'twice'}, set()))
        self.assertEqual(one_definition.read(os.path.join(SOURCES, 'clash_b.cpp')),
                         ({'Helper', 'twice'}, {'probe'}))


if __name__ == '__main__':
    SOURCES = sys.argv[1]
    for o in sys.argv[2:]:
        OBJECTS[os.path.basename(o).split('.')[0]] = o
    unittest.main(argv=sys.argv[:1])
