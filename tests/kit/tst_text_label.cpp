// The plain text labels of the kit: what the site sends is shown as it is, never read as markup,
// in the style's font and colour; the wrapped one breaks between words in a narrow width.

#include "kit/text_label.h"

#include <QLabel>
#include <QTest>
#include <memory>

class TstTextLabel : public QObject {
    Q_OBJECT

private slots:
    void theTextIsShownAsItIs_data()
    {
        QTest::addColumn<bool>("wrapped");
        QTest::addColumn<QString>("text");
        QTest::newRow("one line, markup") << false << QStringLiteral("<b>Ally</b> <img src=\"x.png\">");
        QTest::newRow("wrapped, markup") << true << QStringLiteral("<a href=\"https://x\">Claim</a> now");
        QTest::newRow("one line, plain") << false << QStringLiteral("88.50");
    }
    void theTextIsShownAsItIs()
    {
        QFETCH(bool, wrapped);
        QFETCH(QString, text);
        const kit::TextStyle style{.fontSize = 17, .weight = QFont::Bold, .color = QColor(0xFF123456)};
        QWidget parent;
        QLabel* label = wrapped ? kit::wrappedLabel(text, style, &parent) : kit::textLabel(text, style, &parent);
        QCOMPARE(label->parentWidget(), &parent);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->wordWrap(), wrapped);
        QCOMPARE(label->font().pixelSize(), 17);
        QCOMPARE(label->font().weight(), QFont::Bold);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0xFF123456));
    }

    // A wrapped label grows lines in a narrow width; the one-line label keeps one.
    void onlyTheWrappedLabelBreaksItsLines()
    {
        const QString text = QStringLiteral("Weekly rebate for slots and live casino players");
        const kit::TextStyle style{.fontSize = 14};
        std::unique_ptr<QLabel> line(kit::textLabel(text, style));
        std::unique_ptr<QLabel> wrapped(kit::wrappedLabel(text, style));
        const int oneLine = line->sizeHint().height();
        QVERIFY(line->heightForWidth(120) <= oneLine);
        QVERIFY(wrapped->heightForWidth(120) > 2 * oneLine);
    }
};

QTEST_MAIN(TstTextLabel)
#include "tst_text_label.moc"
