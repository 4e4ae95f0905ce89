// The template-5 lobby against a scripted site: its hall table (the template-5 page of every
// hall), the picture tabs (their width by screen, a centred group wrapping onto further lines,
// the pulse on the selected one only, a tap choosing the hall), and the lobby opened on another
// hall, as the home page's hall tabs open it.

#include "kit/wrap_row.h"
#include "origin_lobby/lobby_site.h"
#include "services/auth_manager.h"
#include "support/app_fixture.h"
#include "template5_app/components/index/t5_top_tabs_item.h"
#include "template5_app/page/gsp/t5_grid_category_pages.h"
#include "template5_app/page/gsp/t5_hot_game_page.h"
#include "template5_app/page/gsp/t5_platform_list_pages.h"
#include "template5_app/page/gsp/t5_recent_game_page.h"
#include "template5_app/page/t5_home_page.h"
#include "template5_app/page/t5_index_page.h"

#include <QSignalSpy>
#include <QtTest>

using test_support::Reply;

class TstT5Lobby : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> f;

    T5IndexPage* openLobby(int initialTab = 0, QSize size = {390, 844})
    {
        return lobby_site::openLobby<T5IndexPage>(*f, initialTab, size);
    }

private slots:
    void cleanupTestCase() { test_support::shutDown(); }
    void init()
    {
        f = std::make_unique<test_support::AppFixture>(test_support::AppFixture::Options{.window = true});
        AuthManager::instance().app().appVersion = AppVersion::t5;
        f->site.answer("/Game/platformList", Reply::envelope(lobby_site::platforms(2)));
        f->site.answer("/Game/jackpot", Reply::envelope(QJsonArray{}));
        f->site.answer("/Game/getHallGameList", Reply::envelope(QJsonArray{}));
        f->site.answer("/Game/gameTab", Reply::envelope(QJsonArray{}));
        f->site.answer("/Site/floatList", Reply::envelope(QJsonArray{}));
    }
    void cleanup() { f.reset(); }

    void everyHallHasItsTemplate5Page()
    {
        f->site.answer("/Game/hallList", Reply::envelope(lobby_site::halls({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})));
        T5IndexPage* lobby = openLobby();
        // A grid page is told by its row.
        const QStringList expected{"T5GridCategoryPage slot",   "T5LiveGamePage",
                                   "T5SportGamePage",           "T5GridCategoryPage lottery",
                                   "T5GridCategoryPage board",  "T5CockFightPage",
                                   "T5GridCategoryPage arcade", "T5GridCategoryPage fish",
                                   "T5HotGamePage",             "T5RecentGamePage"};
        QStringList pages;
        for (int i = 0; i < lobby->pages().size(); ++i) {
            lobby->selectTab(i);
            QWidget* page = lobby->pages().at(i);
            QString name = QString::fromLatin1(page->metaObject()->className());
            if (auto* grid = qobject_cast<GridCategoryPage*>(page))
                name += QLatin1Char(' ') + QLatin1String(grid->hall().kind);
            pages.append(name);
        }
        QCOMPARE(pages, expected);  // hall 6 is none the layout knows
        QCOMPARE(lobby->t5Tabs().size(), 10);
        QCOMPARE(lobby->t5Tabs().at(4)->catagory().code, QStringLiteral("rngtable"));
    }

    void tabWidthByScreen_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("width");
        QTest::newRow("400: a fifth less 20") << 400 << 60;
        QTest::newRow("450: a fifth less 20") << 450 << 70;
        QTest::newRow("451: 70") << 451 << 70;
        QTest::newRow("1024: 70") << 1024 << 70;
    }
    void tabWidthByScreen()
    {
        QFETCH(int, screen);
        QFETCH(int, width);
        QCOMPARE(T5TopTabsItem::boxWidth(screen), width);
        f->site.answer("/Game/hallList", Reply::envelope(lobby_site::halls({1})));
        T5IndexPage* lobby = openLobby(0, {screen, 800});
        QTRY_COMPARE(lobby->t5Tabs().first()->width(), width);
        QCOMPARE(lobby->t5Tabs().first()->height(), width);
    }

    // Seven tabs on a phone: one line cannot hold them; every line is centred.
    void tabsWrapCentred()
    {
        f->site.answer("/Game/hallList", Reply::envelope(lobby_site::halls({1, 2, 3, 4, 5, 7, 8})));
        T5IndexPage* lobby = openLobby(0, {390, 844});
        const QList<T5TopTabsItem*> tabs = lobby->t5Tabs();
        QCOMPARE(tabs.size(), 7);
        QTRY_VERIFY(tabs.last()->y() > tabs.first()->y());
        QList<int> lineTops;
        for (T5TopTabsItem* tab : tabs)
            if (!lineTops.contains(tab->y()))
                lineTops.append(tab->y());
        QCOMPARE(lineTops.size(), 2);
        for (int top : lineTops) {
            int left = INT_MAX, right = 0;
            for (T5TopTabsItem* tab : tabs)
                if (tab->y() == top) {
                    left = qMin(left, tab->x());
                    right = qMax(right, tab->geometry().right() + 1);
                }
            QVERIFY2(qAbs(left - (lobby->tabGroup()->width() - right)) <= 1, qPrintable(QString::number(top)));
        }
    }

    void onlyTheSelectedTabPulsesAndATapMovesIt()
    {
        f->site.answer("/Game/hallList", Reply::envelope(lobby_site::halls({1, 10, 11})));
        T5IndexPage* lobby = openLobby(1);
        QCOMPARE(lobby->selectedTab(), 1);
        QVERIFY(lobby->pages().at(1)->isVisibleTo(lobby));
        QList<bool> pulsing;
        for (T5TopTabsItem* tab : lobby->t5Tabs())
            pulsing.append(tab->isPulsing());
        QCOMPARE(pulsing, (QList<bool>{false, true, false}));

        QTest::mouseClick(lobby->t5Tabs().at(2), Qt::LeftButton);
        QCOMPARE(lobby->selectedTab(), 2);
        QVERIFY(lobby->pages().at(2)->isVisibleTo(lobby));
        QVERIFY(!lobby->pages().at(1)->isVisibleTo(lobby));
        pulsing.clear();
        for (T5TopTabsItem* tab : lobby->t5Tabs())
            pulsing.append(tab->isPulsing());
        QCOMPARE(pulsing, (QList<bool>{false, false, true}));
        // The pages keep their state: the same widgets.
        QCOMPARE(lobby->pages().size(), 3);
    }

    // The home page's lobby tabs hold this lobby, opened on their hall, and draw it again.
    void theHomePageHoldsTheLobbyOnItsHall()
    {
        f->site.answer("/Game/hallList", Reply::envelope(lobby_site::halls({1, 10, 11})));
        const auto& make = T5HomePage::parts().lobby;
        QVERIFY(make);
        const HomeTab tab = make(2);
        auto* lobby = qobject_cast<T5IndexPage*>(tab.page);
        QVERIFY(lobby);
        QSignalSpy loaded(lobby, &IndexPage::loaded);
        f->nav->openPage(lobby, QStringLiteral("lobby"));
        QVERIFY(lobby->started() || loaded.wait(5000));
        QCOMPARE(lobby->selectedTab(), 2);
        QVERIFY(lobby->pages().at(2)->isVisibleTo(lobby));
        QVERIFY(tab.refresh);
        tab.refresh();
        QCOMPARE(lobby->t5Tabs().size(), 3);
        QVERIFY(lobby->t5Tabs().at(2)->isPulsing());
    }

    // Fault: nothing told the chosen hall from the others but a pulse of a hundredth of its
    // size, which no player sees.
    void theChosenTabCanBeSeen_data()
    {
        QTest::addColumn<int>("side");
        QTest::newRow("phone") << T5TopTabsItem::boxWidth(390);
        QTest::newRow("tablet") << T5TopTabsItem::boxWidth(768);
    }
    void theChosenTabCanBeSeen()
    {
        QFETCH(int, side);
        const TopGameCatagory live{QStringLiteral("live"), QStringLiteral("LIVE"), Qt::red};
        T5TopTabsItem chosen(true, live, {});
        T5TopTabsItem other(false, live, {});
        QImage shots[2];
        int i = 0;
        for (T5TopTabsItem* tab : {&chosen, &other}) {
            tab->setFixedSize(side, side);
            shots[i++] = tab->grab().toImage();
        }
        // Around the picture, on every side, the chosen tab is marked and the other is not.
        const int mid = side / 2;
        for (const QPoint at : {QPoint(1, mid), QPoint(side - 2, mid), QPoint(mid, 1), QPoint(mid, side - 2)}) {
            QCOMPARE(shots[0].pixelColor(at).rgb(), QColor(Qt::white).rgb());
            QVERIFY(shots[1].pixelColor(at) != shots[0].pixelColor(at));
        }
        // Inside the ring the two draw the same picture.
        QCOMPARE(shots[0].copy(side / 4, side / 4, side / 2, side / 2), shots[1].copy(side / 4, side / 4, side / 2, side / 2));
    }

    void aTabWithoutCodeTakesNoRoom()
    {
        T5TopTabsItem tab(false, TopGameCatagory{}, {});
        QCOMPARE(tab.sizeHint(), QSize(0, 0));
        QCOMPARE(T5TopTabsItem::asset(QStringLiteral("hot")), QStringLiteral("assets/template5/toptabs/hot.png"));
    }
};

QTEST_MAIN(TstT5Lobby)
#include "tst_t5_lobby.moc"
