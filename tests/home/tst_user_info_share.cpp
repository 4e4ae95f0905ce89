// The player's own screens and the two small panels of the home page: the avatar picker (codes,
// submit), the member card (amounts, dates, live balance), the share page (links, buttons, QR)
// and the app download panel (which items show, the link-button sites, a failed fetch).

#include "engine/localization.h"
#include "engine/network_image.h"
#include "engine/qr_view.h"
#include "flows/share_page.h"
#include "home/home_fixture.h"
#include "kit/layout_kit.h"
#include "kit/widgets/gradient_button.h"
#include "kit/widgets/outlined_text.h"
#include "malaysia_app/widget/app_download.h"
#include "malaysia_app/widget/dialog_bunny_girl.h"
#include "malaysia_app/widget/my_dialog.h"
#include "malaysia_app/widget/user_info.h"
#include "support/image_bytes.h"
#include "support/screens.h"

#include <QLabel>
#include <QDir>
#include <QPainter>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

using namespace home_test;

class TstUserInfoShare : public QObject {
    Q_OBJECT

    // The site gives `picture` as its logo; anything else is an empty success.
    static void serveLogo(Fixture& f, const QImage& picture)
    {
        const QByteArray png = test_support::imageBytes(picture);
        f.site.handler = [png](const Request& request) {
            if (request.path() == "/logo.png")
                return Reply{.contentType = "image/png", .body = png};
            return Reply::json(R"({"code":0,"message":"","data":null})");
        };
        AuthManager::instance().app().loadingLogoUrl = f.site.baseUrl().toString() + QStringLiteral("/logo.png");
    }

private slots:
    void cleanupTestCase() { test_support::shutDown(); }

    void pickedAvatarCode_data()
    {
        QTest::addColumn<bool>("female");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("code");
        QTest::newRow("10th of the female list") << true << 9 << "W-10";
        QTest::newRow("55th of the male list") << false << 54 << "M-55";
        QTest::newRow("first of the male list") << false << 0 << "M-01";
    }
    void pickedAvatarCode()
    {
        QFETCH(bool, female);
        QFETCH(int, position);
        QFETCH(QString, code);
        Fixture f;
        SelectAvatar sheet;
        if (female)
            sheet.setGender(Gender::female);
        sheet.list()->select(position);
        QCOMPARE(sheet.chosenCode(), std::optional<QString>(code));
        QVERIFY(sheet.list()->avatarAt(position)->url().toString().endsWith(QStringLiteral("/avatar/") + code + ".png"));
    }

    void genderSwitchKeepsThePick()
    {
        Fixture f;
        SelectAvatar sheet;
        sheet.list()->select(4);
        sheet.setGender(Gender::female);
        QCOMPARE(sheet.chosenCode(), std::optional<QString>(QStringLiteral("M-05")));
    }

    void submit_data()
    {
        QTest::addColumn<bool>("pick");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("changed");
        QTest::newRow("no pick: nothing sent") << false << QByteArray() << false;
        QTest::newRow("accepted: avatar changes, sheet closes")
            << true << QByteArray(R"({"code":0,"message":"","data":null})") << true;
        QTest::newRow("refused: sheet stays, avatar unchanged")
            << true << QByteArray(R"({"code":1,"message":"no","data":null})") << false;
    }
    void submit()
    {
        QFETCH(bool, pick);
        QFETCH(QByteArray, answer);
        QFETCH(bool, changed);
        Fixture f;
        f.logIn();
        f.site.handler = [answer](const Request& r) {
            if (r.path() == "/Me/setPhoto")
                return Reply::json(answer);
            return Reply::json(R"({"code":0,"data":null})");
        };
        MalaysiaHomePage* page = f.open();
        auto* sheet = new SelectAvatar;
        QPointer<engine::Route> route = MyDialog::bottomSheet(sheet, page);
        if (pick)
            sheet->list()->select(2);
        QSignalSpy submitted(sheet, &SelectAvatar::submitted);
        sheet->submit();
        if (!pick) {
            QCoreApplication::processEvents();
            QCOMPARE(f.requestsTo("/Me/setPhoto"), 0);
            QVERIFY(route && route->isActive());
            return;
        }
        QVERIFY(submitted.wait(5000));
        QCOMPARE(f.requestsTo("/Me/setPhoto"), 1);
        QVERIFY(f.site.requests.last().body.contains("M-03"));
        QCOMPARE(AuthManager::instance().avatarCode(),
                 std::optional<QString>(changed ? QStringLiteral("M-03") : QStringLiteral("M-01")));
        QCOMPARE(bool(route && route->isActive()), !changed);
    }

