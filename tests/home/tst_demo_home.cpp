// The home page end to end against the demo site (demo/server.py, with its real push channel):
// log in through the dialog, and the wallet card shows the balance the site pushes. Along the
// way it keeps pictures of the home page logged out and logged in and of the member card, at a
// phone and a tablet size, in the build folder ("screens" beside the test).

#include "engine/network_image.h"
#include "flows/share_page.h"
#include "home/home_fixture.h"
#include "kit/widgets/gradient_button.h"
#include "malaysia_app/widget/dialog_square.h"
#include "malaysia_app/widget/login_dialog.h"
#include "malaysia_app/widget/my_amount_card.h"
#include "malaysia_app/widget/my_dialog.h"
#include "malaysia_app/widget/user_info.h"
#include "services/site_service.h"
#include "support/await_task.h"
#include "support/demo_site.h"
#include "support/screens.h"
#include "util/formatter.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVariantAnimation>

using namespace home_test;
using namespace std::chrono_literals;

class TstDemoHome : public QObject {
    Q_OBJECT

    test_support::DemoSite site;
    QString origin;

    static void grab(engine::Navigator* nav, const QString& name)
    {
        QVERIFY2(test_support::grabScreen(nav, name), qPrintable(name));
    }
    // Lets pictures that are on their way arrive before a grab.
    static void settle(engine::Navigator* nav) { test_support::waitForPictures(nav); }

private slots:
    void initTestCase()
    {
        test_doubles::installAll();
        if (!test_support::startForProgram(site))
            return;
        origin = site.origin();
    }

    void cleanupTestCase()
    {
        site.stop();
        test_support::shutDown();
    }

    void logInThroughTheDialogAndSeeThePushedBalance()
    {
        Fixture f;
        test_support::pointAtDemo(origin);
        HttpConnect::instance().setTimeouts(5s, 10s);
        SocketIOConnect::instance().setOrigin(QUrl(origin));
        SocketIOConnect::instance().setReconnectDelay(200ms);
        SocketIOConnect::instance().setConnectTimeout(5s);

        MalaysiaHomePage* page = f.open();
        QSignalSpy restored(page, &MalaysiaHomePage::restoreFinished);
        QVERIFY(restored.wait(5000));
        settle(f.nav.get());
        grab(f.nav.get(), QStringLiteral("home_logged_out"));
        f.nav->resize(1024, 768);
        settle(f.nav.get());
        grab(f.nav.get(), QStringLiteral("home_logged_out"));
        f.nav->resize(390, 844);

        LoginDialog::open(page);
        auto* dialog = f.onTop<LoginDialog>();
        QVERIFY(dialog);
        settle(f.nav.get());
        grab(f.nav.get(), QStringLiteral("home_login_dialog"));
        // Regression: the dialog, taller than the room under the page's bar, lay over the bar and
        // cut its log-in button in two under the dialog's edge and close control.
        auto* frame = qobject_cast<DialogSquare*>(f.nav->current()->content());
        QVERIFY(frame);
        const auto boxOf = [&f](const QWidget* w) { return QRect(w->mapTo(f.nav.get(), QPoint(0, 0)), w->size()); };
        const QList<LoginOpener*> openers = page->appBar()->findChildren<LoginOpener*>();
        QVERIFY(!openers.isEmpty());
        for (LoginOpener* barLogin : openers) {
            if (!barLogin->isVisible())
                continue;
            for (const QWidget* part : {frame->panel(), static_cast<QWidget*>(frame->closeButton())})
                QVERIFY2(!boxOf(part).intersects(boxOf(barLogin)),
                         qPrintable(QStringLiteral("%1 at %2,%3 under the dialog")
                                        .arg(QString::fromLatin1(barLogin->metaObject()->className()))
                                        .arg(boxOf(barLogin).x()).arg(boxOf(barLogin).y())));
        }
        dialog->accountField()->setText(QStringLiteral("demo"));
        dialog->passwordField()->setText(QStringLiteral("demo1234"));
        QSignalSpy submitted(dialog, &LoginDialog::submitted);
        QTest::mouseClick(dialog->loginButton(), Qt::LeftButton);
        QVERIFY(submitted.wait(15000));
        QCOMPARE(submitted.first().first().toBool(), true);

        // One home page, logged in, its card fed by the push channel.
        QTRY_COMPARE_WITH_TIMEOUT(f.nav->routeNames(), QStringList{QStringLiteral("/")}, 5000);
        MalaysiaHomePage* home = f.topPage();
        QVERIFY(home);
        QVERIFY(home->showsLoggedInBar());
        QVERIFY(home->amountCard());
        QTRY_VERIFY_WITH_TIMEOUT(SocketIOConnect::instance().isConnected(), 10000);

        // Money moves on the site: the site pushes the new main balance, and the card shows it.
        const double before = test_await::awaitTask(HttpConnect::instance().wallet());
        test_await::awaitTask(HttpConnect::instance().transferIn(9, 25));
        const QString expected = formatter::formatAmountToStr(before - 25);
        QTRY_COMPARE_WITH_TIMEOUT(home->amountCard()->balanceText(), expected, 10000);
        QCOMPARE(AuthManager::instance().balance(), std::optional<double>(before - 25));
        test_await::awaitTask(HttpConnect::instance().walletCollect());
        QTRY_COMPARE_WITH_TIMEOUT(home->amountCard()->balanceText(), formatter::formatAmountToStr(before), 10000);

        settle(f.nav.get());
        grab(f.nav.get(), QStringLiteral("home_logged_in"));
        UserInfoDialog::open(home);
        QTRY_VERIFY(f.onTop<UserInfoDialog>());
        QTRY_VERIFY_WITH_TIMEOUT(!f.onTop<UserInfoDialog>()->accountText().endsWith(QStringLiteral(": ")), 5000);
        settle(f.nav.get());
        grab(f.nav.get(), QStringLiteral("user_info"));
        f.onTop<UserInfoDialog>()->changeAvatar();
        QTRY_VERIFY(f.onTop<SelectAvatar>());
        f.onTop<SelectAvatar>()->list()->select(2);
        if (QVariantAnimation* slide = my_dialog::slideOf(f.nav->current()))
            slide->setCurrentTime(slide->duration());  // the picture shows the sheet in place
        settle(f.nav.get());
        grab(f.nav.get(), QStringLiteral("select_avatar"));
        f.nav->pop();
        f.nav->resize(1024, 768);
        settle(f.nav.get());
        grab(f.nav.get(), QStringLiteral("user_info"));
        f.nav->pop();
        grab(f.nav.get(), QStringLiteral("home_logged_in"));

        // The share page with the site's own logo.
        for (QSize size : {QSize(390, 844), QSize(1024, 768)}) {
            f.nav->resize(size);
            f.nav->openPage(new SharePage(QStringLiteral("S4")), QStringLiteral("share"));
            settle(f.nav.get());
            grab(f.nav.get(), QStringLiteral("share_page_site_logo"));
            f.nav->pop();
        }
    }
};

QTEST_MAIN(TstDemoHome)
#include "tst_demo_home.moc"
