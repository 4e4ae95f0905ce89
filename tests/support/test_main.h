#pragma once
// Lets several Qt Test files share one program: built into the tests' precompiled header (or
// forced on each file without one), it turns QTEST_MAIN, QTEST_GUILESS_MAIN and
// QTEST_APPLESS_MAIN into a main of the file's own listed under the file's name (tst_<name>); the
// program's main (test_main.cpp) runs the one its first argument names, so each file still runs
// in a process of its own. A file with a main() of its own keeps a program of its own. A file
// without tests (a program's collection of moc output) is compiled with PELLORIN_NO_TEST_MAIN.
// All three macros expand to QTEST_MAIN_WRAPPER; its body below is Qt's own, but for the name
// and linkage of the function. The names carry the test class's, so that the files of a unity
// batch, compiled as one, each keep their own.
#ifndef PELLORIN_NO_TEST_MAIN
#include <QtTest/qtest.h>

namespace test_support {

using TestMain = int (*)(int argc, char** argv);

// Lists `main` under the base name of `file` (the test's source). Returns true.
bool listTest(const char* file, TestMain main);

}  // namespace test_support

#ifndef QTEST_MAIN_WRAPPER
#error "QtTest no longer defines QTEST_MAIN_WRAPPER: tests/support/test_main.h needs a look"
#endif
#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...) \
static int qtestListedMain_##TestObject(int argc, char *argv[]) \
{ \
    TESTLIB_SELFCOVERAGE_START(#TestObject) \
    QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>(); \
    __VA_ARGS__ \
    TestObject tc; \
    QTEST_SET_MAIN_SOURCE_PATH \
    return QTest::qExec(&tc, argc, argv); \
} \
[[maybe_unused]] static const bool qtestListed_##TestObject = \
    test_support::listTest(__FILE__, qtestListedMain_##TestObject);
#endif  // PELLORIN_NO_TEST_MAIN
