// The kit's list view over a plain model: only the rows on screen are painted (scrolling by
// itself or inside a page), the column rules of the layouts' grids, hit testing against the
// cells, taps against drags and flicks, rows sized by their delegate, the top row kept across a
// change of width, the thin bar in place of a desktop scroll bar, and a view that snaps to its
// lines (a picker's wheel) coming to rest on one after every drag, flick and wheel turn.

#include "kit/list_view.h"

#include <QAbstractItemDelegate>
#include <QAbstractListModel>
#include <QApplication>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest>

#include <set>

using kit::ColumnRule;
using kit::GridGeometry;
using kit::ListView;
namespace columns = kit::columns;

namespace {

class CountModel : public QAbstractListModel {
public:
    explicit CountModel(int rows) : rows_(rows) {}
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(index.row()) : QVariant();
    }
    void setRows(int rows)
    {
        beginResetModel();
        rows_ = rows;
        endResetModel();
    }

private:
    int rows_;
};

// Records every row it paints; rows are as high as `height` says when the view asks.
class CountingDelegate : public QAbstractItemDelegate {
public:
    mutable std::vector<int> painted;
    std::function<int(int)> height = [](int) { return 40; };

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painted.push_back(index.row());
        painter->fillRect(option.rect, QColor::fromHsv(index.row() * 37 % 360, 160, 200));
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QSize(option.rect.width(), height(index.row()));
    }
    std::set<int> paintedSet() const { return {painted.begin(), painted.end()}; }
};

struct Fixture {
    QWidget window;
    ListView* view;
    CountModel model;
    CountingDelegate delegate;

    Fixture(int rows, GridGeometry geometry, QSize size = QSize(390, 844), kit::ListViewStyle style = {})
        : model(rows)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        view = new ListView(&window);
        layout->addWidget(view);
        style.kinetic = false;
        view->setListStyle(style);
        view->setGridGeometry(geometry);
        view->setItemDelegate(&delegate);
        view->setModel(&model);
        window.resize(size);
    }
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
    int offset() const { return view->verticalScrollBar()->value(); }
    void scrollTo(int y) { view->verticalScrollBar()->setValue(y); }
    // Paints the whole viewport now and answers the rows painted.
    std::set<int> repaintAll()
    {
        delegate.painted.clear();
        view->viewport()->repaint();
        return delegate.paintedSet();
    }
};

// The rows whose cells meet [top, top + height) of the content, found by walking every line:
// what the view must paint, worked out without its arithmetic.
std::set<int> rowsMeeting(int rows, int columns, int lineHeight, int rowSpacing, int padTop, int top, int height)
{
    std::set<int> out;
    const int lines = (rows + columns - 1) / columns;
    for (int line = 0; line < lines; ++line) {
        const int y = padTop + line * (lineHeight + rowSpacing);
        if (y < top + height && y + lineHeight > top) {
            for (int c = 0; c < columns && line * columns + c < rows; ++c)
                out.insert(line * columns + c);
        }
    }
    return out;
}

void sendMouse(QWidget* target, QEvent::Type type, QPoint pos, ulong timestamp,
               Qt::MouseButtons buttons = Qt::LeftButton)
{
    QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), Qt::LeftButton, buttons, Qt::NoModifier);
    event.setTimestamp(timestamp);
    QApplication::sendEvent(target, &event);
}

// A drag from `from` by `dy` in `steps` moves `msPerStep` apart; answers the next free timestamp.
ulong drag(QWidget* target, QPoint from, int dy, int steps, int msPerStep, ulong t = 1000, bool release = true)
{
    sendMouse(target, QEvent::MouseButtonPress, from, t);
    for (int i = 1; i <= steps; ++i) {
        t += ulong(msPerStep);
        sendMouse(target, QEvent::MouseMove, from + QPoint(0, dy * i / steps), t);
    }
    if (release) {
        t += 1;
        sendMouse(target, QEvent::MouseButtonRelease, from + QPoint(0, dy), t, Qt::NoButton);
    }
    return t + 1;
}

