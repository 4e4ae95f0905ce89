// The default game point centre: which cards it offers (the withdrawal card by the player's flags,
// fixed when the page opens), the balance panel (the session's balance, or a reconnect link while
// it is unknown), the grid's columns by width, and the cards opening their pages (or nothing for
// a page that has not plugged in).

#include "money_fixture.h"

#include "pages/game_point_center/game_center_point_page.h"
#include "pages/origin_page_table.h"
#include "pages/wallet_page.h"

using namespace money_tests;

class TstGamePointCentre : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { test_support::endProcess(); }

    void theCards_data()
    {
        QTest::addColumn<bool>("hasUser");
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("withdrawal");
        QTest::addColumn<QStringList>("keys");
        const QStringList six{"wallet", "deposit", "rebates", "accountBinding", "transactionRecord", "bettingHistory"};
        const QStringList seven{"wallet", "deposit", "withdraw", "rebates", "accountBinding", "transactionRecord",
                                "bettingHistory"};
        QTest::newRow("both flags") << true << true << true << seven;
        QTest::newRow("online deposit without withdrawals") << true << true << false << six;
        QTest::newRow("withdrawals without online deposit") << true << false << true << six;
        QTest::newRow("no user") << false << true << true << six;
    }
    void theCards()
    {
        QFETCH(bool, hasUser);
        QFETCH(bool, online);
        QFETCH(bool, withdrawal);
        QFETCH(QStringList, keys);
        Fixture f;
        if (hasUser)
            AuthManager::instance().setUser(userWith(online, withdrawal));
        else
            AuthManager::instance().setUser(std::nullopt);
        auto* page = f.push(new GameCeterPointPage);
        QStringList shown;
        for (const auto& info : page->pageInfoList())
            shown << info.imageKey;
        QCOMPARE(shown, keys);
        QCOMPARE(page->cards().size(), keys.size());
        QCOMPARE(page->nicknameText(), hasUser ? QStringLiteral("Ally") : QString());
        // Fixed when the page opens.
        AuthManager::instance().setUser(userWith(true, true));
        QCOMPARE(page->pageInfoList().size(), keys.size());
    }

    void theBalancePanel()
    {
        Fixture f;
        SiteInfo info;
        info.currency = QStringLiteral("MYR");
        AuthManager::instance().setSiteInfo(info);
        AuthManager::instance().setBalance(std::nullopt);
        auto* unknown = f.push(new GameCeterPointPage);
        QVERIFY(unknown->reconnectLink());
        QVERIFY(unknown->balanceText().isEmpty());
        AuthManager::instance().setBalance(1234.5);
        auto* known = f.push(new GameCeterPointPage);
        QVERIFY(!known->reconnectLink());
        QCOMPARE(known->balanceText(), QStringLiteral("MYR 1,234.5"));
        // Regression: a panel kept the balance it was made with: after a withdrawal the page
        // showed the old figure, and "Tap to Reconnect" stayed once the channel was back.
        QCOMPARE(unknown->balanceText(), QStringLiteral("MYR 1,234.5"));
        QVERIFY(!unknown->reconnectLink());
        AuthManager::instance().setBalance(934.5);
        QCOMPARE(known->balanceText(), QStringLiteral("MYR 934.5"));
        AuthManager::instance().setBalance(std::nullopt);
        QVERIFY(known->reconnectLink());
        QVERIFY(known->reconnectLink()->isVisibleTo(known));
        QVERIFY(known->balanceText().isEmpty());
    }

    void columnsFollowTheWidth_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("columns");
        QTest::newRow("phone") << QSize(390, 844) << 2;
        QTest::newRow("tablet") << QSize(1024, 768) << 4;
    }
    void columnsFollowTheWidth()
    {
        QFETCH(QSize, size);
        QFETCH(int, columns);
        Fixture f(size);
        auto* page = f.push(new GameCeterPointPage);
        QCOMPARE(page->columns(), columns);
        const QList<QWidget*> cards = page->cards();
        const auto top = [page](QWidget* card) { return card->mapTo(page, QPoint()).y(); };
        QCOMPARE(top(cards.at(columns - 1)), top(cards.at(0)));
        QVERIFY(top(cards.at(columns)) > top(cards.at(0)));
    }

    void cardsOpenTheirPages()
    {
        Fixture f;
        f.site.answer("/PluginApi/getAllBalance", Reply::json(R"({"code":0,"message":"","data":[]})"));
        auto* page = f.push(new GameCeterPointPage);
        QTest::mouseClick(page->cards().at(0), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<WalletPage*>(f.top()));
        f.nav->pop();
        QTRY_COMPARE(f.top(), page);
        // A page that has not plugged in: its card does nothing.
        {
            const origin_pages::ScopedPage noBets(default_routes::Page::betRecord, {});
            QTest::mouseClick(page->cards().last(), Qt::LeftButton);
            QCoreApplication::processEvents();
            QCOMPARE(f.top(), page);
        }
        // And it is pushed by makePage.
        std::unique_ptr<QWidget> made(origin_pages::makePage(default_routes::Page::gamePointCentre));
        QVERIFY(qobject_cast<GameCeterPointPage*>(made.get()));
    }
};

QTEST_MAIN(TstGamePointCentre)
#include "tst_game_point_centre.moc"
