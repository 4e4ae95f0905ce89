// The page scaffold: the states that stand in for the body, the back-to-top button past its
// scroll offset, the wide and narrow forms of the body, the floating columns at the page's edges
// and the back control of a page that lies over another; a scaffold that fills its page.

#include "engine/navigator.h"
#include "kit/page_scaffold.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

kit::PageStyle testStyle()
{
    return {.appBar = {.height = 50, .fill = QColor(Qt::darkGray), .title = {.fontSize = 18}, .back = Qt::white},
            .background = QColor(Qt::black),
            .scrollBar = {.width = 4, .handle = Qt::gray},
            .wideAbove = 700,
            .bodyPadding = QMargins(0, 0, 0, 0),
            .backToTop = {.size = QSize(40, 40), .radius = 20, .fill = QColor(0x27, 0x3D, 0x81), .text = {.color = Qt::white}},
            .backToTopAfter = 30,
            .backToTopMs = 200,
            .floatMargin = 10,
            .retry = {.padding = QMargins(20, 8, 20, 8), .fill = QColor(Qt::blue)}};
}

QWidget* tallBody(int height = 3000)
{
    auto* body = new QWidget;
    body->setMinimumHeight(height);
    return body;
}

QWidget* box(QSize size)
{
    auto* w = new QWidget;
    w->setFixedSize(size);
    return w;
}

}  // namespace