    void memberCardAmounts_data()
    {
        QTest::addColumn<bool>("times100");
        QTest::addColumn<std::optional<double>>("balance");
        QTest::addColumn<QString>("coins");
        QTest::addColumn<QString>("total");
        QTest::newRow("coins times 100") << true << std::optional<double>(12.5) << "1,250" << "12.5";
        QTest::newRow("coins times 100, balance unknown") << true << std::optional<double>() << "0" << "";
        QTest::newRow("plain coins") << false << std::optional<double>(12.5) << "12.5" << "12.5";
    }
    void memberCardAmounts()
    {
        QFETCH(bool, times100);
        QFETCH(std::optional<double>, balance);
        QFETCH(QString, coins);
        QFETCH(QString, total);
        Fixture f;
        AuthManager::instance().app().coinTimes100 = times100;
        AuthManager::instance().setBalance(balance);
        UserInfoDialog card;
        QCOMPARE(card.coinAmount(), coins);
        QCOMPARE(card.totalAmount(), total);
    }

    void memberCardFollowsTheSession()
    {
        Fixture f;
        f.logIn();  // the empty record of a fresh log-in: no dates yet
        UserInfoDialog card;
        QCOMPARE(card.accountText(), QStringLiteral("ID : alice"));
        QCOMPARE(card.joinDate(), QString());
        QCOMPARE(card.lastLoginDate(), QString());
        User fetched = *AuthManager::instance().user();
        fetched.nickname = QStringLiteral("Ally");
        fetched.createTime = 1700000000;
        fetched.lastLoginTime = 1700003600;
        AuthManager::instance().setUser(fetched);
        QCOMPARE(card.nicknameText(), QStringLiteral("Ally"));
        QVERIFY(!card.joinDate().isEmpty());
        QVERIFY(!card.lastLoginDate().isEmpty());
        AuthManager::instance().setBalance(7.25);
        QCOMPARE(card.totalAmount(), QStringLiteral("7.25"));
        // After a log-out the avatar code is absent: the first avatar is shown.
        AuthManager::instance().avaCode(QStringLiteral("W-07"));
        QVERIFY(card.avatar()->url().toString().endsWith(QStringLiteral("/avatar/W-07.png")));
        AuthManager::instance().logout();
        QVERIFY(card.avatar()->url().toString().endsWith(QStringLiteral("/avatar/M-01.png")));
    }

    void shareLinks_data()
    {
        QTest::addColumn<std::optional<QString>>("code");
        QTest::addColumn<QString>("suffix");  // the code as the addresses write it
        QTest::newRow("with a share code") << std::optional<QString>(QStringLiteral("S1")) << "S1";
        QTest::newRow("without a share code") << std::optional<QString>() << "";
        // Regression: the code went in as it was, and "a&b=c" gave the addresses a second item.
        QTest::newRow("code with item delimiters")
            << std::optional<QString>(QStringLiteral("a&b=c")) << "a%26b%3Dc";
        QTest::newRow("code with plus, blank and hash")
            << std::optional<QString>(QStringLiteral("1+2 #3")) << "1%2B2%20%233";
    }
    void shareLinks()
    {
        QFETCH(std::optional<QString>, code);
        QFETCH(QString, suffix);
        Fixture f;
        SharePage page(code);
        const QString origin = Constants::originDomain();
        page.shareThisPage();
        page.openInBrowser();
        QCOMPARE(f.doubles.shareSheet->shared.size(), 1);
        QCOMPARE(f.doubles.shareSheet->shared.first().text, origin + "?shareCode=" + suffix);
        QCOMPARE(f.doubles.urlLauncher->launchedUrls().size(), 1);
        const QUrl opened = f.doubles.urlLauncher->launchedUrls().first();
        QCOMPARE(opened.toString(QUrl::FullyEncoded), origin + "?code=" + suffix);
        QCOMPARE(QUrlQuery(opened).queryItems(QUrl::FullyDecoded),
                 (QList<QPair<QString, QString>>{{"code", code.value_or(QString())}}));
        QCOMPARE(f.doubles.urlLauncher->launches.first().mode, platform::LaunchMode::ExternalApplication);
        // The QR code only for a present code, and then of the share link.
        QCOMPARE(page.qrCode() != nullptr, code.has_value());
        if (auto* qr = qobject_cast<engine::QrView*>(page.qrCode()))
            QCOMPARE(qr->data(), origin + "?shareCode=" + suffix);
    }

