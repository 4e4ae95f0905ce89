// The Malaysia home page against a scripted site: restore of the stored session (and what each
// failure does to the stored token), the start dialogs the routes ask for, links that reach the
// running application, the share code of the start link, and the back action.

#include "doubles/manual_clock.h"
#include "engine/localization.h"
#include "flows/share_page.h"
#include "home/home_fixture.h"
#include "malaysia_app/lobby/ani_number.h"
#include "malaysia_app/lobby/more_button.h"
#include "malaysia_app/menu/setting_dialog.h"
#include "malaysia_app/widget/login_dialog.h"
#include "malaysia_app/widget/my_amount_card.h"
#include "malaysia_app/widget/register_dialog.h"
#include "malaysia_app/widget/user_info.h"
#include "support/paint_watch.h"
#include "support/screens.h"
#include "support/text_faults.h"
#include "util/constants.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <functional>
#include <QTest>

using namespace home_test;
using Op = test_doubles::FakeSecureStore::Call::Op;

namespace {

// A stand-in for a screen that plugs into the page; it remembers what it was built with.
class Probe : public QWidget {
public:
    explicit Probe(QString what) : what(std::move(what)) { setMinimumSize(120, 80); }
    QString what;
};

using test_support::PaintWatch;

}  // namespace

class TstHomePage : public QObject {
    Q_OBJECT

private slots:
    // The device doubles go while the application still exists.
    void cleanupTestCase() { test_support::shutDown(); }

