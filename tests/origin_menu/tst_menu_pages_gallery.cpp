// Pictures of the default layout's mail box (both tabs, a mail open), app download page and
// referral page, at phone (390x844) and tablet (1024x768) size, with the checks that say each is
// drawn whole inside the window.
//
// Files go to $PELLORIN_GALLERY_DIR/menu_pages, else to "gallery/menu_pages" beside the test
// program.

#include "support/origin_page_fixture.h"

#include "dialog/mail_content_dialog.h"
#include "engine/network_image.h"
#include "engine/qr_view.h"
#include "kit/list_view.h"
#include "flows/referral.h"
#include "pages/app_dl_page.h"
#include "pages/mail_box_page.h"
#include "pages/refer_friends_page.h"
#include "services/version_updater.h"

#include <QAbstractButton>

using namespace page_tests;

namespace {

// Each mail is set an hour apart by its id, so the rows show different times: mail 5 gets
// 1700000000 + 18000, mail 6 another 3600 more.
QJsonObject mail(int id, const QString& title, const QString& sender, bool read, const QString& content)
{
    return {{"id", id},
            {"title", title},
            {"read_time", read ? 1700000100 : 0},
            {"create_time", 1700000000 + id * 3600},
            {"inbox_id", id + 100},
            {"inbox", QJsonObject{{"title", title}, {"content", content}, {"sender_account", sender}}}};
}

}  // namespace

class TstMenuPagesGallery : public QObject {
    Q_OBJECT

    void save(Fixture& f, const QString& name) { QVERIFY(f.savePicture(QStringLiteral("menu_pages"), name)); }

private slots:
    void cleanupTestCase() { test_support::shutDown(); }

    void pictures_data()
    {
        // Each row carries the window size that `pictures` fetches, so the whole series is drawn
        // once for each size.
        test_support::phoneAndTabletRows();
    }
    void pictures()
    {
        QFETCH(QSize, size);
        Fixture f(size);
        // All answers are set before the first page opens, as the three pages are then opened one
        // after another in the same window.
        f.site.answer("/Site/Announcement",
                      Reply::envelope(QJsonArray{
                          QJsonObject{{"title", "Maintenance on Sunday"}, {"content", "The site rests from 2:00 to 4:00."}},
                          QJsonObject{{"title", "New slot games"}, {"content", "Ten new games from our partners."}}}));
        f.site.answer("/Inbox/list", Reply::envelope(QJsonArray{
                                         mail(5, "Welcome to the site", "service", false, "Your account is ready to play."),
                                         mail(6, "Bonus credited", "promotion", true, "20.00 was added to your wallet."),
                                         mail(7, "Withdrawal done", "finance", true, "Your withdrawal of 100.00 is done.")}));
        f.site.answer("/Inbox/detail", Reply::envelope("Your account is ready to play. Good luck!"));
        f.site.answer("/Site/downloadApp", Reply::envelope(QJsonObject{{"ios_app_url", "https://apps.example/ios"},
                                                                       {"android_app_url", "https://apps.example/a.apk"}}));
        f.site.answer("/Me/referral", Reply::envelope(QJsonObject{{"code", "R7Q2KD"}}));

        auto* mails = f.open(new MailBoxPage);
        QSignalSpy announced(mails, &MailBoxPage::announcementsLoaded);
        QVERIFY(announced.wait());
        // A failed check inside `save` marks the test as failed but returns only from `save`, so
        // the steps after it still run.
        save(f, QStringLiteral("mail_announcements"));
        QTest::mouseClick(mails->tab(MailType::mail), Qt::LeftButton);
        // Three entries can only be the personal list, since there are two announcements. Waiting
        // for both conditions keeps the picture from showing the old tab's rows.
        QTRY_VERIFY(!mails->loading() && mails->entries().size() == 3);
        save(f, QStringLiteral("mail_personal"));
        mails->openEntry(0);
        QTRY_VERIFY(f.onTop<MailContentDialog>());
        // The dialog must lie wholly within the window at either size, or its picture would show
        // it cut off.
        QVERIFY(inside(f.onTop<MailContentDialog>(), f.nav.get()));
        save(f, QStringLiteral("mail_open"));
        // Closes the open mail, so that the next page is not opened on top of a dialog.
        f.nav->current()->close();

        // Set before the page is built, so that the update line appears in the picture. It is
        // reset after the picture because the singleton is shared with the next row.
        VersionUpdater::instance().updateNeeded = true;
        auto* apps = f.open(new AppDlPage);
        QSignalSpy appsLoaded(apps, &AppDlPage::loaded);
        QVERIFY(appsLoaded.wait());
        QVERIFY(apps->iosCard() && apps->androidCard());
        // `loaded` says that the addresses have come, not that the cards are on screen, so the
        // picture waits for the card to be visible.
        QTRY_VERIFY(apps->androidCard()->isVisible());
        save(f, QStringLiteral("app_download"));
        VersionUpdater::instance().updateNeeded.reset();

        auto* refer = f.open(new ReferFriendsPage);
        // The referral code has to arrive first, since the QR code is not shown before it. The
        // second wait then covers the time until it is visible.
        QTRY_VERIFY(refer->model()->ready());
        QTRY_VERIFY(refer->qrCode()->isVisible());
        QVERIFY(inside(refer->qrCode(), f.nav.get()));
        // The share button is checked as well as the code, so neither may run past the window's
        // edge on the smaller size.
        QVERIFY(inside(refer->shareButton(), f.nav.get()));
        save(f, QStringLiteral("referral"));
    }
};

QTEST_MAIN(TstMenuPagesGallery)
#include "tst_menu_pages_gallery.moc"
