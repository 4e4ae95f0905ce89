// The hint offered instead of the game screen for providers whose games open outside the client,
// and the waiting box.
#include "component/linear_button.h"
#include "dialog/forward_hint_dialog.h"
#include "dialog/model_dialog.h"
#include "dialog/origin_layout_kit.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "flows/transfer_amount_question.h"
#include "kit/activity_box.h"
#include "kit/kit_fixture.h"
#include "malaysia_app/widget/dialog_square.h"
#include "game_fixture.h"
#include "shots.h"
#include "support/app_fixture.h"

#include <QtTest>

using namespace game_tests;
using namespace test_support;

// Each test runs against a phone navigator with one base page, so depth 1 means that nothing is
// open above it and depth 2 that one route is. The tests act by simulated clicks and judge the
// outcome by that depth and by the launches recorded in the doubles.
class TstForwardHint : public QObject {
    Q_OBJECT
private:
    test_doubles::Doubles doubles_;
    std::unique_ptr<engine::Navigator> nav_;

    // Gives null when the route holds something other than the hint. The route itself is
    // dereferenced unchecked, so callers must pass one that exists.
    LinearButton* okOf(engine::Route* route)
    {
        auto* hint = qobject_cast<ForwardHintDialog*>(route->content());
        return hint ? hint->okButton() : nullptr;
    }

private slots:
    void init()
    {
        doubles_ = test_support::freshProcess();
        nav_ = phoneNavigator();
        // This page accounts for depth 1. Without it the counts in the tests below, such as 2 with
        // the hint open and 1 after OK, would not hold.
        nav_->openPage(new QWidget, QStringLiteral("/"));
        nav_->show();
    }
    void cleanup()
    {
        // Destroying the navigator here means the old window is gone before the next init() calls
        // freshProcess(); replacing it there alone would let it live through that call.
        nav_.reset();
    }

    void okOpensTheGameOutsideAndCloses()
    {
        engine::Route* route = ForwardHintDialog::show(nav_.get(), QStringLiteral("Play MEGA888 in its app"),
                                                       QStringLiteral("Notice"),
                                                       QStringLiteral("https://games.example.com/play?id=7"));
        QVERIFY(route);
        QCOMPARE(nav_->depth(), 2);
        QTest::mouseClick(okOf(route), Qt::LeftButton);
        // An exact count, so that a click which launches twice fails as well as one that launches
        // nothing.
        QCOMPARE(doubles_.urlLauncher->launches.size(), 1);
        QCOMPARE(doubles_.urlLauncher->launches.first().url, QUrl("https://games.example.com/play?id=7"));
        QCOMPARE(doubles_.urlLauncher->launches.first().mode, platform::LaunchMode::ExternalApplication);
        QCOMPARE(nav_->depth(), 1);
    }

