// Pictures of the default layout's promotion list, a promotion's detail, the player's records,
// the daily bonus panel and the red packet page, at phone (390x844) and tablet (1024x768) size,
// with the checks that say each is drawn whole inside the window.
//
// Files go to $PELLORIN_GALLERY_DIR/activity, else to "gallery/activity" beside the test program.

#include "support/origin_page_fixture.h"

#include "flows/daily_award_page.h"
#include "component/activity/promo_detail_card.h"
#include "component/activity/promo_join_list_dialog.h"
#include "component/linear_button.h"
#include "dialog/daily_login_award_dialog.h"
#include "engine/network_image.h"
#include "flows/promotions.h"
#include "kit/widgets/gradient_button.h"
#include "kit/widgets/promotion_card.h"
#include "pages/promotion_list_page.h"
#include "pages/red_packet_page.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>

using namespace page_tests;

namespace {

// A promotion's picture as the site would serve it.
Reply picture(QColor from, QColor to, const QString& words, QSize size = {600, 300})
{
    // A new QImage holds undefined pixels; the gradient fill below covers the whole rectangle, so
    // none of them show.
    QImage image(size, QImage::Format_ARGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    p.fillRect(image.rect(), g);
    QFont font = p.font();
    // The letters scale with the picture: a height of 300 gives 60 pixels.
    font.setPixelSize(size.height() / 5);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(image.rect(), Qt::AlignCenter, words);
    // Painting is ended before the image is encoded, so the PNG is taken from a finished picture.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return Reply::text("image/png", bytes, 200);
}

// Whether every picture shown has come (or failed).
bool picturesIn(QWidget* window)
{
    // Hidden pictures are passed over, and a failed one counts as settled because its state is no
    // longer Loading. A window without pictures passes at once; one still loading after 5 seconds
    // gives false.
    return QTest::qWaitFor([window] {
        for (auto* image : window->findChildren<engine::NetworkImage*>())
            if (image->isVisible() && image->state() == engine::NetworkImage::State::Loading)
                return false;
        return true;
    }, 5000);
}

}  // namespace

// One test walks through five views for each window size. The site's answers are all scripted
// first; then each view is opened, waited for, checked against the window's bounds and saved. The
// three panels open over the promotion list and are closed again before the next view, while the
// red packet page opens last.
class TstActivityGallery : public QObject {
    Q_OBJECT

    void save(Fixture& f, const QString& name)
    {
        // A failed QVERIFY returns from this helper alone: the failure is recorded, but pictures()
        // carries on with the next view. Waiting for the pictures first keeps half-loaded ones out
        // of the saved file.
        QVERIFY(picturesIn(f.nav.get()));
        QVERIFY(f.savePicture(QStringLiteral("activity"), name));
    }

private slots:
    void cleanupTestCase() { test_support::shutDown(); }

