// The Malaysia layout's small controls: taps reach the handler whatever the
// look, the switch reports each flip in order, the check box follows its
// owner only on a rebuild with another value, and the outlined text keeps the
// padding its outline needs.

#include "kit/widgets/check_box.h"
#include "kit/widgets/gradient_button.h"
#include "kit/widgets/outlined_text.h"
#include "kit/widgets/soft_button.h"
#include "malaysia_app/widget/custom_switch.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>
#include <QVariantAnimation>

class TestControls : public QObject {
    Q_OBJECT
private slots:
    void buttonEveryLookRunsHandler_data();
    void buttonEveryLookRunsHandler();
    void buttonOccupiesExactlyItsSize();
    void button2WithoutWidthFillsParent();
    void button2WidensForALongerText();
    void button2WithoutColoursIsPurple();
    void borderTextPadding_data();
    void borderTextPadding();
    void borderTextEmptyKeepsOutlinePadding();
    void borderTextMaxLinesEllipsis();
    void borderTextFollowsANewTextOrLook_data();
    void borderTextFollowsANewTextOrLook();
    void switchTwoQuickTapsReportOnThenOff();
    void switchKnobRestsAtItsEnds();
    void checkBoxRebuildRule_data();
    void checkBoxRebuildRule();
    void checkBoxFollowsTapsWithoutRebuild();
};

void TestControls::buttonEveryLookRunsHandler_data() {
    QTest::addColumn<CustomButtonType>("type");
    QTest::newRow("green") << CustomButtonType::green;
    QTest::newRow("red") << CustomButtonType::red;
    QTest::newRow("gray is only a colour") << CustomButtonType::gray;
    QTest::newRow("purple") << CustomButtonType::purple;
    QTest::newRow("gold") << CustomButtonType::gold;
}

void TestControls::buttonEveryLookRunsHandler() {
    QFETCH(CustomButtonType, type);
    int taps = 0;
    kit::GradientButton button(QStringLiteral("Submit"), [&] { ++taps; }, 30, 80, 14, QFont::Normal, 0, type);
    button.show();
    QVERIFY(button.isEnabled());
    QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
    QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
    QCOMPARE(taps, 2);
}

void TestControls::buttonOccupiesExactlyItsSize() {
    // The width given is a least one: a short label keeps it, a long one (a translation) widens
    // the face and shows whole on one line, where it ended in an ellipsis ("Tetapk…").
    kit::GradientButton shortButton(QStringLiteral("Set all"), [] {}, 28, 120, 14, QFont::Bold, 0, CustomButtonType::gold);
    QCOMPARE(shortButton.size(), QSize(120, 28));
    QCOMPARE(shortButton.sizeHint(), QSize(120, 28));
    kit::GradientButton button(QStringLiteral("A rather long label that does not fit"), [] {}, 28, 120, 14, QFont::Bold,
                        0, CustomButtonType::gold);
    QCOMPARE(button.height(), 28);
    QVERIFY(button.width() > 120);
    QCOMPARE(button.sizeHint(), button.size());
    // The label stays inside the face, before it is shown and after, whole on one line.
    for (bool shown : {false, true}) {
        if (shown) {
            button.show();
            QVERIFY(QTest::qWaitForWindowExposed(&button));
        }
        kit::OutlinedText* label = button.label();
        QVERIFY2(button.rect().contains(label->geometry()), shown ? "shown" : "hidden");
        QCOMPARE(label->width(), label->sizeHint().width());
        QVERIFY(label->heightForWidth(label->width()) <= label->height());
    }
    // A label changed later widens it too.
    shortButton.setLabelText(QStringLiteral("Đặt tất cả các trò chơi"));
    QVERIFY(shortButton.width() > 120);
    QCOMPARE(shortButton.label()->width(), shortButton.label()->sizeHint().width());
}

void TestControls::button2WithoutWidthFillsParent() {
    QWidget parent;
    parent.resize(300, 60);
    auto* lay = new QHBoxLayout(&parent);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* button = new kit::SoftButton(QStringLiteral("Submit"), [] {}, 36, std::nullopt, 14, 18);
    lay->addWidget(button);
    parent.show();
    QTRY_COMPARE(button->width(), 300);
    QCOMPARE(button->height(), 36);

    kit::SoftButton fixed(QStringLiteral("Go"), [] {}, 36, 90.0, 14, 18);
    QCOMPARE(fixed.size(), QSize(90, 36));
}

