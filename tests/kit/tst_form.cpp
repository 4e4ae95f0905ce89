// The form kit: a field's hint that fits its box, the field's check shown by its message or by
// its outline alone, and a form that checks every field, hands its values to one controller run
// at a time and moves through its fields with Return; what a field tells the keyboard; a tap
// anywhere in a field that puts the cursor in it, and one on the screen's background that puts
// the keyboard away.

#include "engine/localization.h"
#include "kit/form.h"
#include "kit/money/money_fields.h"
#include "support/gallery.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoroSignal>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

Q_DECLARE_METATYPE(kit::FormField::Options)

namespace {

// Lets a controller run wait until the test opens it.
class Gate : public QObject {
    Q_OBJECT
signals:
    void opened();
};

struct Values {
    QString account;
    QString pin;
};

QCoro::Task<void> control(Values values, QList<Values>* runs, Gate* gate)
{
    runs->append(values);
    co_await qCoro(gate, &Gate::opened);
}

const QColor outline(0x80, 0x80, 0x80);
const QColor errorOutline(0xE0, 0x20, 0x20);

kit::FieldStyle plainStyle(int errorLines)
{
    return {.height = 40, .radius = 0, .borderWidth = 2, .fill = QColor(Qt::black), .border = outline,
            .focusBorder = outline, .errorBorder = errorOutline, .labelPlacement = kit::FieldStyle::Label::Above,
            .label = {.fontSize = 14, .color = Qt::white}, .requiredMark = Qt::red,
            .text = {.fontSize = 16, .color = Qt::white}, .hint = Qt::gray, .error = {.fontSize = 12, .color = Qt::red},
            .errorLines = errorLines};
}

// A field of 44 with its hint in green ink (greenInk), in text of `fontSize` over up to
// `hintLines` lines.
kit::FieldStyle hintStyle(qreal fontSize, int hintLines)
{
    return {.height = 44, .radius = 5, .borderWidth = 1, .fill = QColor(Qt::black), .border = outline,
            .focusBorder = outline, .inset = 10, .text = {.fontSize = fontSize, .color = Qt::white},
            .hint = QColor(0x10, 0xF0, 0x10), .hintMinSize = 10, .hintLines = hintLines, .errorLines = 0};
}

// An empty field showing `hint` at the top of `window`, shown at `size`.
kit::FormField* showHintField(QWidget& window, const kit::FieldStyle& style, const QString& hint, QSize size)
{
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    auto* field = new kit::FormField({.hint = [hint] { return hint; }}, style);
    column->addWidget(field);
    column->addStretch();
    window.resize(size);
    window.show();
    return field;
}

// The first and last rows of `shot` that hold green ink (a hint drawn in green); -1 for none.
std::pair<int, int> greenInk(const QImage& shot)
{
    int top = -1, bottom = -1;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor at = shot.pixelColor(x, y);
            if (at.green() > 0x60 && at.green() > 2 * at.red()) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
        }
    return {top, bottom};
}

// A PIN rule: exactly four characters, said without words.
std::optional<QString> fourCharacters(const QString& text)
{
    return text.size() == 4 ? std::nullopt : std::optional<QString>(QString());
}


// A dialog's body as the screens make it: a press that reaches it, no control having taken it,
// is one on its background.
class BackgroundScreen : public QWidget {
protected:
    void mousePressEvent(QMouseEvent* event) override { kit::backgroundPressed(this, event); }
};

// The part of a field a tap lands on, beside its text.
enum class Part { insideLabel, divider, leadingIcon, aboveLabel, message, rimAfterText, labelTwice, ownBox, textBox };

// A field whose label sits inside its box, behind a divider.
kit::FieldStyle insideStyle()
{
    kit::FieldStyle style = hintStyle(16, 2);
    style.labelPlacement = kit::FieldStyle::Label::Inside;
    style.label = {.fontSize = 14, .color = Qt::white};
    style.divider = Qt::gray;
    style.errorLines = 1;
    style.error = {.fontSize = 12, .color = Qt::red};
    return style;
}