    // A round logo was fitted to its width in a box of the fallback height and came out cut flat
    // at top and bottom: it is shown whole, the box as tall as the picture at the logo's width.
    void shareLogoShownWhole()
    {
        Fixture f;
        QImage round(300, 300, QImage::Format_ARGB32_Premultiplied);
        round.fill(Qt::transparent);
        {
            QPainter p(&round);
            p.setRenderHint(QPainter::Antialiasing);
            p.setBrush(Qt::red);
            p.setPen(Qt::NoPen);
            p.drawEllipse(round.rect());
        }
        serveLogo(f, round);
        f.open();
        auto* page = new SharePage(QStringLiteral("S4"));
        f.nav->openPage(page, QStringLiteral("share"));
        auto* logo = qobject_cast<engine::NetworkImage*>(page->logo());
        QVERIFY(logo);
        QTRY_COMPARE(logo->state(), engine::NetworkImage::State::Loaded);
        QTRY_COMPARE(logo->height(), logo->width());
        // The circle's top and bottom are drawn.
        const QImage shown = logo->grab().toImage();
        QVERIFY(shown.pixelColor(shown.width() / 2, 2).red() > 200);
        QVERIFY(shown.pixelColor(shown.width() / 2, shown.height() - 3).red() > 200);
    }

    // The logo's box took the picture's height only once the picture had been drawn for the box
    // of the fallback height: a round logo showed stretched and cut flat at its top and bottom
    // until a copy at the new height came. The first copy drawn is made for the box it is drawn
    // in, and shows the logo whole.
    void shareLogoFirstDrawnWhole_data()
    {
        QTest::addColumn<AppVersion>("layout");
        QTest::addColumn<QSize>("size");
        for (const auto& [name, layout] : {std::pair{"my", AppVersion::my}, std::pair{"origin", AppVersion::origin},
                                           std::pair{"t5", AppVersion::t5}}) {
            QTest::addRow("%s, phone", name) << layout << QSize(390, 844);
            QTest::addRow("%s, tablet", name) << layout << QSize(1024, 768);
        }
    }
    void shareLogoFirstDrawnWhole()
    {
        QFETCH(AppVersion, layout);
        QFETCH(QSize, size);
        Fixture f;
        // A round logo with room around it: a gold ring whose outer edge is 20 in from each side.
        QImage round(360, 360, QImage::Format_ARGB32_Premultiplied);
        round.fill(Qt::transparent);
        {
            QPainter p(&round);
            p.setRenderHint(QPainter::Antialiasing);
            p.setBrush(QColor(40, 24, 70));
            p.setPen(QPen(QColor(242, 196, 84), 10));
            p.drawEllipse(QRectF(25, 25, 310, 310));
        }
        serveLogo(f, round);
        f.open();
        AuthManager::instance().app().appVersion = layout;
        const auto back = qScopeGuard([] { AuthManager::instance().app().appVersion = AppVersion::my; });
        f.nav->resize(size);
        // Opened twice: the picture downloaded, then the one kept from the first time.
        for (int opening = 1; opening <= 2; ++opening) {
            auto* page = new SharePage(QStringLiteral("S4"));
            auto* logo = qobject_cast<engine::NetworkImage*>(page->logo());
            QVERIFY(logo);
            // The box and the copy of the picture the moment the logo is first drawn.
            QSize box;
            QSize copy;
            connect(logo, &engine::NetworkImage::loaded, logo, [&] {
                box = logo->size();
                copy = logo->drawnImage().size();
            });
            f.nav->openPage(page, QStringLiteral("share"));
            QTRY_VERIFY(copy.isValid());
            QCOMPARE(box, QSize(200, 200));
            QCOMPARE(copy, box);
            // The screen the player then sees (the page laid out around the grown box). Down the
            // middle: the page's ground over the ring, the ring's gold where a whole circle has
            // its top and bottom (11 to 17 in from each edge at this width), the ground again
            // under it.
            const QImage seen = f.nav->grab().toImage();
            const QRect at(logo->mapTo(f.nav.get(), QPoint(0, 0)), logo->size());
            const int x = at.center().x();
            const QColor ground = seen.pixelColor(at.left() - 2, at.top() + 2);
            const auto gold = [](QColor c) { return c.red() > 200 && c.green() > 150 && c.blue() < 150; };
            QCOMPARE(seen.pixelColor(x, at.top() + 2), ground);
            QVERIFY(gold(seen.pixelColor(x, at.top() + 13)));
            QVERIFY(gold(seen.pixelColor(x, at.bottom() - 13)));
            QCOMPARE(seen.pixelColor(x, at.bottom() - 2), ground);
            QVERIFY(f.nav->pop());
            QTRY_VERIFY(f.nav->routeNames().last() != QStringLiteral("share"));
        }
    }

