// What a screen does with a failure: the one text of a caught failure, the one handler (an
// expired session ends the session behind the session-expired box; anything else is told in the
// message box), and coroutines that nobody awaits, whose failures are reported, not dropped.
#include "engine/localization.h"
#include "flows/failure_handler.h"
#include "kit/form.h"
#include "kit_fixture.h"
#include "doubles/reply_gate.h"
#include "util/failure_text.h"
#include "util/used_exception.h"

#include <QAccessible>
#include <QLabel>
#include <QProcess>
#include <QtTest>
#include <stdexcept>

using namespace kit_tests;

namespace {

// Set in the child run of sessionEndDeletingItsControl.
constexpr char kFreedMemoryOverwritten[] = "PELLORIN_FREED_MEMORY_OVERWRITTEN";

std::exception_ptr caught(const std::function<void()>& raise)
{
    try {
        raise();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

// Fails once the gate lets it through, as a request does when its answer arrives.
QCoro::Task<void> failingAfter(test_doubles::ReplyGate* gate, std::exception_ptr failure)
{
    co_await gate->pass();
    std::rethrow_exception(failure);
}

}  // namespace

class TstFailures : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<test_support::AppFixture> app_;

private slots:
    void init() { app_ = std::make_unique<test_support::AppFixture>(); }
    void cleanup() { app_.reset(); }
    void cleanupTestCase() { kit::resetLayoutKitForTesting(); }

    void textOfAFailure_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("the site's refusal") << 0 << "Exception: Provider wallet busy";
        QTest::newRow("a plain failure without a message") << 1 << "Exception";
        QTest::newRow("a refused log-in: the server's own words") << 2 << "Wrong password";
        QTest::newRow("a reply that could not be read") << 3 << "Exception: Game.code: expected text";
        QTest::newRow("something that is no exception") << 4 << "Exception";
        QTest::newRow("nothing caught") << 5 << "Exception";
    }
    void textOfAFailure()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        const std::exception_ptr failures[] = {
            caught([] { throw PlainException(QStringLiteral("Provider wallet busy")); }),
            caught([] { throw PlainException(std::nullopt); }),
            caught([] { throw LoginFailedException(QStringLiteral("Wrong password")); }),
            caught([] { throw std::runtime_error("Game.code: expected text"); }),
            caught([] { throw 7; }),
            nullptr,
        };
        QCOMPARE(failure_text::of(failures[kind]), text);
    }

    void handler_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("expired");
        for (const auto& [name, layout] : {std::pair{"default", AppVersion::origin}, std::pair{"malaysia", AppVersion::my}}) {
            QTest::addRow("%s, refusal", name) << int(layout) << false;
            QTest::addRow("%s, 401", name) << int(layout) << true;
        }
    }
    void handler()
    {
        QFETCH(int, layout);
        QFETCH(bool, expired);
        useLayout(AppVersion(layout));
        engine::Navigator* nav = openWindow(*app_);
        nav->openNamed(QStringLiteral("/wallet"));
        test_support::logIn();
        const std::exception_ptr failure = expired ? caught([] { throw AuthFailedException(); })
                                                   : caught([] { throw PlainException(QStringLiteral("X")); });
        bool loggedInWhenShown = true;
        QObject::connect(nav, &engine::Navigator::stackChanged, nav,
                         [&] { loggedInWhenShown = AuthManager::instance().isLogin(); });
        QPointer<engine::Route> box = kit::handleFailure(app_->top(), failure);
        const std::optional<Box> shown = boxOf(box);
        QVERIFY(shown);
        if (!expired) {
            QCOMPARE(shown->text, QStringLiteral("Exception: X"));
            QVERIFY(AuthManager::instance().isLogin());
            QTest::mouseClick(shown->ok, Qt::LeftButton);
            QCOMPARE(app_->routeNames(), (QStringList{"/", "/wallet"}));
            return;
        }
        // Logged out before the box shows, so a box closed some other way leaves no session.
        QVERIFY(!loggedInWhenShown);
        QCOMPARE(shown->text, i18n("authOutOfDate"));
        tapBeside(nav);
        QVERIFY(box && box->isActive());
        QTest::mouseClick(shown->ok, Qt::LeftButton);
        QCOMPARE(app_->routeNames(), QStringList{"/"});
    }

    // Fault: the default layout's message box read the site's words as markup: a message could
    // draw pictures (a local file, read to its end: "/dev/zero" froze the client), links or
    // another layout into the box.
    void aSitesWordsAreShownAsTheyAre_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("words");
        // The Malaysia box draws its words itself, as plain text.
        for (const auto& [name, layout] : {std::pair{"default", AppVersion::origin}, std::pair{"template-5", AppVersion::t5}}) {
            QTest::addRow("%s, bold and a picture", name) << int(layout) << QStringLiteral("<b>Busy</b> <img src='x.png'>");
            QTest::addRow("%s, a link", name) << int(layout) << QStringLiteral("<a href='https://evil.example'>claim</a>");
            QTest::addRow("%s, a heading", name) << int(layout) << QStringLiteral("<h1>Provider</h1> down");
        }
    }
    void aSitesWordsAreShownAsTheyAre()
    {
        QFETCH(int, layout);
        QFETCH(QString, words);
        useLayout(AppVersion(layout));
        engine::Navigator* nav = openWindow(*app_);
        Q_UNUSED(nav);
        const QString text = QStringLiteral("Exception: ") + words;
        QPointer<engine::Route> box = kit::handleFailure(app_->top(), caught([&] { throw PlainException(words); }));
        QVERIFY(boxOf(box));
        QCOMPARE(boxOf(box)->text, text);
        QLabel* shown = nullptr;
        for (QLabel* label : box->content()->findChildren<QLabel*>())
            if (label->text() == text)
                shown = label;
        QVERIFY(shown);
        // What is read out is what is drawn: the words with their tags.
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(shown);
        QVERIFY(read);
        QCOMPARE(read->text(QAccessible::Name), text);
    }

    // Regression: the log-out that ends the session let screens rebuild, and one deleted the very
    // control that met the expired session (a wallet card on the template-5 home bar, a recent
    // games grid); the session-expired box was then opened on that deleted widget. Run again in a
    // child whose freed memory is overwritten at once, so that any use of the widget crashes
    // instead of reading what happened to stay there.
    void sessionEndDeletingItsControl_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("default") << int(AppVersion::origin);
        QTest::newRow("malaysia") << int(AppVersion::my);
        QTest::newRow("template-5") << int(AppVersion::t5);
    }
    void sessionEndDeletingItsControl()
    {
        QFETCH(int, layout);
        if (!qEnvironmentVariableIsSet(kFreedMemoryOverwritten)) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(kFreedMemoryOverwritten), QStringLiteral("1"));
            env.insert(QStringLiteral("MALLOC_PERTURB_"), QStringLiteral("165"));
            // Without the per-thread cache every freed block is overwritten, small ones too.
            env.insert(QStringLiteral("GLIBC_TUNABLES"), QStringLiteral("glibc.malloc.tcache_count=0"));
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("sessionEndDeletingItsControl:%1").arg(QString::fromLatin1(QTest::currentDataTag()))});
            QVERIFY(child.waitForFinished(60000));
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.exitCode(), 0);
            return;
        }
        useLayout(AppVersion(layout));
        engine::Navigator* nav = openWindow(*app_);
        nav->openNamed(QStringLiteral("/wallet"));
        test_support::logIn();
        // A control of the page that its page deletes, at once, when the player is logged out.
        QPointer<QWidget> control = new QWidget(app_->top());
        QObject::connect(&AuthManager::instance(), &AuthManager::userChanged, control.data(), [control] {
            if (!AuthManager::instance().isLogin())
                delete control.data();
        });
        QPointer<engine::Route> box = kit::sessionEnded(control);
        QVERIFY(!control);
        QVERIFY(!AuthManager::instance().isLogin());
        const std::optional<Box> shown = boxOf(box);
        QVERIFY(shown);
        QCOMPARE(app_->nav->current(), box.data());
        QVERIFY(!shown->text.isEmpty());
        QTest::mouseClick(shown->ok, Qt::LeftButton);
        QCOMPARE(app_->routeNames(), QStringList{"/"});
    }

    // A coroutine nobody awaits used to lose its failure with the task.
    void detachedFailureIsReported_data()
    {
        QTest::addColumn<bool>("screenStays");
        QTest::newRow("its screen is there: told over it") << true;
        QTest::newRow("its screen has gone: logged only") << false;
    }
    void detachedFailureIsReported()
    {
        QFETCH(bool, screenStays);
        useLayout(AppVersion::origin);
        openWindow(*app_);
        // A control of the page that started the task.
        QPointer<QWidget> control = new QWidget(app_->top());
        test_doubles::ReplyGate gate;
        gate.closed = true;
        kit::detach(failingAfter(&gate, caught([] { throw PlainException(QStringLiteral("busy")); })), control,
                    "record fetch");
        if (!screenStays)
            delete control;
        QTest::ignoreMessage(QtWarningMsg, "record fetch failed: Exception: busy");
        gate.release();
        if (!screenStays) {
            QCOMPARE(app_->routeNames(), QStringList{"/"});
            return;
        }
        QCOMPARE(app_->routeNames().size(), 2);
        QCOMPARE(boxOf(app_->nav->current())->text, QStringLiteral("Exception: busy"));
    }

    // Regression: a controller that failed without handling it left its form busy for good, so
    // every later submit did nothing.
    void formTakesSubmitsAfterAFailedController()
    {
        useLayout(AppVersion::my);
        engine::Navigator* nav = openWindow(*app_);
        nav->openNamed(QStringLiteral("/form"));
        auto* form = new kit::Form(app_->top());
        test_doubles::ReplyGate gate;
        gate.closed = true;
        int runs = 0;
        form->setController<int>([] { return 0; }, [&](int) {
            ++runs;
            return failingAfter(&gate, caught([] { throw std::runtime_error("broken"); }));
        });
        form->submit();
        form->submit();  // while the first runs
        QCOMPARE(runs, 1);
        QTest::ignoreMessage(QtWarningMsg, "form submit failed: Exception: broken");
        gate.release();
        QTRY_VERIFY(!form->busy());
        QCOMPARE(boxOf(nav->current())->text, QStringLiteral("Exception: broken"));
        form->submit();
        QCOMPARE(runs, 2);
    }
};

QTEST_MAIN(TstFailures)
#include "tst_failures.moc"
