// The Malaysia branch of the route table: which names open the home page with which arguments,
// and that a name the branch lacks changes nothing on the stack.

#include "session_fixture.h"

#include "main.h"
#include "malaysia_app/my_routes.h"
#include "malaysia_app/pages/malaysia_home_page.h"
#include "my_app.h"

#include <QUrl>

using my_routes::HomeArguments;
using OptText = std::optional<QString>;
using OptInt = std::optional<int>;

// Tests route names at three levels: the plain lookup in argumentsOf(), the page builder that
// MyApp::setRoutes returns, and a real navigator using that function as its generator. The lookup
// needs no widget, so it carries the full table of names. The other two show that a known name
// becomes a MalaysiaHomePage and that an unknown one leaves the stack alone. init() selects the
// Malaysia layout beforehand, since the generator serves more than one layout.
class TstMyRoutes : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        test_support::freshProcess();
        AuthManager::instance().app().appVersion = AppVersion::my;
    }

    void table_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("known");
        QTest::addColumn<bool>("isRegister");
        QTest::addColumn<OptText>("code");
        QTest::addColumn<OptInt>("reportIndex");
        QTest::addColumn<bool>("fromLink");
        QTest::addColumn<bool>("openPromotion");
        const OptText start = QStringLiteral("REF5");
        QTest::newRow("/") << "/" << true << false << OptText() << OptInt() << false << false;
        // The same start code is handed in for all rows, yet this name alone passes it on; the
        // others expect no code.
        QTest::newRow("/register") << "/register" << true << true << start << OptInt() << true << false;
        QTest::newRow("/promotion") << "/promotion" << true << false << OptText() << OptInt() << true << true;
        QTest::newRow("/deposit") << "/deposit" << true << false << OptText() << OptInt(2) << true << false;
        // The query is ignored when the name is matched: "/deposit?amount=50&x=1" gives the same
        // arguments as "/deposit".
        QTest::newRow("/deposit with a query") << "/deposit?amount=50&x=1" << true << false << OptText() << OptInt(2)
                                               << true << false;
        QTest::newRow("/depositPoints") << "/depositPoints" << true << false << OptText() << OptInt(2) << true << false;
        QTest::newRow("/withdrawPoints") << "/withdrawPoints" << true << false << OptText() << OptInt(3) << true
                                         << false;
        QTest::newRow("/redpacket") << "/redpacket" << true << false << OptText() << OptInt() << false << false;
        // Both spellings are listed names and give the same arguments as "/", without counting as
        // a link.
        QTest::newRow("/redPacket") << "/redPacket" << true << false << OptText() << OptInt() << false << false;
        // Matching is exact: "/RedPacket" fails on its capital R, "deposit" on its missing slash,
        // and an empty name does not fall back to the home page.
        for (const char* unknown : {"/RedPacket", "/login", "/share", "/app", "/sale", "/service", "/me", "", "deposit"})
            QTest::newRow(qPrintable(QStringLiteral("unknown '%1'").arg(QLatin1String(unknown))))
                << unknown << false << false << OptText() << OptInt() << false << false;
    }
    void table()
    {
        QFETCH(QString, name);
        QFETCH(bool, known);
        QFETCH(bool, isRegister);
        QFETCH(OptText, code);
        QFETCH(OptInt, reportIndex);
        QFETCH(bool, fromLink);
        QFETCH(bool, openPromotion);
        const std::optional<HomeArguments> args = my_routes::argumentsOf(name, QStringLiteral("REF5"));
        QCOMPARE(args.has_value(), known);
        // An unknown name has no arguments, and reading through an empty optional is undefined, so
        // the row ends here.
        if (!known)
            return;
        QCOMPARE(args->isRegister, isRegister);
        // Comparing optionals keeps "no code" apart from a code that is an empty string.
        QCOMPARE(args->code, code);
        QCOMPARE(args->reportIndex, reportIndex);
        QCOMPARE(args->fromLink, fromLink);
        QCOMPARE(args->openPromotion, openPromotion);
    }

    // Through the application's route generator: the branch is the one registered for the
    // Malaysia layout and every page is a new home page with the start link's code.
    void generatorBuildsNewHomePages()
    {
        test_doubles::Doubles doubles = test_support::freshProcess();
        // The link must be in place before getUrlSchemeCode() reads it; the value of its code
        // parameter, "LINK42", then becomes the start code.
        doubles.deepLinks->initial = QUrl(QStringLiteral("pellorin://open?code=LINK42"));
        main_routine::getUrlSchemeCode();
        QCOMPARE(main_routine::startCode(), OptText("LINK42"));

        const engine::PageBuilder build = MyApp::setRoutes({QStringLiteral("/register?code=LINK42"), {}});
        QVERIFY(build);
        // The generator returns a builder, not a page, and each call must make another one. The
        // pages have no parent here, so the test owns them.
        std::unique_ptr<QWidget> first(build());
        std::unique_ptr<QWidget> second(build());
        auto* page = qobject_cast<MalaysiaHomePage*>(first.get());
        QVERIFY(page);
        QVERIFY(first.get() != second.get());
        QVERIFY(page->isRegister());
        QCOMPARE(page->code(), OptText("LINK42"));
        QVERIFY(page->fromLink());
        // The start code is held by main_routine, outside this test, and so would outlast it.
        test_support::forgetStartUp();
    }

    // The banner slider can push names this layout has no page for; such a push does nothing.
    void unknownNamesChangeNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("/login") << "/login";
        QTest::newRow("/share") << "/share";
        QTest::newRow("/app") << "/app";
    }
    void unknownNamesChangeNothing()
    {
        QFETCH(QString, name);
        engine::Navigator nav;
        nav.setRouteGenerator(&MyApp::setRoutes);
        nav.resize(390, 844);
        QPointer<QWidget> home = new QWidget;
        nav.openPage(home, QStringLiteral("/"));
        QVERIFY(!nav.openNamed(name));
        // This call removes routes as well as pushing one, so the name has to be rejected before
        // anything is removed.
        QVERIFY(!nav.pushNamedAndRemoveUntil(name, engine::routes::none()));
        bool finished = false;
        // The task must finish even though no page opened, or a caller awaiting the result would
        // hang; an invalid QVariant stands for no result. QVERIFY leaves just the lambda here, so
        // finished is set before it.
        QCoro::connect(nav.pushNamed(name), &nav, [&finished](const QVariant& result) {
            finished = true;
            QVERIFY(!result.isValid());
        });
        // Retrying runs the event loop, which lets a callback that comes later arrive.
        QTRY_VERIFY(finished);
        QCOMPARE(nav.routeNames(), QStringList{"/"});
        QVERIFY(home);
    }
};

QTEST_MAIN(TstMyRoutes)
#include "tst_my_routes.moc"
