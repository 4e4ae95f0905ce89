#!/usr/bin/env python3
"""Tests cmake/unity_groups.py: which files may share a unity batch.

Usage: unity_groups_test.py <path of unity_groups.py>
"""

import os
import sys
import tempfile
import unittest

unity_groups = None  # the script under test, loaded from the path given


class UnityGroupsTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.folder.cleanup()

    def file(self, name, text):
        path = os.path.join(self.folder.name, name)
        with open(path, 'w', encoding='utf-8') as f:
            f.write(text)
        return path

    def batched_together(self, *texts, headers=()):
        sources = [self.file(f's{i}.cpp', t) for i, t in enumerate(texts)]
        header_paths = [self.file(f'h{i}.h', t) for i, t in enumerate(headers)]
        found = unity_groups.groups(sources, 8, header_paths)
        return any(set(sources) <= set(members) for members in found.values())

    def test_files_that_share_no_name_share_a_batch(self):
        self.assertTrue(self.batched_together(
            'namespace { int gap() { return 1; } }\nvoid A::paint() { gap(); }\n',
            'namespace { constexpr int kGap = 2; }\nA::A() : QWidget(nullptr), gap_{kGap} {}\n'))

    def test_a_name_both_declare_keeps_them_apart(self):
        cases = {
            'helper functions': ('namespace { int gap(int) { return 1; } }',
                                 'namespace { double gap(double) { return 2; } }'),
            'constants': ('constexpr int kGap = 1;', 'static const int kGap = 2;'),
            'aliases': ('namespace st = origin_style::mail;', 'namespace st = t5_style::mail;'),
            'an alias and a namespace': ('namespace st = origin_style::mail;',
                                         'namespace st { constexpr int icon = 1; }'),
            'types': ('namespace { struct Row { int a; }; }', 'namespace { class Row; }'),
            'registrations': ('[[maybe_unused]] const bool plugged = (register_a(), true);',
                              'const bool plugged = (register_b(), true);'),
            'meta-types': ('Q_DECLARE_METATYPE(test_support::Reply)',
                           'Q_DECLARE_METATYPE( test_support::Reply )'),
        }
        for case, texts in cases.items():
            with self.subTest(case):
                self.assertFalse(self.batched_together(*texts))

    def test_the_same_name_in_other_namespaces_is_no_clash(self):
        self.assertTrue(self.batched_together(
            'namespace kit { namespace { int gap() { return 1; } } }',
            'namespace records { namespace { int gap() { return 2; } } }'))

    def test_directives_and_macros_keep_files_apart(self):
        self.assertFalse(self.batched_together('using namespace kit;\nint a();',
                                               'int b();'))
        self.assertTrue(self.batched_together('using namespace kit;\nint a();',
                                              'using namespace kit;\nint b();'))
        self.assertFalse(self.batched_together('#define GAP 3\nint a();', 'int b();'))

    def test_a_name_a_header_declares_too_compiles_alone(self):
        # Another file of the batch may include the header before this one.
        header = 'constexpr const char* tk(const char* key) { return key; }\nnamespace platform {}'
        self.assertFalse(self.batched_together('namespace tk = lobby_style::ticker;', 'int b();',
                                               headers=[header]))
        self.assertFalse(self.batched_together('namespace { int platform() { return 1; } }',
                                               'int b();', headers=[header]))
        # Defining what the header declares is no clash.
        self.assertTrue(self.batched_together('const char* tk(const char* key);', 'int b();',
                                              headers=[header]))


if __name__ == '__main__':
    sys.path.insert(0, os.path.dirname(os.path.abspath(sys.argv[1])))
    import unity_groups  # noqa: E402
    unittest.main(argv=sys.argv[:1])
