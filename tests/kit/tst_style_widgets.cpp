// The widgets drawn from the kit's styles: the thin scroll bars every scroll area of a screen
// gets (the desktop's grey bar with arrow buttons showed in the dialogs), and the button drawn
// from a ButtonStyle.

#include "kit/button.h"
#include "kit/scroll_bars.h"
#include "support/scroll_bar_option.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

const QColor areaColour(0x30, 0x29, 0x46);
const QColor handleColour(0xE0, 0x40, 0x40);

// A scroll area on a plain colour, its content five times as tall as the area.
struct TallArea {
    QScrollArea area;
    explicit TallArea(const kit::ScrollBarStyle& style)
    {
        area.resize(200, 200);
        area.setFrameShape(QFrame::NoFrame);
        QPalette palette = area.palette();
        palette.setColor(QPalette::Window, areaColour);
        area.setPalette(palette);
        area.setAutoFillBackground(true);
        auto* content = new QWidget;
        content->setFixedSize(180, 1000);
        area.setWidget(content);
        kit::styleScrollBars(&area, style);
        area.show();
        QCoreApplication::processEvents();
    }
};

}  // namespace

class TstStyleWidgets : public QObject {
    Q_OBJECT

private slots:
    void thinScrollBar_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("margin");
        QTest::newRow("4 wide, 2 from the edge") << 4 << 2;
        QTest::newRow("6 wide, flush") << 6 << 0;
    }
    void thinScrollBar()
    {
        QFETCH(int, width);
        QFETCH(int, margin);
        TallArea t({.width = width, .margin = margin, .minHandle = 24, .handle = handleColour});
        QScrollBar* bar = t.area.verticalScrollBar();
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->width(), width + 2 * margin);

        // No arrow buttons: the whole bar is track.
        const QStyleOptionSlider option = test_support::sliderOption(bar);
        for (auto sub : {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine})
            QVERIFY(bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, sub, bar).isEmpty());
        const QRect handle = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
        // A fifth of the track for a page of a fifth of the content, at the top.
        QCOMPARE(handle.top(), 0);
        QVERIFY2(qAbs(handle.height() - bar->height() / 5) <= 1, qPrintable(QString::number(handle.height())));

        // The handle in its colour, the track clear: the area shows through below the handle.
        const QImage image = t.area.grab().toImage();
        const auto at = [&](int y) { return image.pixelColor(bar->mapTo(&t.area, QPoint(bar->width() / 2, y))); };
        QCOMPARE(at(handle.center().y()), handleColour);
        QCOMPARE(at(bar->height() - 10), areaColour);

        // A click on the track jumps there, as a finger expects.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 5));
        QTRY_VERIFY(bar->value() > bar->maximum() / 2);
    }

    void noScrollBar()
    {
        TallArea t({.width = 0});
        QVERIFY(!t.area.verticalScrollBar()->isVisible());
        QCOMPARE(t.area.viewport()->width(), t.area.width());
        // It still scrolls.
        t.area.verticalScrollBar()->setValue(300);
        QCOMPARE(t.area.widget()->y(), -300);
    }

    void buttonLook_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QColor>("face");
        QTest::newRow("enabled: its fill") << true << QColor(Qt::red);
        QTest::newRow("disabled: the disabled fill") << false << QColor(Qt::gray);
    }
    void buttonLook()
    {
        QFETCH(bool, enabled);
        QFETCH(QColor, face);
        int taps = 0;
        kit::Button button(QStringLiteral("Go"),
                           {.size = QSize(120, 40), .radius = 20, .fill = QColor(Qt::red), .disabledFill = QColor(Qt::gray),
                            .text = {.fontSize = 14, .color = Qt::white}},
                           [&taps] { ++taps; });
        button.setEnabled(enabled);
        QCOMPARE(button.size(), QSize(120, 40));
        const QImage image = button.grab().toImage();
        QCOMPARE(image.pixelColor(20, 20), face);
        // A pill: the corner is left clear.
        QCOMPARE(image.pixelColor(1, 1).alpha(), 0);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(taps, enabled ? 1 : 0);
    }

    // Without a fixed size the button is as big as its text and its padding.
    void buttonFollowsItsText()
    {
        const kit::ButtonStyle style{.padding = QMargins(20, 10, 20, 10), .text = {.fontSize = 16}};
        kit::Button shortButton(QStringLiteral("OK"), style);
        kit::Button longButton(QStringLiteral("Open in the browser"), style);
        const QFontMetrics metrics(style.text.font());
        QCOMPARE(longButton.sizeHint().width(), metrics.horizontalAdvance(QStringLiteral("Open in the browser")) + 40);
        QCOMPARE(longButton.sizeHint().height(), metrics.height() + 20);
        QVERIFY(shortButton.sizeHint().width() < longButton.sizeHint().width());
    }

    // A width the style fixes is a least one: a longer text (a translation) widens the button
    // instead of ending in an ellipsis; the height stays, and so does a short text's width.
    void aFixedWidthGivesWayToALongerText()
    {
        const kit::ButtonStyle style{.size = QSize(50, 25), .text = {.fontSize = 12}};
        kit::Button copy(QStringLiteral("Copy"), style);
        QCOMPARE(copy.size(), QSize(50, 25));
        kit::Button longer(QStringLiteral("Sao chép"), style);
        const QFontMetrics metrics(style.text.font());
        QCOMPARE(longer.height(), 25);
        QVERIFY(longer.width() >= metrics.horizontalAdvance(QStringLiteral("Sao chép")) + 8);
        copy.setText(QStringLiteral("Salin semua"));
        QVERIFY(copy.width() >= metrics.horizontalAdvance(QStringLiteral("Salin semua")) + 8);
    }
};

QTEST_MAIN(TstStyleWidgets)
#include "tst_style_widgets.moc"
