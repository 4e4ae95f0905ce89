// The transfer-amount dialog (what it keeps for the provider, however it closes, and what it
// hands back) and the message dialog's four OK behaviours.
#include "dialog/model_dialog.h"
#include "dialog/origin_layout_kit.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "flows/transfer_amount_question.h"
#include "game_fixture.h"
#include "services/auth_manager.h"
#include "services/game_manager.h"
#include "services/settings.h"
#include "support/app_fixture.h"
#include "support/game_session.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using test_support::aGame;

// Every test starts logged in with "/lobby" above "/". A dialog that closes therefore leaves two
// route names and one that goes home leaves one, and a log-out shows as a change of state.
class TstGameDialogs : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<engine::Navigator> nav_;

private slots:
    void init()
    {
        test_support::freshProcess();
        // The session has to exist beforehand, or the rows that expect a log-out could not be told
        // from those that keep the session.
        test_support::logIn(QStringLiteral("T-session"));
        nav_ = game_tests::phoneNavigator(game_tests::blankPage);
        nav_->openNamed(QStringLiteral("/"));
        nav_->openNamed(QStringLiteral("/lobby"));
        nav_->show();
    }
    void cleanup() { nav_.reset(); }

    // --- transfer amount ----------------------------------------------------------------------

    void parseAmount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("amount");  // invalid: no number
        QTest::newRow("whole") << "150" << QVariant(150.0);
        QTest::newRow("trailing point") << "5." << QVariant(5.0);
        QTest::newRow("leading point") << ".5" << QVariant(0.5);
        QTest::newRow("blanks around") << " 12.25 " << QVariant(12.25);
        QTest::newRow("zero") << "0" << QVariant(0.0);
        QTest::newRow("empty") << "" << QVariant();
        QTest::newRow("point alone") << "." << QVariant();
        QTest::newRow("two points") << "1.2.3" << QVariant();
        QTest::newRow("sign") << "-5" << QVariant();
        QTest::newRow("two decimals") << "0.01" << QVariant(0.01);
        QTest::newRow("zero with decimals is the whole wallet") << "0.00" << QVariant(0.0);
        // Fault: a third decimal (a tenth of a cent) was taken as an amount to move.
        QTest::newRow("third decimal") << "0.001" << QVariant();
        // The form is valid in general number notation, so this row makes sure that an amount is
        // held to digits and one point.
        QTest::newRow("exponent") << "1e-313" << QVariant();
    }
    void parseAmount()
    {
        QFETCH(QString, text);
        QFETCH(QVariant, amount);
        const std::optional<double> parsed = TransferAmountQuestion::parseAmount(text);
        // Presence is compared before the value, as dereferencing an empty optional is undefined.
        // An invalid QVariant in the row stands for an empty result.
        QCOMPARE(parsed.has_value(), amount.isValid());
        if (parsed)
            QCOMPARE(*parsed, amount.toDouble());
    }

    void fieldTakesDigitsAndTwoDecimals()
    {
        TransferAmountQuestion dialog(aGame(), Qt::black);
        // Typed keys are filtered one at a time: the letter, blank and signs drop out and leave
        // 1234.56, after which 7, 8 and 9 are dropped as further decimals.
        QTest::keyClicks(dialog.field(), QStringLiteral("1a2 3-4.5+6789"));
        QCOMPARE(dialog.field()->text(), QStringLiteral("1234.56"));
        // Fault: a pasted "1e-313" lost its letter and sign and became an amount of 1313.
        dialog.field()->clear();
        QApplication::clipboard()->setText(QStringLiteral("1e-313"));
        dialog.field()->paste();
        // Pasted text is taken or refused as a whole, unlike typed keys. Filtering it character by
        // character would make another number of it.
        QCOMPARE(dialog.field()->text(), QString());
        QApplication::clipboard()->setText(QStringLiteral("75.5"));
        dialog.field()->paste();
        QCOMPARE(dialog.field()->text(), QStringLiteral("75.5"));
        // The field holds 75.5, so the 1 fits as second decimal and the 9 is dropped, which gives
        // 75.51.
        QTest::keyClicks(dialog.field(), QStringLiteral("19"));
        QCOMPARE(dialog.field()->text(), QStringLiteral("75.51"));
        QCOMPARE(dialog.parsedAmount(), std::optional<double>(75.51));
    }

    // What is kept for the provider and what the dialog hands back, for every way it closes.
    void closing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("erased");   // backspaces after typing
        QTest::addColumn<bool>("saved");   // else closed by a tap outside
        QTest::addColumn<QVariant>("held");    // invalid: nothing kept
        QTest::addColumn<QVariant>("result");  // invalid: no result
        QTest::newRow("closed before typing keeps -1") << "" << 0 << false << QVariant(-1.0) << QVariant();
        QTest::newRow("valid amount closed unsaved keeps nothing") << "150" << 0 << false << QVariant() << QVariant();
        // Two backspaces undo both digits, so the field is empty again and closing counts as if
        // nothing had been typed. Compare the row above, where 150 is still in the field and
        // nothing is held.
        QTest::newRow("typed then emptied then closed keeps -1") << "15" << 2 << false << QVariant(-1.0) << QVariant();
        QTest::newRow("saved amount is kept and handed back") << "150" << 0 << true << QVariant(150.0) << QVariant(150.0);
        // The one row where both values exist and differ: the result is the 0 that was typed,
        // while -1 is what is held for the next time.
        QTest::newRow("0 saved is kept as -1, hands back 0") << "0" << 0 << true << QVariant(-1.0) << QVariant(0.0);
        QTest::newRow("5 and a point saved") << "5." << 0 << true << QVariant(5.0) << QVariant(5.0);
    }
    void closing()
    {
        QFETCH(QString, typed);
        QFETCH(int, erased);
        QFETCH(bool, saved);
        QFETCH(QVariant, held);
        QFETCH(QVariant, result);
        // A QPointer, because the route may be destroyed while the test still waits for the dialog
        // to go; the wait below tests it for null.
        QPointer<engine::Route> route = origin_layout::openTransferAmount(nav_.get(), aGame());
        QVERIFY(route && route->barrierDismissible());
        // The spy has to be attached before the dialog closes, or it would miss the signal.
        QSignalSpy finished(route.data(), &engine::Route::finished);
        auto* dialog = qobject_cast<TransferAmountQuestion*>(route->content());
        QTest::keyClicks(dialog->field(), typed);
        for (int i = 0; i < erased; ++i)
            QTest::keyClick(dialog->field(), Qt::Key_Backspace);
        // Either branch closes the route, so the checks that follow hold for both. The tap goes to
        // a corner of the layer, outside the dialog.
        if (saved)
            QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        else
            QTest::mouseClick(route->layer(), Qt::LeftButton, {}, QPoint(3, 3));
        // One close must report once, whichever way it came about.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().isValid(), result.isValid());
        if (result.isValid())
            QCOMPARE(finished.first().first().toDouble(), result.toDouble());
        // The held amount may be read only after this wait, since it is settled when the dialog is
        // disposed of and not at the click. The macro runs the event loop meanwhile.
        QTRY_VERIFY(!route || !route->content());  // the dialog is gone, its dispose has run
        const std::optional<double> kept = GameManager::heldAmount(GameMaker::jili);
        QCOMPARE(kept.has_value(), held.isValid());
        if (kept)
            QCOMPARE(*kept, held.toDouble());
    }

    void unreadableAmountSavedStaysOpenWithTheError_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("point alone") << ".";
        // This row needs the field to let the second point through. If it were dropped, 1.2 would
        // be left, which is a valid amount, and the save would close the dialog.
        QTest::newRow("two points") << "1.2.";
        // Nothing is typed, so no change can have raised the error; the save itself has to bring
        // it up.
        QTest::newRow("nothing") << "";
    }
    void unreadableAmountSavedStaysOpenWithTheError()
    {
        QFETCH(QString, typed);
        engine::Route* route = origin_layout::openTransferAmount(nav_.get(), aGame());
        auto* dialog = qobject_cast<TransferAmountQuestion*>(route->content());
        QCOMPARE(dialog->errorText(), QString());  // nothing shown before the first change
        QTest::keyClicks(dialog->field(), typed);
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        QVERIFY(route->isActive());
        QCOMPARE(dialog->errorText(), i18n("notValidNumber"));
        // A refused save must not leave an amount behind while the dialog is still open.
        QVERIFY(!GameManager::heldAmount(GameMaker::jili));
    }

    // --- message dialog -----------------------------------------------------------------------

    void okBehaviour_data()
    {
        QTest::addColumn<bool>("sessionExpired");
        QTest::addColumn<bool>("popOnOk");
        QTest::addColumn<bool>("goHome");
        QTest::addColumn<QStringList>("routesAfter");
        QTest::addColumn<bool>("loggedInAfter");
        QTest::addColumn<bool>("onOkRan");
        const QStringList home{"/"};
        const QStringList below{"/", "/lobby"};
        QTest::newRow("session expired logs out and goes home") << true << false << false << home << false << false;
        QTest::newRow("session expired wins over the other flags") << true << true << true << home << false << false;
        // Both flags are true here; the route list ends at "/" and the callback does not run,
        // which shows that going home outranks popping.
        QTest::newRow("go home keeps the session") << false << true << true << home << true << false;
        QTest::newRow("pop on OK closes and runs the callback") << false << true << false << below << true << true;
        QTest::newRow("no flag logs out and goes home") << false << false << false << home << false << false;
    }
    void okBehaviour()
    {
        QFETCH(bool, sessionExpired);
        QFETCH(bool, popOnOk);
        QFETCH(bool, goHome);
        QFETCH(QStringList, routesAfter);
        QFETCH(bool, loggedInAfter);
        QFETCH(bool, onOkRan);
        // A counter and not a flag, so that a callback run twice fails too.
        int ran = 0;
        auto* dialog = new ModelDialog(QStringLiteral("text"), QStringLiteral("title"), sessionExpired, popOnOk,
                                       goHome, [&ran] { ++ran; });
        ModelDialog::show(nav_.get(), dialog);
        // Called directly, so the row tests the behaviour and not the button. The dialog pointer
        // is not used afterwards, because ok() may have closed the route that holds it.
        dialog->ok();
        QCOMPARE(nav_->routeNames(), routesAfter);
        QCOMPARE(AuthManager::instance().isLogin(), loggedInAfter);
        QCOMPARE(ran, onOkRan ? 1 : 0);
    }

    // With all three flags false an OK would log out and go home. A dismissal mistaken for an OK
    // would therefore show in the routes, the session and the counter.
    void tapOutsideRunsNoOkBehaviour()
    {
        int ran = 0;
        engine::Route* route = ModelDialog::show(
            nav_.get(), new ModelDialog(QStringLiteral("text"), QString(), false, false, false, [&ran] { ++ran; }));
        QTest::mouseClick(route->layer(), Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(nav_->routeNames(), (QStringList{"/", "/lobby"}));
        QVERIFY(AuthManager::instance().isLogin());  // the log-out mode's OK did not run
        QCOMPARE(ran, 0);
    }

    void sessionExpiredShowsItsOwnTexts()
    {
        ModelDialog* dialog = ModelDialog::sessionExpiredDialog();
        ModelDialog::show(nav_.get(), dialog);
        QCOMPARE(dialog->title(), i18n("sessionExpiredTitle"));
        QCOMPARE(dialog->message(), i18n("authOutOfDate"));
        // The two comparisons above would also pass if the texts were empty on both sides; this
        // rules that out.
        QVERIFY(!dialog->title().isEmpty() && !dialog->message().isEmpty());
    }
};

QTEST_MAIN(TstGameDialogs)
#include "tst_game_dialogs.moc"
