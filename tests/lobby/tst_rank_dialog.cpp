// The Malaysia leader board against a scripted site: the first platform's tab chosen and its
// winners shown, every name masked, the medal of each place with the number from the fourth
// on, a platform without a logo, and a tab tapped again asking again. Its detail view: the same
// lines with their dates, sliding in from the bottom.

#include "malaysia_app/lobby/more_button.h"
#include "malaysia_app/lobby/rank_detail_dialog.h"
#include "malaysia_app/lobby/rank_dialog.h"
#include "malaysia_app/widget/my_dialog.h"
#include "support/app_fixture.h"
#include "support/client_requests.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QVariantAnimation>
#include <QtTest>

using test_support::Reply;
using test_support::Request;

namespace {

QJsonArray winners(int count)
{
    QJsonArray rows;
    for (int i = 0; i < count; ++i) {
        QJsonObject row{{"game_name", "Game"}, {"payout", QString::number(1000 - i)}, {"game_platform_id", 1},
                        {"reward_time", 1700000000}};
        // A date of its own on every line but the last.
        if (i != count - 1)
            row.insert("openday", QString("2024-01-%1").arg(i + 1, 2, 10, QChar('0')));
        // Every length of name, an absent one among them.
        if (i != 2)
            row.insert("user_account", QString("player").left(i % 7));
        rows.append(row);
    }
    return rows;
}

}  // namespace

class TstRankDialog : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> f;

    RankDialog* open()
    {
        auto* dialog = new RankDialog;
        f->nav->openModal(dialog);
        return dialog;
    }