// A box of a screen's own around a text (a search bar, a report's box), with room around it.
template <typename Input>
QWidget* boxAround(Input* input)
{
    auto* box = new QWidget;
    auto* fill = new QHBoxLayout(box);
    fill->setContentsMargins(24, 8, 24, 8);
    fill->addWidget(input);
    kit::focusOnPress(box, input);
    return box;
}

// A tap as the window delivers one: to the widget under the point, which passes on what it does
// not take.
void tapAt(QWidget* window, QPoint at, bool twice = false)
{
    QWidget* target = window->childAt(at);
    if (!target)
        target = window;
    if (twice)
        QTest::mouseDClick(target, Qt::LeftButton, {}, target->mapFrom(window, at));
    else
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, at));
}

QLabel* visibleLabel(QWidget* field, const QString& text)
{
    for (QLabel* label : field->findChildren<QLabel*>())
        if (label->isVisible() && label->text().contains(text))
            return label;
    return nullptr;
}

}  // namespace

Q_DECLARE_METATYPE(Part)

class TstForm : public QObject {
    Q_OBJECT

private slots:
    void hintFit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("shrunk");
        QTest::newRow("fits at its size") << "Digits only" << 200 << 2 << 1 << true << false;
        QTest::newRow("wraps onto a second line") << "Optional; your account if left empty" << 220 << 2 << 2 << true << false;
        QTest::newRow("shrinks to stay within its lines")
            << "Optional; your account if left empty" << 250 << 1 << 1 << true << true;
        QTest::newRow("cut only when the smallest size is too big")
            << "Optional; your account if left empty, or any nickname you like" << 60 << 2 << 2 << false << true;
    }
    void hintFit()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(int, maxLines);
        QFETCH(int, lines);
        QFETCH(bool, whole);
        QFETCH(bool, shrunk);
        QFont font;
        const kit::HintFit fit = kit::fitHint(text, font, 15, 9, QSizeF(width, 44), maxLines);
        QCOMPARE(fit.lines.size(), lines);
        QCOMPARE(fit.whole, whole);
        QCOMPARE(fit.fontSize < 15, shrunk);
        if (whole) {
            QCOMPARE(fit.lines.join(QLatin1Char(' ')).simplified(), text.simplified());
        } else {
            QVERIFY(fit.lines.last().endsWith(QChar(0x2026)));
        }
        font.setPixelSize(int(fit.fontSize));
        for (const QString& line : fit.lines)
            QVERIFY2(QFontMetrics(font).horizontalAdvance(line) <= width, qPrintable(line));
    }

    // Regression: the sign-up form's hint of three lines ("Pilihan; akaun digunakan jika kosong")
    // was set as large as the box's whole height held it, and its first and last lines touched
    // the box's outline. Whole, clear of the outline, on one line, two or three.
    void aHintKeepsOffTheOutline_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("width");
        QTest::newRow("one line") << "Digits only" << 300;
        QTest::newRow("two lines") << "Optional; your account if left empty" << 220;
        QTest::newRow("three lines at its largest") << "Pilihan; akaun digunakan jika kosong" << 130;
    }
    void aHintKeepsOffTheOutline()
    {
        QFETCH(QString, hint);
        QFETCH(int, width);
        const kit::FieldStyle style = hintStyle(15, 3);
        QWidget window;
        kit::FormField* field = showHintField(window, style, hint, QSize(width, 44));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        QVERIFY(field->hintShown().whole);
        const QImage shot = field->grab().toImage();
        test_support::saveToGallery(shot, QStringLiteral("kit"), QStringLiteral("hint_%1").arg(QTest::currentDataTag()).replace(' ', '_'));
        const auto [top, bottom] = greenInk(shot);
        QVERIFY2(top >= 0, "no hint drawn");
        // The outline is the box's first and last row; two clear rows at least inside it.
        QVERIFY2(top >= 3 && bottom <= style.height - 4,
                 qPrintable(QStringLiteral("the hint's ink from %1 to %2 in a box %3 high").arg(top).arg(bottom).arg(style.height)));
    }

    // A hint the style's lines cannot hold even at its smallest size is not cut with an ellipsis:
    // it takes the lines it needs, and the box grows where they stand higher than it. The binding
    // forms' one-line hints ("Must match the name of your bank acc…") and the sign-up form's
    // three-line ones in a narrow dialog were cut.
    void aHintTakesTheLinesItNeeds_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("hintLines");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("grows");
        QTest::newRow("one line in a box of two") << "Must match the name of your bank account" << 1 << 160 << false;
        QTest::newRow("three lines in a box of four")
            << "Must match the name of your bank account, and cannot be changed once saved" << 3 << 110 << true;
    }
    void aHintTakesTheLinesItNeeds()
    {
        QFETCH(QString, hint);
        QFETCH(int, hintLines);
        QFETCH(int, width);
        QFETCH(bool, grows);
        const kit::FieldStyle style = hintStyle(14, hintLines);
        QWidget window;
        kit::FormField* field = showHintField(window, style, hint, QSize(width, 200));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        const kit::HintFit shown = field->hintShown();
        QVERIFY2(shown.whole, qPrintable(shown.lines.join(QLatin1Char('|'))));
        QCOMPARE(shown.lines.join(QLatin1Char(' ')).simplified(), hint);
        QVERIFY(shown.lines.size() > hintLines);
        QWidget* box = field->edit()->parentWidget();
        QCOMPARE(box->height() > style.height, grows);
        QCOMPARE(field->height(), box->height());
        const QImage shot = field->grab().toImage();
        test_support::saveToGallery(shot, QStringLiteral("kit"),
                                    QStringLiteral("hint_lines_%1").arg(QTest::currentDataTag()).replace(' ', '_'));
        const auto [top, bottom] = greenInk(shot);
        QVERIFY2(top >= 3 && bottom <= box->height() - 4,
                 qPrintable(QStringLiteral("the hint's ink from %1 to %2 in a box %3 high").arg(top).arg(bottom).arg(box->height())));
    }

    // A style without message lines shows a failing field by its outline alone; the field's
    // message then stays empty and the check runs after each edit of the player.
    void outlineAloneTellsAFailure()
    {
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* pin = new kit::FormField({.label = [] { return QStringLiteral("PIN"); },
                                        .check = fourCharacters,
                                        .chars = text_rules::CharSet::Digits,
                                        .maxLength = 4,
                                        .obscured = true,
                                        .required = true},
                                       plainStyle(0));
        column->addWidget(pin);
        window.resize(240, 120);
        window.show();
        QSignalSpy edited(pin, &kit::FormField::edited);
        pin->edit()->setFocus();
        QTest::keyClicks(pin->edit(), "12a");
        QCOMPARE(pin->text(), QStringLiteral("12"));
        QCOMPARE(edited.last().at(1).toBool(), true);
        QVERIFY(pin->failing());
        QCOMPARE(pin->error(), QString());
        const QPoint onOutline = pin->edit()->parentWidget()->mapTo(pin, QPoint(pin->width() / 2, 0));
        QCOMPARE(pin->grab().toImage().pixelColor(onOutline), errorOutline);
        QTest::keyClicks(pin->edit(), "345");  // the limit keeps four
        QCOMPARE(pin->text(), QStringLiteral("1234"));
        QCOMPARE(edited.last().at(1).toBool(), false);
        QCOMPARE(pin->grab().toImage().pixelColor(onOutline), outline);
    }

    void formChecksEveryFieldAndRunsOnce()
    {
        QWidget screen;
        auto* column = new QVBoxLayout(&screen);
        auto* form = new kit::Form(&screen);
        auto* account = form->add(new kit::FormField(
            {.labelKey = "usernameHint", .emptyMessageKey = "accEmptyWarning", .chars = text_rules::CharSet::Alnum},
            plainStyle(2)));
        auto* pin = form->add(new kit::FormField({.labelKey = "withdrawalPassword", .check = fourCharacters}, plainStyle(2)));
        column->addWidget(account);
        column->addWidget(pin);
        QList<Values> runs;
        Gate gate;
        form->setController<Values>([&] { return Values{account->text(), pin->text()}; },
                                    [&runs, &gate](Values values) { return control(std::move(values), &runs, &gate); });
        screen.show();
        screen.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&screen));

        // Both fail and both say so; nothing runs.
        QVERIFY(!form->isComplete());
        form->submit();
        QVERIFY(runs.isEmpty());
        QVERIFY(!account->error().isEmpty());
        QVERIFY(account->failing() && pin->failing());

        // Return moves from the first field to the last, and there it submits.
        account->edit()->setFocus();
        QTest::keyClicks(account->edit(), "alice");
        QTest::keyClick(account->edit(), Qt::Key_Return);
        QVERIFY(pin->edit()->hasFocus());
        QVERIFY(runs.isEmpty());
        QTest::keyClicks(pin->edit(), "1234");
        QVERIFY(form->isComplete());
        QTest::keyClick(pin->edit(), Qt::Key_Return);
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().account, QStringLiteral("alice"));
        QCOMPARE(runs.first().pin, QStringLiteral("1234"));
        QVERIFY(!pin->edit()->hasFocus());  // the keyboard goes

        // No second run while the first is under way; one after it has ended.
        QVERIFY(form->busy());
        form->submit();
        QCOMPARE(runs.size(), 1);
        emit gate.opened();
        QTRY_VERIFY(!form->busy());
        form->submit();
        QCOMPARE(runs.size(), 2);
        emit gate.opened();
    }

    void readOnlyFieldKeepsItsText()
    {
        kit::FormField box({.readOnly = true}, plainStyle(0));
        box.edit()->setText(QStringLiteral("https://app.example/download"));
        box.show();
        box.edit()->setFocus();
        QTest::keyClicks(box.edit(), "x");
        QCOMPARE(box.text(), QStringLiteral("https://app.example/download"));
        QVERIFY(box.passes());
    }

    // A field the screen locks later (a profile that turned out bound) takes no more typing, and
    // takes it again once unlocked.
    void readOnlyCanChangeWhileShown()
    {
        kit::FormField box({}, plainStyle(0));
        box.show();
        QTest::keyClicks(box.edit(), "ab");
        box.setReadOnly(true);
        QVERIFY(box.isReadOnly());
        QTest::keyClicks(box.edit(), "c");
        QCOMPARE(box.text(), QStringLiteral("ab"));
        box.setReadOnly(false);
        QTest::keyClicks(box.edit(), "c");
        QCOMPARE(box.text(), QStringLiteral("abc"));
    }

    void aTapAnywhereInAFieldPutsTheCursorInIt_data()
    {
        QTest::addColumn<Part>("part");
        QTest::newRow("the label inside the box") << Part::insideLabel;
        QTest::newRow("the divider after the label") << Part::divider;
        QTest::newRow("the icon before the text") << Part::leadingIcon;
        QTest::newRow("the label over the box") << Part::aboveLabel;
        QTest::newRow("the message under the box") << Part::message;
        QTest::newRow("the rim after the text") << Part::rimAfterText;
        QTest::newRow("the label, tapped twice quickly") << Part::labelTwice;
        QTest::newRow("a screen's own box around a line") << Part::ownBox;
        QTest::newRow("a screen's own box around lines") << Part::textBox;
    }
    // Fault: a tap on a field's label put the cursor in the field, and the screen, taking the
    // same press for one on its background, put the keyboard away again; the field's icon took a
    // tap for itself and gave the cursor nothing. A tap anywhere in a field is the field's, while
    // a press on the background still puts the keyboard away.
    void aTapAnywhereInAFieldPutsTheCursorInIt()
    {
        QFETCH(Part, part);
        BackgroundScreen screen;
        auto* column = new QVBoxLayout(&screen);
        column->setContentsMargins(20, 20, 20, 20);
        column->setSpacing(20);
        auto* other = new kit::FormField({.labelKey = "nicknameTitle"}, insideStyle());
        column->addWidget(other);
        QWidget* field = nullptr;
        QWidget* input = nullptr;
        QPoint at;  // in the field
        const QString label = i18n("usernameHint");
        switch (part) {
        case Part::insideLabel:
        case Part::divider:
        case Part::rimAfterText:
        case Part::labelTwice:
        case Part::message: {
            auto* made = new kit::FormField({.labelKey = "usernameHint", .emptyMessageKey = "accEmptyWarning"}, insideStyle());
            field = made;
            input = made->edit();
            break;
        }
        case Part::leadingIcon: {
            auto* made = new kit::FormField({.leadingIcon = QStringLiteral("assets/brul/back_icon.png")}, insideStyle());
            field = made;
            input = made->edit();
            break;
        }
        case Part::aboveLabel: {
            auto* made = new kit::FormField({.labelKey = "usernameHint"}, plainStyle(2));
            field = made;
            input = made->edit();
            break;
        }
        case Part::ownBox: {
            auto* line = new QLineEdit;
            field = boxAround(line);
            input = line;
            break;
        }
        case Part::textBox: {
            auto* lines = new QPlainTextEdit;
            lines->setFixedHeight(80);
            field = boxAround(lines);
            input = lines;
            break;
        }
        }
        column->addWidget(field);
        column->addStretch(1);
        screen.resize(360, 400);
        screen.show();
        screen.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        if (part == Part::message) {
            QVERIFY(!static_cast<kit::FormField*>(field)->validate());
            QCoreApplication::processEvents();
        }

        const QRect text(input->mapTo(field, QPoint(0, 0)), input->size());
        switch (part) {
        case Part::insideLabel:
        case Part::labelTwice:
        case Part::aboveLabel: {
            QLabel* shown = visibleLabel(field, label);
            QVERIFY(shown);
            at = shown->mapTo(field, shown->rect().center());
            break;
        }
        case Part::divider: {
            QLabel* shown = visibleLabel(field, label);
            QVERIFY(shown);
            at = QPoint((shown->mapTo(field, QPoint(shown->width(), 0)).x() + text.left()) / 2, text.center().y());
            break;
        }
        case Part::leadingIcon: {
            at = QPoint(text.left() / 2, text.center().y());
            const auto icons = field->findChildren<QAbstractButton*>();
            QCOMPARE(icons.size(), 1);
            QVERIFY(QRect(icons.first()->mapTo(field, QPoint(0, 0)), icons.first()->size()).contains(at));
            break;
        }
        case Part::message: {
            QLabel* shown = visibleLabel(field, i18n("accEmptyWarning"));
            QVERIFY(shown);
            at = shown->mapTo(field, shown->rect().center());
            break;
        }
        case Part::rimAfterText:
            at = QPoint((text.right() + field->width()) / 2, text.center().y());
            break;
        case Part::ownBox:
        case Part::textBox:
            at = QPoint(text.left() / 2, text.center().y());
            break;
        }
        QVERIFY(!text.contains(at));

        // The keyboard is up for another field when the player taps this one beside its text.
        other->edit()->setFocus();
        QVERIFY(other->edit()->hasFocus());
        tapAt(&screen, field->mapTo(&screen, at), part == Part::labelTwice);
        QCOMPARE(QApplication::focusWidget(), input);
        QTest::keyClicks(QApplication::focusWidget(), "alice9");
        if (auto* made = qobject_cast<kit::FormField*>(field)) {
            QCOMPARE(made->text(), QStringLiteral("alice9"));
            QVERIFY(made->validate());
        } else if (auto* line = qobject_cast<QLineEdit*>(input)) {
            QCOMPARE(line->text(), QStringLiteral("alice9"));
        } else {
            QCOMPARE(static_cast<QPlainTextEdit*>(input)->toPlainText(), QStringLiteral("alice9"));
        }

        // A press on the background, below the fields, puts the keyboard away.
        tapAt(&screen, QPoint(screen.width() / 2, screen.height() - 10));
        QVERIFY(!input->hasFocus());
        QVERIFY(!QApplication::focusWidget());
    }

    // A read-only text takes no cursor from a tap on its label, and the tap is no press on the
    // background either: the keyboard stays with the field that had it.
    void aTapOnAReadOnlyFieldLeavesTheCursor()
    {
        BackgroundScreen screen;
        auto* column = new QVBoxLayout(&screen);
        auto* other = new kit::FormField({.labelKey = "nicknameTitle"}, insideStyle());
        auto* shown = new kit::FormField({.labelKey = "usernameHint", .readOnly = true}, insideStyle());
        column->addWidget(other);
        column->addWidget(shown);
        column->addStretch(1);
        screen.resize(360, 300);
        screen.show();
        screen.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        other->edit()->setFocus();
        QLabel* label = visibleLabel(shown, i18n("usernameHint"));
        QVERIFY(label);
        tapAt(&screen, label->mapTo(&screen, label->rect().center()));
        QCOMPARE(QApplication::focusWidget(), other->edit());
    }

    void secretFieldsTellTheKeyboard_data()
    {
        QTest::addColumn<kit::FormField::Options>("options");
        QTest::addColumn<bool>("shown");  // the eye tapped, the text shown
        QTest::addColumn<int>("hints");
        const kit::FormField::Options::Reveal eye{QStringLiteral("assets/login/pwd_show.png"),
                                                  QStringLiteral("assets/login/pwd_hidden.png")};
        const Qt::InputMethodHints secret = Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
        const Qt::InputMethodHints hidden = secret | Qt::ImhHiddenText;
        QTest::newRow("password") << kit::FormField::Options{.obscured = true} << false << int(hidden);
        QTest::newRow("password with an eye, hidden")
            << kit::FormField::Options{.obscured = true, .reveal = eye} << false << int(hidden);
        QTest::newRow("password with an eye, shown")
            << kit::FormField::Options{.obscured = true, .reveal = eye} << true << int(secret);
        QTest::newRow("password of a form with its own hints")
            << kit::FormField::Options{.obscured = true, .inputHints = Qt::ImhPreferLatin} << false
            << int(hidden | Qt::ImhPreferLatin);
        QTest::newRow("PIN") << kit::money_fields::pin(false) << false << int(hidden | Qt::ImhDigitsOnly);
        QTest::newRow("PIN that may stay empty") << kit::money_fields::pin(true) << false
                                                 << int(hidden | Qt::ImhDigitsOnly);
        QTest::newRow("plain text") << kit::FormField::Options{} << false << int(Qt::ImhNone);
        QTest::newRow("a number") << kit::FormField::Options{.inputHints = Qt::ImhDigitsOnly} << false
                                  << int(Qt::ImhDigitsOnly);
    }
    // Fault: a secret field's own hints replaced those its hidden text gives, so the keyboard was
    // not told that the text is secret and might suggest or learn it.
    void secretFieldsTellTheKeyboard()
    {
        QFETCH(kit::FormField::Options, options);
        QFETCH(bool, shown);
        QFETCH(int, hints);
        kit::FormField field(options, plainStyle(0));
        field.show();
        if (shown) {
            QVERIFY(field.revealButton());
            QTest::mouseClick(field.revealButton(), Qt::LeftButton);
            QVERIFY(field.revealed());
        }
        QCOMPARE(int(field.edit()->inputMethodHints()), hints);
        QCOMPARE(field.edit()->inputMethodQuery(Qt::ImHints).toInt(), hints);
        if (!field.revealButton())
            return;
        // Hidden again, and shown again: the hints follow.
        QTest::mouseClick(field.revealButton(), Qt::LeftButton);
        QCOMPARE(int(field.edit()->inputMethodHints()), shown ? hints | int(Qt::ImhHiddenText) : hints & ~int(Qt::ImhHiddenText));
        QTest::mouseClick(field.revealButton(), Qt::LeftButton);
        QCOMPARE(int(field.edit()->inputMethodHints()), hints);
    }
};

QTEST_MAIN(TstForm)
#include "tst_form.moc"
