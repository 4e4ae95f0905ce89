// The default layout's buttons: the border button's colour, outline and text-size rules, the
// outlined pill and the filter chip, drawn where their looks say and answering a tap.

#include "component/border_button.h"
#include "component/outline_button.h"
#include "component/selector_chip.h"

#include <QPainter>
#include <QTest>

// Lets a QVariant carry the options, as the colour table's first column needs. The macro must
// stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(BorderButton::Options)

namespace {

// The button drawn over a known backdrop, as the player sees it.
QImage drawnOn(QWidget& button, QColor backdrop)
{
    // An image of the button's own size at a pixel ratio of 1, so the pixel positions the tests
    // read are plain widget coordinates.
    QImage image(button.size(), QImage::Format_ARGB32);
    image.fill(backdrop);
    QPainter p(&image);
    // DrawChildren alone leaves out DrawWindowBackground, which render() would add by default.
    // With it the widget's window background would cover the backdrop, and clear parts of a button
    // could not be told from painted ones.
    button.render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Compares channel by channel, bounds included, and ignores alpha. At the default tolerance a red
// of 32 matches 36 but not 37.
bool near(QColor a, QColor b, int tolerance = 4)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

// Far from every face colour the tables expect, so a pixel that matches it was left unpainted.
const QColor backdrop(0x20, 0x40, 0x60);

}  // namespace

// Qt Test runs each slot once for every row that the slot of the same name ending in _data adds.
// The column names there must match the QFETCH names, and the types must agree too.
class TstButtons : public QObject {
    Q_OBJECT

private slots:
    void borderButtonTextSize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("fontSize");
        QTest::addColumn<qreal>("drawn");
        QTest::newRow("8 characters keep the given size") << QStringLiteral("Register") << 14.0 << 14.0;
        QTest::newRow("9 characters are written at 10") << QStringLiteral("Registers") << 14.0 << 10.0;
        // Shows that 10 is a fixed size and not an upper limit: the smaller of 8 and 10 would have
        // been 8.
        QTest::newRow("a long text at 10 even when asked smaller") << QStringLiteral("Create account") << 8.0 << 10.0;
        QTest::newRow("an empty text keeps the given size") << QString() << 12.0 << 12.0;
    }
    void borderButtonTextSize()
    {
        QFETCH(QString, text);
        QFETCH(qreal, fontSize);
        QFETCH(qreal, drawn);
        BorderButton button(text, {}, {.fontSize = fontSize});
        QCOMPARE(button.look().text.effectiveSize(), drawn);
        // A font's pixel size is a whole number, so the look's real-valued size is rounded before
        // the two are compared.
        QCOMPARE(button.font().pixelSize(), qRound(drawn));
    }

    void borderButtonColours_data()
    {
        QTest::addColumn<BorderButton::Options>("options");
        QTest::addColumn<QColor>("face");    // what shows at the button's inner edge
        QTest::addColumn<QColor>("text");
        QTest::addColumn<bool>("outlined");  // a 1-px outline of a visible colour
        QTest::addColumn<bool>("hasFillColor");

        // Read as alpha, red, green, blue: FF is opaque, then F8, CD, 5E.
        const QColor gold = QColor::fromRgba(0xFFF8CD5E);
        QTest::newRow("filled without colours: gold, black text, no outline")
            << BorderButton::Options{.filled = true} << gold << QColor(Qt::black) << false << true;
        QTest::newRow("unfilled without colours: clear, white text, clear outline")
            << BorderButton::Options{} << backdrop << QColor(Qt::white) << false << false;
        QTest::newRow("filled with its own colours")
            << BorderButton::Options{.filled = true, .fillColor = QColor(Qt::red), .borderColor = QColor(Qt::green),
                                     .textColor = QColor(Qt::blue)}
            << QColor(Qt::red) << QColor(Qt::blue) << true << true;
        QTest::newRow("unfilled with an outline colour")
            << BorderButton::Options{.borderColor = QColor(Qt::yellow)} << backdrop << QColor(Qt::white) << true
            << false;
        QLinearGradient green(0, 0, 1, 0);
        // In object mode the coordinates run from 0 to 1 across the painted shape, so the line
        // from 0 to 1 spans the whole button. Both stops share one colour, which makes the result
        // the same wherever a pixel is read.
        green.setCoordinateMode(QGradient::ObjectMode);
        green.setColorAt(0, Qt::darkGreen);
        green.setColorAt(1, Qt::darkGreen);
        // Red is given as well, to prove that the gradient wins: getFilledColor must then return
        // nothing, while the text stays black as for a plain filled button.
        QTest::newRow("a gradient paints the box instead of the fill colour")
            << BorderButton::Options{.filled = true, .fillColor = QColor(Qt::red), .gradient = green}
            << QColor(Qt::darkGreen) << QColor(Qt::black) << false << false;
    }
    void borderButtonColours()
    {
        QFETCH(BorderButton::Options, options);
        QFETCH(QColor, face);
        QFETCH(QColor, text);
        QFETCH(bool, outlined);
        QFETCH(bool, hasFillColor);

        QCOMPARE(BorderButton::getFilledColor(options).has_value(), hasFillColor);
        BorderButton button(QStringLiteral("Log in"), {}, options);
        QCOMPARE(button.look().text.color, text);
        // The width drops to 0 only for a filled button without an outline colour. An unfilled one
        // keeps its 1 pixel even when that outline is fully transparent, so visibility is checked
        // apart, through the alpha.
        if (options.filled && !options.borderColor)
            QCOMPARE(button.look().borderWidth, 0.0);
        else
            QCOMPARE(button.look().borderWidth, 1.0);
        QCOMPARE(button.look().border.alpha() > 0, outlined);

        const QImage image = drawnOn(button, backdrop);
        // Four pixels in is past the 1-px outline; at the default height of 27 the point read is
        // (4, 13).
        const QColor inside = image.pixelColor(4, button.height() / 2);
        QVERIFY2(near(inside, face), qPrintable(inside.name()));
        const QColor edge = image.pixelColor(button.width() / 2, 0);
        // The optional is dereferenced only when outlined is true, so a row that sets it must also
        // give a borderColor. The wide tolerance leaves room for a blended edge; without an
        // outline the face must reach the top row.
        QVERIFY2(near(edge, outlined ? *options.borderColor : face, 40), qPrintable(edge.name()));
    }