    void restoreFailure_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("stall");
        QTest::addColumn<bool>("tokenKept");
        const QByteArray refused = R"({"code":401,"message":"Please log in","data":null})";
        QTest::newRow("refused with 401: token deleted") << 401 << refused << false << false;
        QTest::newRow("answer without a user: token deleted")
            << 200 << QByteArray(R"({"code":0,"message":"","data":null})") << false << false;
        // Fault: any failure used to delete the stored token, so a player who started the app
        // without a network had to log in again.
        QTest::newRow("time-out: token kept") << 200 << QByteArray() << true << true;
        QTest::newRow("server error 500: token kept")
            << 500 << QByteArray(R"({"code":500,"message":"down","data":null})") << false << true;
    }
    void restoreFailure()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, stall);
        QFETCH(bool, tokenKept);
        Fixture f;
        // The restore asks as the page starts, beside the page's other loads: a give-up they could
        // meet only while the process stood still that long.
        if (stall)
            f.timeOutSoon(std::chrono::seconds(1));
        f.storeToken(QStringLiteral("T"));
        f.site.handler = [&](const Request& r) {
            if (r.path() == "/Me/View")
                return stall ? Reply::stalled() : Reply::json(body, status);
            return Reply::json(R"({"code":0,"data":null})");
        };
        MalaysiaHomePage* page = f.open();
        QVERIFY(page);
        QSignalSpy finished(page, &MalaysiaHomePage::restoreFinished);
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.first().first().toBool(), false);

        QCOMPARE(f.requestsTo("/Me/View"), 1);
        QCOMPARE(f.site.requests.first().header("x-token"), QByteArray("T"));
        if (tokenKept) {
            QVERIFY(f.tokenStored());
            QCOMPARE(f.doubles.secureStore->count(Op::Remove), 0);
        } else {
            QTRY_VERIFY(!f.tokenStored());
        }
        QVERIFY(!AuthManager::instance().isLogin());
        QVERIFY(!page->showsLoggedInBar());
        QVERIFY(!page->amountCard());
        // No message, no dialog: the page alone.
        QCOMPARE(f.nav->routeNames(), QStringList{QStringLiteral("/")});
        QCOMPARE(f.requestsTo("/Site/slideshowList"), 0);
    }

    // Reading the stored session loads the key store's library, and the restore read it before
    // the page's first frame, which waited for the library: the page is drawn first.
    void storedSessionReadOnceThePageIsDrawn()
    {
        Fixture f;
        f.storeToken(QStringLiteral("T"));
        QVERIFY(QTest::qWaitForWindowExposed(f.nav.get()));
        int readsAtFirstPaint = -1;
        PaintWatch watch([&] {
            if (readsAtFirstPaint < 0)
                readsAtFirstPaint = f.doubles.secureStore->count(Op::Read);
        });
        MalaysiaHomePage* page = f.open();
        QVERIFY(page);
        page->installEventFilter(&watch);
        QSignalSpy finished(page, &MalaysiaHomePage::restoreFinished);
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.first().first().toBool(), true);
        QCOMPARE(readsAtFirstPaint, 0);
        QCOMPARE(f.doubles.secureStore->count(Op::Read), 1);
    }

    // The wallet card ran to the window's edge and its coin stood on the jackpot banner's frame
    // (the small log-in button of a logged-out bar too): what stands at the foot of the right
    // column stays inside the bar and clear of the banner's picture, on a phone and a tablet.
    void rightColumnClearOfTheBanner_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("loggedIn");
        for (QSize size : {QSize(390, 844), QSize(1024, 768)}) {
            const QString name = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
            QTest::newRow(qPrintable(name + " logged in")) << size << true;
            QTest::newRow(qPrintable(name + " logged out")) << size << false;
        }
    }
    void rightColumnClearOfTheBanner()
    {
        QFETCH(QSize, size);
        QFETCH(bool, loggedIn);
        Fixture f(size);
        App& app = AuthManager::instance().app();
        app.showJpBanner = true;
        app.jpBannerUsesLogo = false;
        app.showBannerLogo = true;
        if (loggedIn)
            f.storeToken(QStringLiteral("T"));
        MalaysiaHomePage* page = f.open();
        QSignalSpy finished(page, &MalaysiaHomePage::restoreFinished);
        QVERIFY(finished.wait(5000));
        QCOMPARE(page->showsLoggedInBar(), loggedIn);
        QWidget* foot = loggedIn ? static_cast<QWidget*>(page->amountCard())
                                 : page->appBar()->findChild<SmallLoginButton*>();
        QVERIFY(foot);
        QCoreApplication::processEvents();
        const QRect bar = page->appBar()->rect();
        QVERIFY2(bar.adjusted(0, 0, -2, 0).contains(foot->geometry()), qPrintable(QString::number(foot->x())));
        const QRect picture = page->bannerPicture();
        QVERIFY(!picture.isEmpty());
        QVERIFY2(!picture.intersects(foot->geometry()),
                 qPrintable(QStringLiteral("%1 reaches %2").arg(picture.right()).arg(foot->x())));
    }

    // "Đăng nhập" ran past both ends of the small log-in button of a logged-out bar (90 wide) and
    // lost its first and last letters: each log-in button holds its title whole in every
    // language, at a phone's width, a narrower one and a tablet's, as the player sees it drawn.
    void logInButtonsHoldTheirTitle_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("bannerLogo");
        for (const char* language : {"en", "ms_MY", "zh_CN", "vi"})
            for (int width : {390, 320, 1024})
                for (bool bannerLogo : {true, false})
                    QTest::addRow("%s %d %s", language, width, bannerLogo ? "small button" : "large button")
                        << QString::fromLatin1(language) << width << bannerLogo;
    }
    void logInButtonsHoldTheirTitle()
    {
        QFETCH(QString, language);
        QFETCH(int, width);
        QFETCH(bool, bannerLogo);
        Fixture f(QSize(width, width > 900 ? 768 : 844));
        AuthManager::instance().app().showBannerLogo = bannerLogo;
        QVERIFY(engine::Localization::instance().setLocale(language));
        MalaysiaHomePage* page = f.open();
        QVERIFY(page);
        QSignalSpy finished(page, &MalaysiaHomePage::restoreFinished);
        QVERIFY(finished.wait(5000));
        QVERIFY(!page->showsLoggedInBar());
        QWidget* button = bannerLogo ? static_cast<QWidget*>(page->appBar()->findChild<SmallLoginButton*>())
                                     : page->appBar()->findChild<LoginButton*>();
        QVERIFY(button);
        test_support::settle(f.nav.get());
        QVERIFY(test_support::grabScreen(
            f.nav.get(), QStringLiteral("login_button_%1_%2_%3").arg(language).arg(width).arg(bannerLogo ? "small" : "large")));
        QStringList faults;
        for (const test_support::TextFault& fault : test_support::textFaults(button))
            faults << test_support::describe(fault);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // Still the button's size on the bar.
        QCOMPARE(button->size(), bannerLogo ? QSize(90, 28) : QSize(80, 62));
    }

    // After a language chosen with the log-in dialog's flags, the lobby's more button kept the
    // old word ("LAGI" under a Chinese bar) until the home page was built again, while a choice
    // from the settings' language list, which builds a new home page, showed the new one. Either
    // way the home page the player sees shows no text of the language left (the site's own words
    // aside, which stay in the language they were asked in).
    void aLanguageChangeLeavesNoOldText_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("the log-in dialog's flag") << "flag";
        QTest::newRow("the settings' language list") << "settings";
    }
    void aLanguageChangeLeavesNoOldText()
    {
        QFETCH(QString, way);
        Fixture f;
        f.useParts({.lobby = f.layoutParts.lobby, .jackpotTicker = f.layoutParts.jackpotTicker});
        f.site.handler = [](const Request& r) {
            if (r.path() == "/Game/hallList")
                return Reply::json(R"({"code":0,"message":"","data":[{"id":1,"title":"Hall one"}]})");
            return Reply::json(R"({"code":0,"message":"","data":null})");
        };
        QVERIFY(engine::Localization::instance().setLocale(QStringLiteral("ms_MY")));
        Settings::instance().locale(QStringLiteral("ms_MY"));
        // Every text of the language left that the new one words otherwise.
        QHash<QString, QString> before;
        for (const QString& key : engine::Localization::instance().keys(QStringLiteral("ms_MY")))
            before.insert(key, i18n(key));
        MalaysiaHomePage* page = f.open();
        QVERIFY(page);
        auto* more = page->findChild<MyIndexMoreBtn*>();
        QVERIFY(more);
        QTRY_VERIFY(more->isVisible());

        if (way == u"flag") {
            engine::Route* dialog = LoginDialog::open(page);
            QVERIFY(dialog);
            auto* login = dialog->content()->findChild<LoginDialog*>();
            if (!login)
                login = qobject_cast<LoginDialog*>(dialog->content());
            QVERIFY(login);
            QWidget* chinese = nullptr;
            for (QWidget* flag : login->flags())
                if (flag->objectName() == u"CN")
                    chinese = flag;
            QVERIFY(chinese);
            QTest::mouseClick(chinese, Qt::LeftButton);
        } else {
            engine::Route* dialog = LanguageDialog::open(page);
            QVERIFY(dialog);
            auto* list = dialog->content()->findChild<LanguageDialog*>();
            if (!list)
                list = qobject_cast<LanguageDialog*>(dialog->content());
            QVERIFY(list);
            list->setLocal(QStringLiteral("zh_CN"));
            QTRY_VERIFY(f.topPage() && f.topPage() != page);
            page = f.topPage();
            more = page->findChild<MyIndexMoreBtn*>();
            QVERIFY(more);
            QTRY_VERIFY(more->isVisible());
        }
        QCOMPARE(engine::Localization::instance().currentCode(), QStringLiteral("zh_CN"));
        test_support::settle(f.nav.get());
        QVERIFY(test_support::grabScreen(f.nav.get(), QStringLiteral("language_by_") + way));

        const QStringList shownTexts = test_support::shownTexts(page);
        // The bar's log-in button, which draws its title itself, is read too.
        QVERIFY2(shownTexts.contains(i18n("loginBtnTitle")), qPrintable(shownTexts.join(QStringLiteral(", "))));
        QStringList stale;
        for (const QString& shown : shownTexts) {
            for (auto it = before.cbegin(); it != before.cend(); ++it)
                if (!shown.isEmpty() && shown == it.value() && i18n(it.key()) != it.value())
                    stale << QStringLiteral("\"%1\" (%2)").arg(shown, it.key());
        }
        QVERIFY2(stale.isEmpty(), qPrintable(stale.join(QStringLiteral(", "))));
        QVERIFY(test_support::shownTexts(more).contains(i18n("moreTitle")));
    }

    // The ticker's figure ran past the banner's picture on a phone from 123,456.78 on: the
    // picture and the ticker keep their size, the figure is written smaller, and a short figure
    // keeps its size.
    void tickerFigureStaysOnTheBanner_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("figure");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("phone 500") << QSize(390, 844) << 500.0 << "500" << false;
        QTest::newRow("phone 123,456.78") << QSize(390, 844) << 123456.78 << "123,456.78" << false;
        QTest::newRow("phone 12,345,678.9") << QSize(390, 844) << 12345678.9 << "12,345,678.9" << false;
        QTest::newRow("tablet 12,345,678.9") << QSize(1024, 768) << 12345678.9 << "12,345,678.9" << false;
        // Logged in, the wallet card narrows the banner: its picture is smaller.
        QTest::newRow("phone logged in 500") << QSize(390, 844) << 500.0 << "500" << true;
        QTest::newRow("phone logged in 1,234,567.89") << QSize(390, 844) << 1234567.89 << "1,234,567.89" << true;
        QTest::newRow("phone logged in 123,456,789.99") << QSize(390, 844) << 123456789.99 << "123,456,789.99" << true;
        QTest::newRow("tablet logged in 123,456,789.99") << QSize(768, 1024) << 123456789.99 << "123,456,789.99" << true;
    }
    void tickerFigureStaysOnTheBanner()
    {
        QFETCH(QSize, size);
        QFETCH(double, figure);
        QFETCH(QString, shown);
        QFETCH(bool, loggedIn);
        Fixture f(size);
        if (loggedIn)
            f.storeToken(QStringLiteral("T"));
        test_doubles::ManualClock clock;
        App& app = AuthManager::instance().app();
        app.showJpBanner = true;
        app.jpBannerUsesLogo = false;
        MalaysiaHomeParts parts;
        parts.jackpotTicker = [&clock] { return new AniNumber(kit::JackpotCounter::siteRequest(), clock); };
        f.useParts(parts);
        const Reply figures =
            Reply::envelope(QJsonArray{QJsonObject{{"game_platform_id", 1}, {"gm", "jili"}, {"jackpot", figure}}});
        f.site.handler = [figures](const Request& r) {
            if (r.path() == "/Game/jackpot")
                return figures;
            if (r.path() == "/Me/View")
                return Reply::json(userReply());
            return Reply::json(R"({"code":0,"message":"","data":null})");
        };
        MalaysiaHomePage* page = f.open();
        QVERIFY(page);
        if (loggedIn)
            QTRY_VERIFY(page->showsLoggedInBar());
        auto* ticker = page->findChild<AniNumber*>();
        QVERIFY(ticker);
        clock.advance(0);
        QTRY_VERIFY(ticker->counter()->hasFigure());
        clock.advance(15'000);  // the count has come to the figure
        QCOMPARE(ticker->shownText(), shown);
        test_support::settle(f.nav.get());
        QVERIFY(test_support::grabScreen(f.nav.get(), QStringLiteral("ticker_") + QString::number(qint64(figure))));
        const QRect picture = page->bannerPicture();
        QVERIFY(!picture.isEmpty());
        QWidget* bar = page->appBar();
        const QRect figureBox(ticker->mapTo(bar, ticker->figureBox().topLeft()), ticker->figureBox().size());
        const QRect logo(ticker->logo()->mapTo(bar, QPoint()), ticker->logo()->size());
        QVERIFY2(picture.contains(figureBox), qPrintable(QStringLiteral("the figure reaches %1 of %2")
                                                              .arg(figureBox.right())
                                                              .arg(picture.right())));
        QVERIFY2(picture.contains(logo), qPrintable(QStringLiteral("the logo starts at %1 of %2")
                                                        .arg(logo.left())
                                                        .arg(picture.left())));
        QVERIFY(!figureBox.intersects(logo));
        // The text and its outline within the box it is centred in.
        QVERIFY(NumPainter::widthFor(ticker->shownText(), ticker->textSize()) <= figureBox.width());
        if (figure < 1000)
            QCOMPARE(ticker->textSize(), 22);
    }

    void goodRestoreShowsTheUserAndTheSlides()
    {
        Fixture f;
        AuthManager::instance().app().showBannerLogo = false;  // the user's button at the left
        QList<Slideshow> shown;
        MalaysiaHomeParts parts;
        parts.slides = [&shown](const QList<Slideshow>& slides) {
            shown = slides;
            return new Probe(QStringLiteral("slides"));
        };
        f.useParts(parts);
        f.storeToken(QStringLiteral("T"));
        f.site.handler = [](const Request& r) {
            if (r.path() == "/Me/View")
                return Reply::json(userReply("alice"));
            if (r.path() == "/Site/slideshowList")
                return Reply::json(slidesReply(3));
            return Reply::json(R"({"code":0,"data":null})");
        };
        MalaysiaHomePage* page = f.open();
        QSignalSpy finished(page, &MalaysiaHomePage::restoreFinished);
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.first().first().toBool(), true);

        QVERIFY(AuthManager::instance().isLogin());
        QCOMPARE(AuthManager::instance().token(), std::optional<QString>(QStringLiteral("T")));
        QVERIFY(page->showsLoggedInBar());
        QVERIFY(page->amountCard());
        QVERIFY(page->userButton());
        QTRY_COMPARE(page->userButton()->idText(), QStringLiteral("ID : alice"));
        const QPointer<UserInfoButton> button = page->userButton();
        // The restore with the stored token, the page's own look, and the user button that the
        // logged-in bar brings; rebuilds of a bar of the same form ask nothing more.
        QTRY_COMPARE(f.requestsTo("/Me/View"), 3);
        QTRY_COMPARE(shown.size(), 3);
        QCOMPARE(shown.at(2).imageUrl, std::optional<QString>(QStringLiteral("s2.png")));
        auto* probe = f.onTop<Probe>();
        QVERIFY(probe);
        QCOMPARE(probe->what, QStringLiteral("slides"));
        // The rebuild after the slides keeps the bar and its button (a new one would ask again).
        QVERIFY(button);
        QCOMPARE(page->userButton(), button.data());
        QCOMPARE(f.requestsTo("/Me/View"), 3);
        QVERIFY(f.tokenStored());
    }

    // Fault: a log-in made while the stored token was still being read was overwritten by the
    // restore, and a late refusal of the old token then ended the new session.
    void restoreYieldsToALogInMadeMeanwhile()
    {
        Fixture f;
        f.storeToken(QStringLiteral("OLD"));
        f.doubles.secureStore->hold = true;
        MalaysiaHomePage* page = f.open();
        QSignalSpy finished(page, &MalaysiaHomePage::restoreFinished);
        QTRY_COMPARE(f.doubles.secureStore->pendingCount(), 1);
        f.logIn(QStringLiteral("NEW"));
        f.doubles.secureStore->releaseHeld();
        QVERIFY(finished.wait(5000));
        QCOMPARE(AuthManager::instance().token(), std::optional<QString>(QStringLiteral("NEW")));
        QVERIFY(AuthManager::instance().isLogin());
        for (const Request& r : f.site.requests)
            QVERIFY(r.header("x-token") != "OLD");
    }

    void coldStartOnRegister_data()
    {
        QTest::addColumn<QString>("startLink");
        QTest::addColumn<bool>("dialog");
        QTest::newRow("referral code: sign-up dialog, no restore") << "pellorin://open?code=R1" << true;
        QTest::newRow("empty referral code: no dialog, restore as on /") << "pellorin://open?code=" << false;
    }
    void coldStartOnRegister()
    {
        QFETCH(QString, startLink);
        QFETCH(bool, dialog);
        Fixture f;
        f.storeToken(QStringLiteral("T"));
        f.setStartLink(startLink);
        MalaysiaHomePage* page = f.open(QStringLiteral("/register"));
        QVERIFY(page);
        if (dialog) {
            QTRY_VERIFY(f.onTop<RegisterDialog>());
            QCOMPARE(f.onTop<RegisterDialog>()->referralCode(), std::optional<QString>(QStringLiteral("R1")));
            // The start has run in full once the dialog is up: the stored token was never read.
            QVERIFY(!f.doubles.secureStore->keysOf(Op::Read).contains(QStringLiteral("token")));
            QCOMPARE(f.requestsTo("/Me/View"), 0);
            QVERIFY(!page->showsLoggedInBar());
        } else {
            QSignalSpy finished(page, &MalaysiaHomePage::restoreFinished);
            QVERIFY(finished.wait(5000));
            QCOMPARE(f.requestsTo("/Me/View") >= 1, true);
            QVERIFY(!f.onTop<RegisterDialog>());
        }
    }

    void runningLink_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QString>("appName");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<QString>("code");
        QTest::newRow("code empty and share code: sign-up with empty code, not the share page")
            << "pellorin://open?code=&shareCode=S" << false << "PELLORIN" << "register" << "";
        QTest::newRow("share code only: share page") << "pellorin://open?shareCode=S" << false << "PELLORIN"
                                                      << "share" << "S";
        QTest::newRow("code while logged in: sign-up still opens")
            << "pellorin://open?code=C7" << true << "PELLORIN" << "register" << "C7";
        QTest::newRow("neither key: ignored") << "pellorin://open?x=1" << false << "PELLORIN" << "none" << "";
        QTest::newRow("the site's own address: share page")
            << Constants::originDomain() + "?shareCode=S2" << false << "PELLORIN" << "share" << "S2";
        // Regression: a link of any site opened the sign-up dialog with its code.
        QTest::newRow("another site's link: ignored")
            << "https://evil.example/?code=C7" << false << "PELLORIN" << "none" << "";
        QTest::newRow("site nubrel in any case: ignored") << "pellorin://open?code=C7" << false << "NuBrel"
                                                           << "none" << "";
    }
    void runningLink()
    {
        QFETCH(QString, link);
        QFETCH(bool, loggedIn);
        QFETCH(QString, appName);
        QFETCH(QString, opens);
        QFETCH(QString, code);
        Fixture f;
        AuthManager::instance().app().appName = appName;
        if (loggedIn)
            f.logIn();
        MalaysiaHomePage* page = f.open();
        QVERIFY(page);
        QCoreApplication::processEvents();  // the page's start
        const int depth = f.nav->depth();
        f.doubles.deepLinks->emitLink(QUrl(link));
        if (opens == QStringLiteral("register")) {
            QTRY_VERIFY(f.onTop<RegisterDialog>());
            QCOMPARE(f.onTop<RegisterDialog>()->referralCode(), std::optional<QString>(code));
            QVERIFY(!f.onTop<SharePage>());
        } else if (opens == QStringLiteral("share")) {
            auto* share = f.onTop<SharePage>();
            QVERIFY(share);
            QCOMPARE(share->shareCode(), std::optional<QString>(code));
        } else {
            QCoreApplication::processEvents();
            QCOMPARE(f.nav->depth(), depth);
        }
    }

    // With home pages above one another, one link opens one dialog.
    void onlyTheTopHomePageAnswersALink()
    {
        Fixture f;
        f.open();
        QVERIFY(f.nav->openNamed(QStringLiteral("/")));
        QCOMPARE(f.nav->depth(), 2);
        f.doubles.deepLinks->emitLink(QUrl(QStringLiteral("pellorin://open?code=C1")));
        QTRY_VERIFY(f.onTop<RegisterDialog>());
        QCOMPARE(f.nav->depth(), 3);
    }

    // Fault: the layout has no share route, so a start link with only a share code was lost.
    void startShareCodeOpensTheSharePageOnTheFirstHomePageOnly()
    {
        Fixture f;
        f.setStartLink(QStringLiteral("pellorin://open?shareCode=S9"));
        f.open();
        QTRY_VERIFY(f.onTop<SharePage>());
        QCOMPARE(f.onTop<SharePage>()->shareCode(), std::optional<QString>(QStringLiteral("S9")));
        QCOMPARE(f.nav->routeNames(), (QStringList{QStringLiteral("/"), QStringLiteral("share")}));

        // A later home page (after a log-in, say) does not show it again.
        MalaysiaHomePage* second = f.open();
        QSignalSpy finished(second, &MalaysiaHomePage::restoreFinished);
        QVERIFY(finished.wait(5000));
        QCOMPARE(f.nav->routeNames(), QStringList{QStringLiteral("/")});
    }

    void backNeverLeavesTheHomePage()
    {
        Fixture f;
        f.open();
        QVERIFY(f.nav->openNamed(QStringLiteral("/")));
        QTest::keyClick(f.nav.get(), Qt::Key_Escape);
        QCOMPARE(f.nav->depth(), 2);
        // A page over it still goes back as usual.
        f.doubles.deepLinks->emitLink(QUrl(QStringLiteral("pellorin://open?shareCode=Z")));
        QTRY_COMPARE(f.nav->depth(), 3);
        QTest::keyClick(f.nav.get(), Qt::Key_Escape);
        QCOMPARE(f.nav->depth(), 2);
        QVERIFY(f.topPage());
    }

    void startDialogsOfLinkRoutes_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<int>("tab");
        QTest::newRow("promotion, logged out: log-in dialog") << "/promotion" << false << -1;
        QTest::newRow("deposit, logged out: log-in dialog") << "/deposit" << false << -1;
        QTest::newRow("promotion, logged in: report centre on the activity tab") << "/promotion" << true << 8;
        QTest::newRow("deposit, logged in: report centre on the deposit tab") << "/deposit" << true << 2;
    }
    void startDialogsOfLinkRoutes()
    {
        QFETCH(QString, route);
        QFETCH(bool, loggedIn);
        QFETCH(int, tab);
        Fixture f;
        std::optional<int> asked;
        int slideDialogs = 0;
        MalaysiaHomeParts parts;
        parts.reportCentre = [&asked](std::optional<int> t) {
            asked = t;
            return new Probe(QStringLiteral("report"));
        };
        parts.slides = [&slideDialogs](const QList<Slideshow>&) {
            ++slideDialogs;
            return new Probe(QStringLiteral("slides"));
        };
        f.useParts(parts);
        f.site.handler = [](const Request& r) {
            if (r.path() == "/Site/slideshowList")
                return Reply::json(slidesReply(2));
            return Reply::json(r.path() == "/Me/View" ? userReply() : QByteArray(R"({"code":0,"data":null})"));
        };
        if (loggedIn)
            f.logIn();
        MalaysiaHomePage* page = f.open(route);
        QVERIFY(page);
        QSignalSpy slidesChecked(page, &MalaysiaHomePage::slidesChecked);
        if (tab < 0) {
            QTRY_VERIFY(f.onTop<LoginDialog>());
            QVERIFY(!asked);
        } else {
            QTRY_COMPARE(asked, std::optional<int>(tab));
            QVERIFY(f.onTop<Probe>());
            // Link routes never show the promotion slides, even with slides to show.
            QVERIFY(slidesChecked.wait(5000));
            QCOMPARE(f.requestsTo("/Site/slideshowList"), 1);
            QCOMPARE(slidesChecked.first().first().toBool(), false);
            QCOMPARE(slideDialogs, 0);
        }
    }
};

QTEST_MAIN(TstHomePage)
#include "tst_home_page.moc"
