// The template-5 branch of the route table: which names build the home page and with what it
// opens, which build the layout's own pages or the default pages it shares, and that a page no
// screen has plugged in gives no route instead of another layout's look.
#include "pages/origin_page_table.h"
#include "template5_app/page/t5_page_table.h"
#include "template5_app/page/t5_routes.h"

#include <QLabel>
#include <QtTest>

using default_routes::Page;
using t5_routes::HomeOpening;

Q_DECLARE_METATYPE(std::optional<HomeOpening>)

namespace {
// A page that says what built it.
QWidget* labelled(const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(text);
    return label;
}

QString builtBy(const engine::PageBuilder& builder)
{
    if (!builder)
        return QStringLiteral("no route");
    std::unique_ptr<QWidget> page(builder());
    return page ? page->objectName() : QStringLiteral("nothing");
}
}  // namespace

class TstT5Routes : public QObject {
    Q_OBJECT

private slots:
    void homeOpenings_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<std::optional<HomeOpening>>("opening");
        const auto home = [](int tab, bool signUp = false, bool logIn = false) {
            return std::optional<HomeOpening>(HomeOpening{tab, signUp, logIn, std::nullopt});
        };
        const std::optional<HomeOpening> none;
        QTest::newRow("home") << "/" << false << home(0);
        QTest::newRow("sale") << "/sale?x=1" << true << home(1);
        QTest::newRow("service") << "/service" << false << home(3);
        QTest::newRow("me") << "/me" << true << home(4);
        QTest::newRow("log-in") << "/login" << true << home(0, false, true);
        // No start link here: the referral code is absent.
        QTest::newRow("sign-up") << "/register" << false << home(0, true, false);
        QTest::newRow("deposit logged out") << "/deposit" << false << home(0, false, true);
        QTest::newRow("deposit logged in") << "/depositPoints" << true << none;
        QTest::newRow("withdraw logged out") << "/withdrawPoints" << false << home(0, false, true);
        QTest::newRow("promotion logged out") << "/promotion" << false << home(0, false, true);
        QTest::newRow("promotion logged in") << "/promotion" << true << none;
        QTest::newRow("share") << "/share" << false << none;
        QTest::newRow("app") << "/app" << false << none;
        QTest::newRow("red packet") << "/redPacket" << false << none;
    }
    void homeOpenings()
    {
        QFETCH(QString, name);
        QFETCH(bool, loggedIn);
        QFETCH(std::optional<HomeOpening>, opening);
        const std::optional<default_routes::Route> route = origin_pages::routeOf(name);
        QVERIFY(route);
        QCOMPARE(t5_routes::homeOpeningOf(*route, loggedIn), opening);
    }

    void pagesComeFromTheirScreens()
    {
        const engine::RouteSettings app{QStringLiteral("/app"), {}};
        const engine::RouteSettings redPacket{QStringLiteral("/redpacket"), {}};
        const engine::RouteSettings home{QStringLiteral("/sale"), {}};
        std::optional<t5_pages::ScopedPage> t5App;
        t5App.emplace(Page::appDownload, t5_pages::Make{});
        std::optional<t5_pages::ScopedHome> t5Home;
        t5Home.emplace(t5_routes::HomeBuilder{});
        std::optional<origin_pages::ScopedPage> defaultRedPacket;
        defaultRedPacket.emplace(Page::redPacket, origin_pages::Make{});
        const origin_pages::ScopedPage defaultApp(Page::appDownload, [] { return labelled("default app"); });

        // Nothing plugged in: no route, and never the default layout's own app page.
        QCOMPARE(builtBy(t5_routes::generate(app)), QStringLiteral("no route"));
        QCOMPARE(builtBy(t5_routes::generate(home)), QStringLiteral("no route"));
        QCOMPARE(builtBy(t5_routes::generate(redPacket)), QStringLiteral("no route"));

        t5App.emplace(Page::appDownload, [] { return labelled("t5 app"); });
        t5Home.emplace([](const HomeOpening& opening) {
            return labelled(QStringLiteral("t5 home %1").arg(opening.tab));
        });
        defaultRedPacket.emplace(Page::redPacket, [] { return labelled("default red packet"); });
        QCOMPARE(builtBy(t5_routes::generate(app)), QStringLiteral("t5 app"));
        QCOMPARE(builtBy(t5_routes::generate(home)), QStringLiteral("t5 home 1"));
        // The red packet page is the default layout's, as it is.
        QCOMPARE(builtBy(t5_routes::generate(redPacket)), QStringLiteral("default red packet"));
        const std::unique_ptr<QWidget> shared(t5_routes::makePage(Page::redPacket));
        QCOMPARE(shared->objectName(), QStringLiteral("default red packet"));

    }
};

QTEST_MAIN(TstT5Routes)
#include "tst_t5_routes.moc"