    // The barrier flag is checked, and then the behaviour itself by a back request and a click on
    // the barrier, because a correct flag alone would not prove that either is refused.
    void neitherBarrierNorBackClosesIt()
    {
        engine::Route* route = ForwardHintDialog::show(nav_.get(), QStringLiteral("hint"), QStringLiteral("t"),
                                                       QStringLiteral("https://x.example/"));
        QVERIFY(!route->barrierDismissible());
        QVERIFY(!nav_->maybePop());
        // The point lies near the corner of the layer, away from the hint, so that the click lands
        // on the barrier.
        QTest::mouseClick(route->layer(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(nav_->depth(), 2);
        // An attempt to dismiss the hint must not count as an OK either.
        QVERIFY(doubles_.urlLauncher->launches.isEmpty());
    }

    // What may not leave the client is not opened, and the player is told so once the hint has
    // closed: an OK that seemed to do nothing left them waiting for a game that never came.
    void onlyWebAndOpenableAppAddressesLeave_data()
    {
        // The expected value drives the whole row: true means one launch, no box and depth 1;
        // false means no launch, a box and depth 2.
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("provider app the device opens") << "mega888://play?id=7" << true;
        QTest::newRow("provider app the device lacks") << "kiss918://play" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("no address") << "" << false;
    }
    void onlyWebAndOpenableAppAddressesLeave()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        // javascript and file are listed as schemes the device can open, so their rows can pass
        // only if the client itself refuses them. kiss918 is left out, so that row tests an
        // address the device has no app for.
        doubles_.urlLauncher->launchableSchemes << QStringLiteral("mega888") << QStringLiteral("javascript")
                                                << QStringLiteral("file");
        engine::Route* route = ForwardHintDialog::show(nav_.get(), QStringLiteral("hint"), QStringLiteral("t"), address);
        QTest::mouseClick(okOf(route), Qt::LeftButton);
        QCOMPARE(doubles_.urlLauncher->launches.size(), opened ? 1 : 0);
        // The hint must have gone whether or not the address was opened.
        QVERIFY(!qobject_cast<ForwardHintDialog*>(nav_->current()->content()));
        const std::optional<kit_tests::Box> told = kit_tests::boxOf(nav_->current());
        QCOMPARE(told.has_value(), !opened);
        // For mega888 only the base page is left, depth 1. For kiss918 the message box has taken
        // the hint's place above it, depth 2.
        QCOMPARE(nav_->depth(), opened ? 1 : 2);
        if (told)
            QCOMPARE(told->text, i18n("deviceNotSupport"));
    }

    void waitingBoxIsClosedByItsHandleOnly()
    {
        // Held in a QPointer because the route may be destroyed once it closes, after which the
        // pointer reads null instead of dangling.
        QPointer<engine::Route> box = kit::ActivityBox::show(nav_.get());
        QVERIFY(box);
        QVERIFY(!nav_->maybePop());
        QTest::mouseClick(box->layer(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(nav_->depth(), 2);
        // Something pushed over the box meanwhile stays when the box is closed.
        engine::Route* other = nav_->openModal(new QLabel(QStringLiteral("message")));
        // The box is no longer on top here, so it has to be removed from the middle of the stack:
        // base, box and message become base and message, depth 3 to 2.
        QVERIFY(box->close());
        QCOMPARE(nav_->depth(), 2);
        // Needed beside the depth, since popping the message instead of the box would also leave
        // 2.
        QCOMPARE(nav_->current(), other);
    }

    void looks_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(390, 844);
        QTest::newRow("tablet") << QSize(820, 1180);
        QTest::newRow("landscape tablet") << QSize(1024, 768);
    }
    // The body compares nothing itself; its product is a picture of each dialog, named with the
    // window size so that the rows do not overwrite one another.
    void looks()
    {
        QFETCH(QSize, size);
        nav_->resize(size);
        const QString suffix = QStringLiteral("_%1x%2").arg(size.width()).arg(size.height());
        ForwardHintDialog::show(nav_.get(),
                                QStringLiteral("Games of MEGA888 open in their own app. Tap OK to continue."),
                                QStringLiteral("Notice"), QStringLiteral("https://x.example/"));
        // Lets pending layout and paint events run, so that the picture shows the dialog in its
        // final place.
        QCoreApplication::processEvents();
        saveShot(nav_.get(), QStringLiteral("forward_hint") + suffix);
        // Back to the base page, so that the next picture shows one dialog and not two. It is
        // pop() and not maybePop(), which the hint and the waiting box refuse.
        nav_->pop();
        kit::ActivityBox::show(nav_.get());
        QCoreApplication::processEvents();
        saveShot(nav_.get(), QStringLiteral("progress_dialog") + suffix);
        nav_->pop();

        Game game;
        game.maker = GameMaker::jili;
        origin_layout::openTransferAmount(nav_.get(), game);
        QCoreApplication::processEvents();
        saveShot(nav_.get(), QStringLiteral("set_trans_origin") + suffix);
        nav_->pop();
        // The Malaysia form, inside the square frame: two thirds of a narrow screen.
        const qreal width = size.width() >= 500 ? 1000.0 / 3 : size.width() * 2.0 / 3;
        // The width switches at 500: the phone gets 390 * 2 / 3 = 260, while both tablet sizes get
        // 1000 / 3, about 333.3.
        nav_->openModal(new DialogSquare(new TransferAmountQuestion(game, QColor(0xFF302946), 0.0), width, QMarginsF()));
        QCoreApplication::processEvents();
        saveShot(nav_.get(), QStringLiteral("set_trans_my") + suffix);
        nav_->pop();

        ModelDialog::show(nav_.get(), ModelDialog::closeMessage(QStringLiteral("Exception: Transfer refused")));
        QCoreApplication::processEvents();
        saveShot(nav_.get(), QStringLiteral("model_dialog") + suffix);
        nav_->pop();
        ModelDialog::show(nav_.get(), ModelDialog::sessionExpiredDialog());
        QCoreApplication::processEvents();
        saveShot(nav_.get(), QStringLiteral("model_dialog_session_expired") + suffix);
        nav_->pop();

        // The button has no parent and is not given to the navigator, so it is deleted by hand
        // below. Its picture does not depend on the window, hence the name without a size.
        auto* button = new LinearButton(144, 34, QStringLiteral("OK"), 14, Qt::white, {}, {});
        saveShot(button, QStringLiteral("linear_button_default"));
        delete button;
    }
};

// The class with Q_OBJECT is declared in a source file and not in a header, so its generated moc
// code has to be included here.
QTEST_MAIN(TstForwardHint)
#include "tst_forward_hint.moc"