    // Kept with the other pictures of these tests ("screens" beside the test).
    void sharePagePicture()
    {
        Fixture f;
        f.open();
        auto* page = new SharePage(QStringLiteral("S4"));
        f.nav->openPage(page, QStringLiteral("share"));
        QCoreApplication::processEvents();
        QVERIFY(page->backButton()->isVisible());
        for (QSize size : {QSize(390, 844), QSize(1024, 768)}) {
            f.nav->resize(size);
            QVERIFY(test_support::grabScreen(f.nav.get(), QStringLiteral("share_page")));
        }
    }

    // A shared page: it wears the look of the layout that shows it (it read the Malaysia home
    // style in every layout).
    void sharePageWearsTheLayoutsLook_data()
    {
        QTest::addColumn<AppVersion>("layout");
        QTest::newRow("Malaysia") << AppVersion::my;
        QTest::newRow("default") << AppVersion::origin;
    }
    void sharePageWearsTheLayoutsLook()
    {
        QFETCH(AppVersion, layout);
        Fixture f;
        f.open();
        AuthManager::instance().app().appVersion = layout;
        const kit::PageStyle& look = kit::layoutKit().styles().page;
        auto* page = new SharePage(QStringLiteral("S4"));
        f.nav->openPage(page, QStringLiteral("share"));
        QCoreApplication::processEvents();
        const QImage image = page->grab().toImage();
        QCOMPARE(image.pixelColor(page->width() / 2, 3), look.appBar.fill.color());
        QCOMPARE(image.pixelColor(3, page->height() - 3), look.background.color());
        AuthManager::instance().app().appVersion = AppVersion::my;
    }

    void shareOpenInAppUsesTheRegisteredSignUpPage()
    {
        Fixture f;
        f.open();
        std::optional<QString> given = QStringLiteral("unset");
        SharePage::setRegisterPageBuilder([&given](std::optional<QString> code) {
            given = code;
            return new QWidget;
        });
        auto* page = new SharePage(QStringLiteral("S4"));
        f.nav->openPage(page, QStringLiteral("share"));
        page->openInApp();
        SharePage::setRegisterPageBuilder({});
        QCOMPARE(given, std::optional<QString>(QStringLiteral("S4")));
        QCOMPARE(f.nav->routeNames().last(), QStringLiteral("register"));
    }

