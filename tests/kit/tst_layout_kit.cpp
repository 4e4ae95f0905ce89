// The layout kit of each layout as the shared screens use it: the session-expired box, the
// message box, the waiting box and the log-in request.
#include "engine/localization.h"
#include "kit_fixture.h"
#include "util/layout_seam.h"
#include "util/theme/t5_theme_manager.h"
#include "util/theme/theme_manager.h"

#include <QtTest>

using namespace kit_tests;

class TstLayoutKit : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<test_support::AppFixture> app_;

    static void layouts()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("default") << int(AppVersion::origin);
        QTest::newRow("malaysia") << int(AppVersion::my);
        QTest::newRow("template-5") << int(AppVersion::t5);
    }

private slots:
    void init() { app_ = std::make_unique<test_support::AppFixture>(); }
    void cleanup() { app_.reset(); }
    void cleanupTestCase() { kit::resetLayoutKitForTesting(); }

    // The core asks the layout through the seam below the services: it answers with the kit of
    // the layout that the session's record names, and follows the record when it changes.
    void seamAnswersWithTheSessionsLayout_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("closeIcon");
        QTest::newRow("default") << int(AppVersion::origin) << ":/assets/menu/close.png";
        QTest::newRow("malaysia") << int(AppVersion::my) << ":/assets/menu/homebtn.png";
        QTest::newRow("template-5") << int(AppVersion::t5) << ":/assets/menu/close.png";
    }
    void seamAnswersWithTheSessionsLayout()
    {
        QFETCH(int, layout);
        QFETCH(QString, closeIcon);
        // Another layout's kit is made first: the seam must not keep it.
        useLayout(AppVersion(layout) == AppVersion::my ? AppVersion::origin : AppVersion::my);
        QVERIFY(dynamic_cast<kit::LayoutKit*>(&layout_seam::current()));
        AuthManager::instance().app().appVersion = AppVersion(layout);
        auto* seam = dynamic_cast<kit::LayoutKit*>(&layout_seam::current());
        QVERIFY(seam);
        QCOMPARE(seam, &kit::layoutKit());
        QCOMPARE(seam->gameCloseIcon().path, closeIcon);
    }

    // Regression: the session-expired box of both layouts closed at a tap beside it, leaving a
    // logged-out player on a screen of the old session.
    void sessionExpiredBoxLeavesOnlyByItsOk_data() { layouts(); }
    void sessionExpiredBoxLeavesOnlyByItsOk()
    {
        QFETCH(int, layout);
        useLayout(AppVersion(layout));
        engine::Navigator* nav = openWindow(*app_);
        nav->openNamed(QStringLiteral("/wallet"));
        test_support::logIn();
        QPointer<engine::Route> box = kit::layoutKit().sessionExpired(app_->top());
        QVERIFY(box);
        tapBeside(nav);
        backRequest(nav);
        QVERIFY(box && box->isCurrent());
        const std::optional<Box> shown = boxOf(box);
        QVERIFY(shown);
        QCOMPARE(shown->title, i18n("sessionExpiredTitle"));
        QCOMPARE(shown->text, i18n("authOutOfDate"));
        QTest::mouseClick(shown->ok, Qt::LeftButton);
        QCOMPARE(app_->routeNames(), QStringList{"/"});
        QVERIFY(!AuthManager::instance().isLogin());
    }

    // The window behind the pages takes the brand's background, and template-5 its own theme's
    // colour: the app asks the kit rather than testing the layout itself.
    void windowColourFollowsTheLayoutsTheme_data() { layouts(); }
    void windowColourFollowsTheLayoutsTheme()
    {
        QFETCH(int, layout);
        useLayout(AppVersion(layout));
        const QColor brand = ThemeManager::instance().backgroundColor();
        const QColor template5 = T5ThemeManager::instance().primaryColor();
        QVERIFY2(brand != template5, "the fixture's two themes must differ for this to tell them apart");
        QCOMPARE(kit::layoutKit().windowColor(), AppVersion(layout) == AppVersion::t5 ? template5 : brand);
    }

    void messageRunsItsOkOnTheScreenBelow_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("dismissible");
        for (const auto& [name, layout] : {std::pair{"default", AppVersion::origin}, std::pair{"malaysia", AppVersion::my}}) {
            QTest::addRow("%s, dismissible", name) << int(layout) << true;
            QTest::addRow("%s, only OK closes it", name) << int(layout) << false;
        }
    }
    void messageRunsItsOkOnTheScreenBelow()
    {
        QFETCH(int, layout);
        QFETCH(bool, dismissible);
        useLayout(AppVersion(layout));
        engine::Navigator* nav = openWindow(*app_);
        int runs = 0;
        QStringList seen;
        kit::MessageOptions options;
        options.title = QStringLiteral("Notice");
        options.dismissible = dismissible;
        options.onOk = [&] {
            ++runs;
            seen = app_->routeNames();
        };
        QPointer<engine::Route> box = kit::layoutKit().message(app_->top(), QStringLiteral("Exception: busy"), options);
        QCOMPARE(boxOf(box)->text, QStringLiteral("Exception: busy"));
        QCOMPARE(boxOf(box)->title, QStringLiteral("Notice"));
        tapBeside(nav);
        QCOMPARE(box && box->isActive(), !dismissible);
        QCOMPARE(runs, 0);
        if (dismissible)
            return;
        QTest::mouseClick(boxOf(box)->ok, Qt::LeftButton);
        QCOMPARE(runs, 1);
        QCOMPARE(seen, QStringList{"/"});
    }

    void waitingBoxIsClosedOnlyByItsHandle_data() { layouts(); }
    void waitingBoxIsClosedOnlyByItsHandle()
    {
        QFETCH(int, layout);
        useLayout(AppVersion(layout));
        engine::Navigator* nav = openWindow(*app_);
        QPointer<engine::Route> box = kit::layoutKit().waiting(app_->top());
        tapBeside(nav);
        backRequest(nav);
        QVERIFY(box && box->isActive());
        // Something opened over it stays when the box closes.
        nav->openModal(named(QStringLiteral("over")));
        kit::closeWaiting(box);
        QVERIFY(!box);
        QCOMPARE(app_->routeNames(), (QStringList{"/", "<modal>"}));
        QCOMPARE(app_->top()->objectName(), QStringLiteral("over"));
    }

    // The default layouts follow the request with their log-in page, whichever way the box
    // closes; the Malaysia layout logs in from its home page and opens nothing.
    void askToLogIn_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("byOk");
        QTest::addColumn<QStringList>("after");
        const QStringList login{"/", "/login"};
        QTest::newRow("default, OK") << int(AppVersion::origin) << true << login;
        QTest::newRow("default, tap beside") << int(AppVersion::origin) << false << login;
        QTest::newRow("template-5, OK") << int(AppVersion::t5) << true << login;
        QTest::newRow("malaysia, OK") << int(AppVersion::my) << true << QStringList{"/"};
        QTest::newRow("malaysia, tap beside") << int(AppVersion::my) << false << QStringList{"/"};
    }
    void askToLogIn()
    {
        QFETCH(int, layout);
        QFETCH(bool, byOk);
        QFETCH(QStringList, after);
        useLayout(AppVersion(layout));
        engine::Navigator* nav = openWindow(*app_);
        engine::Route* box = kit::layoutKit().askToLogIn(app_->top());
        QCOMPARE(boxOf(box)->text, i18n("noLoginWarning"));
        if (byOk)
            QTest::mouseClick(boxOf(box)->ok, Qt::LeftButton);
        else
            tapBeside(nav);
        QCOMPARE(app_->routeNames(), after);
    }
};

QTEST_MAIN(TstLayoutKit)
#include "tst_layout_kit.moc"