private slots:
    void cleanupTestCase() { test_support::shutDown(); }
    void init()
    {
        f = std::make_unique<test_support::AppFixture>(test_support::AppFixture::Options{.window = true});
        f->site.answer("/Game/boardHaveGamePlatform",
                       Reply::envelope(QJsonArray{QJsonObject{{"game_id", 1}, {"title", QJsonObject{{"en", "JILI"}}}},
                                                  QJsonObject{{"game_id", 5}, {"title", QJsonObject{{"en", "Five"}}}}}));
        f->site.answer("/Game/leaderBoard", Reply::envelope(winners(12)));
    }
    void cleanup() { f.reset(); }

    void firstTabIsChosenAndEveryNameMasked()
    {
        RankDialog* dialog = open();
        QTRY_COMPARE(dialog->rows().size(), 12);
        QCOMPARE(dialog->tabs().size(), 2);
        QVERIFY(dialog->tabs()[0]->isSelected());
        QVERIFY(!dialog->tabs()[1]->isSelected());
        QCOMPARE(f->site.requestsTo("/Game/leaderBoard").first().json().value("game_platform_id").toInt(), 1);
        const QStringList expected{"*", "*", "*", "pl*", "pla**", "pla***", "pla***", "*", "*", "pl*", "pl*", "pla**"};
        for (int i = 0; i < dialog->rows().size(); ++i) {
            RankRow* row = dialog->rows()[i];
            QCOMPARE(row->rank(), i + 1);
            QCOMPARE(row->payout(), QString::number(1000 - i));
            QCOMPARE(row->shownName(), expected[i]);
        }
    }

    void medalsByPlace_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("asset");
        QTest::addColumn<QString>("number");
        QTest::newRow("first") << 0 << "assets/ranklist/prize_01.png" << "";
        QTest::newRow("third") << 2 << "assets/ranklist/prize_03.png" << "";
        QTest::newRow("fourth") << 3 << "assets/ranklist/prize_other.png" << "4";
        QTest::newRow("tenth") << 9 << "assets/ranklist/prize_other.png" << "10";
    }
    void medalsByPlace()
    {
        QFETCH(int, position);
        QFETCH(QString, asset);
        QFETCH(QString, number);
        RankDialog* dialog = open();
        QTRY_COMPARE(dialog->rows().size(), 12);
        RankRow* row = dialog->rows()[position];
        QCOMPARE(row->medalAsset(), asset);
        QCOMPARE(row->medalNumber(), number);
    }

    void platformWithoutLogoKeepsItsTitle()
    {
        RankDialog* dialog = open();
        QTRY_COMPARE(dialog->tabs().size(), 2);
        QVERIFY(dialog->tabs()[0]->icon());
        QVERIFY(!dialog->tabs()[1]->icon());
        QCOMPARE(dialog->tabs()[1]->title(), QStringLiteral("Five"));
    }

    void tappingATabAsksForItsWinners()
    {
        RankDialog* dialog = open();
        QTRY_COMPARE(dialog->rows().size(), 12);
        QTest::mouseClick(dialog->tabs()[1], Qt::LeftButton);
        QTRY_COMPARE(f->site.count("/Game/leaderBoard"), 2);
        QTRY_VERIFY(dialog->tabs()[1]->isSelected());
        QCOMPARE(f->site.requestsTo("/Game/leaderBoard").last().json().value("game_platform_id").toInt(), 5);
        QTest::mouseClick(dialog->tabs()[1], Qt::LeftButton);
        QTRY_COMPARE(f->site.count("/Game/leaderBoard"), 3);
        QCOMPARE(f->site.count("/Game/boardHaveGamePlatform"), 1);
    }

    // The more button's pop-up closes before the board opens over the lobby.
    void moreButtonOpensTheBoard()
    {
        auto* more = new MyIndexMoreBtn;
        f->nav->openPage(more, QStringLiteral("lobby"));
        QPointer<engine::Route> pop = more->openDialog();
        QVERIFY(pop);
        QWidget* entry = nullptr;
        for (QWidget* w : pop->layer()->findChildren<QWidget*>())
            if (w->accessibleName() == QLatin1String("TOP 10"))
                entry = w;
        QVERIFY(entry);
        QTest::mouseClick(entry, Qt::LeftButton);
        QTRY_VERIFY(!pop);
        QVERIFY(f->onTop<RankDialog>());
        QCOMPARE(f->routeNames(), (QStringList{"/", "lobby", "<modal>"}));
    }

    // The detail view: the same lines, masked as the dialog masks them, each with its own date
    // (none for a line without one), under the same tabs; it rests on the bottom edge.
    void detailShowsTheLinesWithTheirDates()
    {
        engine::Route* route = RankDetailDialog::open(f->nav->current()->content());
        QVERIFY(route);
        auto* detail = f->onTop<RankDetailDialog>();
        QVERIFY(detail);
        QTRY_COMPARE(detail->rows().size(), 12);
        QCOMPARE(detail->tabs().size(), 2);
        QVERIFY(detail->tabs()[0]->isSelected());
        QCOMPARE(detail->tabs()[1]->title(), QStringLiteral("Five"));
        const QStringList expected{"*", "*", "*", "pl*", "pla**", "pla***", "pla***", "*", "*", "pl*", "pl*", "pla**"};
        for (int i = 0; i < detail->rows().size(); ++i) {
            RankRow* row = detail->rows()[i];
            QCOMPARE(row->rank(), i + 1);
            QCOMPARE(row->shownName(), expected[i]);
            QCOMPARE(row->payout(), QString::number(1000 - i));
            QCOMPARE(row->shownDate(), i == 11 ? QString() : QString("2024-01-%1").arg(i + 1, 2, 10, QChar('0')));
        }
        if (QVariantAnimation* slide = my_dialog::slideOf(route))
            slide->setCurrentTime(250);
        QCoreApplication::processEvents();
        const QRect panel(detail->panel()->mapTo(f->nav.get(), QPoint(0, 0)), detail->panel()->size());
        QCOMPARE(panel.bottom(), f->nav->height() - 1);
        QVERIFY(panel.top() > 0);

        // The dialog's lines carry no date.
        RankDialog* dialog = open();
        QTRY_COMPARE(dialog->rows().size(), 12);
        QCOMPARE(dialog->rows()[0]->shownDate(), QString());
    }

    void failedBoardShowsNothing()
    {
        f->site.answer("/Game/boardHaveGamePlatform", Reply::json("down", 500));
        test_support::RepliesTakenIn platforms(QStringLiteral("/Game/boardHaveGamePlatform"));
        RankDialog* dialog = open();
        QTRY_COMPARE(platforms.count, 1);
        QCOMPARE(test_support::requestsUnderWay(QStringLiteral("/Game/leaderBoard")), 0);
        QVERIFY(dialog->tabs().isEmpty());
        QVERIFY(dialog->rows().isEmpty());
        QCOMPARE(f->site.count("/Game/leaderBoard"), 0);
    }
};

QTEST_MAIN(TstRankDialog)
#include "tst_rank_dialog.moc"
