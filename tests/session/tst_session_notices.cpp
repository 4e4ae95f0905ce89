// What every layout tells the player when the device's key store fails the session: a kept
// session that cannot be read at start, and a kept one that cannot be removed at a log-out. Each
// once per run, in the layout's message box; the log-out still completes.

#include "../kit/kit_fixture.h"
#include "session_fixture.h"

#include "engine/localization.h"
#include "my_app.h"
#include "platform/registry.h"
#include "services/session_flow.h"
#include "support/await_task.h"
#include "support/gallery.h"
#include "support/text_faults.h"

#include <QSqlDatabase>
#include <QtTest>

namespace {

// The text of the message box on top; none when no box is on top.
std::optional<QString> boxOnTop(const test_support::AppFixture& app)
{
    const std::optional<kit_tests::Box> box = kit_tests::boxOf(app.nav ? app.nav->current() : nullptr);
    return box ? std::optional<QString>(box->text) : std::nullopt;
}

void tapOk(const test_support::AppFixture& app)
{
    if (const std::optional<kit_tests::Box> box = kit_tests::boxOf(app.nav->current()); box && box->ok)
        QTest::mouseClick(box->ok, Qt::LeftButton);
}

// Lets the events waiting now run, a box posted meanwhile included.
void settleEvents()
{
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

}  // namespace

class TstSessionNotices : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;

    void layouts()
    {
        QTest::addColumn<AppVersion>("layout");
        QTest::newRow("my") << AppVersion::my;
        QTest::newRow("origin") << AppVersion::origin;
        QTest::newRow("t5") << AppVersion::t5;
    }

private slots:
    void init()
    {
        app = std::make_unique<test_support::AppFixture>();
    }
    void cleanup()
    {
        app.reset();
        // The home pages open the picture cache's database through the device's SQLite: closed
        // before the SQL layer goes at exit.
        for (const QString& name : QSqlDatabase::connectionNames())
            platform::services().sqlite().close(name);
        kit::resetLayoutKitForTesting();
    }

    void aSessionThatCannotBeReadIsToldOnce_data() { layouts(); }
    // Fault: when the device could not read the kept session, the home page showed the player
    // logged out without a word.
    void aSessionThatCannotBeReadIsToldOnce()
    {
        QFETCH(AppVersion, layout);
        kit_tests::useLayout(layout);
        app->storeToken(QStringLiteral("KEPT"));
        app->doubles.secureStore->failReads = true;
        app->openWindow(&MyApp::setRoutes);
        QVERIFY(app->nav->pushNamedAndRemoveUntil(QStringLiteral("/"), engine::routes::none()));
        QTRY_COMPARE(boxOnTop(*app), std::optional<QString>(i18n("sessionNotReadWarning")));
        QVERIFY(!AuthManager::instance().isLogin());
        QCOMPARE(app->site.count("/Me/View"), 0);
        tapOk(*app);
        QTRY_VERIFY(!boxOnTop(*app));

        // Read again in the same run (another home page): nothing more is said.
        QCOMPARE(test_await::awaitTask(session_flow::restore()), session_flow::Restore::StoreFailed);
        settleEvents();
        QVERIFY(!boxOnTop(*app));
    }

    void aSessionThatCannotBeRemovedIsToldOnce_data() { layouts(); }
    // Fault: a kept session that the log-out could not remove from the device was only logged:
    // the player, who believed it gone, could find it restored at the next start.
    void aSessionThatCannotBeRemovedIsToldOnce()
    {
        QFETCH(AppVersion, layout);
        kit_tests::useLayout(layout);
        kit_tests::openWindow(*app);
        test_support::logIn(QStringLiteral("tok-1"));
        app->storeToken(QStringLiteral("tok-1"));
        app->doubles.secureStore->failWrites = true;  // removes fail too

        session_flow::logOut();
        // The log-out completes whatever the device answers.
        QVERIFY(!AuthManager::instance().isLogin());
        QTRY_COMPARE(app->site.count("/Auth/logout"), 1);
        QTRY_COMPARE(boxOnTop(*app), std::optional<QString>(i18n("sessionNotRemovedWarning")));
        QVERIFY(app->tokenStored());
        tapOk(*app);
        QTRY_VERIFY(!boxOnTop(*app));

        test_support::logIn(QStringLiteral("tok-2"));
        session_flow::logOut();
        QTRY_COMPARE(app->site.count("/Auth/logout"), 2);
        QTRY_COMPARE(app->doubles.secureStore->count(test_doubles::FakeSecureStore::Call::Op::Remove), 2);
        settleEvents();
        QVERIFY(!boxOnTop(*app));
    }