// The copy button of the bank cards is 50 wide: "Copy" keeps that width, "Sao chép" widens it
// rather than losing its last letters at the edge.
void TestControls::button2WidensForALongerText() {
    kit::SoftButton copy(QStringLiteral("Copy"), [] {}, 25, 50.0, 12, 5);
    QCOMPARE(copy.size(), QSize(50, 25));
    kit::SoftButton longer(QStringLiteral("Sao chép"), [] {}, 25, 50.0, 12, 5);
    QCOMPARE(longer.height(), 25);
    QVERIFY(QFontMetricsF(longer.font()).horizontalAdvance(longer.text()) < longer.width() - 8);
}

void TestControls::button2WithoutColoursIsPurple() {
    kit::SoftButton button(QStringLiteral("Go"), [] {}, 36, 90.0, 14, 0);
    const QList<QColor> expected{QColor::fromRgba(0xFF735ECF), QColor::fromRgba(0xFF8E67A7)};
    QCOMPARE(button.colors(), expected);
    // And it paints them: top row near the first colour, bottom row near the last.
    const QImage img = button.grab().toImage();
    const QColor top = img.pixelColor(45, 1), bottom = img.pixelColor(45, 33);
    QVERIFY2(qAbs(top.red() - 0x73) < 12 && qAbs(top.blue() - 0xCF) < 12, qPrintable(top.name()));
    QVERIFY2(qAbs(bottom.red() - 0x8E) < 12 && qAbs(bottom.blue() - 0xA7) < 12, qPrintable(bottom.name()));
}

void TestControls::borderTextPadding_data() {
    QTest::addColumn<int>("outline");  // 0 none, 1 colour, 2 gradient
    QTest::addColumn<qreal>("padding");
    QTest::newRow("no outline adds no space") << 0 << 0.0;
    QTest::newRow("colour outline adds 2.5") << 1 << 2.5;
    QTest::newRow("gradient outline adds 2") << 2 << 2.0;
}

void TestControls::borderTextPadding() {
    QFETCH(int, outline);
    QFETCH(qreal, padding);
    kit::OutlinedText::Options opt;
    opt.style.fontSize = 18;
    if (outline == 1)
        opt.outlineColor = QColor(Qt::black);
    if (outline == 2)
        opt.outlineGradient = kit::verticalGradient({Qt::red, Qt::blue});
    kit::OutlinedText plain(QStringLiteral("Jackpot"), kit::OutlinedText::Options{.style = opt.style});
    kit::OutlinedText text(QStringLiteral("Jackpot"), opt);
    QCOMPARE(text.padding(), padding);
    const QSize grow = text.sizeHint() - plain.sizeHint();
    QVERIFY2(qAbs(grow.width() - 2 * padding) <= 1, qPrintable(QString::number(grow.width())));
    QVERIFY2(qAbs(grow.height() - 2 * padding) <= 1, qPrintable(QString::number(grow.height())));
}

void TestControls::borderTextEmptyKeepsOutlinePadding() {
    kit::OutlinedText::Options opt;
    opt.outlineColor = QColor(Qt::black);
    kit::OutlinedText text(QString(), opt);
    QCOMPARE(text.sizeHint().width(), 5);
    // And draws nothing.
    text.resize(text.sizeHint());
    const QImage img = text.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            QCOMPARE(qAlpha(img.pixel(x, y)), 0);
}

void TestControls::borderTextMaxLinesEllipsis() {
    kit::OutlinedText::Options opt;
    opt.maxLines = 1;
    opt.overflow = kit::TextOverflow::ellipsis;
    kit::OutlinedText text(QStringLiteral("one two three four five six seven eight nine ten"), opt);
    kit::OutlinedText single(QStringLiteral("one"), opt);
    // Wrapped at 80 it would take several lines; one is kept.
    QCOMPARE(text.heightForWidth(80), single.heightForWidth(80));
}

void TestControls::borderTextFollowsANewTextOrLook_data() {
    QTest::addColumn<bool>("newLook");
    QTest::newRow("new text") << false;
    QTest::newRow("new options") << true;
}

