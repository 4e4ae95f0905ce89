// The transfer maxima as each layout sets them: the set-all field giving every platform's card the
// amount (0 the whole main wallet) and every card made anew to show it, an empty or broken amount
// changing nothing, and no cards, the set-all button doing nothing, without the platforms. The
// rows are the layouts: "my", the Malaysia pop menu's transfer-maximum dialog; "origin", the
// default transfer settings shown as a dialog.

#include "origin_money/money_fixture.h"
#include "support/either_layout.h"
#include "support/trans_max_platforms.h"

#include "dialog/origin_layout_kit.h"
#include "flows/trans_max.h"
#include "kit/widgets/gradient_button.h"
#include "kit/widgets/transfer_max_card.h"
#include "malaysia_app/menu/set_trans_max_dialog.h"
#include "malaysia_app/widget/my_dialog.h"
#include "pages/set_trans_page.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>
#include <optional>

using kit::TransMaxModel;

namespace {

// One layout's transfer maxima over its own fixture: the Malaysia dialog in the pop menu's frame
// over a plain window, the default dialog over the default layout's window.
// The Malaysia pop menu's dialog needs a window alone.
struct MenuFixture : test_support::AppFixture {
    MenuFixture() : AppFixture(Options{.window = true}) {}
};

class TransMaxScreen : public test_support::EitherLayout<MenuFixture, money_tests::Fixture> {
public:
    using EitherLayout::EitherLayout;

    // Opens the screen over a platforms request that answers three platforms, or fails.
    void open(bool fail = false)
    {
        auto* model = new TransMaxModel([this, fail] { return test_support::threePlatforms(fail, &answered); });
        if (my_) {
            dialog_ = new SetTransMaxDialog(model);
            MyDialog::square(dialog_, my_->nav.get(), std::nullopt, 350);
            return;
        }
        page_ = new SetTransPage(model);
        origin_layout::openDialog(page_, origin_->nav.get(), true);
        QCoreApplication::processEvents();
    }

    QList<kit::TransferMaxCard*> cards() const { return dialog_ ? dialog_->cards() : page_->cards(); }
    QLineEdit* setAllField() const { return dialog_ ? dialog_->commonField() : page_->setAllField(); }
    QWidget* setAllButton() const
    {
        return dialog_ ? static_cast<QWidget*>(dialog_->setAllButton()) : static_cast<QWidget*>(page_->setAllButton());
    }
    // The save button of a screen that has one (the Malaysia dialog keeps every edit at once).
    QWidget* saveButton() const { return page_ ? static_cast<QWidget*>(page_->saveButton()) : nullptr; }

    // The maxima kept on the device.
    QJsonObject saved() const
    {
        const QString text = app().doubles.preferences->getString(QStringLiteral("tranSetting")).value_or(QString());
        return QJsonDocument::fromJson(text.toUtf8()).object();
    }

    QStringList shown() const
    {
        QStringList texts;
        for (kit::TransferMaxCard* card : cards())
            texts << card->field()->text();
        return texts;
    }

    int answered = 0;

private:
    QPointer<SetTransMaxDialog> dialog_;
    QPointer<SetTransPage> page_;
};

}  // namespace

class TstTransMax : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { test_support::endProcess(); }

    // A card edited first, then an amount for all: every card shows the amount, or keeps what it
    // had when the amount is empty or broken; the field keeps what was typed.
    void setAll_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QJsonObject>("stored");
        QTest::addColumn<QString>("cardsShow");  // "" for the cards left as they were
        for (const char* layout : {"my", "origin"}) {
            const QString l = QString::fromLatin1(layout);
            QTest::addRow("%s: 50", layout) << l << "50" << QJsonObject{{"km", 50.0}, {"pg", 50.0}, {"jili", 50.0}}
                                            << "50.0";
            QTest::addRow("%s: 250", layout) << l << "250"
                                             << QJsonObject{{"km", 250.0}, {"pg", 250.0}, {"jili", 250.0}} << "250.0";
            QTest::addRow("%s: 0 is the whole wallet", layout)
                << l << "0" << QJsonObject{{"km", -1.0}, {"pg", -1.0}, {"jili", -1.0}} << i18n("allTitle");
            QTest::addRow("%s: empty changes nothing", layout) << l << "" << QJsonObject{{"km", 7.0}} << "";
            QTest::addRow("%s: two points change nothing", layout) << l << "1.2.3" << QJsonObject{{"km", 7.0}} << "";
        }
    }
    void setAll()
    {
        QFETCH(QString, layout);
        QFETCH(QString, typed);
        QFETCH(QJsonObject, stored);
        QFETCH(QString, cardsShow);
        TransMaxScreen s(layout);
        s.open();
        QTRY_COMPARE(s.cards().size(), 3);
        QTest::keyClicks(s.cards().first()->field(), QStringLiteral("7"));
        QTest::keyClicks(s.setAllField(), typed);
        QTest::mouseClick(s.setAllButton(), Qt::LeftButton);
        QCOMPARE(s.saved(), stored);
        const QStringList expected = cardsShow.isEmpty() ? QStringList{"7", "", ""} : QStringList(3, cardsShow);
        QCOMPARE(s.shown(), expected);
        QCOMPARE(s.setAllField()->text(), typed);  // the field keeps its text
    }

    // Without the platforms there are no cards; the buttons stay, and set-all stores nothing.
    void withoutPlatformsNoCards_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("withSave");
        QTest::newRow("my") << QStringLiteral("my") << false;
        QTest::newRow("origin") << QStringLiteral("origin") << true;
    }
    void withoutPlatformsNoCards()
    {
        QFETCH(QString, layout);
        QFETCH(bool, withSave);
        TransMaxScreen s(layout);
        s.open(true);
        QTRY_COMPARE(s.answered, 1);
        QVERIFY(s.cards().isEmpty());
        QVERIFY(s.setAllButton()->isVisible());
        QCOMPARE(bool(s.saveButton()), withSave);
        if (withSave)
            QVERIFY(s.saveButton()->isVisible());
        QTest::keyClicks(s.setAllField(), QStringLiteral("250"));
        QTest::mouseClick(s.setAllButton(), Qt::LeftButton);
        QVERIFY(s.cards().isEmpty());
        QCOMPARE(s.saved(), QJsonObject{});
    }
};

QTEST_MAIN(TstTransMax)
#include "tst_trans_max.moc"