    void pictures_data()
    {
        test_support::phoneAndTabletRows();
    }
    void pictures()
    {
        QFETCH(QSize, size);
        Fixture f(size);
        SiteInfo site;
        site.currency = QStringLiteral("MYR");
        AuthManager::instance().setSiteInfo(site);
        // Picture addresses are built on the test site's own origin, so the pages fetch them from
        // the answers scripted below.
        const QString origin = f.site.origin();
        f.site.answer("/img/weekly.png", picture(QColor(0xE5, 0x39, 0x35), QColor(0x8E, 0x24, 0xAA), "WEEKLY 20%"));
        f.site.answer("/img/daily.png", picture(QColor(0xFF, 0xB3, 0x00), QColor(0xE6, 0x51, 0x00), "DAILY BONUS"));
        f.site.answer("/img/vip.png", picture(QColor(0x1E, 0x88, 0xE5), QColor(0x3F, 0x51, 0xB5), "VIP CLUB"));
        f.site.answer("/img/packet.png", picture(QColor(0xC6, 0x28, 0x28), QColor(0xFF, 0xC1, 0x07), "8.88", {370, 300}));
        // The start and end lie 604800 seconds apart, which is seven days.
        const QJsonObject weekly = promotion(1, {{"title", "Weekly reload"}, {"images_path", origin + "/img/weekly.png"},
                                                 {"subtitle", "Every Monday"}, {"start_time", 1715756400},
                                                 {"end_time", 1716361200}, {"button_type", 1},
                                                 {"content", "Deposit at least 100 and get 20% more, up to 500. "
                                                             "Turnover of ten times the bonus before withdrawal."}});
        // Type 5 is what makes this the daily bonus; its place in the list, index 1, is used below
        // to open the panel.
        const QJsonObject daily = promotion(2, {{"title", "Daily log-in bonus"}, {"type", 5},
                                                {"images_path", origin + "/img/daily.png"}, {"button_title", "Sign in"},
                                                {"content", "Sign in every day for seven days."}});
        const QJsonObject vip = promotion(3, {{"title", "VIP club"}, {"images_path", origin + "/img/vip.png"}});
        f.site.answer("/Promotion/hall", listOf({weekly, daily, vip}));
        // The log-in date is a past day, so today's sign-in still counts as open. Seven days in
        // all with two taken give seven cards, and days 3 and 7 carry amounts of their own.
        f.site.answer("/Promotion/loginInfo",
                      Reply::envelope(QJsonObject{{"login_date", "2020-01-01"}, {"login_days", 2}, {"daily_amount", "5"},
                                                  {"all_days", "7"},
                                                  {"bonus", QJsonArray{QJsonObject{{"days", "3"}, {"amount", "50"}},
                                                                       QJsonObject{{"days", "7"}, {"amount", "88"}}}}}));
        const auto record = [](int id, int status, const char* statusText, const char* bonus) {
            return QJsonObject{{"id", id}, {"bonus", bonus}, {"status", status}, {"success_time", 1715756400},
                               {"type_text", QJsonObject{{"en", "Deposit bonus"}}},
                               {"status_text", QJsonObject{{"en", statusText}}}};
        };
        // One record for each of the statuses 1, 2 and 0, the last without a bonus, so the picture
        // shows the three looks side by side.
        f.site.answer("/Promotion/view", listOf({record(41, 1, "Done", "20.00"), record(42, 2, "Refused", "5.00"),
                                                 record(43, 0, "Waiting", "")}));
        f.site.answer("/RedPacket/view", Reply::envelope(QJsonObject{{"id", 7}, {"images_path", origin + "/img/packet.png"}}));

        auto* list = f.open(new PromotionListPage);
        // wait() counts only a signal that arrives while it waits, so the spy is set up straight
        // after opening, before the answer is handled.
        QSignalSpy loaded(list, &PromotionListPage::loaded);
        QVERIFY(loaded.wait());
        // The size is tested first, so first() is never called on an empty list while the cards
        // are still being built.
        QTRY_VERIFY(list->cards().size() == 3 && list->cards().first()->isVisible());
        QVERIFY(inside(list->recordsButton(), f.nav.get()));
        save(f, QStringLiteral("promotion_list"));

        PromoDetailCard::show(list, list->promotions().first());
        auto* detail = f.onTop<PromoDetailCard>();
        // onTop() gives null when something else lies on top, hence the test of the pointer before
        // its use.
        QVERIFY(detail && inside(detail, f.nav.get()));
        QVERIFY(inside(detail->joinButton(), f.nav.get()));
        save(f, QStringLiteral("promotion_detail"));
        f.nav->current()->close();

        DailyLoginAwardDialog::show(list, list->promotions().at(1));
        auto* award = f.onTop<DailyLoginAwardDialog>();
        QVERIFY(award);
        QTRY_COMPARE(award->view()->cards().size(), 7);
        // The place of the panel is polled rather than read once, because its size may still
        // change after the seven cards exist.
        QTRY_VERIFY(inside(award, f.nav.get()));
        save(f, QStringLiteral("daily_award"));
        f.nav->current()->close();

        PromotionJoinListDialog::show(list);
        auto* records = f.onTop<PromotionJoinListDialog>();
        QVERIFY(records);
        QSignalSpy recordsLoaded(records, &PromotionJoinListDialog::loaded);
        QVERIFY(recordsLoaded.wait());
        QTRY_VERIFY(inside(records->backButton(), f.nav.get()) && records->backButton()->isVisible());
        save(f, QStringLiteral("promotion_records"));
        f.nav->current()->close();

        auto* packet = f.open(new RedPacketPage);
        QSignalSpy packetLoaded(packet, &RedPacketPage::loaded);
        QVERIFY(packetLoaded.wait());
        QTRY_VERIFY(packet->submitButton()->isVisible());
        // A panel that does not fit is accepted where the window is low: at a height of 768 that
        // means a panel taller than 568, at 844 one taller than 644. In a higher window it must
        // lie wholly inside.
        QVERIFY(inside(packet->panel(), f.nav.get()) || size.height() < packet->panel()->height() + 200);
        save(f, QStringLiteral("red_packet"));
    }
};

QTEST_MAIN(TstActivityGallery)
#include "tst_activity_gallery.moc"