// A turn of the wheel over `target` by `units` (120 a notch; positive turns away from the user).
void turnWheel(QWidget* target, int units)
{
    const QPoint at = target->rect().center();
    QWheelEvent turn(at, target->mapToGlobal(at), QPoint(), QPoint(0, units), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &turn);
}

// A phone-sized page that will scroll a column: the caller fills the column's layout, then
// gives the page its column (layout->parentWidget()).
QVBoxLayout* phonePageColumn(QScrollArea& page)
{
    page.setWidgetResizable(true);
    page.setFrameShape(QFrame::NoFrame);
    page.resize(390, 844);
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

}  // namespace

class TestListView : public QObject {
    Q_OBJECT

private slots:
    void onlyTheRowsOnScreenArePainted_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("scroll");
        // One column of 40-high rows, and a grid of three 130 x 130 cells with 10 between lines.
        for (int rows : {500, 5000, 50000}) {
            QTest::addRow("list, %d rows, at the top", rows) << rows << 1 << 0;
            QTest::addRow("list, %d rows, part way", rows) << rows << 1 << 7777;
            QTest::addRow("grid, %d rows, part way", rows) << rows << 3 << 9013;
        }
        QTest::newRow("grid, at the very end") << 5000 << 3 << 1000000;
        QTest::newRow("fewer rows than the screen holds") << 7 << 3 << 0;
    }
    void onlyTheRowsOnScreenArePainted()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(int, scroll);
        GridGeometry geometry;
        if (columns == 1) {
            geometry.rowHeight = 40;
        } else {
            geometry.columns = ColumnRule{ColumnRule::Basis::view, 0, 130};
            geometry.cellAspect = 1.0;
            geometry.rowSpacing = 10;
        }
        Fixture f(rows, geometry);
        QVERIFY(f.show());
        QCOMPARE(f.view->columnCount(), columns);
        f.scrollTo(scroll);
        const int lineHeight = columns == 1 ? 40 : 130;
        const int spacing = columns == 1 ? 0 : 10;
        const int h = f.view->viewport()->height();
        const std::set<int> expected = rowsMeeting(rows, columns, lineHeight, spacing, 0, f.offset(), h);
        QVERIFY(!expected.empty());
        QCOMPARE(f.repaintAll(), expected);
        QCOMPARE(f.view->visibleRows(), qMakePair(*expected.begin(), *expected.rbegin()));

        // A small scroll paints the rows that came on screen, and none that are off it.
        f.delegate.painted.clear();
        const int before = f.offset();
        f.scrollTo(before - 25);
        QCoreApplication::processEvents();
        const std::set<int> now = rowsMeeting(rows, columns, lineHeight, spacing, 0, f.offset(), h);
        for (int row : f.delegate.paintedSet())
            QVERIFY2(now.count(row), qPrintable(QStringLiteral("row %1 painted off screen").arg(row)));
        if (f.offset() != before)
            QVERIFY(!f.delegate.painted.empty());
    }

    void insideAPageOnlyWhatThePageShowsIsPainted()
    {
        QScrollArea page;
        QVBoxLayout* layout = phonePageColumn(page);
        auto* header = new QWidget;
        header->setFixedHeight(300);
        layout->addWidget(header);
        ListView view;
        CountModel model(5000);
        CountingDelegate delegate;
        GridGeometry geometry;
        geometry.rowHeight = 40;
        view.setGridGeometry(geometry);
        view.setScrollsItself(false);
        view.setItemDelegate(&delegate);
        view.setModel(&model);
        layout->addWidget(&view);
        page.setWidget(layout->parentWidget());
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(view.height(), 5000 * 40);  // as high as its content

        const int h = page.viewport()->height();
        delegate.painted.clear();
        page.grab();
        QCOMPARE(delegate.paintedSet(), rowsMeeting(5000, 1, 40, 0, 0, 0, h - 300));

        page.verticalScrollBar()->setValue(300 + 40 * 1000 + 15);
        delegate.painted.clear();
        page.grab();
        QCOMPARE(delegate.paintedSet(), rowsMeeting(5000, 1, 40, 0, 0, 40 * 1000 + 15, h));
        QCOMPARE(view.visibleRows(), qMakePair(1000, 1000 + (15 + h - 1) / 40));
    }

    // Fault: a model reset with as many rows on screen as before (a grid given another
    // provider's games) told nobody, so what followed the rows on screen (the pictures a grid
    // loads, the failed ones it asks for again) kept the items of before.
    void aResetModelTellsItsRowsOnScreenAgain()
    {
        Fixture f(100, GridGeometry{});
        QVERIFY(f.show());
        const QPair<int, int> rows = f.view->visibleRows();
        QVERIFY(rows.first == 0 && rows.second > 0);
        QSignalSpy told(f.view, &ListView::visibleRowsChanged);
        f.repaintAll();
        QCOMPARE(told.count(), 0);  // nothing changed
        f.model.setRows(100);
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.last().value(0).toInt(), rows.first);
        QCOMPARE(told.last().value(1).toInt(), rows.second);
    }

    // Fault: inside a page, the rows on screen were worked out only when the view painted: a page
    // scrolled until the view left it told nothing (no row of it paints), and scrolled back,
    // the same rows as before were not told either. A grid's tiles that failed while the site
    // was away were never asked for again that way.
    void insideAPageAViewScrolledAwayTellsItShowsNoRow()
    {
        CountModel model(5);
        CountingDelegate delegate;
        QScrollArea page;
        QVBoxLayout* layout = phonePageColumn(page);
        auto* view = new ListView;
        GridGeometry geometry;
        geometry.rowHeight = 40;
        view->setGridGeometry(geometry);
        view->setScrollsItself(false);
        view->setItemDelegate(&delegate);
        view->setModel(&model);
        layout->addWidget(view);
        auto* footer = new QWidget;
        footer->setFixedHeight(2000);
        layout->addWidget(footer);
        page.setWidget(layout->parentWidget());
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTRY_COMPARE(view->visibleRows(), qMakePair(0, 4));
        QSignalSpy told(view, &ListView::visibleRowsChanged);

        page.verticalScrollBar()->setValue(1000);
        QCoreApplication::processEvents();
        QCOMPARE(view->visibleRows(), qMakePair(-1, -1));
        QVERIFY(!told.isEmpty());
        QCOMPARE(told.last(), (QList<QVariant>{-1, -1}));

        told.clear();
        page.verticalScrollBar()->setValue(0);
        QCoreApplication::processEvents();
        QVERIFY(!told.isEmpty());
        QCOMPARE(told.last(), (QList<QVariant>{0, 4}));
    }

    // Inside a page that scrolls, a press dragged along one item moves the page, not a tap: the
    // game under the finger must not launch.
    void insideAPageADragIsNoTap()
    {
        GridGeometry geometry;
        geometry.rowHeight = 80;
        Fixture f(10, geometry);
        f.view->setScrollsItself(false);
        QVERIFY(f.show());
        QSignalSpy taps(f.view, &ListView::tapped);
        QWidget* vp = f.view->viewport();
        drag(vp, QPoint(100, 10), 60, 6, 16);
        QCOMPARE(taps.size(), 0);
        sendMouse(vp, QEvent::MouseButtonPress, QPoint(100, 10), 9000);
        sendMouse(vp, QEvent::MouseButtonRelease, QPoint(101, 12), 9001, Qt::NoButton);
        QCOMPARE(taps.size(), 1);
    }

    void columnRules_data()
    {
        QTest::addColumn<ColumnRule>("rule");
        QTest::addColumn<int>("viewWidth");
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<int>("columns");
        // Malaysia lobby: (screen - 75) / 128, at least 3.
        QTest::newRow("lobby 375: 2 raised to 3") << columns::lobby << 300 << 375 << 3;
        QTest::newRow("lobby 390") << columns::lobby << 335 << 390 << 3;
        QTest::newRow("lobby 586: 3.99") << columns::lobby << 500 << 586 << 3;
        QTest::newRow("lobby 587: 4") << columns::lobby << 500 << 587 << 4;
        QTest::newRow("lobby 1024") << columns::lobby << 969 << 1024 << 7;
        // Default narrow grid: screen / 120, 5 from 700 on.
        QTest::newRow("narrow 360") << columns::narrow << 316 << 360 << 3;
        QTest::newRow("narrow 390") << columns::narrow << 343 << 390 << 3;
        QTest::newRow("narrow 699") << columns::narrow << 615 << 699 << 5;
        QTest::newRow("narrow 700") << columns::narrow << 616 << 700 << 5;
        QTest::newRow("narrow 1280: still 5") << columns::narrow << 616 << 1280 << 5;
        QTest::newRow("narrow 100: never none") << columns::narrow << 88 << 100 << 1;
        // Default wide grid: the list's own width / 160, rounded up.
        QTest::newRow("wide 990") << columns::wide << 990 << 1000 << 7;
        QTest::newRow("wide 960") << columns::wide << 960 << 970 << 6;
        QTest::newRow("wide 961") << columns::wide << 961 << 971 << 7;
        // Template-5: screen / 120, at most 8.
        QTest::newRow("template-5 360") << columns::template5 << 316 << 360 << 3;
        QTest::newRow("template-5 1200: 10 capped to 8") << columns::template5 << 840 << 1200 << 8;
        QTest::newRow("one column") << columns::one << 1000 << 1000 << 1;
    }
    void columnRules()
    {
        QFETCH(ColumnRule, rule);
        QFETCH(int, viewWidth);
        QFETCH(int, screenWidth);
        QFETCH(int, columns);
        QCOMPARE(rule.columns(viewWidth, screenWidth), columns);
    }

    // The view counts the rule from its window's width or from its own width inside its padding.
    void theViewCountsColumnsFromTheRightWidth()
    {
        GridGeometry geometry;
        geometry.columns = columns::lobby;
        geometry.cellAspect = 1.0;
        kit::ListViewStyle style;
        style.padding = QMargins(5, 0, 5, 0);
        Fixture f(100, geometry, QSize(1024, 768), style);
        QVERIFY(f.show());
        QCOMPARE(f.view->columnCount(), 7);
        f.window.resize(375, 700);
        QTRY_COMPARE(f.view->columnCount(), 3);

        geometry.columns = columns::wide;
        f.view->setGridGeometry(geometry);
        f.window.resize(1000, 700);
        QTRY_COMPARE(f.view->columnCount(), 7);  // 990 inside the padding
        f.window.resize(970, 700);
        QTRY_COMPARE(f.view->columnCount(), 6);  // 960
    }

    void hitsLandOnCellsNotBetweenThem_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("row");
        // Three columns of 120 with 15 between, lines 100 high with 20 between, 10 padding.
        QTest::newRow("first cell's corner") << QPoint(10, 10) << 0;
        QTest::newRow("first cell's far corner") << QPoint(129, 109) << 0;
        QTest::newRow("gap between columns") << QPoint(135, 50) << -1;
        QTest::newRow("second column") << QPoint(145, 50) << 1;
        QTest::newRow("gap between lines") << QPoint(50, 115) << -1;
        QTest::newRow("second line, third column") << QPoint(300, 130) << 5;
        QTest::newRow("left padding") << QPoint(5, 50) << -1;
        QTest::newRow("past the last row") << QPoint(300, 370) << -1;  // line 3 has rows 9 and 10 only
        QTest::newRow("last row") << QPoint(145, 370) << 10;
    }
    void hitsLandOnCellsNotBetweenThem()
    {
        QFETCH(QPoint, point);
        QFETCH(int, row);
        GridGeometry geometry;
        geometry.columns = ColumnRule{ColumnRule::Basis::view, 0, 0, false, 3};
        geometry.rowHeight = 100;
        geometry.columnSpacing = 15;
        geometry.rowSpacing = 20;
        kit::ListViewStyle style;
        style.padding = QMargins(10, 10, 10, 10);
        Fixture f(11, geometry, QSize(410, 600), style);
        QVERIFY(f.show());
        const QModelIndex hit = f.view->indexAt(point);
        QCOMPARE(hit.isValid() ? hit.row() : -1, row);
        if (row >= 0)
            QVERIFY(f.view->visualRect(hit).contains(point));
    }

    void aTapReportsTheItemADragScrollsInstead()
    {
        GridGeometry geometry;
        geometry.rowHeight = 40;
        Fixture f(200, geometry);
        QVERIFY(f.show());
        QSignalSpy taps(f.view, &ListView::tapped);
        QWidget* vp = f.view->viewport();

        sendMouse(vp, QEvent::MouseButtonPress, QPoint(100, 130), 10);
        sendMouse(vp, QEvent::MouseButtonRelease, QPoint(102, 131), 20, Qt::NoButton);
        QCOMPARE(taps.size(), 1);
        QCOMPARE(taps.at(0).at(0).value<QModelIndex>().row(), 3);

        drag(vp, QPoint(100, 500), -300, 10, 16);
        QCOMPARE(taps.size(), 1);
        QCOMPARE(f.offset(), 300);
        drag(vp, QPoint(100, 100), 120, 10, 16);
        QCOMPARE(f.offset(), 180);
        drag(vp, QPoint(100, 100), 1000, 10, 16);
        QCOMPARE(f.offset(), 0);  // held at the top

        // A press that wanders a little stays a tap; one let go over the next item is none.
        sendMouse(vp, QEvent::MouseButtonPress, QPoint(100, 10), 9000);
        sendMouse(vp, QEvent::MouseMove, QPoint(100, 14), 9001);
        sendMouse(vp, QEvent::MouseButtonRelease, QPoint(100, 14), 9002, Qt::NoButton);
        QCOMPARE(taps.size(), 2);
        QCOMPARE(taps.at(1).at(0).value<QModelIndex>().row(), 0);
        sendMouse(vp, QEvent::MouseButtonPress, QPoint(100, 37), 9100);
        sendMouse(vp, QEvent::MouseMove, QPoint(100, 42), 9101);
        sendMouse(vp, QEvent::MouseButtonRelease, QPoint(100, 42), 9102, Qt::NoButton);
        QCOMPARE(taps.size(), 2);
        QCOMPARE(f.offset(), 0);
        QVERIFY(!f.view->verticalScrollBar()->isVisible());
    }

    void aFlickCarriesOnAndATapStopsIt()
    {
        GridGeometry geometry;
        geometry.rowHeight = 40;
        Fixture f(5000, geometry);
        kit::ListViewStyle style;
        f.view->setListStyle(style);  // kinetic
        QVERIFY(f.show());
        QSignalSpy taps(f.view, &ListView::tapped);
        QWidget* vp = f.view->viewport();

        // 200 pixels in 40 ms: 5 px/ms upwards.
        const ulong t = drag(vp, QPoint(100, 600), -200, 5, 8);
        QVERIFY(f.view->isFlicking());
        QTRY_VERIFY(f.offset() > 1000);
        const int during = f.offset();
        sendMouse(vp, QEvent::MouseButtonPress, QPoint(100, 300), t);
        QVERIFY(!f.view->isFlicking());
        sendMouse(vp, QEvent::MouseButtonRelease, QPoint(100, 300), t + 5, Qt::NoButton);
        QCOMPARE(taps.size(), 0);  // the tap only caught the list
        QVERIFY(f.offset() >= during);
        const int caught = f.offset();

        // A slow drag that ends still does not fly off.
        drag(vp, QPoint(100, 600), -100, 10, 100);
        QVERIFY(!f.view->isFlicking());
        QCOMPARE(f.offset(), caught + 100);
    }

    void rowsSizedByTheirDelegateStackUp()
    {
        GridGeometry geometry;  // no height, no aspect: the delegate says
        geometry.rowSpacing = 15;
        kit::ListViewStyle style;
        style.padding = QMargins(10, 10, 10, 10);
        Fixture f(6, geometry, QSize(390, 844), style);
        f.delegate.height = [](int row) { return 160 + row * 30; };  // 160, 190, ... 310
        f.view->doItemsLayout();
        QVERIFY(f.show());
        int top = 10;
        for (int row = 0; row < 6; ++row) {
            QCOMPARE(f.view->cellRect(row), QRect(10, top, 370, 160 + row * 30));
            QCOMPARE(f.view->indexAt(QPoint(50, top + 5)).row(), row);
            top += 160 + row * 30 + 15;
        }
        QCOMPARE(f.view->contentHeight(), top - 15 + 10);
        f.scrollTo(10000);
        QCOMPARE(f.offset(), f.view->contentHeight() - f.view->viewport()->height());
        QCOMPARE(f.repaintAll(), (std::set<int>{3, 4, 5}));

        // A row that changes its size moves the rows under it.
        f.delegate.height = [](int row) { return row == 0 ? 250 : 160 + row * 30; };
        emit f.delegate.sizeHintChanged(f.model.index(0));
        QTRY_COMPARE(f.view->cellRect(1).top(), 10 + 250 + 15);
    }

    void aNewWidthKeepsTheTopItemOnTop()
    {
        GridGeometry geometry;
        geometry.columns = columns::lobby;
        geometry.cellAspect = 1.0;
        geometry.rowSpacing = 10;
        Fixture f(5000, geometry);
        QVERIFY(f.show());
        f.view->scrollToRow(301);  // the line of 300..302
        QCOMPARE(f.view->topRow(), 300);
        f.window.resize(1024, 768);  // 7 columns: 300 is on the line of 294..300
        QTRY_COMPARE(f.view->columnCount(), 7);
        QCOMPARE(f.view->topRow(), 294);
        QCOMPARE(f.offset(), f.view->cellRect(294).top());
        // Back again, the item the player had at the top is there once more.
        f.window.resize(390, 844);
        QTRY_COMPARE(f.view->columnCount(), 3);
        QCOMPARE(f.view->topRow(), 300);

        // A new model starts at the top.
        f.model.setRows(40);
        QCOMPARE(f.offset(), 0);
        QCOMPARE(f.view->topRow(), 0);
    }

    void aViewThatSnapsRestsOnALine_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<int>("rowSpacing");
        QTest::addColumn<int>("rests");  // the offset it rests at; -1: any line's place past 200
        // Lines 40 high under a top padding of 30: line n rests at n * (40 + spacing).
        QTest::newRow("a drag let go short of a line's middle") << "drag 95" << 0 << 80;
        QTest::newRow("a drag let go past a line's middle") << "drag 105" << 0 << 120;
        QTest::newRow("a drag between spaced lines") << "drag 95" << 10 << 100;
        QTest::newRow("a drag back past the top") << "drag -60" << 0 << 0;
        // 100 lines and a bottom padding of 7 in 400: the foot is no line's place.
        QTest::newRow("a drag past the foot rests at the foot") << "drag 100000" << 0 << 4037 - 400;
        QTest::newRow("a notch of the wheel") << "wheel" << 0 << -2;
        QTest::newRow("a notch of the wheel, spaced lines") << "wheel" << 10 << -2;
        QTest::newRow("two half lines of a fine wheel") << "fine wheel" << 0 << 40;
        QTest::newRow("a flick") << "flick" << 0 << -1;
        QTest::newRow("a flick between spaced lines") << "flick" << 10 << -1;
        QTest::newRow("a flick caught by a press") << "caught flick" << 0 << -1;
    }
    // A picker's column left between two rows showed no row in its band and chose nothing: a
    // view that snaps comes to rest on a line after every gesture and says so once it has.
    void aViewThatSnapsRestsOnALine()
    {
        QFETCH(QString, gesture);
        QFETCH(int, rowSpacing);
        QFETCH(int, rests);
        GridGeometry geometry;
        geometry.rowHeight = 40;
        geometry.rowSpacing = rowSpacing;
        kit::ListViewStyle style;
        style.padding = QMargins(0, 30, 0, 7);
        Fixture f(100, geometry, QSize(390, 400), style);
        f.view->setListStyle(style);  // kinetic
        f.view->setSnapsToLines(true);
        QVERIFY(f.show());
        QSignalSpy rested(f.view, &ListView::cameToRest);
        QWidget* vp = f.view->viewport();
        const int pitch = 40 + rowSpacing;
        const int perLine = 120 / QApplication::wheelScrollLines();
        if (rests == -2)
            rests = QApplication::wheelScrollLines() * pitch;

        if (gesture.startsWith("drag ")) {
            // Slowly, and held still before it is let go: no flick.
            drag(vp, QPoint(100, 200), -gesture.mid(5).toInt(), 10, 200);
        } else if (gesture == "wheel") {
            turnWheel(vp, -120);
        } else if (gesture == "fine wheel") {
            turnWheel(vp, -perLine / 2);
            QCOMPARE(f.offset(), 0);
            QCOMPARE(rested.size(), 0);
            turnWheel(vp, -perLine / 2);
        } else if (gesture == "flick" || gesture == "caught flick") {
            // 100 pixels in 40 ms: 2.5 px/ms upwards, a flick of about 1,000 pixels.
            const ulong t = drag(vp, QPoint(100, 350), -100, 5, 8);
            QVERIFY(f.view->isFlicking());
            if (gesture == "caught flick") {
                QTRY_VERIFY(f.offset() > 300);
                sendMouse(vp, QEvent::MouseButtonPress, QPoint(100, 200), t);
                QCOMPARE(rested.size(), 0);
                sendMouse(vp, QEvent::MouseButtonRelease, QPoint(100, 200), t + 5, Qt::NoButton);
            }
        }
        QTRY_COMPARE(rested.size(), 1);
        QVERIFY(!f.view->isFlicking());
        if (rests >= 0) {
            QCOMPARE(f.offset(), rests);
        } else {
            QVERIFY2(f.offset() > 200 && f.offset() % pitch == 0, qPrintable(QString::number(f.offset())));
        }
        QTest::qWait(0);
        QCOMPARE(rested.size(), 1);
    }

    void aFlickStillGoingIsSettledAtOnce()
    {
        GridGeometry geometry;
        geometry.rowHeight = 40;
        Fixture f(1000, geometry, QSize(390, 400));
        f.view->setListStyle({});  // kinetic
        f.view->setSnapsToLines(true);
        QVERIFY(f.show());
        QSignalSpy rested(f.view, &ListView::cameToRest);
        drag(f.view->viewport(), QPoint(100, 350), -200, 5, 8);
        QTRY_VERIFY(f.offset() > 300);
        QVERIFY(f.view->isFlicking());
        const int during = f.offset();
        f.view->settle();
        QVERIFY(!f.view->isFlicking());
        QCOMPARE(rested.size(), 1);
        QVERIFY2(qAbs(f.offset() - during) <= 20 && f.offset() % 40 == 0, qPrintable(QString::number(f.offset())));
        // Still, it stays as it is.
        f.view->settle();
        QCOMPARE(rested.size(), 1);
    }

    void aThinBarShowsWhileTheListMoves()
    {
        GridGeometry geometry;
        geometry.rowHeight = 40;
        kit::ListViewStyle style;
        style.background = Qt::black;
        style.scrollBar.handle = QColor(0, 255, 0);
        style.scrollBar.width = 4;
        style.scrollBar.margin = 2;
        style.hideBarAfterMs = 60;
        Fixture f(100, geometry, QSize(390, 844), style);
        f.delegate.height = [](int) { return 40; };
        QVERIFY(f.show());
        const auto barPixels = [&f] {
            const QImage shot = f.view->viewport()->grab().toImage();
            int green = 0;
            for (int y = 0; y < shot.height(); ++y)
                green += shot.pixelColor(shot.width() - 4, y) == QColor(0, 255, 0) ? 1 : 0;
            return green;
        };
        QCOMPARE(barPixels(), 0);  // still: no bar
        f.scrollTo(1000);
        const int length = barPixels();
        // The handle is as long as the share of the content on screen (844 of 4000) of the
        // groove (840 inside the margins), its ends rounded.
        QVERIFY2(qAbs(length - 840 * 844 / 4000) <= 4, qPrintable(QString::number(length)));
        QTRY_COMPARE(barPixels(), 0);
        QVERIFY(!f.view->verticalScrollBar()->isVisible());
    }
};

QTEST_MAIN(TestListView)
#include "tst_list_view.moc"
