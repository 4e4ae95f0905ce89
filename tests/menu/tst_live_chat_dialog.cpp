// The live chat on the home page: its page loaded only for a licence of digits, its size
// following the chat's width as the page reports it, and its place at the bottom-right corner.
#include "doubles/test_doubles.h"
#include "home/home_fixture.h"
#include "malaysia_app/menu/live_chat_dialog.h"
#include "util/constants.h"

#include <QtTest>

// Builds the dialog over a fake web view, so that each test can read what the chat loaded and play
// the page's part by sending "divWidth" messages. The constructor makes the view and, for a
// licence made of digits, loads the page; from then on the reported widths drive the size of both
// the dialog and its view. Order matters in those messages: a full width counts as opening only
// after a button width has come. The last test goes through the home page instead, which decides
// whether a chat is built at all.
class TstLiveChatDialog : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { test_support::shutDown(); }

    void thePageForALicenceOfDigits()
    {
        test_support::AppFixture app;
        LiveChatDialog chat(QStringLiteral("12345678"));
        test_doubles::FakeWebView* view = app.doubles.webView->last();
        QVERIFY(view);
        QCOMPARE(view->channels, QStringList{QStringLiteral("divWidth")});
        QCOMPARE(view->htmlLoads.size(), 1);
        QVERIFY(view->htmlLoads.first().html.contains(QLatin1String("12345678")));
        QCOMPARE(view->htmlLoads.first().baseUrl, QUrl(Constants::apiDomain()));
        // One pixel by one is the size before the page has reported a width.
        QCOMPARE(chat.size(), QSize(1, 1));
    }

    void noPageForAnyOtherLicence()
    {
        test_support::AppFixture app;
        // Starting with digits is not enough: the one letter in "12a" stops the load, and the view
        // is still made but stays blank.
        LiveChatDialog chat(QStringLiteral("12a"));
        test_doubles::FakeWebView* view = app.doubles.webView->last();
        QVERIFY(view);
        QVERIFY(view->htmlLoads.isEmpty());
        QVERIFY(view->urlLoads.isEmpty());
        QCOMPARE(chat.size(), QSize(1, 1));
    }

    void sizeFollowsTheChatsWidth_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QSize>("size");
        // Each message carries its own quotation marks, as a JSON string does. The button's width
        // gains 10 pixels and its height is fixed: 84 + 10 = 94 by 100.
        QTest::newRow("the button, 84 pixels") << QSize(390, 844) << QStringList{"\"84px\""} << QSize(94, 100);
        QTest::newRow("a width without digits") << QSize(390, 844) << QStringList{"\"auto\""} << QSize(90, 100);
        QTest::newRow("opened on a tall screen")
            << QSize(768, 1024) << QStringList{"\"84px\"", "\"100%\""} << QSize(392, 714);
        QTest::newRow("opened on a phone") << QSize(390, 844) << QStringList{"\"84px\"", "\"100%\""} << QSize(390, 844);
        // The last message decides: a pixel width after the full one brings the button size back,
        // 60 + 10 = 70 wide.
        QTest::newRow("collapsed again")
            << QSize(390, 844) << QStringList{"\"84px\"", "\"100%\"", "\"60px\""} << QSize(70, 100);
        // With no button width before it, "100%" is ignored and the dialog keeps its first size.
        QTest::newRow("opened before any button") << QSize(390, 844) << QStringList{"\"100%\""} << QSize(1, 1);
    }
    void sizeFollowsTheChatsWidth()
    {
        QFETCH(QSize, screen);
        QFETCH(QStringList, messages);
        QFETCH(QSize, size);
        test_support::AppFixture app;
        QWidget window;
        window.resize(screen);
        // The window owns the chat. It is declared after the fixture, so it is destroyed first,
        // and the chat goes while the fixture still stands.
        auto* chat = new LiveChatDialog(QStringLiteral("1"), &window);
        test_doubles::FakeWebView* view = app.doubles.webView->last();
        for (const QString& message : messages)
            QVERIFY(view->emitMessage(QStringLiteral("divWidth"), message));
        QCOMPARE(chat->size(), size);
        // QRect's bottom right is the last pixel inside, hence the minus one. On a 390x844 screen
        // it is (389, 843), so a 94x100 chat starts at (296, 744).
        QCOMPARE(chat->geometry().bottomRight(), QPoint(screen.width() - 1, screen.height() - 1));
        QCOMPARE(view->geometry(), QRect(QPoint(0, 0), size));
    }

    // The status bar stands above the opened chat.
    void theTopInsetIsLeftFree()
    {
        test_support::AppFixture app;
        QWidget window;
        window.resize(768, 1024);
        auto* chat = new LiveChatDialog(QStringLiteral("1"), &window);
        chat->setTopInset(20);
        test_doubles::FakeWebView* view = app.doubles.webView->last();
        view->emitMessage(QStringLiteral("divWidth"), QStringLiteral("\"84px\""));
        view->emitMessage(QStringLiteral("divWidth"), QStringLiteral("\"100%\""));
        // The inset is taken from the view's height and not added to the dialog: the view starts
        // at 20 and is 694 high, which still ends at 714.
        QCOMPARE(view->geometry(), QRect(0, 20, 392, 714 - 20));
        QCOMPARE(chat->geometry(), QRect(768 - 392, 1024 - 714, 392, 714));
    }

    // The home page stacks it when the build turns it on and the site has a licence.
    void onTheHomePage_data()
    {
        QTest::addColumn<bool>("showLiveChat");
        QTest::addColumn<QString>("licence");
        QTest::addColumn<bool>("shown");
        QTest::newRow("on, with a licence") << true << "123" << true;
        QTest::newRow("off") << false << "123" << false;
        QTest::newRow("no licence") << true << "" << false;
    }
    void onTheHomePage()
    {
        QFETCH(bool, showLiveChat);
        QFETCH(QString, licence);
        QFETCH(bool, shown);
        home_test::Fixture f;
        MalaysiaHomeParts parts;
        parts.liveChat = [](const QString& l) -> QWidget* { return new LiveChatDialog(l); };
        f.useParts(parts);
        // The switch and the licence are both set before open(), since the page is looked at as
        // soon as it has opened.
        AuthManager::instance().app().showLiveChat = showLiveChat;
        SiteInfo site;
        site.livechatLicense = licence;
        AuthManager::instance().setSiteInfo(site);
        MalaysiaHomePage* page = f.open();
        // The factory gives the chat no parent, so finding it among the page's children also shows
        // that the page took it in.
        auto* chat = page->findChild<LiveChatDialog*>();
        QCOMPARE(bool(chat), shown);
        if (!chat)
            return;
        f.doubles.webView->last()->emitMessage(QStringLiteral("divWidth"), QStringLiteral("\"84px\""));
        QCOMPARE(chat->geometry(), QRect(page->width() - 94, page->height() - 100, 94, 100));
    }
};

// Makes the QApplication that widgets need. The moc file is included below because a class with
// Q_OBJECT is declared in a source file.
QTEST_MAIN(TstLiveChatDialog)
#include "tst_live_chat_dialog.moc"