    void borderButtonSizes()
    {
        // The size is read straight after construction, with no show or layout, so the constructor
        // itself has to set it.
        QCOMPARE(BorderButton(QStringLiteral("Log in"), {}, {}).size(), QSize(72, 27));
        QCOMPARE(BorderButton(QStringLiteral("Log in"), {}, {.width = 100, .height = 40}).size(), QSize(100, 40));
        // The width is a least width: a longer text widens the box rather than being cut.
        const QSize longHint = BorderButton(QStringLiteral("A text far longer than the box"), {}, {}).sizeHint();
        // The hint is asked because that is where the text's width counts; the unchanged height of
        // 27 shows that the text does not wrap.
        QVERIFY2(longHint.width() > 72, qPrintable(QString::number(longHint.width())));
        QCOMPARE(longHint.height(), 27);
    }

    void buttonsRunTheirTap_data()
    {
        // Picks the button in the switch below. Kinds 2 and 3 both reach the default branch and
        // differ only in the selected flag.
        QTest::addColumn<int>("kind");
        QTest::newRow("border button") << 0;
        QTest::newRow("outline button") << 1;
        QTest::newRow("chosen chip") << 2;
        QTest::newRow("chip not chosen") << 3;
    }
    void buttonsRunTheirTap()
    {
        QFETCH(int, kind);
        int taps = 0;
        // Holds a reference to the counter, which is declared before the button and so outlives
        // it.
        const auto tap = [&taps] { ++taps; };
        std::unique_ptr<QAbstractButton> button;
        switch (kind) {
        case 0: button = std::make_unique<BorderButton>(QStringLiteral("Log in"), tap, BorderButton::Options{}); break;
        case 1: button = std::make_unique<OutlineButton>(QStringLiteral("Cancel"), tap); break;
        default: button = std::make_unique<SelectorChip>(tap, 90, kind == 2, QStringLiteral("All")); break;
        }
        button->show();
        QTest::mouseClick(button.get(), Qt::LeftButton, {}, button->rect().center());
        // Exactly one: a button that answered both the press and the release would count 2.
        QCOMPARE(taps, 1);
    }

    void outlineButtonIsAWhitePill()
    {
        OutlineButton button(QStringLiteral("Cancel"), {});
        QCOMPARE(button.size(), QSize(144, 34));
        QCOMPARE(button.look().text.color, QColor(Qt::white));
        const QImage image = drawnOn(button, backdrop);
        // White outline at the top middle; the inside and the rounded-off corner stay clear.
        QVERIFY(near(image.pixelColor(72, 0), Qt::white, 60));
        // These points use the default tolerance of 4, so even a faint tint fails, while the
        // outline above may be off by 60. The first lies at half of the height of 34, inside the
        // left end.
        QVERIFY(near(image.pixelColor(10, 17), backdrop));
        QVERIFY(near(image.pixelColor(0, 0), backdrop));
    }

    void chipIsGoldWhenSelectedAndGreyOtherwise()
    {
        SelectorChip chip({}, 90, false, QStringLiteral("Time"));
        QCOMPARE(chip.size(), QSize(90, 24));
        QCOMPARE(chip.look().text.color, QColor(Qt::black));
        // Half of the height of 24, near the left end.
        const QColor idle = drawnOn(chip, backdrop).pixelColor(12, 12);
        QVERIFY2(near(idle, QColor::fromRgba(0xFFBDBDBD)), qPrintable(idle.name()));
        // The same chip is switched in place, so this also checks that its look follows the flag
        // after construction.
        chip.setSelected(true);
        const QImage gold = drawnOn(chip, backdrop);
        // Lighter gold at the top than at the bottom.
        const QColor top = gold.pixelColor(12, 2), bottom = gold.pixelColor(12, 21);
        // Tells gold from the idle grey, whose red and blue are both 189 and fail both bounds.
        QVERIFY2(top.red() > 220 && top.blue() < 180, qPrintable(top.name()));
        QVERIFY(top.lightness() > bottom.lightness());
        // No press shade: the chip looks the same while held.
        QTest::mousePress(&chip, Qt::LeftButton, {}, QPoint(12, 12));
        // Compared exactly, not with near(), so a shade of a single step while the button is held
        // would fail.
        QCOMPARE(drawnOn(chip, backdrop).pixelColor(12, 12), gold.pixelColor(12, 12));
        QTest::mouseRelease(&chip, Qt::LeftButton, {}, QPoint(12, 12));
    }
};


// Builds the QApplication that widgets need before any test runs. The moc file is included after
// it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TstButtons)
#include "tst_buttons.moc"