// Sizes and lines are laid out once and kept; a new text or look must not be measured or drawn
// with the lines of the old one.
void TestControls::borderTextFollowsANewTextOrLook() {
    QFETCH(bool, newLook);
    kit::OutlinedText::Options opt;
    opt.style.fontSize = 14;
    kit::OutlinedText text(QStringLiteral("one"), opt);
    const QSize before = text.sizeHint();
    const int tallBefore = text.heightForWidth(60);
    text.resize(before);
    const QImage drawnBefore = text.grab().toImage();
    if (newLook) {
        opt.style.fontSize = 28;
        text.setOptions(opt);
    } else {
        text.setText(QStringLiteral("one two three four five"));
    }
    QVERIFY(text.sizeHint().width() > before.width());
    QVERIFY(text.heightForWidth(60) > tallBefore);
    text.resize(text.sizeHint());
    QVERIFY(text.grab().toImage() != drawnBefore);
}

void TestControls::switchTwoQuickTapsReportOnThenOff() {
    QList<bool> reported;
    CustomSwitch toggle([&](bool v) { reported.append(v); });
    toggle.show();
    QCOMPARE(toggle.size(), QSize(95, 35));
    QVERIFY(!toggle.value());
    QTest::mouseClick(&toggle, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(&toggle, Qt::LeftButton, {}, QPoint(80, 20));
    QCOMPARE(reported, (QList<bool>{true, false}));
    QVERIFY(!toggle.value());
}

void TestControls::switchKnobRestsAtItsEnds() {
    CustomSwitch toggle([](bool) {});
    toggle.show();
    QCOMPARE(toggle.knobLeft(), 0.0);
    QTest::mouseClick(&toggle, Qt::LeftButton, {}, QPoint(40, 17));
    QVariantAnimation* anim = toggle.knobAnimation();
    QCOMPARE(anim->duration(), 200);
    anim->setCurrentTime(anim->duration());
    QCOMPARE(toggle.knobLeft(), 43.5);
    // Turned around mid-way, the knob goes back from where it is.
    QTest::mouseClick(&toggle, Qt::LeftButton, {}, QPoint(40, 17));
    anim->setCurrentTime(100);
    QVERIFY(toggle.knobLeft() > 0 && toggle.knobLeft() < 43.5);
    anim->setCurrentTime(anim->duration());
    QCOMPARE(toggle.knobLeft(), 0.0);
}

void TestControls::checkBoxRebuildRule_data() {
    QTest::addColumn<bool>("created");
    QTest::addColumn<QList<bool>>("rebuilds");
    QTest::addColumn<bool>("shown");
    QTest::newRow("created checked shows unchecked") << true << QList<bool>{} << false;
    QTest::newRow("rebuilt with the same value keeps its own state") << true << QList<bool>{true} << false;
    QTest::newRow("rebuilt with another value takes it") << false << QList<bool>{true} << true;
    QTest::newRow("back and forth follows the last change") << false << QList<bool>{true, false} << false;
    QTest::newRow("created checked, rebuilt off then on") << true << QList<bool>{false, true} << true;
}

void TestControls::checkBoxRebuildRule() {
    QFETCH(bool, created);
    QFETCH(QList<bool>, rebuilds);
    QFETCH(bool, shown);
    kit::CheckBox box([](bool) {}, 20, QColor::fromRgba(0xFF8C8686), created);
    for (bool v : rebuilds)
        box.setValue(v);
    QCOMPARE(box.isChecked(), shown);
}

void TestControls::checkBoxFollowsTapsWithoutRebuild() {
    bool remembered = false;
    QList<bool> reported;
    kit::CheckBox box(
        [&](bool v) {
            remembered = v;  // the owner remembers without rebuilding
            reported.append(v);
        },
        20, QColor::fromRgba(0xFF8C8686), false);
    box.show();
    QCOMPARE(box.size(), QSize(20, 20));
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(box.isChecked());
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(!box.isChecked());
    QCOMPARE(reported, (QList<bool>{true, false}));
    QVERIFY(!remembered);
    // The owner now rebuilds with its flag (unchanged from the first build): the box keeps its state.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(10, 10));
    box.setValue(false);
    QVERIFY(box.isChecked());
}

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
