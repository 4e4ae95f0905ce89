#!/usr/bin/env python3
"""Tests scripts/configure.sh: which runs configure the build folder and which leave it as it is.

A folder whose cache holds every setting asked for is left to the build (which runs CMake itself
when a CMake file changed); another layout, a setting the cache lacks or holds otherwise, and a
folder never configured or never generated are configured. CMake is a stand-in here that notes
its arguments.

Usage: configure_script_test.py <path of configure.sh>
"""

import os
import stat
import subprocess
import sys
import tempfile
import unittest

script = None  # the script under test

# The cache of a folder the scripts made, as far as the script reads it.
CACHE = """\
CMAKE_BUILD_TYPE:STRING=RelWithDebInfo
CMAKE_DISABLE_PRECOMPILE_HEADERS:UNINITIALIZED=ON
PELLORIN_DEBUG_INFO:BOOL=OFF
PELLORIN_LAYOUT:STRING=my
PELLORIN_OTHER_LAYOUTS:BOOL=ON
PELLORIN_UNITY_BUILD:BOOL=ON
//STRINGS property for variable: PELLORIN_LAYOUT
PELLORIN_LAYOUT-STRINGS:INTERNAL=my;origin;t5
"""


class ConfigureScriptTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        root = self.folder.name
        self.build = os.path.join(root, 'build')
        os.mkdir(self.build)
        bin_dir = os.path.join(root, 'bin')
        os.mkdir(bin_dir)
        self.calls = os.path.join(root, 'calls')
        cmake = os.path.join(bin_dir, 'cmake')
        with open(cmake, 'w') as f:
            f.write('#!/bin/sh\nprintf "%s\\n" "$*" >> "' + self.calls + '"\n')
        os.chmod(cmake, os.stat(cmake).st_mode | stat.S_IXUSR)
        self.path = bin_dir + os.pathsep + os.environ.get('PATH', '')

    def tearDown(self):
        self.folder.cleanup()

    def made(self, cache=CACHE, generated=True):
        with open(os.path.join(self.build, 'CMakeCache.txt'), 'w') as f:
            f.write(cache)
        if generated:
            open(os.path.join(self.build, 'build.ninja'), 'w').close()

    def configure(self, *args, layout=None):
        env = dict(os.environ, PATH=self.path)
        env.pop('PELLORIN_LAYOUT', None)
        if layout is not None:
            env['PELLORIN_LAYOUT'] = layout
        subprocess.run(['bash', script, self.build, *args], env=env, check=True)
        if not os.path.exists(self.calls):
            return []
        with open(self.calls) as f:
            return f.read().splitlines()

    def test_a_folder_that_holds_every_setting_is_left_to_the_build(self):
        cases = {
            'the demo (no argument)': ((), None),
            'the tests': (('-DPELLORIN_OTHER_LAYOUTS=ON',), None),
            'the layout named as the cache has it': (('-DPELLORIN_OTHER_LAYOUTS=ON',), 'my'),
            'a typed setting': (('-DPELLORIN_OTHER_LAYOUTS:BOOL=ON',), None),
        }
        for name, (args, layout) in cases.items():
            with self.subTest(name):
                self.made()
                self.assertEqual(self.configure(*args, layout=layout), [])

    def test_a_setting_the_cache_does_not_hold_configures(self):
        cases = {
            'another layout': ((), 'origin', '-DPELLORIN_LAYOUT=origin'),
            'a setting turned off': (('-DPELLORIN_OTHER_LAYOUTS=OFF',), None, '-DPELLORIN_OTHER_LAYOUTS=OFF'),
            'a setting the cache lacks': (('-DPELLORIN_SITE_ORIGIN=https://play.example.com',), None,
                                          '-DPELLORIN_SITE_ORIGIN=https://play.example.com'),
            'an argument other than a setting': (('--fresh',), None, '--fresh'),
        }
        for name, (args, layout, passed) in cases.items():
            with self.subTest(name):
                if os.path.exists(self.calls):
                    os.remove(self.calls)
                self.made()
                calls = self.configure(*args, layout=layout)
                self.assertEqual(len(calls), 1, calls)
                self.assertIn(passed, calls[0].split(' '))
                # A folder configured before keeps its own build choices.
                self.assertNotIn('-DPELLORIN_UNITY_BUILD=ON', calls[0].split(' '))

    def test_a_folder_never_generated_configures(self):
        self.made(generated=False)
        calls = self.configure('-DPELLORIN_OTHER_LAYOUTS=ON')
        self.assertEqual(len(calls), 1, calls)

    def test_a_new_folder_is_configured_for_one_clean_build(self):
        calls = self.configure()
        self.assertEqual(len(calls), 1, calls)
        args = calls[0].split(' ')
        for setting in ('-DPELLORIN_LAYOUT=my', '-DPELLORIN_UNITY_BUILD=ON', '-DPELLORIN_DEBUG_INFO=OFF',
                        '-DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON', 'Ninja'):
            self.assertIn(setting, args)


if __name__ == '__main__':
    script = sys.argv.pop(1)
    unittest.main()
