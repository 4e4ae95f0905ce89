// The page a start link opens, in each layout's own route table: a page that lies over the home
// page (the default layout's sign-up and share pages, the template-5 share page) has the home
// page beneath it, so that closing it, by any of its controls, leaves the player on the home
// page; a home page opened on the link's form stands alone, one home page.

#include "flows/share_page.h"
#include "kit/kit_fixture.h"
#include "main.h"
#include "malaysia_app/pages/malaysia_home_page.h"
#include "my_app.h"
#include "pages/home_page.h"
#include "pages/register_page.h"
#include "services/auth_manager.h"
#include "support/app_fixture.h"
#include "template5_app/page/t5_home_page.h"

#include <QAbstractButton>
#include <QSqlDatabase>
#include <QTest>

namespace {

QCoro::Task<void> siteAnswered() { co_return; }

bool isHomePage(const QWidget* page)
{
    return qobject_cast<const HomePage*>(page) || qobject_cast<const T5HomePage*>(page) ||
           qobject_cast<const MalaysiaHomePage*>(page);
}

// The control of the link's page that closes it: "x", "cancel" or "back".
QWidget* closer(QWidget* page, const QString& control)
{
    if (auto* signUp = qobject_cast<RegisterPage*>(page))
        return control == QLatin1String("cancel") ? signUp->cancelButton() : signUp->closeButton();
    if (auto* share = qobject_cast<SharePage*>(page))
        return share->backButton();
    return nullptr;
}

}  // namespace

class TstStartLink : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;
    std::optional<QCoro::Task<void>> running;

    engine::Navigator* nav() const { return main_routine::root() ? main_routine::root()->navigator() : nullptr; }

private slots:
    void cleanupTestCase()
    {
        for (const QString& name : QSqlDatabase::connectionNames())
            platform::services().sqlite().close(name);
        test_support::shutDown();
    }
    void cleanup()
    {
        test_support::forgetStartUp();
        running.reset();
        app.reset();
    }

    void closingTheLinksPageLeavesTheHomePage_data()
    {
        QTest::addColumn<AppVersion>("layout");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("control");
        QTest::newRow("origin, code, x") << AppVersion::origin << "pellorin://open?code=ABC123" << "x";
        QTest::newRow("origin, code, cancel") << AppVersion::origin << "pellorin://open?code=ABC123" << "cancel";
        QTest::newRow("origin, empty code, x") << AppVersion::origin << "pellorin://open?code=" << "x";
        QTest::newRow("origin, share code, back") << AppVersion::origin << "pellorin://open?shareCode=S1" << "back";
        QTest::newRow("t5, share code, back") << AppVersion::t5 << "pellorin://open?shareCode=S1" << "back";
    }
    void closingTheLinksPageLeavesTheHomePage()
    {
        QFETCH(AppVersion, layout);
        QFETCH(QString, link);
        QFETCH(QString, control);
        app = std::make_unique<test_support::AppFixture>();
        kit_tests::useLayout(layout);
        app->doubles.deepLinks->initial = QUrl(link);
        main_routine::setSteps({&siteAnswered});
        running.emplace(main_routine::main());
        QTRY_VERIFY(nav() && nav()->current());
        const QString first = MyApp::initialRoute();
        QCOMPARE(nav()->routeNames(), (QStringList{QStringLiteral("/"), first}));
        QVERIFY(isHomePage(nav()->routes().first()->content()));

        QWidget* close = closer(nav()->current()->content(), control);
        QVERIFY(close);
        QTest::mouseClick(close, Qt::LeftButton);
        QTRY_COMPARE(nav()->routeNames(), QStringList{QStringLiteral("/")});
        QVERIFY(isHomePage(nav()->current()->content()));
        QVERIFY(nav()->current()->content()->isVisible());
    }

    // A layout whose "/register" is its home page with the sign-up form open: one home page.
    void aHomePageOpenedOnTheLinksFormStandsAlone_data()
    {
        QTest::addColumn<AppVersion>("layout");
        QTest::newRow("t5") << AppVersion::t5;
        QTest::newRow("my") << AppVersion::my;
    }
    void aHomePageOpenedOnTheLinksFormStandsAlone()
    {
        QFETCH(AppVersion, layout);
        app = std::make_unique<test_support::AppFixture>();
        kit_tests::useLayout(layout);
        app->doubles.deepLinks->initial = QUrl(QStringLiteral("pellorin://open?code=ABC123"));
        main_routine::setSteps({&siteAnswered});
        running.emplace(main_routine::main());
        QTRY_VERIFY(nav() && !nav()->routes().isEmpty());
        QCOMPARE(nav()->routes().first()->name(), QStringLiteral("/register"));
        QVERIFY(isHomePage(nav()->routes().first()->content()));
    }
};

QTEST_MAIN(TstStartLink)
#include "tst_start_link.moc"
