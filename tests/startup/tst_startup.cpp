// Start-up: the launch frame, the order of the main routine, the first route, the start-up failure
// and its retry, and what it asks of the system chrome.
#include "doubles/recording_chrome.h"
#include "malaysia_app/pages/malaysia_home_page.h"
#include "support/app_fixture.h"
#include "engine/localization.h"
#include "launch_look.h"
#include "main.h"
#include "my_app.h"
#include "networking/http_connect.h"
#include "util/theme/t5_app_theme.h"
#include "util/theme/t5_theme_manager.h"
#include "services/auth_manager.h"
#include "services/settings.h"
#include "util/theme/app_theme.h"
#include "util/theme/theme_manager.h"
#include "util/constants.h"
#include "util/used_exception.h"
#include "kit/layout_kit.h"
#include "platform/launch_frame.h"
#include "support/scripted_site.h"

#include <QApplication>
#include <QCoroSignal>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include "support/free_port.h"
#include <QTest>
#include <cmath>

using main_routine::Stage;

namespace {

// Lets a test decide when and how the site-information request answers.
class Gate : public QObject {
    Q_OBJECT
signals:
    void open(bool ok);
};
Gate* gate = nullptr;
int fetchCalls = 0;

QCoro::Task<void> gatedFetch()
{
    ++fetchCalls;
    const bool ok = co_await qCoro(gate, &Gate::open);
    if (!ok)
        throw PlainException(QStringLiteral("connection refused"));
}

QCoro::Task<void> instantFetch()
{
    ++fetchCalls;
    co_return;
}

engine::PageBuilder testBranch(const engine::RouteSettings& s)
{
    static const QStringList known{"/", "/register", "/share"};
    if (!known.contains(s.name))
        return {};
    return [name = s.name] {
        auto* page = new QLabel(name);
        page->setObjectName(name);
        return page;
    };
}

// The Malaysia home page, which locks portrait while it lives, as the first page.
engine::PageBuilder malaysiaHome(const engine::RouteSettings& s)
{
    if (s.name != QLatin1String("/"))
        return {};
    return [] { return new MalaysiaHomePage(false, std::nullopt, std::nullopt, false, false); };
}

engine::PageBuilder branchWithoutShare(const engine::RouteSettings& s)
{
    return s.name == QLatin1String("/share") ? engine::PageBuilder{} : testBranch(s);
}

Stage stage()
{
    return main_routine::Progress::instance().stage();
}

// The contrast ratio of two colours, as the web's accessibility guidelines reckon it (4.5 and over
// reads as body text).
qreal contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto channel = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const qreal la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

}  // namespace

class TestStartup : public QObject {
    Q_OBJECT
private:
    test_doubles::Doubles d;
    std::optional<QCoro::Task<void>> running;

    void startMain() { running.emplace(main_routine::main()); }

private slots:
    void init()
    {
        running.reset();
        d = test_support::freshProcess();
        ThemeManager::instance().clearForTesting();
        T5ThemeManager::instance().clearForTesting();
        route_table::setBranch(AppVersion::my, &testBranch);
        fetchCalls = 0;
        // One gate per test: a start-up left waiting by a failed test must not be woken by the
        // next test's answers.
        gate = new Gate;
    }
    void cleanup()
    {
        test_support::forgetStartUp();
        running.reset();
        delete gate;
        gate = nullptr;
    }

    // The window shows the launch frame at once and keeps it, waiting, until the site answers;
    // no page is built before that.
    void launchFrameShowsAtOnceAndNoPageBeforeTheSiteAnswers()
    {
        main_routine::setSteps({&gatedFetch});
        startMain();
        QCOMPARE(stage(), Stage::FetchingSiteInfo);
        platform::LaunchFrame* frame = platform::LaunchFrame::instance();
        QVERIFY(frame);
        QVERIFY(frame->isVisible());
        QVERIFY(frame->isWaiting());
        QVERIFY(!main_routine::root());
        // Still no page while the request is out and the event loop turns.
        QTRY_VERIFY(frame->hasPainted());
        QVERIFY(!main_routine::root());
        emit gate->open(true);
        QTRY_COMPARE(stage(), Stage::Running);
        MyApp* app = main_routine::root();
        QVERIFY(app && app->isVisible());
        // The first page takes the frame's place, in the same window.
        QCOMPARE(app->window(), frame);
        QCOMPARE(frame->content(), app);
        QVERIFY(!frame->isWaiting());
        QCOMPARE(app->navigator()->routeNames(), QStringList{"/"});
    }

