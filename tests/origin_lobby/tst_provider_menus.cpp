// The default lobby's provider menus and hall tab: the logo row's arrows, scrolling, own
// selection and sizes, the tile grid's columns, logos and taps, and the hall tab's pictures.

#include "component/provider_menus.h"
#include "engine/network_image.h"
#include "support/app_fixture.h"
#include "util/theme/theme_manager.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Ids count from 1 while the widgets' indexes count from 0, so index 2 is the platform titled
// "P3". Every entry has the same maker, which is what the logo file name in makerBarLogosAndTaps
// rests on.
QList<GameCatagory> platforms(int count, bool withImg = true)
{
    QList<GameCatagory> out;
    for (int i = 0; i < count; ++i) {
        GameCatagory p;
        p.id = i + 1;
        p.title = QStringLiteral("P%1").arg(i + 1);
        p.maker = GameMaker::jili;
        if (withImg)
            p.img = QStringLiteral("x");
        out.append(p);
    }
    return out;
}

}  // namespace

// Each test runs with its own AppFixture, built in init() and dropped in cleanup(). The widgets
// are locals or held by a unique_ptr in the test body, so they are gone before the fixture is.
class TstProviderMenus : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> f;

    // Gives a shown row that the caller owns and has to delete. It has to be shown because
    // isVisible() is false for the children of a hidden widget, which would fail the arrow checks.
    // The platforms go in first, then the width is set with the height the row has by then.
    AnimatedGmRow* row(int count, int width = 390)
    {
        auto* r = new AnimatedGmRow;
        r->setPlatforms(platforms(count));
        r->resize(width, r->height());
        r->show();
        return r;
    }

