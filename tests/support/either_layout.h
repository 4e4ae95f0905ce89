#pragma once
// The fixture of a table row's layout, for the tests that run one scenario in each layout: "my"
// builds the Malaysia layout's fixture; "origin" and "t5" build the default layout's, over which
// template-5 (a re-skin of the default layout) opens its own screen; any other name is a fault of
// the test. A layout's screen for such a test (the deposit form, the wallet, the record screens)
// derives from it and says how each layout opens and reads that screen.

#include "support/app_fixture.h"

#include <QString>
#include <QTest>
#include <initializer_list>
#include <optional>

namespace test_support {

template <typename My, typename Origin>
class EitherLayout {
public:
    explicit EitherLayout(const QString& layout)
    {
        if (layout == QLatin1String("my"))
            my_.emplace();
        else if (layout == QLatin1String("origin") || layout == QLatin1String("t5"))
            origin_.emplace();
        else
            qFatal("EitherLayout: no fixture for the layout \"%s\" (\"my\", \"origin\" or \"t5\")", qPrintable(layout));
    }

    AppFixture& app() { return my_ ? static_cast<AppFixture&>(*my_) : static_cast<AppFixture&>(*origin_); }
    const AppFixture& app() const
    {
        return my_ ? static_cast<const AppFixture&>(*my_) : static_cast<const AppFixture&>(*origin_);
    }
    ScriptedSite& site() { return app().site; }
    engine::Navigator* nav() const { return app().nav.get(); }

protected:
    std::optional<My> my_;
    std::optional<Origin> origin_;
};

// The layout column of a table whose screen the Malaysia and the default layout have: "my" and
// "origin" (a test adds "t5" where template-5's screen is its own).
inline void layoutRows()
{
    QTest::addColumn<QString>("layout");
    QTest::newRow("my") << QStringLiteral("my");
    QTest::newRow("origin") << QStringLiteral("origin");
}

// The layout and language columns of a table: a row for each of `layouts` in each language the
// client speaks ("origin en", "t5 vi", ...).
inline void layoutAndLanguageRows(std::initializer_list<const char*> layouts)
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("language");
    for (const char* layout : layouts)
        for (const char* language : {"en", "zh_CN", "ms_MY", "vi"})
            QTest::addRow("%s %s", layout, language) << QString::fromLatin1(layout) << QString::fromLatin1(language);
}

}  // namespace test_support