    // Regression: with a site that answered slowly the window stayed black until it answered.
    void slowSiteShowsTheLaunchFrameUntilItAnswers()
    {
        test_support::ScriptedSite site;
        site.answer("/Site/info", test_support::Reply::envelope(QJsonObject{{"title", "Slow Site"}, {"currency", "MYR"}}));
        site.hold("/Site/info");
        HttpConnect::instance().setBaseUrl(site.baseUrl());
        main_routine::setSteps(main_routine::defaultSteps());
        startMain();
        QTRY_COMPARE(site.waiting("/Site/info"), 1);
        platform::LaunchFrame* frame = platform::LaunchFrame::instance();
        QVERIFY(frame && frame->isVisible() && frame->isWaiting());
        QVERIFY(!main_routine::root());
        // The layout's background, and an indicator that keeps turning while the site is silent.
        const QColor background = kit::layoutKit().styles().palette.background;
        QCOMPARE(frame->look().background, background);
        QCOMPARE(frame->look().indicator, kit::layoutKit().styles().palette.accent);
        for (const QSize size : {QSize(390, 844), QSize(1024, 768)}) {
            frame->resize(size);
            const QImage shot = frame->grab().toImage();
            QCOMPARE(shot.pixelColor(2, 2), background);
            QCOMPARE(shot.pixelColor(shot.width() - 3, shot.height() - 3), background);
            QVERIFY(shot.save(QDir::temp().filePath(
                QStringLiteral("launch_frame_%1x%2.png").arg(size.width()).arg(size.height()))));
        }
        const QImage before = frame->grab().toImage();
        QTRY_VERIFY(frame->grab().toImage() != before);
        QVERIFY(!main_routine::root());

        site.release("/Site/info");
        QTRY_COMPARE(stage(), Stage::Running);
        QCOMPARE(main_routine::root()->window(), frame);
        QCOMPARE(frame->windowTitle(), QStringLiteral("Slow Site"));
        QVERIFY(!frame->isWaiting());
    }

    // Regression: a failed site-information request ended start-up with no window at all.
    void failedSiteRequestShowsRetryThatResumesStartUp()
    {
        main_routine::setSteps({&gatedFetch});
        startMain();
        emit gate->open(false);
        QTRY_COMPARE(stage(), Stage::Failed);
        MyApp* app = main_routine::root();
        QVERIFY(app && app->isVisible());
        QCOMPARE(app->navigator()->routeNames(), QStringList{"startupFailure"});
        StartupFailurePage* page = app->startupFailurePage();
        QVERIFY(page);
        QCOMPARE(page->retryButton()->text(), i18n("retryButton"));
        QVERIFY(page->retryButton()->isEnabled());
        // The failure's own words, in the texts of the page.
        QStringList texts;
        for (const QLabel* label : page->findChildren<QLabel*>())
            texts << label->text();
        QVERIFY2(texts.contains(QStringLiteral("connection refused")), qPrintable(texts.join(" | ")));
        QVERIFY(texts.contains(i18n("startupFailedTitle")));

        // A retry shows that it is working until the answer; one that fails again keeps the page
        // and offers the button again.
        QVERIFY(!page->workingIndicator()->isVisible());
        QTest::mouseClick(page->retryButton(), Qt::LeftButton);
        QVERIFY(!page->retryButton()->isEnabled());
        QVERIFY(!page->retryButton()->isVisible());
        QVERIFY(page->workingIndicator()->isVisible());
        QTRY_COMPARE(fetchCalls, 2);
        QCOMPARE(stage(), Stage::FetchingSiteInfo);
        QVERIFY(page->workingIndicator()->isVisible());
        QVERIFY(app->window()->grab().save(QDir::temp().filePath(QStringLiteral("startup_failure_working.png"))));
        emit gate->open(false);
        QTRY_COMPARE(stage(), Stage::Failed);
        QVERIFY(page->retryButton()->isEnabled() && page->retryButton()->isVisible());
        QVERIFY(!page->workingIndicator()->isVisible());
        QCOMPARE(app->startupFailurePage(), page);

        QTest::mouseClick(page->retryButton(), Qt::LeftButton);
        QTRY_COMPARE(fetchCalls, 3);
        emit gate->open(true);
        QTRY_COMPARE(stage(), Stage::Running);
        QCOMPARE(main_routine::root(), app);
        QCOMPARE(app->navigator()->routeNames(), QStringList{"/"});
        QTRY_VERIFY(!app->startupFailurePage());
    }