    void appDownloadItems_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("both apps, no service")
            << QByteArray(R"({"ios_app_url":"ios-link","android_app_url":"android-link"})")
            << QStringList{"IOS", "Android"};
        QTest::newRow("empty android address: no android item")
            << QByteArray(R"({"ios_app_url":"ios-link","android_app_url":""})") << QStringList{"IOS"};
        QTest::newRow("service with tips")
            << QByteArray(R"({"ios_app_url":"ios-link","ios_app_service_url":"service-link","ios_app_download_tips":"Trust it"})")
            << QStringList{"Trust it", "IOS"};
        QTest::newRow("service address without tips: no service item")
            << QByteArray(R"({"ios_app_url":"ios-link","ios_app_service_url":"service-link"})") << QStringList{"IOS"};
    }
    void appDownloadItems()
    {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, items);
        Fixture f;
        f.site.handler = [data](const Request&) {
            return Reply::json(R"({"code":0,"message":"","data":)" + data + "}");
        };
        AppDlWidget panel;
        QSignalSpy loaded(&panel, &AppDlWidget::loaded);
        QVERIFY(loaded.wait(5000));
        QCOMPARE(loaded.first().first().toBool(), true);
        QStringList shown;
        for (QWidget* child : panel.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!child->objectName().isEmpty())
                shown << child->objectName();
        QCOMPARE(shown, items);
    }

    void appDownloadStaysEmptyWhenTheFetchFails()
    {
        Fixture f;
        f.site.handler = [](const Request&) { return Reply::json(R"({"code":500,"message":"x","data":null})", 500); };
        AppDlWidget panel;
        QSignalSpy loaded(&panel, &AppDlWidget::loaded);
        QVERIFY(loaded.wait(5000));
        QCOMPARE(loaded.first().first().toBool(), false);
        QVERIFY(!panel.urls());
        QVERIFY(panel.findChildren<QWidget*>().isEmpty());
    }

    // Fault: after a language switch the panel of the open log-in dialog kept its title and its
    // buttons in the old language until it was opened again.
    void appDownloadFollowsALanguageSwitch()
    {
        Fixture f;
        f.site.handler = [](const Request&) {
            return Reply::json("{\"code\":0,\"message\":\"\",\"data\":{\"ios_app_url\":\"https://dl.test/ios\"}}");
        };
        AppDlWidget panel;
        QSignalSpy loaded(&panel, &AppDlWidget::loaded);
        QVERIFY(loaded.wait(5000));
        const auto texts = [&panel] {
            QStringList shown;
            for (QLabel* label : panel.findChildren<QLabel*>())
                shown << label->text();
            for (kit::GradientButton* button : panel.findChildren<kit::GradientButton*>())
                shown << button->label()->text();
            return shown;
        };
        const QString englishGo = i18n("brulGoToTitle");
        QVERIFY(texts().contains(englishGo));
        engine::Localization::instance().setLocale(QStringLiteral("ms_MY"));
        const QString malayGo = i18n("brulGoToTitle");
        const QStringList malay = texts();
        engine::Localization::instance().setLocale(QStringLiteral("en"));
        QVERIFY(malayGo != englishGo);
        QVERIFY2(malay.contains(malayGo), qPrintable(malay.join(QLatin1Char('|'))));
        QVERIFY(!malay.contains(englishGo));
        QCOMPARE(panel.findChildren<engine::QrView*>().size(), 1);
    }

    // Fault: when nothing on the device could open an address (the panel's GO, the share page's
    // "open in the browser") the tap did nothing at all; the player is told now.
    void anAddressNothingOpensIsTold()
    {
        Fixture f;
        f.doubles.urlLauncher->launchResult = false;
        f.site.handler = [](const Request&) {
            return Reply::json("{\"code\":0,\"message\":\"\",\"data\":{\"ios_app_url\":\"https://dl.test/ios\"}}");
        };
        auto* panel = new AppDlWidget;
        MyDialog::lable(panel, f.nav.get(), QString());
        QVERIFY(QSignalSpy(panel, &AppDlWidget::loaded).wait(5000));
        kit::GradientButton* go = nullptr;
        for (kit::GradientButton* button : panel->findChildren<kit::GradientButton*>())
            if (button->label()->text() == i18n("brulGoToTitle"))
                go = button;
        QVERIFY(go);
        QTest::mouseClick(go, Qt::LeftButton);
        QCOMPARE(f.doubles.urlLauncher->launchedUrls(), QList<QUrl>{QUrl("https://dl.test/ios")});
        auto* box = f.onTop<DialogBunnyGirl>();
        QVERIFY(box);
        QCOMPARE(box->message(), i18n("deviceNotSupport"));

        f.nav->pop();
        auto* share = new SharePage(QStringLiteral("S1"));
        f.nav->openPage(share, QStringLiteral("share"));
        share->openInBrowser();
        box = f.onTop<DialogBunnyGirl>();
        QVERIFY(box);
        QCOMPARE(box->message(), i18n("deviceNotSupport"));
    }

    void linkButtonSites_data()
    {
        QTest::addColumn<QString>("appName");
        QTest::addColumn<bool>("linkButton");
        QTest::newRow("nubrel") << "NUBREL" << true;
        QTest::newRow("zkv_my") << "zkv_my" << true;
        QTest::newRow("zkv_t5") << "Zkv_T5" << true;
        QTest::newRow("the shipped site") << "PELLORIN" << false;
    }
    void linkButtonSites()
    {
        QFETCH(QString, appName);
        QFETCH(bool, linkButton);
        QCOMPARE(AppDlWidget::isLinkBtn(appName), linkButton);
    }
};

QTEST_MAIN(TstUserInfoShare)
#include "tst_user_info_share.moc"
