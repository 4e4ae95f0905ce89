// The main of a program that holds several test files of one folder (see test_main.h):
//   <program> tst_<name> [Qt Test arguments...]
// runs that file's test as its own program did. A test that starts its program again (a child
// that must crash alone, say) passes no test name: the child finds its test in PELLORIN_TEST,
// which the parent's run set.

#include "support/test_main.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

namespace {

constexpr const char* kTestVariable = "PELLORIN_TEST";

struct ListedTest {
    std::string name;  // tst_<name>
    std::string area;  // the folder of tests/ it lives in
    TestMain main;
};

std::vector<ListedTest>& listed()
{
    static std::vector<ListedTest> tests;
    return tests;
}

const ListedTest* find(std::string_view name)
{
    for (const ListedTest& test : listed()) {
        if (test.name == name)
            return &test;
    }
    return nullptr;
}

int usage(const char* program, const char* unknown)
{
    if (unknown)
        std::fprintf(stderr, "%s: no test named \"%s\" here\n", program, unknown);
    std::fprintf(stderr, "usage: %s <test> [Qt Test arguments]\ntests:\n", program);
    for (const ListedTest& test : listed())
        std::fprintf(stderr, "  %s\n", test.name.c_str());
    return 2;
}

}  // namespace

bool listTest(const char* file, TestMain main)
{
    const std::string_view path(file);
    const size_t slash = path.find_last_of('/');
    std::string_view base = slash == std::string_view::npos ? path : path.substr(slash + 1);
    base = base.substr(0, base.find('.'));
    std::string_view area;
    if (slash != std::string_view::npos && slash > 0) {
        const std::string_view dir = path.substr(0, slash);
        const size_t up = dir.find_last_of('/');
        area = up == std::string_view::npos ? dir : dir.substr(up + 1);
    }
    if (find(base)) {
        std::fprintf(stderr, "test_main: %s is listed twice\n", std::string(base).c_str());
        std::abort();
    }
    listed().push_back({std::string(base), std::string(area), main});
    return true;
}

}  // namespace test_support

int main(int argc, char** argv)
{
    using namespace test_support;
    const ListedTest* test = nullptr;
    int rest = 1;
    if (argc > 1 && (test = find(argv[1])))
        rest = 2;
    if (!test) {
        const char* inherited = std::getenv(kTestVariable);
        if (inherited && *inherited && !(test = find(inherited)))
            return usage(argv[0], inherited);
    }
    if (!test)
        return usage(argv[0], argc > 1 ? argv[1] : nullptr);
    setenv(kTestVariable, test->name.c_str(), 1);

    // The test sees the program name its own program had (<area>_tst_<name>, in this folder):
    // QCoreApplication names the application after it, and with it the folders QStandardPaths and
    // QSettings give, which tests of one program running side by side must not share.
    std::string program(argv[0]);
    const size_t slash = program.find_last_of('/');
    program.erase(slash == std::string::npos ? 0 : slash + 1);
    program += test->area.empty() ? test->name : test->area + '_' + test->name;
    std::vector<char*> args{program.data()};
    for (int i = rest; i < argc; ++i)
        args.push_back(argv[i]);
    const int count = int(args.size());
    args.push_back(nullptr);
    return test->main(count, args.data());
}
