// Pictures of the default lobby's feeds and decorations at phone (390x844) and tablet (1024x768)
// size, written as PNG files to be looked at: the wallet card in an app bar, the marquee bar, the
// leader board with its lines, the hot-game sections of each kind and the footer; with the checks
// that each stands whole inside the window.
//
// Files go to $PELLORIN_GALLERY_DIR/feeds, else to "gallery/feeds" beside the test program.

#include "component/amount_card.h"
#include "component/hot_game_tab.h"
#include "component/marquee/marquee_row.h"
#include "component/page_footer.h"
#include "component/rank_list.h"
#include "kit/leader_board.h"
#include "kit/kit_fixture.h"
#include "util/theme/theme_manager.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using test_support::Reply;

namespace {

QString galleryDir()
{
    QString dir = qEnvironmentVariable("PELLORIN_GALLERY_DIR");
    if (dir.isEmpty())
        dir = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("gallery"));
    dir = QDir(dir).filePath(QStringLiteral("feeds"));
    QDir().mkpath(dir);
    return dir;
}

QString sizeName(QSize size) { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); }

void save(const QImage& image, const QString& name)
{
    const QString path = QDir(galleryDir()).filePath(name + QStringLiteral(".png"));
    if (!image.save(path))
        qWarning("cannot write %s", qPrintable(path));
}

// The lobby's ground under the pieces.
class Ground : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), ThemeManager::instance().backgroundColor());
    }
};

// The app bar the wallet card stands in.
class Bar : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), ThemeManager::instance().appbarBgColor());
    }
};

HotGame hot(GameMaker maker, const QString& title, qint64 platform = 9)
{
    HotGame h;
    h.gamePlatformId = platform;
    h.maker = maker;
    h.title = title;
    h.code = title.left(3).toUpper();
    return h;
}

QList<HotGame> someGames(int n)
{
    const char* names[] = {"Fortune Gems", "Super Ace", "Money Coming", "Golden Empire", "Boxing King",
                           "Crazy777", "Fortune Tree", "Lucky Ball", "Mega Ace", "Jungle King"};
    const GameMaker makers[] = {GameMaker::jili, GameMaker::fc, GameMaker::pg, GameMaker::jdb, GameMaker::unknown};
    QList<HotGame> games;
    for (int i = 0; i < n; ++i)
        games.append(hot(makers[i % 5], QString::fromLatin1(names[i % 10])));
    return games;
}

HotGameTabContent section(TabDisplay display, const QString& title)
{
    HotGameTabContent c;
    c.display = display;
    c.title = LocaleString{title, title};
    if (display == TabDisplay::jackpot) {
        JpGameArr a;
        a.games = someGames(4);
        JpGameArr b;
        b.games = someGames(3);
        c.jpGames = {a, b};
    } else {
        c.games = someGames(display == TabDisplay::multi ? 9 : 6);
    }
    return c;
}

QJsonArray boardRows(int n)
{
    const char* names[] = {"alice88", "bobby", "chen_w", "dave2024", "eve", "frankie", "gina_l", "harold"};
    QJsonArray rows;
    for (int i = 0; i < n; ++i)
        rows.append(QJsonObject{{"user_account", names[i % 8]},
                                {"game_name", i % 2 ? "Super Ace" : "Fortune Gems"},
                                {"payout", QString::number(98000 - i * 7350) + ".00"},
                                {"game_platform_id", 1},
                                {"reward_time", 1700000000}});
    return rows;
}

}  // namespace

class TstFeedsGallery : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;

    engine::Navigator* openWindow(QSize size)
    {
        app = std::make_unique<test_support::AppFixture>();
        kit_tests::useLayout(AppVersion::origin);
        SiteInfo site;
        site.currency = QStringLiteral("MYR");
        site.title = QStringLiteral("Lucky Star");
        AuthManager::instance().setSiteInfo(site);
        app->site.answer("/Game/boardHaveGamePlatform",
                         Reply::envelope(QJsonArray{
                             QJsonObject{{"game_id", 1}, {"title", QJsonObject{{"en", "JILI"}, {"cn", "JILI"}}}},
                             QJsonObject{{"game_id", 12}, {"title", QJsonObject{{"en", "DS88"}, {"cn", "DS88"}}}},
                             QJsonObject{{"game_id", 5}, {"title", QJsonObject{{"en", "Other"}, {"cn", "Other"}}}}}));
        app->site.answer("/Game/leaderBoard", Reply::envelope(boardRows(6)));
        return kit_tests::openWindow(*app, size);
    }

    void settle()
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
    }