private slots:
    void cleanupTestCase() { test_support::shutDown(); }
    void init() { f = std::make_unique<test_support::AppFixture>(); }
    void cleanup() { f.reset(); }

    void arrowsFromFivePlatforms_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("arrows");
        QTest::newRow("4") << 4 << false;
        QTest::newRow("5") << 5 << true;
    }
    void arrowsFromFivePlatforms()
    {
        QFETCH(int, count);
        QFETCH(bool, arrows);
        std::unique_ptr<AnimatedGmRow> r(row(count));
        QCOMPARE(r->leftArrow()->isVisible(), arrows);
        QCOMPARE(r->rightArrow()->isVisible(), arrows);
        if (arrows) {
            QCOMPARE(r->leftArrow()->geometry(), QRect(3, 0, 20, r->height()));
            // 23 is the arrow's width of 20 plus a margin of 3, mirroring the left arrow: in a row
            // 390 wide it starts at 367 and ends 3 short of the edge.
            QCOMPARE(r->rightArrow()->geometry(), QRect(r->width() - 23, 0, 20, r->height()));
        }
    }

    void arrowsScrollThreeHundred_data()
    {
        QTest::addColumn<bool>("left");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("left from 650") << true << 650 << 350;
        // A full step would end at -100, so the scroll stops at 0.
        QTest::newRow("left from 200") << true << 200 << 0;
        QTest::newRow("right from 0") << false << 0 << 300;
        // Both numbers are markers, since the end depends on the row's content: 1000 starts 100
        // short of the maximum, and -1 expects the maximum itself. The step of 300 is cut to the
        // 100 that are left.
        QTest::newRow("right near the end") << false << 1000 << -1;  // the end
    }
    void arrowsScrollThreeHundred()
    {
        QFETCH(bool, left);
        QFETCH(int, from);
        QFETCH(int, to);
        std::unique_ptr<AnimatedGmRow> r(row(20));
        QScrollBar* bar = r->scrollArea()->horizontalScrollBar();
        // The range must be wide enough for the fixed positions. With a shorter one the scroll bar
        // would clamp 650 or 300 and the expected values would no longer hold.
        QVERIFY(bar->maximum() > 1000);
        if (to < 0)
            to = bar->maximum();
        bar->setValue(from == 1000 ? bar->maximum() - 100 : from);
        QTest::mouseClick(left ? r->leftArrow() : r->rightArrow(), Qt::LeftButton);
        // Polls until the value is reached, so a scroll that takes some time passes too.
        QTRY_COMPARE(bar->value(), to);
    }

    void onlyAnotherLogoIsReported()
    {
        std::unique_ptr<AnimatedGmRow> r(row(3));
        QSignalSpy tapped(r.get(), &AnimatedGmRow::tapped);
        QCOMPARE(r->selectedIndex(), 0);
        QTest::mouseClick(r->item(0), Qt::LeftButton);
        // The row starts with index 0 selected, so a click there changes nothing and is not
        // reported.
        QCOMPARE(tapped.size(), 0);
        QTest::mouseClick(r->item(2), Qt::LeftButton);
        QCOMPARE(tapped.size(), 1);
        QCOMPARE(tapped.first().first().toInt(), 2);
        QCOMPARE(r->selectedIndex(), 2);
        QVERIFY(r->item(2)->isSelected());
        QVERIFY(!r->item(0)->isSelected());
        // Calling tap() follows the same rule as a click: 2 is already selected, so the count
        // stays at 1.
        r->tap(2);
        QCOMPARE(tapped.size(), 1);
    }

    // The two widths stand on either side of the limit: 700 itself is still narrow. The row's
    // height equals the side of its square items in both forms.
    void sizesByOfferedWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("logoBox");
        QTest::newRow("700: narrow") << 700 << 80 << 50;
        QTest::newRow("701: wide") << 701 << 120 << 100;
    }
    void sizesByOfferedWidth()
    {
        QFETCH(int, width);
        QFETCH(int, item);
        QFETCH(int, logoBox);
        std::unique_ptr<AnimatedGmRow> r(row(3, width));
        QCOMPARE(r->isWide(), width > 700);
        QCOMPARE(r->item(0)->size(), QSize(item, item));
        QCOMPARE(r->item(1)->child()->size(), QSize(logoBox, logoBox));
        QCOMPARE(r->height(), item);
    }

    // The background pictures go by the names the design gives them.
    void menuItemBackgrounds()
    {
        QCOMPARE(AnimatedMenuItem::backgroundAsset(true), QStringLiteral("assets/images/gm_bottom.png"));
        QCOMPARE(AnimatedMenuItem::backgroundAsset(false), QStringLiteral("assets/images/gm_bottom_selected.png"));
    }

    // The expected counts equal the width divided by 125, rounded up: 126 needs 2 columns, and 390
    // / 125 = 3.12 gives 4.
    void makerBarColumns_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("125") << 125 << 1;
        QTest::newRow("126") << 126 << 2;
        QTest::newRow("390") << 390 << 4;
        QTest::newRow("700") << 700 << 6;
        QTest::newRow("1024") << 1024 << 9;
    }
    void makerBarColumns()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        QCOMPARE(GameMakerBar::columnsFor(width), columns);
        GameMakerBar bar;
        // One platform more than the columns puts a single tile on the second line, at index
        // `columns`.
        bar.setPlatforms(platforms(columns + 1), 0);
        bar.resize(width, bar.heightForWidth(width));
        // The second line starts with the tile after the last column.
        QCOMPARE(bar.tileRect(columns).left(), 0);
        QVERIFY(bar.tileRect(columns).top() > bar.tileRect(0).bottom());
        const QRect tile = bar.tileRect(0);
        // Tiles are about 2.8 times as wide as high; the tolerance leaves room for sizes rounded
        // to whole pixels.
        QVERIFY(qAbs(tile.width() / qreal(tile.height()) - 2.8) < 0.1);
    }

    // A platform with "img" shows the provider's new-style logo from the site, not "img" itself;
    // one without shows its title. A tap on the selected tile is reported too.
    void makerBarLogosAndTaps()
    {
        QList<GameCatagory> list = platforms(2);
        list[1].img.reset();
        GameMakerBar bar;
        bar.setPlatforms(list, 0);
        bar.resize(390, bar.heightForWidth(390));
        QVERIFY(bar.logo(0));
        QVERIFY(bar.logo(0)->url().toString().endsWith(QLatin1String("/static/game_maker_new/logo_jili.png")));
        QVERIFY(!bar.logo(1));
        QSignalSpy tapped(&bar, &GameMakerBar::tapped);
        // The clicks go to the bar itself at a tile's centre, so the bar has to find the index
        // from the position. Tile 0 was already selected by setPlatforms and still counts, unlike
        // in the logo row.
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tileRect(0).center());
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tileRect(1).center());
        QCOMPARE(tapped.size(), 2);
        QCOMPARE(tapped.at(0).first().toInt(), 0);
        QCOMPARE(tapped.at(1).first().toInt(), 1);
    }

    void hallTabPictures()
    {
        QCOMPARE(TopTabsItem::iconAsset(QStringLiteral("slot"), true), QStringLiteral("assets/toptabs/icon_slot_selected.png"));
        QCOMPARE(TopTabsItem::iconAsset(QStringLiteral("fish"), false), QStringLiteral("assets/toptabs/icon_fish.png"));
        QCOMPARE(TopTabsItem::bottomColor(true), QColor(Qt::transparent));
        // The colour of an unselected tab is read from the theme, so this holds whichever theme is
        // active.
        QCOMPARE(TopTabsItem::bottomColor(false), ThemeManager::instance().toptabsItemBgColor().value());
        TopTabsItem tab(false, TopGameCatagory{QStringLiteral("slot"), QStringLiteral("Slot"), Qt::red});
        QSignalSpy tapped(&tab, &TopTabsItem::tapped);
        tab.resize(60, 40);
        // Without a position the click lands in the widget's centre, here within the 60 by 40 just
        // set.
        QTest::mouseClick(&tab, Qt::LeftButton);
        QCOMPARE(tapped.size(), 1);
    }
};

QTEST_MAIN(TstProviderMenus)
#include "tst_provider_menus.moc"
