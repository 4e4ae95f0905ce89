// The transfer-maximum dialog: the title within its band, the cards in the server's order, what
// typing into a card stores and what the cards show when the dialog opens again. The common field
// and no cards (the gold button doing nothing) without the platforms are tried in every layout:
// money/tst_trans_max.cpp.
#include "engine/localization.h"
#include "flows/trans_max.h"
#include "kit/widgets/gradient_button.h"
#include "kit/widgets/outlined_text.h"
#include "kit/widgets/transfer_max_card.h"
#include "malaysia_app/menu/set_trans_max_dialog.h"
#include "malaysia_app/widget/my_dialog.h"
#include "services/settings.h"
#include "support/app_fixture.h"
#include "support/screens.h"
#include "support/text_faults.h"
#include "support/trans_max_platforms.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QtTest>

using kit::TransMaxModel;

class TstTransMaxDialog : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;
    int answered = 0;

    SetTransMaxDialog* open(bool fail = false)
    {
        auto* dialog = new SetTransMaxDialog(new TransMaxModel([this, fail] { return test_support::threePlatforms(fail, &answered); }));
        MyDialog::square(dialog, app->nav.get(), std::nullopt, 350);
        return dialog;
    }
    QJsonObject saved() const
    {
        const QString text = app->doubles.preferences->getString(QStringLiteral("tranSetting")).value_or(QString());
        return QJsonDocument::fromJson(text.toUtf8()).object();
    }
    static kit::TransferMaxCard* card(SetTransMaxDialog* dialog, const QString& title)
    {
        for (kit::TransferMaxCard* c : dialog->cards())
            if (c->title() == title)
                return c;
        return nullptr;
    }

private slots:
    void init()
    {
        app = std::make_unique<test_support::AppFixture>(test_support::AppFixture::Options{.window = true});
        answered = 0;
    }
    void cleanup() { app.reset(); }

    // Regression: the title band kept one line's height, and the title, which takes two lines in
    // a frame narrower than its line (the pop menu's frame once a scroll bar takes its share),
    // lost the lower half of its second line.
    void theTitleFitsItsBand_data()
    {
        QTest::addColumn<int>("frameWidth");
        QTest::newRow("the menu's frame") << 350;
        QTest::newRow("a narrower frame") << 280;
    }
    void theTitleFitsItsBand()
    {
        QFETCH(int, frameWidth);
        auto* dialog = new SetTransMaxDialog(new TransMaxModel([this] { return test_support::threePlatforms(false, &answered); }));
        MyDialog::square(dialog, app->nav.get(), std::nullopt, frameWidth);
        QTRY_COMPARE(dialog->cards().size(), 3);
        kit::OutlinedText* title = nullptr;
        for (kit::OutlinedText* text : dialog->findChildren<kit::OutlinedText*>())
            if (text->text() == i18n("setTransferMaxTitle"))
                title = text;
        QVERIFY(title);
        QTRY_VERIFY(title->isVisible());
        QVERIFY2(title->height() >= title->heightForWidth(title->width()),
                 qPrintable(QStringLiteral("%1 high, needs %2").arg(title->height()).arg(title->heightForWidth(title->width()))));
        QVERIFY(QRect(QPoint(0, 0), title->parentWidget()->size()).contains(title->geometry()));
    }

    // Each card stands in a cell 150 wide, two to a line in the menu's frame whatever the
    // language: a longer title or button text made the dialog wider and three narrower cells,
    // lower than the cards, which cut every field and its amount.
    void theCardsStandInWholeCells_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "zh_CN", "ms_MY", "vi"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void theCardsStandInWholeCells()
    {
        QFETCH(QString, language);
        QVERIFY(engine::Localization::instance().setLocale(language));
        Settings::instance().setTransVal(QStringLiteral("km"), 2500000);
        SetTransMaxDialog* dialog = open();
        QTRY_COMPARE(dialog->cards().size(), 3);
        test_support::settle(app->nav.get());
        const QList<kit::TransferMaxCard*> cards = dialog->cards();
        QStringList faults;
        for (const test_support::TextFault& fault : test_support::textFaults(dialog))
            faults << test_support::describe(fault);
        engine::Localization::instance().setLocale(QStringLiteral("en"));
        for (kit::TransferMaxCard* c : cards) {
            QCOMPARE(c->width(), 150);
            const QRect field(c->field()->mapTo(c, QPoint(0, 0)), c->field()->size());
            QVERIFY2(c->rect().contains(field), qPrintable(c->title()));
        }
        QCOMPARE(cards.at(1)->y(), cards.at(0)->y());
        QVERIFY(cards.at(2)->y() > cards.at(0)->y());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void cardsInTheServersOrder()
    {
        SetTransMaxDialog* dialog = open();
        QTRY_COMPARE(dialog->cards().size(), 3);
        QStringList titles;
        for (kit::TransferMaxCard* c : dialog->cards())
            titles << c->title();
        QCOMPARE(titles, (QStringList{"KM", "PG", "JILI"}));
    }

    void typingIntoACard_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QJsonObject>("stored");
        QTest::addColumn<QString>("shownNextTime");
        QTest::newRow("0 is the whole wallet") << "0" << QJsonObject{{"km", -1.0}} << i18n("allTitle");
        QTest::newRow("5 and a point") << "5." << QJsonObject{{"km", 5.0}} << "5.0";
        QTest::newRow("a lone point stores nothing") << "." << QJsonObject{} << "";
        QTest::newRow("letters are not taken") << "1a2" << QJsonObject{{"km", 12.0}} << "12.0";
    }
    void typingIntoACard()
    {
        QFETCH(QString, typed);
        QFETCH(QJsonObject, stored);
        QFETCH(QString, shownNextTime);
        SetTransMaxDialog* dialog = open();
        QTRY_VERIFY(card(dialog, "KM"));
        QTest::keyClicks(card(dialog, "KM")->field(), typed);
        QCOMPARE(saved(), stored);

        app->nav->pop();
        SetTransMaxDialog* again = open();
        QTRY_VERIFY(card(again, "KM"));
        QCOMPARE(card(again, "KM")->field()->text(), shownNextTime);
    }

    // Typing a digit into a card that reads "all" keeps the digit alone.
    void aDigitReplacesTheWholeWalletWord()
    {
        Settings::instance().setTransVal(QStringLiteral("km"), 0);
        SetTransMaxDialog* dialog = open();
        QTRY_VERIFY(card(dialog, "KM"));
        QLineEdit* field = card(dialog, "KM")->field();
        QCOMPARE(field->text(), i18n("allTitle"));
        field->end(false);
        QTest::keyClicks(field, "7");
        QCOMPARE(field->text(), QStringLiteral("7"));
        QCOMPARE(saved(), (QJsonObject{{"km", 7.0}}));
    }
};

QTEST_MAIN(TstTransMaxDialog)
#include "tst_trans_max_dialog.moc"
