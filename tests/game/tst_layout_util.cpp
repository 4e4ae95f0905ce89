// The two screen-width questions, and the column of floating site buttons of a category page:
// which floats it holds, closing one, and where a tap on a float leads.
#include "component/sitefloat_widget.h"
#include "game_fixture.h"
#include "support/app_fixture.h"
#include "engine/navigator.h"
#include "engine/network_image.h"
#include "model/site_content.h"
#include "services/auth_manager.h"
#include "util/layout_util.h"

#include <QAbstractButton>
#include <QtTest>

namespace {

// Sets just the four fields the tests depend on; everything else in the SiteFloat keeps its
// default. A position of nullopt is distinct from any number, and so is a missing target.
SiteFloat siteFloat(const QString& url, std::optional<qint64> position, qint64 hallId,
                    std::optional<qint64> target = std::nullopt)
{
    SiteFloat f;
    f.url = url;
    f.position = position;
    f.hallId = hallId;
    f.target = target;
    return f;
}

// Looks at direct children only, in child order, so a comparison with the result checks the order
// of the floats as well as which are there. A float without a url still counts, as an empty
// string.
QStringList urlsIn(QWidget* column)
{
    QStringList out;
    for (auto* w : column->findChildren<SiteFloatWidget*>(Qt::FindDirectChildrenOnly))
        out.append(w->siteFloat().url.value_or(QString()));
    return out;
}

}  // namespace

// QtTest calls init() and cleanup() around each data row, not just each test function, so every
// row starts with its own navigator and session state.
class TstLayoutUtil : public QObject {
    Q_OBJECT
private:
    // Kept for the whole case because tapOpensByTarget reads the recorded launches from it after
    // the click.
    test_doubles::Doubles doubles_;
    std::unique_ptr<engine::Navigator> nav_;

private slots:
    void init()
    {
        doubles_ = test_support::freshProcess();
        nav_ = game_tests::phoneNavigator(game_tests::blankPage);
        nav_->openNamed(QStringLiteral("/"));
    }
    void cleanup() { nav_.reset(); }

