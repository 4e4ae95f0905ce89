// The default layout's referral page: nothing offered before the player's code has come, then the
// sign-up link with the code as text and as a QR code, copied with a note or handed to the share
// sheet; a failure told, with a retry.

#include "support/origin_page_fixture.h"

#include "component/origin_style.h"
#include "engine/qr_view.h"
#include "flows/referral.h"
#include "kit/snack_bar.h"
#include "pages/refer_friends_page.h"
#include "platform/linux/basic_services.h"
#include "template5_app/components/setting/t5_refer_friends_page.h"
#include "support/either_layout.h"
#include "util/constants.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

using namespace page_tests;

namespace {

// The layout's referral page ("t5": template-5's frame of it), opened.
ReferFriendsPage* openIn(Fixture& f, const QString& layout)
{
    return layout == QLatin1String("t5") ? f.open(new T5ReferFriendsPage) : f.open(new ReferFriendsPage);
}

}  // namespace

class TstReferFriendsPage : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { test_support::shutDown(); }

    void theLinkComesWithTheCode()
    {
        Fixture f;
        f.site.answer("/Me/referral", Reply::envelope(QJsonObject{{"code", "R7&Q"}}));
        f.site.hold("/Me/referral");
        auto* page = f.open(new ReferFriendsPage);
        QTRY_COMPARE(f.site.waiting("/Me/referral"), 1);
        // Nothing to offer yet: a link without the code would invite nobody to this player.
        QCOMPARE(page->shownLink(), QString());
        QVERIFY(!page->qrCode()->isVisible());
        QVERIFY(!page->copyButton()->isEnabled());
        QCOMPARE(page->statusText(), i18n("loading"));
        page->share();
        QVERIFY(f.doubles.shareSheet->shared.isEmpty());

        f.site.release("/Me/referral");
        QTRY_VERIFY(page->model()->ready());
        // The sign-up key, the code encoded where it would end the value.
        const QString link = Constants::domain() + QStringLiteral("?code=R7%26Q");
        QCOMPARE(page->shownLink(), link);
        QCOMPARE(page->qrCode()->data(), link);
        QVERIFY(page->qrCode()->isVisible());
        QCOMPARE(page->statusText(), QString());

        QTest::mouseClick(page->copyButton(), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), link);
        kit::SnackBar* note = kit::SnackBar::current(page->window());
        QVERIFY(note);
        QCOMPARE(note->text(), i18n("copiedTitle") + QLatin1Char(' ') + link);

        QTest::mouseClick(page->shareButton(), Qt::LeftButton);
        QCOMPARE(f.doubles.shareSheet->shared.size(), 1);
        QCOMPARE(f.doubles.shareSheet->shared.first().text, link);
    }

    // Regression: "Sao chép" filled the copy button from edge to edge; its title keeps room at
    // both ends in every language, as a kit button's does, in either layout's page.
    void theCopyTitleKeepsOffTheEnds_data()
    {
        test_support::layoutAndLanguageRows({"origin", "t5"});
    }
    void theCopyTitleKeepsOffTheEnds()
    {
        QFETCH(QString, layout);
        QFETCH(QString, language);
        Fixture f;
        QVERIFY(engine::Localization::instance().setLocale(language));
        f.site.answer("/Me/referral", Reply::envelope(QJsonObject{{"code", "AB12"}}));
        ReferFriendsPage* page = openIn(f, layout);
        QTRY_VERIFY(page->model()->ready());
        QVERIFY(f.savePicture(QStringLiteral("menu_pages"), QStringLiteral("referral_%1_%2").arg(layout, language)));
        QAbstractButton* copy = page->copyButton();
        QCOMPARE(copy->text(), i18n("copyBtnTitle"));
        // The title's ink across the button's middle rows (clear of its rounded corners), told
        // from the gold fill.
        const QImage face = copy->grab().toImage();
        const QColor fill = originStyles().referFriendsPage.copyFill;
        int first = face.width(), last = -1;
        for (int y = face.height() / 4; y < face.height() * 3 / 4; ++y)
            for (int x = 0; x < face.width(); ++x) {
                const QColor at = face.pixelColor(x, y);
                const int apart = qAbs(at.red() - fill.red()) + qAbs(at.green() - fill.green()) + qAbs(at.blue() - fill.blue());
                if (at.alpha() > 200 && apart > 120) {
                    first = qMin(first, x);
                    last = qMax(last, x);
                }
            }
        QVERIFY2(last >= first, "no title drawn");
        const int room = 4;
        QVERIFY2(first >= room && last <= face.width() - 1 - room,
                 qPrintable(QStringLiteral("\"%1\" drawn from %2 to %3 in a button %4 wide")
                                .arg(copy->text()).arg(first).arg(last).arg(face.width())));
        QVERIFY(copy->width() >= originStyles().referFriendsPage.copyWidth);
    }

    // Regression: the desktop's note that the link was copied for sharing stood over the foot of
    // the QR code. It stands clear of the code and of the share symbol, in either layout's page.
    void theSharedNoteLeavesTheCodeFree_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::newRow("origin") << QStringLiteral("origin");
        QTest::newRow("t5") << QStringLiteral("t5");
    }
    void theSharedNoteLeavesTheCodeFree()
    {
        QFETCH(QString, layout);
        Fixture f;
        platform::desktop::DesktopShareSheet desktop;
        f.doubles.shareSheet->passOn = &desktop;
        f.site.answer("/Me/referral", Reply::envelope(QJsonObject{{"code", "AB12"}}));
        ReferFriendsPage* page = openIn(f, layout);
        QTRY_VERIFY(page->model()->ready());
        test_support::settle(f.nav.get());
        QTest::mouseClick(page->shareButton(), Qt::LeftButton);
        QCOMPARE(f.doubles.shareSheet->shared.size(), 1);
        QCOMPARE(f.doubles.shareSheet->shared.first().origin.data(), page->shareButton());
        QLabel* note = desktop.notice();
        f.doubles.shareSheet->passOn = nullptr;
        QVERIFY(note);
        QVERIFY(f.savePicture(QStringLiteral("menu_pages"), QStringLiteral("referral_shared_%1").arg(layout)));
        QWidget* window = page->window();
        const auto boxOf = [window](const QWidget* w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); };
        QVERIFY(window->rect().contains(boxOf(note)));
        for (const QWidget* kept : {static_cast<const QWidget*>(page->qrCode()), static_cast<const QWidget*>(page->shareButton())})
            QVERIFY2(!boxOf(note).intersects(boxOf(kept)),
                     qPrintable(QStringLiteral("the note %1 to %2, %3 %4 to %5")
                                    .arg(boxOf(note).top()).arg(boxOf(note).bottom())
                                    .arg(QString::fromLatin1(kept->metaObject()->className()))
                                    .arg(boxOf(kept).top()).arg(boxOf(kept).bottom())));
    }

    void aFailureIsToldAndTriedAgain()
    {
        Fixture f;
        f.site.answer("/Me/referral", Reply::json(R"({"code":3,"message":"Later"})", 500));
        auto* page = f.open(new ReferFriendsPage);
        QTRY_COMPARE(page->model()->state(), kit::ReferralModel::State::failed);
        QCOMPARE(page->statusText(), QStringLiteral("Exception: Later"));
        QVERIFY(page->retryButton()->isVisible());
        QCOMPARE(page->shownLink(), QString());
        QVERIFY(AuthManager::instance().isLogin());

        f.site.answer("/Me/referral", Reply::envelope(QJsonObject{{"code", "AB12"}}));
        QTest::mouseClick(page->retryButton(), Qt::LeftButton);
        QTRY_VERIFY(page->model()->ready());
        QCOMPARE(page->shownLink(), Constants::domain() + QStringLiteral("?code=AB12"));
        QVERIFY(!page->retryButton()->isVisible());
    }
};

QTEST_MAIN(TstReferFriendsPage)
#include "tst_refer_friends_page.moc"
