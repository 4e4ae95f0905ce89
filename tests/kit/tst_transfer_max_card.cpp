// A platform's transfer-maximum card tells the screen only what the player typed: the amount it
// starts with is no edit (an edit stores a maximum), and what it told last is what it shows.

#include "kit/widgets/transfer_max_card.h"
#include "support/app_fixture.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr text_rules::Rule kCardRule{text_rules::CharSet::Decimal, 10};

}  // namespace

class TstTransferMaxCard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test_doubles::installAll(); }
    void cleanupTestCase() { test_support::shutDown(); }

    void startsWithTheAmountWithoutAnEdit()
    {
        kit::TransferMaxCard card(QStringLiteral("KM"), QStringLiteral("100.0"), kCardRule);
        QSignalSpy edited(&card, &kit::TransferMaxCard::edited);
        card.show();
        QCOMPARE(card.title(), QStringLiteral("KM"));
        QCOMPARE(card.field()->text(), QStringLiteral("100.0"));
        QCOMPARE(card.field()->cursorPosition(), 0);
        QCOMPARE(edited.count(), 0);
    }

    // What the field reads after the player typed is what the card told last (the store keeps
    // the last edit).
    void typingIsToldAsTheFieldReads_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("digits") << "" << "12" << "12";
        QTest::newRow("before the saved amount") << "5" << "0" << "05";
        // The field keeps its ten characters; the eleventh is refused, and so is a letter.
        QTest::newRow("an eleventh digit") << "" << "12345678901" << "1234567890";
        QTest::newRow("a letter") << "1" << "b" << "1";
    }

    void typingIsToldAsTheFieldReads()
    {
        QFETCH(QString, start);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        kit::TransferMaxCard card(QStringLiteral("KM"), start, kCardRule);
        QSignalSpy edited(&card, &kit::TransferMaxCard::edited);
        card.show();
        QTest::keyClicks(card.field(), typed);
        QCOMPARE(card.field()->text(), shown);
        QVERIFY(!edited.isEmpty());
        QCOMPARE(edited.last().at(0).toString(), shown);
    }
};

QTEST_MAIN(TstTransferMaxCard)
#include "tst_transfer_max_card.moc"
