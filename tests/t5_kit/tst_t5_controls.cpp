// The template-5 button and sub-page bar: the button's measures, fill and border as its options
// say, and the bar's back arrow only where there is a page to go back to.

#include "../kit/kit_fixture.h"
#include "kit/page_scaffold.h"
#include "template5_app/components/t5_app_bar.h"
#include "template5_app/components/t5_button.h"
#include "util/theme/t5_theme_manager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QtTest>

using namespace kit_tests;

namespace {

// A page whose top is the template-5 bar.
QWidget* barPage(const QString& title, QWidget* leading = nullptr)
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    // Without margins the bar touches the page's top and both sides, so its width is the page's.
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new T5AppBar(title, leading));
    // The stretch takes the height that is left, which keeps the bar at the top.
    column->addStretch(1);
    return page;
}

// Searches the whole tree below the route's content, so the bar is found however deep the page has
// laid it; null when there is none.
T5AppBar* barOf(engine::Route* route) { return route->content()->findChild<T5AppBar*>(); }

}  // namespace

// Every test gets a new app. The theme manager is not part of it and is shared by all tests, so a
// test that changes the theme has to put it back itself.
class TstT5Controls : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;

private slots:
    void init() { app = std::make_unique<test_support::AppFixture>(); }
    void cleanup() { app.reset(); }

    void buttonMeasures_data()
    {
        // A QVariant, since "no width given" is a case of its own and no number could stand for
        // it.
        QTest::addColumn<QVariant>("width");  // invalid: none given
        QTest::addColumn<int>("shownWidth");
        QTest::newRow("no width: the parent's") << QVariant() << 300;
        QTest::newRow("120 wide") << QVariant(120.0) << 120;
    }
    void buttonMeasures()
    {
        QFETCH(QVariant, width);
        QFETCH(int, shownWidth);
        QWidget parent;
        parent.resize(300, 100);
        auto* row = new QHBoxLayout(&parent);
        row->setContentsMargins(0, 0, 0, 0);
        T5Button::Options options{.title = "OK", .height = 39};
        // Left unset otherwise, which lets the layout stretch the button over the parent's 300.
        if (width.isValid())
            options.width = width.toReal();
        auto* button = new T5Button(options, &parent);
        row->addWidget(button);
        parent.show();
        // The layout gives the button its size when the parent is shown; measured earlier it would
        // not have it yet.
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        // The height holds in both rows, though the parent offers 100.
        QCOMPARE(button->height(), 39);
        QCOMPARE(button->width(), shownWidth);
    }

    void buttonLook()
    {
        bool tapped = false;
        const ThemeGradient gold = ThemeGradient::topToBottom({QColor("#ffda58"), QColor("#d69520")});
        // The plain button is given only what it needs, so its look shows the defaults; the
        // dressed one sets each option that is checked below.
        T5Button plain({.title = "A", .onTap = [&] { tapped = true; }, .height = 30, .width = 90.0});
        T5Button dressed({.title = "B", .height = 30, .width = 90.0, .labelSize = 12, .labelWeight = QFont::Bold,
                          .letterSpacing = 2, .labelColor = QColor(Qt::black), .borderColor = QColor(Qt::red),
                          .gradient = gold});
        // The theme's button gradient, a white label, no border, unless told otherwise.
        const QGradient* fill = plain.look().fill.gradient();
        // gradient() is null for a brush of one colour, so this has to hold before the stops are
        // read.
        QVERIFY(fill);
        QCOMPARE(fill->stops().first().second, T5ThemeManager::instance().btnColor().colors.first());
        QCOMPARE(plain.look().text.color, QColor(Qt::white));
        QCOMPARE(plain.look().borderWidth, 0.0);
        QCOMPARE(plain.look().radius, 3.0);
        QCOMPARE(dressed.look().fill.gradient()->stops().first().second, QColor("#ffda58"));
        QCOMPARE(dressed.look().text.color, QColor(Qt::black));
        QCOMPARE(dressed.look().border, QColor(Qt::red));
        // No width was asked for: naming a border colour is enough to get a border 1 wide.
        QCOMPARE(dressed.look().borderWidth, 1.0);
        QCOMPARE(dressed.font().pixelSize(), 12);
        QCOMPARE(dressed.font().weight(), QFont::Bold);
        QCOMPARE(dressed.font().letterSpacing(), 2.0);
        QTest::mouseClick(&plain, Qt::LeftButton);
        QVERIFY(tapped);
        // The gradient spans the button whatever its size.
        QImage face(90, 30, QImage::Format_ARGB32);
        // A new QImage holds arbitrary pixels, so it is cleared before the button is drawn into
        // it.
        face.fill(Qt::transparent);
        dressed.render(&face);
        // Green falls from 0xda at the top to 0x95 at the bottom. Over 30 rows that leaves about
        // 0xd4 at row 2 and 0x9b at row 27, so the bounds 0xd0 and 0xb0 tell the ends apart. Both
        // rows lie inside the border and away from the label in the middle.
        QVERIFY(QColor(face.pixel(45, 2)).green() > 0xd0);
        QVERIFY(QColor(face.pixel(45, 27)).green() < 0xb0);
    }

    void barBackArrow_data()
    {
        QTest::addColumn<bool>("overAnother");
        QTest::addColumn<bool>("leading");
        QTest::addColumn<bool>("arrow");
        // The arrow needs both: a page below to go back to, and no leading control of the page's
        // own in its place.
        QTest::newRow("first page") << false << false << false;
        QTest::newRow("over another page") << true << false << true;
        QTest::newRow("own leading control") << true << true << false;
    }
    void barBackArrow()
    {
        QFETCH(bool, overAnother);
        QFETCH(bool, leading);
        QFETCH(bool, arrow);
        engine::Navigator* nav = app->openWindow({}, {390, 844});
        QWidget* page = barPage("Wallet", leading ? new QLabel("L") : nullptr);
        // openPage() puts the page over the window's first one, depth 2; replace() swaps that
        // first one for it, so the depth stays 1 and nothing lies below.
        QPointer<engine::Route> route = overAnother ? nav->openPage(page) : nav->replace(nav->current(), page);
        QCOMPARE(nav->depth(), overAnother ? 2 : 1);
        T5AppBar* bar = barOf(route);
        // A child counts as visible only when its parents are, so the back button's state means
        // something only once the bar itself is shown.
        QTRY_VERIFY(bar->isVisible());
        QCOMPARE(bar->height(), 50);
        QCOMPARE(bar->title(), QString("Wallet"));
        // The title is centred on the whole bar, not on the room left beside the arrow or the
        // leading control.
        QCOMPARE(bar->titleLabel()->geometry().center().x(), bar->rect().center().x());
        QCOMPARE(bar->backButton()->isVisible(), arrow);
        QCOMPARE(bar->leading() != nullptr, leading);
        if (arrow) {
            QTest::mouseClick(bar->backButton(), Qt::LeftButton);
            // The tap has to close this very route, not just change how the bar looks.
            QVERIFY(!route->isActive());
        }
    }

    // A shared page on the scaffold takes the bar in place of its own.
    void barOnAScaffold()
    {
        // The scaffold's page is opened over the window's first page, so there is something to go
        // back to and the bar shows its arrow here too.
        engine::Navigator* nav = app->openWindow({}, {390, 844});
        auto* page = new kit::PageScaffold(kit::PageStyle{});
        auto* bar = new T5AppBar("Records");
        page->setAppBar(bar);
        QPointer<engine::Route> route = nav->openPage(page);
        QTRY_VERIFY(bar->isVisible());
        QCOMPARE(page->appBar(), bar);
        QCOMPARE(bar->geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(bar->width(), 390);
        QVERIFY(bar->backButton()->isVisible());
        QTest::mouseClick(bar->backButton(), Qt::LeftButton);
        QVERIFY(!route->isActive());
    }

    void barTakesTheThemeInForce()
    {
        const QList<const T5AppTheme*>& themes = t5AllThemes();
        for (const T5AppTheme* theme : themes) {
            // Set before the bar is built, so each round draws a bar made under its own theme.
            T5ThemeManager::instance().setCurrentTheme(*theme);
            T5AppBar bar("T");
            bar.resize(390, 50);
            QImage face(390, 50, QImage::Format_ARGB32);
            bar.render(&face);
            // The point is 5 above the bottom edge, below the one-letter title, so it shows the
            // bar's bare ground.
            QCOMPARE(QColor(face.pixel(200, 45)), theme->primaryColor);
        }
        // Puts the shared manager back, as cleanup() resets only the app and the last theme of the
        // list would otherwise stay in force.
        T5ThemeManager::instance().clearForTesting();
    }
};

QTEST_MAIN(TstT5Controls)
#include "tst_t5_controls.moc"