class TstPageScaffold : public QObject {
    Q_OBJECT

private slots:
    void states_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("retry");
        QTest::newRow("loading") << "loading" << int(kit::PageScaffold::State::Loading) << "" << false;
        QTest::newRow("empty") << "empty" << int(kit::PageScaffold::State::Empty) << "No records" << false;
        QTest::newRow("failed with a retry") << "failed" << int(kit::PageScaffold::State::Failed) << "Refused" << true;
        QTest::newRow("failed without one") << "failed" << int(kit::PageScaffold::State::Failed) << "Refused" << false;
    }
    void states()
    {
        QFETCH(QString, state);
        QFETCH(int, expected);
        QFETCH(QString, text);
        QFETCH(bool, retry);
        kit::PageScaffold page(testStyle());
        page.resize(390, 844);
        page.setBody(tallBody());
        page.setBackToTop(true);
        page.show();
        page.scrollArea()->verticalScrollBar()->setValue(200);
        QVERIFY(page.backToTopButton()->isVisible());

        int retries = 0;
        if (state == QLatin1String("loading"))
            page.showLoading();
        else if (state == QLatin1String("empty"))
            page.showEmpty(text);
        else
            page.showFailed(text, retry ? std::function<void()>([&retries] { ++retries; }) : std::function<void()>());
        QCOMPARE(int(page.state()), expected);
        QCOMPARE(page.stateText(), text);
        // The state stands in for the body, and nothing offers to scroll it.
        QVERIFY(!page.scrollArea()->isVisible());
        QVERIFY(!page.backToTopButton()->isVisible());
        QCOMPARE(page.retryButton()->isVisible(), retry);
        if (retry) {
            QTest::mouseClick(page.retryButton(), Qt::LeftButton);
            QCOMPARE(retries, 1);
        }

        page.showContent();
        QCOMPARE(page.state(), kit::PageScaffold::State::Content);
        QVERIFY(page.scrollArea()->isVisible());
        QCOMPARE(page.stateText(), QString());
        QVERIFY(page.backToTopButton()->isVisible());
    }

    // Shown only past the offset (30 itself keeps it hidden); a tap scrolls back to the top and
    // the button goes with the offset.
    void backToTopPastItsOffset_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("shown");
        QTest::newRow("at the top") << 0 << false;
        QTest::newRow("at 30") << 30 << false;
        QTest::newRow("at 31") << 31 << true;
        QTest::newRow("far down") << 1500 << true;
    }
    void backToTopPastItsOffset()
    {
        QFETCH(int, offset);
        QFETCH(bool, shown);
        kit::PageScaffold page(testStyle());
        page.resize(390, 844);
        page.setBody(tallBody());
        page.setBackToTop(true);
        page.show();
        QScrollBar* bar = page.scrollArea()->verticalScrollBar();
        bar->setValue(offset);
        QCOMPARE(page.backToTopButton()->isVisible(), shown);
        if (!shown)
            return;
        // 40 x 40, the margin from the page's bottom right corner.
        QCOMPARE(page.backToTopButton()->size(), QSize(40, 40));
        const QRect onPage(page.backToTopButton()->mapTo(&page, QPoint(0, 0)), QSize(40, 40));
        QCOMPARE(onPage.right(), page.width() - 1 - 10);
        QCOMPARE(onPage.bottom(), page.height() - 1 - 10);
        QTest::mouseClick(page.backToTopButton(), Qt::LeftButton);
        QTRY_COMPARE(bar->value(), 0);
        QVERIFY(!page.backToTopButton()->isVisible());
    }

    void backToTopOnlyWhenAsked()
    {
        kit::PageScaffold page(testStyle());
        page.resize(390, 844);
        page.setBody(tallBody());
        page.show();
        page.scrollArea()->verticalScrollBar()->setValue(500);
        QVERIFY(!page.backToTopButton()->isVisible());
    }

    // The body's form follows the room the content may take: 700 is narrow, 701 wide, and the
    // builder runs again only when the form switches.
    void wideAndNarrow()
    {
        kit::PageScaffold page(testStyle());
        QList<bool> built;
        page.resize(700, 600);
        page.show();
        page.setBody([&built](bool wide) {
            built.append(wide);
            auto* body = new QWidget;
            body->setObjectName(wide ? QStringLiteral("wide") : QStringLiteral("narrow"));
            return body;
        });
        QCOMPARE(built, QList<bool>{false});
        QVERIFY(!page.isWide());
        QCOMPARE(page.body()->objectName(), QStringLiteral("narrow"));

        QSignalSpy switched(&page, &kit::PageScaffold::wideChanged);
        page.resize(701, 600);
        QTRY_COMPARE(built, (QList<bool>{false, true}));
        QVERIFY(page.isWide());
        QCOMPARE(page.body()->objectName(), QStringLiteral("wide"));
        QCOMPARE(switched.size(), 1);
        QCOMPARE(switched.first().first().toBool(), true);
        // Only the new body is left.
        QCOMPARE(page.scrollArea()->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 1);

        page.resize(1000, 600);
        QCoreApplication::processEvents();
        QCOMPARE(built.size(), 2);
        page.resize(390, 600);
        QTRY_COMPARE(built, (QList<bool>{false, true, false}));
        QCOMPARE(switched.size(), 2);
    }

    // A body that scrolls by itself fills the room under the bar as the page grows and shrinks,
    // and the page does not scroll; a plain body keeps its own height.
    void aBodyThatFillsThePage()
    {
        kit::PageScaffold page(testStyle());
        page.resize(390, 600);
        page.show();
        page.setBodyFillsPage(true);
        auto* body = new QWidget;
        body->setMinimumHeight(100);
        page.setBody(body);
        QTRY_COMPARE(body->height(), 600 - 50);
        page.resize(390, 800);
        QTRY_COMPARE(body->height(), 800 - 50);
        QCOMPARE(page.scrollArea()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

        page.setBodyFillsPage(false);
        auto* plain = new QWidget;
        plain->setFixedHeight(100);
        page.setBody(plain);
        QTRY_COMPARE(plain->height(), 100);
        QCOMPARE(page.scrollArea()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    }

    // A page that is nothing but its scaffold: the scaffold covers it edge to edge and follows
    // its size.
    void aScaffoldFillingItsPage()
    {
        QWidget page;
        kit::PageScaffold* scaffold = kit::PageScaffold::filling(&page, testStyle());
        QCOMPARE(scaffold->parentWidget(), &page);
        page.resize(390, 600);
        page.show();
        QTRY_COMPARE(scaffold->geometry(), QRect(0, 0, 390, 600));
        page.resize(768, 1024);
        QTRY_COMPARE(scaffold->geometry(), QRect(0, 0, 768, 1024));
    }

    // The six places of the floating columns; the bottom right one stands directly above the
    // back-to-top button, both at the right.
    void floatingColumns()
    {
        kit::PageScaffold page(testStyle());
        page.resize(400, 950);
        page.setBody(tallBody());
        page.setBackToTop(true);
        page.setFloats([](int place) { return place == 5 ? nullptr : box(QSize(50 + place, 60)); });
        page.show();
        page.scrollArea()->verticalScrollBar()->setValue(100);
        QCoreApplication::processEvents();
        const auto rect = [&page](QWidget* w) { return QRect(w->mapTo(&page, QPoint(0, 0)), w->size()); };
        const int top = 50;  // under the app bar
        const int right = page.width() - 1 - 10;
        const int bottom = page.height() - 1 - 10;
        QCOMPARE(rect(page.floatColumn(1)).topLeft(), QPoint(10, top + 10));
        QCOMPARE(rect(page.floatColumn(2)).topLeft(), QPoint(10, top + 950 / 3));
        QCOMPARE(rect(page.floatColumn(3)).bottomLeft(), QPoint(10, bottom));
        QCOMPARE(rect(page.floatColumn(4)).topRight(), QPoint(right, top + 10));
        QVERIFY(!page.floatColumn(5));
        const QRect sixth = rect(page.floatColumn(6));
        const QRect button = rect(page.backToTopButton());
        QCOMPARE(button.bottomRight(), QPoint(right, bottom));
        QCOMPARE(sixth.right(), right);
        QCOMPARE(sixth.bottom() + 1, button.top());

        // Without the button the column itself stands in the corner.
        page.scrollArea()->verticalScrollBar()->setValue(0);
        QCOMPARE(rect(page.floatColumn(6)).bottomRight(), QPoint(right, bottom));
    }

    void backControlOverAnotherPage()
    {
        engine::Navigator nav;
        engine::Navigator::setRoot(&nav);
        nav.resize(390, 844);
        auto* first = new kit::PageScaffold(testStyle());
        nav.openPage(first, QStringLiteral("/"));
        nav.show();
        QVERIFY(!first->backButton()->isVisible());
        auto* second = new kit::PageScaffold(testStyle());
        second->setTitle(QStringLiteral("Start now"));
        nav.openPage(second, QStringLiteral("share"));
        QTRY_VERIFY(second->backButton()->isVisible());
        QTest::mouseClick(second->backButton(), Qt::LeftButton);
        QTRY_COMPARE(nav.routeNames(), QStringList{QStringLiteral("/")});
        engine::Navigator::setRoot(nullptr);
    }

    // A layout's own bar takes the place of the scaffold's, over the body; the page's ground can
    // be another colour than its style's.
    void aBarOfTheLayoutsOwn()
    {
        engine::Navigator nav;
        engine::Navigator::setRoot(&nav);
        nav.resize(390, 844);
        nav.openPage(new QWidget, QStringLiteral("/"));
        auto* page = new kit::PageScaffold(testStyle());
        page->setTitle(QStringLiteral("Records"));
        page->setBody(box(QSize(100, 100)));
        auto* bar = box(QSize(390, 44));
        page->setAppBar(bar);
        page->setBackground(QColor(Qt::red));
        nav.openPage(page, QStringLiteral("records"));
        nav.show();
        QVERIFY(QTest::qWaitForWindowExposed(&nav));
        QCOMPARE(page->appBar(), bar);
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->mapTo(page, QPoint(0, 0)), QPoint(0, 0));
        // Nothing of the scaffold's bar shows, its back control neither.
        QVERIFY(!page->backButton()->isVisible());
        QCOMPARE(page->scrollArea()->mapTo(page, QPoint(0, 0)).y(), 44);
        const QImage picture = page->grab().toImage();
        QCOMPARE(picture.pixelColor(200, 600), QColor(Qt::red));

        // A second bar replaces the first.
        QPointer<QWidget> first = bar;
        auto* second = box(QSize(390, 60));
        page->setAppBar(second);
        QVERIFY(!first);
        QTRY_COMPARE(page->scrollArea()->mapTo(page, QPoint(0, 0)).y(), 60);
        engine::Navigator::setRoot(nullptr);
    }
};

QTEST_MAIN(TstPageScaffold)
#include "tst_page_scaffold.moc"