    // Regression: two taps on retry before start-up resumed emitted the retry twice; the second
    // queued resume reached the awaiter of the first, already gone, and crashed.
    void doubleTapOnRetryRequestsOnce()
    {
        main_routine::setSteps({&gatedFetch});
        startMain();
        emit gate->open(false);
        QTRY_COMPARE(stage(), Stage::Failed);
        StartupFailurePage* page = main_routine::root()->startupFailurePage();
        QVERIFY(page);
        QSignalSpy retries(main_routine::root(), &MyApp::retryRequested);
        QTest::mouseClick(page->retryButton(), Qt::LeftButton);
        QTest::mouseClick(page->retryButton(), Qt::LeftButton);
        QCOMPARE(retries.count(), 1);
        QTRY_COMPARE(fetchCalls, 2);
        emit gate->open(true);
        QTRY_COMPARE(stage(), Stage::Running);
        QCOMPARE(fetchCalls, 2);
        QCOMPARE(main_routine::root()->navigator()->routeNames(), QStringList{"/"});
    }

    // The real request against a port where nothing listens: the page shows, at phone and
    // desktop sizes, with its texts inside the window.
    void unreachableSiteShowsTheFailurePage()
    {
        const quint16 port = test_support::freePort();
        QVERIFY(port != 0);
        HttpConnect::instance().setBaseUrl(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)));
        main_routine::setSteps(main_routine::defaultSteps());
        startMain();
        QTRY_COMPARE(stage(), Stage::Failed);
        MyApp* app = main_routine::root();
        StartupFailurePage* page = app->startupFailurePage();
        QVERIFY(page);
        const kit::Palette& colours = kit::layoutKit().styles().palette;
        for (const QSize size : {QSize(390, 844), QSize(1024, 768)}) {
            app->window()->resize(size);
            QCoreApplication::processEvents();
            const QImage shot = app->window()->grab().toImage();
            // In the layout's colours, as the launch frame before it.
            QCOMPARE(shot.pixelColor(2, 2), colours.background);
            QVERIFY(shot.save(
                QDir::temp().filePath(QStringLiteral("startup_failure_%1x%2.png").arg(size.width()).arg(size.height()))));
            QCOMPARE(app->size(), size);
            const QRect window(QPoint(0, 0), size);
            for (QWidget* part : page->findChildren<QWidget*>()) {
                if (part->isVisible())
                    QVERIFY2(window.contains(QRect(part->mapTo(app, QPoint(0, 0)), part->size())),
                             qPrintable(part->metaObject()->className()));
            }
        }
    }

    // Regression: the launch frame and the start-up failure page of the default and template-5
    // layouts were a near-white mint while their home pages are dark: the window flashed white
    // before the lobby, and a site that could not be reached showed a light page.
    void launchFrameAndFailurePageAreAsDarkAsTheHomePage_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QColor>("homeBar");  // the default theme's
        QTest::newRow("origin") << int(AppVersion::origin) << ThemeManager::instance().appbarBgColor();
        QTest::newRow("t5") << int(AppVersion::t5) << T5ThemeManager::instance().primaryColor();
    }
    void launchFrameAndFailurePageAreAsDarkAsTheHomePage()
    {
        QFETCH(int, layout);
        QFETCH(QColor, homeBar);
        AuthManager::instance().app().appVersion = static_cast<AppVersion>(layout);
        kit::resetLayoutKitForTesting();
        const kit::Palette& colours = kit::layoutKit().styles().palette;
        // The frame (which the host paints before the library) and the page share the ground of
        // the home page's bar, so each follows the other without a jump.
        QCOMPARE(launch_look::of(static_cast<AppVersion>(layout)).background, colours.background);
        QCOMPARE(colours.background, homeBar);
        // The page's texts read on it.
        QVERIFY2(contrast(colours.text, colours.background) >= 4.5, qPrintable(colours.text.name()));
        QVERIFY2(contrast(colours.mutedText, colours.background) >= 4.5, qPrintable(colours.mutedText.name()));

        HttpConnect::instance().setBaseUrl(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(test_support::freePort())));
        main_routine::setSteps(main_routine::defaultSteps());
        startMain();
        QTRY_COMPARE(stage(), Stage::Failed);
        MyApp* app = main_routine::root();
        QVERIFY(app && app->startupFailurePage());
        for (const QSize size : {QSize(390, 844), QSize(1024, 768)}) {
            app->window()->resize(size);
            QCoreApplication::processEvents();
            const QImage shot = app->window()->grab().toImage();
            QVERIFY(shot.save(QDir::temp().filePath(QStringLiteral("startup_failure_%1_%2x%3.png")
                                                        .arg(QString::fromLatin1(QTest::currentDataTag()))
                                                        .arg(size.width())
                                                        .arg(size.height()))));
            QCOMPARE(shot.pixelColor(2, 2), colours.background);
            QCOMPARE(shot.pixelColor(size.width() - 3, size.height() - 3), colours.background);
        }
    }

    void firstRouteFollowsTheStartLink_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QVariant>("code");       // invalid: absent
        QTest::addColumn<QVariant>("shareCode");
        QTest::addColumn<QString>("route");
        QTest::newRow("code cut before its last #, share kept")
            << "pellorin://open?code=a%23b%23c&shareCode=S" << QVariant("a#b") << QVariant("S") << "/register";
        QTest::newRow("only a share code") << "pellorin://open?shareCode=S" << QVariant() << QVariant("S") << "/share";
        QTest::newRow("empty code still registers") << "pellorin://open?code=" << QVariant("") << QVariant()
                                                    << "/register";
        QTest::newRow("link without codes") << "pellorin://open?x=1" << QVariant() << QVariant() << "/";
        QTest::newRow("encoded delimiters stay in the code")
            << "pellorin://open?code=a%26b%3Dc" << QVariant("a&b=c") << QVariant() << "/register";
        QTest::newRow("the site's own address") << Constants::originDomain() + "/?shareCode=S" << QVariant()
                                                << QVariant("S") << "/share";
        // Regression: a link of any site was taken.
        QTest::newRow("another site's link is ignored")
            << "https://evil.example/?code=X&shareCode=S" << QVariant() << QVariant() << "/";
        QTest::newRow("no link") << "" << QVariant() << QVariant() << "/";
    }
    void firstRouteFollowsTheStartLink()
    {
        QFETCH(QString, link);
        QFETCH(QVariant, code);
        QFETCH(QVariant, shareCode);
        QFETCH(QString, route);
        if (!link.isEmpty())
            d.deepLinks->initial = QUrl(link);
        main_routine::setSteps({&instantFetch});
        startMain();
        QCOMPARE(stage(), Stage::Running);
        const auto& sc = main_routine::startCode();
        QCOMPARE(sc.has_value(), code.isValid());
        if (sc)
            QCOMPARE(*sc, code.toString());
        const auto& ssc = main_routine::startShareCode();
        QCOMPARE(ssc.has_value(), shareCode.isValid());
        if (ssc)
            QCOMPARE(*ssc, shareCode.toString());
        QCOMPARE(MyApp::initialRoute(), route);
        QCOMPARE(main_routine::root()->navigator()->routeNames(), QStringList{route});
    }

    void firstRouteUnknownToTheLayoutOpensHome()
    {
        route_table::setBranch(AppVersion::my, &branchWithoutShare);
        d.deepLinks->initial = QUrl("pellorin://open?shareCode=S");
        main_routine::setSteps({&instantFetch});
        startMain();
        QCOMPARE(main_routine::root()->navigator()->routeNames(), QStringList{"/"});
    }

    // The bar colour and the start-up orientations are asked for once the site has answered
    // (the launch frame is drawn long before) and before the first page is built: asked after
    // it, they undid the Malaysia home page's portrait lock.
    void systemChromeIsSetBeforeTheFirstPageLocksPortrait()
    {
        route_table::setBranch(AppVersion::my, &malaysiaHome);
        main_routine::setSteps({&gatedFetch});
        startMain();
        test_doubles::RecordingChrome* chrome = test_doubles::RecordingChrome::current();
        QVERIFY(chrome);
        QTRY_VERIFY(platform::LaunchFrame::instance()->hasPainted());
        QVERIFY(chrome->requests.isEmpty());
        emit gate->open(true);
        QTRY_COMPARE(stage(), Stage::Running);
        QTRY_VERIFY(main_routine::root()->navigator()->current());
        QVERIFY(qobject_cast<MalaysiaHomePage*>(main_routine::root()->navigator()->current()->content()));
        QCOMPARE(chrome->all(), (QStringList{"bar #ff262626", "landscapeRight landscapeLeft portraitUp", "portraitUp"}));
    }

    void savedThemes_data()
    {
        QTest::addColumn<bool>("fixedTheme");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<int>("expected");  // -1: none chosen
        QTest::newRow("saved theme applied") << false << "3" << 3;
        QTest::newRow("fixed theme ignores the saved one") << true << "3" << -1;
        // Regression: an unreadable index stopped start-up for good.
        QTest::newRow("unreadable index is no theme") << false << "blue" << -1;
        QTest::newRow("index past the list is no theme") << false << "99" << -1;
    }
    void savedThemes()
    {
        QFETCH(bool, fixedTheme);
        QFETCH(QString, saved);
        QFETCH(int, expected);
        AuthManager::instance().app().fixedTheme = fixedTheme;
        d.preferences->values.insert("AppTheme", saved);
        d.preferences->values.insert("T5AppTheme", "1");
        main_routine::setSteps({&instantFetch});
        startMain();
        QCOMPARE(stage(), Stage::Running);
        const AppTheme* current = ThemeManager::instance().currentTheme();
        QCOMPARE(current ? int(allThemes().indexOf(current)) : -1, expected);
        // The template-5 choice does not depend on the fixed-theme switch.
        QCOMPARE(&T5ThemeManager::instance().currentTheme(), t5AllThemes().at(1));
        AuthManager::instance().app().fixedTheme = false;
    }

    // The real request against a local site: its language header follows the saved language.
    void firstRequestCarriesTheSavedLanguage_data()
    {
        QTest::addColumn<QString>("saved");   // empty: nothing saved
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("translations");
        QTest::newRow("nothing saved") << "" << "en-us" << "en";
        // Regression: "ms_MY" was taken as a language without country and matched nothing.
        QTest::newRow("ms_MY") << "ms_MY" << "ms-my" << "ms_MY";
        QTest::newRow("zh_CN") << "zh_CN" << "zh-cn" << "zh_CN";
        QTest::newRow("vi") << "vi" << "vi-VN" << "vi";
    }
    void firstRequestCarriesTheSavedLanguage()
    {
        QFETCH(QString, saved);
        QFETCH(QString, header);
        QFETCH(QString, translations);
        if (!saved.isEmpty())
            d.preferences->values.insert("locale_key", saved);
        QHttpServer server;
        QStringList languages;
        server.route("/Site/info", [&languages](const QHttpServerRequest& request) {
            languages << QString::fromUtf8(request.value("Accept-Language"));
            return QHttpServerResponse("application/json",
                                       R"({"code":0,"message":"","data":{"title":"Demo Site","currency":"MYR"}})");
        });
        const quint16 port = server.listen(QHostAddress::LocalHost);
        QVERIFY(port);
        HttpConnect::instance().setBaseUrl(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)));
        main_routine::setSteps(main_routine::defaultSteps());
        startMain();
        QTRY_COMPARE(stage(), Stage::Running);
        QCOMPARE(languages, QStringList{header});
        QCOMPARE(engine::Localization::instance().currentCode(), translations);
        QCOMPARE(main_routine::root()->window()->windowTitle(), QStringLiteral("Demo Site"));
        // With nothing saved, no change of language is marked.
        QCOMPARE(Settings::instance().localeChanged(), !saved.isEmpty());
        // Start-up reads the preferences and writes none of them.
        QCOMPARE(d.preferences->writtenKeys, QStringList());
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