    // Each limit is tested from both sides, 499/500 and 699/700, so a `>` in place of `>=`, or a
    // limit moved by one, fails a row.
    void widthThresholds_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("big");
        QTest::addColumn<bool>("wide");
        QTest::newRow("499 is a phone") << 499 << false << false;
        QTest::newRow("500 counts as big") << 500 << true << false;
        QTest::newRow("699 is big, not wide") << 699 << true << false;
        QTest::newRow("700 counts as wide") << 700 << true << true;
    }
    void widthThresholds()
    {
        QFETCH(int, width);
        QFETCH(bool, big);
        QFETCH(bool, wide);
        QWidget window;
        window.resize(width, 600);
        // The child is never resized and keeps Qt's small default width, so the 500 and 700 rows
        // pass only if the answer comes from its window.
        auto* inner = new QWidget(&window);  // any widget of the window answers for it
        QCOMPARE(layout_util::isBiggerThanFive(inner), big);
        QCOMPARE(layout_util::isLayWidBig(inner), wide);
        // Without a context, the application's navigator is the screen.
        nav_->resize(width, 600);
        QCOMPARE(layout_util::isBiggerThanFive(static_cast<QWidget*>(nullptr)), big);
        QCOMPARE(layout_util::isLayWidBig(static_cast<QWidget*>(nullptr)), wide);
    }

    void columnHoldsTheFloatsOfItsPlaceInListOrder_data()
    {
        QTest::addColumn<qint64>("position");
        QTest::addColumn<qint64>("hallId");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("position 1 in hall 3: its own and every-hall floats, in list order")
            << qint64(1) << qint64(3) << QStringList{"a-p1-h0", "b-p1-h3", "e-p1-h0"};
        QTest::newRow("position 1 in hall 4: only the every-hall floats")
            << qint64(1) << qint64(4) << QStringList{"a-p1-h0", "e-p1-h0"};
        QTest::newRow("position 2 in hall 3") << qint64(2) << qint64(3) << QStringList{"c-p2-h3"};
        QTest::newRow("position nobody uses is empty") << qint64(6) << qint64(3) << QStringList{};
    }
    // A float is expected when its position equals the one asked for and its hall is 0 or the one
    // asked for. For position 1 in hall 3 that keeps a, b and e; c fails on position, f on hall,
    // and d has no position, so its hall 0 doesn't help.
    void columnHoldsTheFloatsOfItsPlaceInListOrder()
    {
        QFETCH(qint64, position);
        QFETCH(qint64, hallId);
        QFETCH(QStringList, expected);
        const QList<SiteFloat> floats{
            siteFloat("a-p1-h0", 1, 0), siteFloat("b-p1-h3", 1, 3), siteFloat("c-p2-h3", 2, 3),
            siteFloat("d-none-h0", std::nullopt, 0), siteFloat("e-p1-h0", 1, 0), siteFloat("f-p1-h5", 1, 5),
        };
        // The column is never given to the navigator, so the test owns it. Even with no matching
        // float the builder has to return a widget, since urlsIn() dereferences it.
        std::unique_ptr<QWidget> column(layout_util::buildSiteFloatWithCtx(position, hallId, floats));
        QCOMPARE(urlsIn(column.get()), expected);
    }

    void closingOneFloatHidesOnlyIt()
    {
        QWidget* column = layout_util::buildSiteFloatWithCtx(
            1, 0, {siteFloat("top", 1, 0), siteFloat("middle", 1, 0), siteFloat("bottom", 1, 0)});
        nav_->openPage(column);
        nav_->show();
        // Lets the layout place the floats; the y read below means nothing before that.
        QCoreApplication::processEvents();
        // Closing hides a float without removing it from this list, so the indexes stay valid
        // after the click.
        const auto floats = column->findChildren<SiteFloatWidget*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(floats.size(), 3);
        const int bottomBefore = floats[2]->y();
        QTest::mouseClick(floats[1]->closeButton(), Qt::LeftButton);
        QVERIFY(floats[1]->isHidden());
        QVERIFY(!floats[0]->isHidden());
        QVERIFY(!floats[2]->isHidden());
        // Hidden, it takes no space: the one below moves up into its place.
        QTRY_COMPARE(floats[2]->y(), floats[1]->y());
        // Equal y values alone would also hold if the two had overlapped from the start; this
        // shows that the lower float really moved.
        QVERIFY(floats[2]->y() < bottomBefore);
    }

    void tapOpensByTarget_data()
    {
        QTest::addColumn<QVariant>("target");  // invalid: none
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<int>("mode");  // -1: nothing launched
        QTest::addColumn<QString>("route");  // empty: nothing pushed
        // Modes are held as int so that -1 can stand for no launch in the same column.
        const int inApp = int(platform::LaunchMode::InAppBrowser);
        const int outside = int(platform::LaunchMode::ExternalApplication);
        QTest::newRow("0 opens in an in-app browser") << QVariant(0) << "https://promo.example/a" << true << inApp << "";
        // Targets 0 and 2 are expected to give the same launch mode.
        QTest::newRow("2 opens in an in-app web view") << QVariant(2) << "https://promo.example/b" << true << inApp << "";
        QTest::newRow("1 opens outside") << QVariant(1) << "https://promo.example/c" << true << outside << "";
        QTest::newRow("no target opens outside") << QVariant() << "https://promo.example/d" << false << outside << "";
        QTest::newRow("a script address is not opened") << QVariant(1) << "javascript:alert(1)" << true << -1 << "";
        QTest::newRow("a local file is not opened in the client") << QVariant(0) << "file:///etc/passwd" << true << -1 << "";
        QTest::newRow("3 promotion, logged in") << QVariant(3) << "promotion" << true << -1 << "/promotion";
        // Of the target 3 paths tried logged out, only promotion leads to the log-in page: share
        // is ignored and redPacket opens directly.
        QTest::newRow("3 promotion, logged out asks for a log-in") << QVariant(3) << "promotion" << false << -1 << "/login";
        QTest::newRow("3 share, logged out does nothing") << QVariant(3) << "share" << false << -1 << "";
        QTest::newRow("3 redPacket, logged out") << QVariant(3) << "redPacket" << false << -1 << "/redpacket";
        QTest::newRow("3 unknown path does nothing") << QVariant(3) << "casino" << true << -1 << "";
        QTest::newRow("3 empty path does nothing") << QVariant(3) << "" << true << -1 << "";
    }
    void tapOpensByTarget()
    {
        QFETCH(QVariant, target);
        QFETCH(QString, url);
        QFETCH(bool, loggedIn);
        QFETCH(int, mode);
        QFETCH(QString, route);
        if (loggedIn) {
            AuthManager::instance().setToken(QStringLiteral("T"));
            AuthManager::instance().setUser(User{});
        }
        // Checks the starting state: a session left over from an earlier row would make a
        // logged-out row fail here rather than at its route.
        QCOMPARE(AuthManager::instance().isLogin(), loggedIn);
        // Validity is tested first because toLongLong() on an invalid QVariant gives 0, which is a
        // real target: the row without one would then ask for the in-app browser.
        const std::optional<qint64> t = target.isValid() ? std::optional<qint64>(target.toLongLong()) : std::nullopt;
        auto* w = new SiteFloatWidget(siteFloat(url, 1, 0, t));
        nav_->openPage(w, QStringLiteral("category"));
        // The picture needs its laid-out size before the centre of its rect is taken for the
        // click.
        QCoreApplication::processEvents();
        QTest::mouseClick(w->picture(), Qt::LeftButton, {}, w->picture()->rect().center());

        const auto& launches = doubles_.urlLauncher->launches;
        if (mode < 0) {
            QVERIFY(launches.isEmpty());
        } else {
            // Must come before first(): a failed QCOMPARE leaves the function, so an empty list is
            // never read.
            QCOMPARE(launches.size(), 1);
            QCOMPARE(launches.first().url, QUrl(url));
            QCOMPARE(int(launches.first().mode), mode);
        }
        const QStringList expectedRoutes = route.isEmpty() ? QStringList{"/", "category"}
                                                           : QStringList{"/", "category", route};
        // Checked for every row, so a launch must leave the route stack alone, just as a pushed
        // route must come without a launch.
        QCOMPARE(nav_->routeNames(), expectedRoutes);
    }
};

// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included after it.
QTEST_MAIN(TstLayoutUtil)
#include "tst_layout_util.moc"
