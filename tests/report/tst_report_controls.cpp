// The small pieces the report centre's tabs place: the pager in the layout's look, the amount card
// above the money forms and the level mark beside it.

#include "report/report_fixture.h"

#include "kit/level_mark.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_text.h"
#include "malaysia_app/widget/my_amt_level_card.h"
#include "malaysia_app/widget/my_page_navigator.h"
#include "networking/socket_io_connect.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace report_test;

// Each test places one piece in a dialog, a tab or a bare widget and checks what it shows. The
// pager reports through callbacks that the test records, whereas the amount card follows
// AuthManager's site info, user and balance. Two tests also take a screenshot. Nothing here
// scripts a reply from the site.
class TstReportPieces : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { test_support::endProcess(); }

    void pagerInTheLayoutsLook()
    {
        Fixture f;
        QList<qint64> jumps;
        int firsts = 0;
        auto* pager = new MyPageNavigator({2, 7}, 10, 65,
                                          {.onFirst = [&firsts] { ++firsts; },
                                           .onJump = [&jumps](qint64 page) { jumps.append(page); }});
        MyDialog::square(pager, f.nav.get());
        // Lets the new dialog settle before the field is given the focus and keys.
        QCoreApplication::processEvents();
        QLineEdit* field = pager->pageField();
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("99"));
        // The number is capped while it is typed, before Return: 99 turns into 7, the last page.
        QCOMPARE(field->text(), QStringLiteral("7"));
        field->clear();
        QTest::keyClicks(field, QStringLiteral("3"));
        QTest::keyClick(field, Qt::Key_Return);
        // Return hands over the typed page once, and the field is then emptied for the next entry.
        QCOMPARE(jumps, QList<qint64>{3});
        QCOMPARE(field->text(), QString());
        QTest::keyClick(field, Qt::Key_Return);  // an empty field asks for nothing
        QCOMPARE(jumps.size(), 1);
        QTest::keyClicks(field, QStringLiteral("5"));
        QTest::mouseClick(pager->button(kit::PagerBar::Icon::firstPage), Qt::LeftButton);
        QCOMPARE(firsts, 1);
        // Going to the first page also drops the 5 that was typed but not confirmed.
        QCOMPARE(field->text(), QString());
        QCOMPARE(pager->lastPageLabel()->text(), QStringLiteral("  /  7 "));
        QCOMPARE(pager->button(kit::PagerBar::Icon::next)->size(), QSize(40, 25));
        QVERIFY(grabScreen(f.nav.get(), QStringLiteral("report_pager")));
    }

    void amountCardWithoutABalanceOffersToReconnect()
    {
        Fixture f;
        SiteInfo site;
        site.currency = QStringLiteral("MYR");
        AuthManager::instance().setSiteInfo(site);
        AuthManager::instance().setUser(userWith(true, true));
        auto* card = new MyAmtLevelCard;
        MyDialog::square(card, f.nav.get());
        QCoreApplication::processEvents();
        QCOMPARE(card->nickname(), QStringLiteral("Ally"));
        // No balance has been set yet, so the link is shown and the balance text is empty.
        QVERIFY(card->reconnectLink()->isVisible());
        QCOMPARE(card->balanceText(), QString());
        // Checked before the click, so that the pending reconnect below can only come from the
        // link.
        QVERIFY(!SocketIOConnect::instance().reconnectPending());
        QTest::mouseClick(card->reconnectLink(), Qt::LeftButton);
        QVERIFY(SocketIOConnect::instance().reconnectPending());

        // A balance of 0 is a balance.
        AuthManager::instance().setBalance(0.0);
        // The card follows setBalance() at once; no events are processed in between.
        QVERIFY(!card->reconnectLink()->isVisible());
        QCOMPARE(card->balanceText(), QStringLiteral("MYR 0"));
        AuthManager::instance().setBalance(1234.5);
        // Thousands are grouped and decimals are not padded: 1234.5 reads 1,234.5 and not
        // 1,234.50, just as 0 above has no decimals.
        QCOMPARE(card->balanceText(), QStringLiteral("MYR 1,234.5"));
        QVERIFY(grabScreen(f.nav.get(), QStringLiteral("report_amount_card")));
    }

    // The deposit and withdrawal tabs open with the player's amount card above their forms.
    void amountCardHeadsTheMoneyTabs_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("deposit") << report_tab::deposit;
        QTest::newRow("withdrawal") << report_tab::withdrawal;
    }
    void amountCardHeadsTheMoneyTabs()
    {
        QFETCH(int, tab);
        Fixture f;
        f.everyTab();
        SiteInfo site;
        site.currency = QStringLiteral("MYR");
        AuthManager::instance().setSiteInfo(site);
        // Currency and balance are in place before the dialog opens, so the card has to pick up
        // values that already exist, not only later changes.
        AuthManager::instance().setBalance(1234.5);
        QWidget* view = f.openDialog(tab)->tabView();
        QVERIFY(view);
        const QList<MyAmtLevelCard*> cards = view->findChildren<MyAmtLevelCard*>();
        // The search covers the whole tab, so a second card anywhere in it fails the test.
        QCOMPARE(cards.size(), 1);
        QVERIFY(cards.first()->isVisible());
        QCOMPARE(cards.first()->nickname(), QStringLiteral("Ally"));
        QCOMPARE(cards.first()->balanceText(), QStringLiteral("MYR 1,234.5"));
        // Card and titles may sit in different parents, so both tops are mapped to the tab's view
        // before they are compared. Hidden titles are skipped below.
        const int cardTop = cards.first()->mapTo(view, QPoint()).y();
        for (auto* title : view->findChildren<ReportDepositPointsTitleText*>())
            if (title->isVisibleTo(view))
                QVERIFY(cardTop < title->mapTo(view, QPoint()).y());
    }

    void levelMarkTakesNoRoomInARowAndFillsAFixedBox()
    {
        QWidget row;
        auto* line = new QHBoxLayout(&row);
        line->setContentsMargins(0, 0, 0, 0);
        auto* mark = new kit::LevelMark(15);
        line->addWidget(mark);
        line->addWidget(new QLabel(QStringLiteral("Ally")), 1);
        row.resize(200, 30);
        // The row has to be shown and its events processed before the layout gives the mark its
        // final width.
        row.show();
        QCoreApplication::processEvents();
        // Although made with 15, the mark takes no width in the layout, which leaves the row to
        // the name.
        QCOMPARE(mark->width(), 0);

        // Placed over a red ground, the ground shows through: it draws nothing.
        QWidget ground;
        // Makes the ground paint its palette's Window colour, red, beneath the mark.
        ground.setAutoFillBackground(true);
        QPalette red = ground.palette();
        red.setColor(QPalette::Window, Qt::red);
        ground.setPalette(red);
        ground.resize(40, 40);
        auto* fixed = new kit::LevelMark(30, &ground);
        fixed->setGeometry(0, 0, 30, 30);
        // Outside a layout the mark accepts the box it is given, so its zero width in the row is
        // not a fixed size.
        QCOMPARE(fixed->size(), QSize(30, 30));
        const QImage drawn = ground.grab().toImage();
        // Samples every fifth pixel of the 30 by 30 box, from 0 to 25 each way, 36 points in all.
        // One that is not pure red means the mark painted something.
        for (int y = 0; y < 30; y += 5)
            for (int x = 0; x < 30; x += 5)
                QCOMPARE(drawn.pixelColor(x, y), QColor(Qt::red));
    }
};

QTEST_MAIN(TstReportPieces)
#include "tst_report_controls.moc"