private slots:
    void cleanup()
    {
        app.reset();
        kit::resetLayoutKitForTesting();
    }

    void walletCard_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("known");
        for (QSize size : {QSize(390, 844), QSize(1024, 768)}) {
            QTest::newRow(qPrintable(sizeName(size) + "_balance")) << size << true;
            QTest::newRow(qPrintable(sizeName(size) + "_reconnect")) << size << false;
        }
    }
    void walletCard()
    {
        QFETCH(QSize, size);
        QFETCH(bool, known);
        engine::Navigator* nav = openWindow(size);
        test_support::logIn();
        AuthManager::instance().app().siteVersion = SiteVersion::version2;
        auto* ground = new Ground;
        auto* column = new QVBoxLayout(ground);
        column->setContentsMargins(0, 0, 0, 0);
        auto* bar = new Bar;
        bar->setFixedHeight(56);
        auto* row = new QHBoxLayout(bar);
        row->setContentsMargins(8, 0, 8, 0);
        row->addStretch(1);
        auto* card = new AmountCard;
        row->addWidget(card);
        column->addWidget(bar);
        column->addWidget(new MarqueeRow);
        column->addStretch(1);
        nav->openPage(ground, QStringLiteral("wallet"));
        if (known)
            AuthManager::instance().setBalance(1234567.5);
        settle();
        QVERIFY(card->isVisible());
        QVERIFY(QRect(QPoint(0, 0), size).contains(QRect(card->mapTo(nav, QPoint(0, 0)), card->size())));
        QCOMPARE(card->balanceText().isEmpty(), !known);
        save(nav->grab().toImage(), QStringLiteral("wallet_card_") + (known ? "balance_" : "reconnect_") + sizeName(size));
    }

    void lobbyPieces_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(390, 844);
        QTest::newRow("tablet") << QSize(1024, 768);
    }
    void lobbyPieces()
    {
        QFETCH(QSize, size);
        engine::Navigator* nav = openWindow(size);
        auto* ground = new Ground;
        auto* outer = new QVBoxLayout(ground);
        outer->setContentsMargins(0, 0, 0, 0);
        auto* area = new QScrollArea;
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(true);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* content = new Ground;
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(new MarqueeRow);
        auto* rank = new RankList;
        auto* rankRow = new QHBoxLayout;
        rankRow->setContentsMargins(11, 8, 11, 0);
        rankRow->addWidget(rank);
        column->addLayout(rankRow);
        auto* tabs = new QVBoxLayout;
        tabs->setContentsMargins(6, 0, 6, 0);
        tabs->addWidget(new HotGameTab(section(TabDisplay::single, "Hot Slots"), 0));
        tabs->addWidget(new HotGameTab(section(TabDisplay::multi, "Table Games"), 1));
        tabs->addWidget(new HotGameTab(section(TabDisplay::jackpot, "Jackpots"), 2));
        column->addLayout(tabs);
        column->addSpacing(20);
        auto* footer = new PageFooter;
        column->addWidget(footer);
        column->addStretch(1);
        area->setWidget(content);
        outer->addWidget(area);
        nav->openPage(ground, QStringLiteral("pieces"));
        QSignalSpy rows(rank->model(), &kit::LeaderBoardModel::rowsChanged);
        QVERIFY(rows.wait(3000));
        settle();
        QCOMPARE(rank->tabs().size(), 3);
        QVERIFY(rank->width() <= 700);
        QVERIFY(footer->width() <= size.width());
        save(nav->grab().toImage(), QStringLiteral("pieces_top_") + sizeName(size));
        save(content->grab().toImage(), QStringLiteral("pieces_whole_") + sizeName(size));
    }
};

QTEST_MAIN(TstFeedsGallery)
#include "tst_feeds_gallery.moc"