    void aLogInsKeptWritesThatFailAreToldOnce_data()
    {
        QTest::addColumn<AppVersion>("layout");
        QTest::addColumn<QString>("failing");  // what the device fails to do
        QTest::addColumn<QString>("language");
        for (const auto& [name, layout] :
             {std::pair{"my", AppVersion::my}, std::pair{"origin", AppVersion::origin}, std::pair{"t5", AppVersion::t5}}) {
            QTest::addRow("%s, the kept session not removed", name) << layout << QStringLiteral("remove") << "vi";
            QTest::addRow("%s, the account not remembered", name) << layout << QStringLiteral("remember") << "ms_MY";
        }
    }
    // Fault: a log-in with keep-me-signed-in off whose delete of the session kept earlier failed,
    // and one whose remembered account and password could not be written, were only logged: the
    // player could find the old session restored at the next start, or the fields empty.
    void aLogInsKeptWritesThatFailAreToldOnce()
    {
        QFETCH(AppVersion, layout);
        QFETCH(QString, failing);
        QFETCH(QString, language);
        kit_tests::useLayout(layout);
        QVERIFY(engine::Localization::instance().setLocale(language));
        kit_tests::openWindow(*app);
        app->site.answer("/Auth/Login", session_tests::loginOk(QStringLiteral("tok-1")));
        const bool removing = failing == u"remove";
        const QString told = i18n(removing ? "sessionNotForgottenWarning" : "accountNotRememberedWarning");
        if (removing) {
            app->storeToken(QStringLiteral("KEPT"));
            app->doubles.secureStore->failWrites = true;  // removes fail too
        } else {
            app->doubles.secureStore->failingWriteKeys = {QStringLiteral("pwd")};
        }
        const session_flow::Keep keep{.rememberPair = !removing, .keepSession = !removing};
        QCOMPARE(test_await::awaitTask(session_flow::logIn(QStringLiteral("alice"), QStringLiteral("pw"), keep)),
                 QStringLiteral("tok-1"));
        // The session stands whatever the device answers.
        QVERIFY(AuthManager::instance().isLogin());
        QTRY_COMPARE(boxOnTop(*app), std::optional<QString>(told));
        QVERIFY(test_support::grabToGallery(app->nav.get(), QStringLiteral("session"),
                                            QStringLiteral("notice_%1_%2_%3")
                                                .arg(QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(','), 0, 0),
                                                     failing, language)));
        // Whole in the layout's box.
        QStringList faults;
        for (const test_support::TextFault& fault : test_support::textFaults(app->nav->current()->layer()
                                                                                 ? app->nav->current()->layer()
                                                                                 : app->nav->current()->content()))
            faults << test_support::describe(fault);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        tapOk(*app);
        QTRY_VERIFY(!boxOnTop(*app));

        // Again in the same run: nothing more is said.
        QCOMPARE(test_await::awaitTask(session_flow::logIn(QStringLiteral("alice"), QStringLiteral("pw"), keep)),
                 QStringLiteral("tok-1"));
        using Op = test_doubles::FakeSecureStore::Call::Op;
        if (removing)
            QTRY_COMPARE(app->doubles.secureStore->count(Op::Remove), 2);
        else
            QTRY_COMPARE(app->doubles.secureStore->keysOf(Op::Write).count(QStringLiteral("pwd")), 2);
        settleEvents();
        QVERIFY(!boxOnTop(*app));
    }

    // A log-out whose removal works says nothing.
    void aRemovedSessionSaysNothing()
    {
        kit_tests::useLayout(AppVersion::origin);
        kit_tests::openWindow(*app);
        test_support::logIn(QStringLiteral("tok-1"));
        app->storeToken(QStringLiteral("tok-1"));
        session_flow::logOut();
        QTRY_VERIFY(!app->tokenStored());
        settleEvents();
        QVERIFY(!boxOnTop(*app));
    }
};

QTEST_MAIN(TstSessionNotices)
#include "tst_session_notices.moc"
