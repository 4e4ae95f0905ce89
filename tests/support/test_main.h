#pragma once
// Lets several Qt Test files share one program: built into the tests' precompiled header, it
// turns QTEST_MAIN, QTEST_GUILESS_MAIN and QTEST_APPLESS_MAIN into a main of the file's own that
// is listed under the file's name (tst_<name>). The program's main (test_main.cpp) runs the one
// its first argument names, so each file is still run in a process of its own, exactly as its
// own program ran it. A file with a main() of its own keeps a program of its own.
//
// All three macros expand to QTEST_MAIN_WRAPPER; its body below is Qt's own, but for the name
// and linkage of the function. The names carry the test class's, so that the files of a unity
// batch, compiled as one, each keep their own.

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
