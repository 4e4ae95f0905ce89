// The default layout's inbox: the badge colour and the cut texts, the announcements tab it opens
// on, an announcement opened at once, a personal mail read from the site and the list that
// follows, and the answers that must not land on the wrong tab.

#include "support/origin_page_fixture.h"

#include "component/origin_style.h"
#include "dialog/mail_content_dialog.h"
#include "kit/list_view.h"
#include "flows/mail_box.h"
#include "pages/mail_box_page.h"
#include "support/screens.h"
#include "util/type_util.h"

#include <QLabel>

using namespace page_tests;

namespace {

// The mail's own id and its inbox id differ on purpose: mail 5 has inbox id 105, so a request made
// with the wrong one is noticed. A read time of 0 means unread.
QJsonObject mail(int id, const QString& title, const QString& sender, bool read, const QString& content = "Hello")
{
    return {{"id", id},
            {"title", title},
            {"read_time", read ? 1700000100 : 0},
            {"create_time", 1700000000},
            {"inbox_id", id + 100},
            {"inbox", QJsonObject{{"title", title}, {"content", content}, {"sender_account", sender}}}};
}

// Unlike a mail it has no id, no read time and no nested "inbox". Its title and text lie at the
// top level, so the page must read the two kinds differently.
QJsonObject announcement(const QString& title, const QString& content)
{
    return {{"title", title}, {"content", content}, {"create_time", 1700000000}};
}

// Gives the site its usual answers before any page is opened. A test that needs another one calls
// `answer` again for the same path before the request it is meant for.
struct MailFixture : Fixture {
    MailFixture()
    {
        site.answer("/Site/Announcement",
                    Reply::envelope(QJsonArray{announcement("Maintenance", "The site rests on Sunday night"),
                                               announcement("Short", "Hi")}));
        site.answer("/Inbox/list", Reply::envelope(QJsonArray{mail(5, "Welcome", "service", false),
                                                              mail(6, "Bonus", "alice", true)}));
        site.answer("/Inbox/detail", Reply::envelope("The whole text of the mail"));
    }

    // Waits for the announcements, which the page asks for on opening. It must not be used while
    // that request is held, since the signal would not come and the result would be nullptr.
    MailBoxPage* openPage()
    {
        auto* page = open(new MailBoxPage);
        QSignalSpy loaded(page, &MailBoxPage::announcementsLoaded);
        return loaded.wait() ? page : nullptr;
    }

    // Opens the personal tab and waits for its list.
    bool openPersonal(MailBoxPage* page)
    {
        // The tap must raise `loading()` before it returns, or the wait below would end at once on
        // the old entries. Tapping the tab already shown reads its list again, which the test of a
        // failed list uses.
        QTest::mouseClick(page->tab(MailType::mail), Qt::LeftButton);
        return QTest::qWaitFor([page] { return !page->loading(); }, 3000);
    }
};

// How a tab reads on screen: the colour of its letters (its pixel farthest from the bar's ground,
// a letter's inside) and the colour of its foot's middle (the chosen tab's underline).
struct TabLook {
    QColor ink;
    QColor foot;
};

TabLook lookOf(const QImage& window, const QRect& tab, const QColor& ground)
{
    // The ink starts as the ground, so a tab with nothing drawn on it reads as ground colour and
    // fails the comparison with the style. The foot is the middle pixel of the tab's lowest row.
    TabLook look{ground, window.pixelColor(tab.center().x(), tab.bottom())};
    int farthest = 0;
    // The last two rows are left out so that the underline there is not taken for a letter. A tab
    // 40 high that starts at row 0 is searched from row 0 to row 37.
    for (int y = tab.top(); y <= tab.bottom() - 2; ++y)
        for (int x = tab.left(); x <= tab.right(); ++x) {
            const QColor c = window.pixelColor(x, y);
            // The distance is the sum of the three channel differences, from 0 for the same colour
            // to 765 between black and white. Edge pixels blended with the ground lie nearer to it
            // and lose to a letter's inside.
            const int away = qAbs(c.red() - ground.red()) + qAbs(c.green() - ground.green()) + qAbs(c.blue() - ground.blue());
            if (away > farthest) {
                farthest = away;
                look.ink = c;
            }
        }
    return look;
}

// The allowance of 24 is for all three channels together: 8 off in each still counts as near, 9
// off in each makes 27 and does not. Alpha is not compared.
bool near(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) <= 24;
}

}  // namespace

class TstMailBoxPage : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { test_support::shutDown(); }

    void badgeColour_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRgb>("colour");
        // The same colour is expected further down for an announcement's badge and for a mail
        // without a sender.
        QTest::newRow("the text null") << "null" << QRgb(0xCC33C533);
        // No characters give zero in all three colour channels, while the alpha stays 0xCC as in
        // the other rows.
        QTest::newRow("empty") << "" << QRgb(0xCC000000);
        QTest::newRow("a short name") << "alice" << QRgb(0xCC899689);
        // The hash wraps round 64 bits many times over.
        QTest::newRow("a long name") << "service-team-of-the-site" << QRgb(0xCCC687C6);
    }
    void badgeColour()
    {
        QFETCH(QString, text);
        QFETCH(QRgb, colour);
        QCOMPARE(MailBoxPage::colorFor(text).rgba(), colour);
    }

    void textsAreCutByCharacter_data()
    {
        QTest::addColumn<QString>("text");
        // The greatest number of characters shown, with the ellipsis counted among them.
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("shown");
        const QString ellipsis(QChar(0x2026));
        QTest::newRow("23 of 23: whole") << QString(23, 'a') << 23 << QString(23, 'a');
        QTest::newRow("24 of 23: 22 and the ellipsis") << QString(24, 'b') << 23 << QString(22, 'b') + ellipsis;
        QTest::newRow("shorter") << "Hi" << 10 << "Hi";
        QTest::newRow("empty") << "" << 10 << "";
        // A family of four is one character of seven code points; an accent is part of its letter.
        const QString family = QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466");
        // Two families and three letters make 5 characters, which just fits, although they are 17
        // code points. Counting code points or QChars would cut this text.
        QTest::newRow("clusters count as one") << family + family + "abc" << 5 << family + family + "abc";
        // Five characters with room for 4: three are kept and the ellipsis is the fourth. The
        // first family goes as a whole, leaving no loose part of it behind.
        QTest::newRow("a cluster is never split") << QString(3, 'x') + family + family << 4
                                                  << QString(3, 'x') + ellipsis;
        // Three letters, each of two code points, with room for 2: one letter stays with its
        // accent, then the ellipsis.
        QTest::newRow("combining accents") << QString::fromUtf8("e\u0301e\u0301e\u0301") << 2
                                           << QString::fromUtf8("e\u0301") + ellipsis;
    }
    void textsAreCutByCharacter()
    {
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(QString, shown);
        QCOMPARE(MailBoxPage::textOverflowEllipsis(text, n), shown);
    }

    void opensOnTheAnnouncements()
    {
        MailFixture f;
        MailBoxPage* page = f.openPage();
        QVERIFY(page);
        QCOMPARE(page->kind(), MailType::announce);
        QCOMPARE(f.site.count("/Site/Announcement"), 1);
        // The personal list is not asked for until its tab is opened.
        QCOMPARE(f.site.count("/Inbox/list"), 0);
        const QList<InboxMail> entries = page->entries();
        QCOMPARE(entries.size(), 2);
        const MailBoxPage::Row row = page->rowOf(entries.first());
        QCOMPARE(row.badgeColor.rgba(), QRgb(0xCC33C533));
        // The letter comes from the translated word, so the expected value is worked out from the
        // translation too and holds in any language.
        QCOMPARE(row.badgeText, i18n("announcement").left(1));
        QCOMPARE(row.title, QStringLiteral("Maintenance"));
        // "The site " is nine characters with its closing space, and the ellipsis makes ten. The
        // space before the cut is kept, not trimmed.
        QCOMPARE(row.subtitle, QStringLiteral("The site ") + QChar(0x2026));
        // The announcement does carry a creation time, yet its row shows no date.
        QVERIFY(row.date.isEmpty());
        // This asks whether the optional holds a value, not whether it is false. An announcement
        // has no read state, whereas an unread mail holds false.
        QVERIFY(!row.isRead);
        QCOMPARE(page->rowOf(entries.last()).subtitle, QStringLiteral("Hi"));
    }

    // The chosen tab is told apart by the colour of its title and by its underline, before and
    // after a tap on the other tab; nothing read that colour, so a tab drawn in the idle look
    // whatever its choice, or underlined while idle, would have passed.
    void theChosenTabReadsApart()
    {
        MailFixture f;
        MailBoxPage* page = f.openPage();
        QVERIFY(page);
        const auto& st = originStyles().mailBoxPage;
        QWidget* window = f.nav.get();
        // The order matters: the page opens on the announcements, so that tab is looked at before
        // the tap that moves to the other one.
        for (const MailType chosen : {MailType::announce, MailType::mail}) {
            if (chosen == MailType::mail)
                QVERIFY(f.openPersonal(page));
            QCOMPARE(page->kind(), chosen);
            test_support::settle(window);
            // Both tabs are read from one picture, so their looks belong to the same moment.
            const QImage image = window->grab().toImage();
            QVERIFY(test_support::grabScreen(window, QStringLiteral("mail_tabs_%1").arg(chosen == MailType::mail ? "personal"
                                                                                                            : "announcements")));
            const MailType idle = chosen == MailType::mail ? MailType::announce : MailType::mail;
            // The picture is of the whole window, so the tab's box is moved into window
            // coordinates. Box and pixels agree as long as one widget unit is one pixel.
            const auto boxOf = [window, page](MailType kind) {
                QWidget* tab = page->tab(kind);
                return QRect(tab->mapTo(window, QPoint(0, 0)), tab->size());
            };
            const TabLook on = lookOf(image, boxOf(chosen), st.tabBar);
            const TabLook off = lookOf(image, boxOf(idle), st.tabBar);
            QVERIFY2(near(on.ink, st.tabSelected), qPrintable(on.ink.name()));
            QVERIFY2(near(off.ink, st.tabIdle), qPrintable(off.ink.name()));
            // Guards the two checks above: if the style gave both states nearly the same colour,
            // each could pass while the tabs looked alike.
            QVERIFY(!near(on.ink, off.ink));
            QVERIFY2(near(on.foot, st.tabSelected), qPrintable(on.foot.name()));
            // The idle tab's foot must show the bar's own ground, which proves that no underline
            // is drawn there.
            QVERIFY2(near(off.foot, st.tabBar), qPrintable(off.foot.name()));
        }
    }

    void anAnnouncementOpensAtOnce()
    {
        MailFixture f;
        MailBoxPage* page = f.openPage();
        QVERIFY(page);
        // No wait follows, because the text came with the list. The dialog must be on top when
        // this call returns, and the site must not be asked for any detail.
        page->openEntry(0);
        auto* dialog = f.onTop<MailContentDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->text()->text(), QStringLiteral("The site rests on Sunday night"));
        QCOMPARE(dialog->title(), QStringLiteral("Maintenance"));
        QCOMPARE(f.site.count("/Inbox/detail"), 0);
    }

    void aPersonalMailIsReadFromTheSiteAndTheListFollows()
    {
        MailFixture f;
        MailBoxPage* page = f.openPage();
        QVERIFY(page);
        QVERIFY(f.openPersonal(page));
        QCOMPARE(page->entries().size(), 2);
        const MailBoxPage::Row row = page->rowOf(page->entries().first());
        // The first letter of the sender "service", not of the title "Welcome".
        QCOMPARE(row.badgeText, QStringLiteral("s"));
        QCOMPARE(row.badgeColor, MailBoxPage::colorFor("service"));
        QCOMPARE(row.date, type_util::intToMdhmDateStr(1700000000));
        QCOMPARE(row.isRead, std::optional<bool>(false));

        // The site marks it read once its text has been asked for.
        f.site.answer("/Inbox/list", Reply::envelope(QJsonArray{mail(5, "Welcome", "service", true),
                                                                mail(6, "Bonus", "alice", true)}));
        // Holding the reply keeps the request pending, so its contents can be checked before any
        // dialog appears.
        f.site.hold("/Inbox/detail");
        page->openEntry(0);
        QTRY_COMPARE(f.site.waiting("/Inbox/detail"), 1);
        // The mail's own id is sent, not its inbox id of 105.
        QCOMPARE(f.site.requestsTo("/Inbox/detail").first().json().value("id").toInt(), 5);
        f.site.release("/Inbox/detail");
        QTRY_VERIFY(f.onTop<MailContentDialog>());
        QCOMPARE(f.onTop<MailContentDialog>()->text()->text(), QStringLiteral("The whole text of the mail"));
        // The first count came from opening the tab. The second shows that the page read the list
        // again after the mail was opened.
        QTRY_COMPARE(f.site.count("/Inbox/list"), 2);
        // Tried repeatedly, since the request is counted before its answer has reached the page.
        QTRY_COMPARE(page->rowOf(page->entries().first()).isRead, std::optional<bool>(true));
    }

    void aMailWithoutTextOrTitle()
    {
        MailFixture f;
        // The nested "inbox" is there but empty, and no title is given at either level. The row
        // must come out with empty texts instead of being dropped.
        f.site.answer("/Inbox/list", Reply::envelope(QJsonArray{
                                         QJsonObject{{"id", 9}, {"read_time", 0}, {"inbox_id", 1}, {"inbox", QJsonObject{}}}}));
        // Null data in a successful envelope means a mail without content, which opens with a text
        // saying so. A refusal also lacks a text, but must be told as an error instead.
        f.site.answer("/Inbox/detail", Reply::envelope(QJsonValue::Null));
        MailBoxPage* page = f.openPage();
        QVERIFY(page);
        QVERIFY(f.openPersonal(page));
        QCOMPARE(page->entries().size(), 1);
        const MailBoxPage::Row row = page->rowOf(page->entries().first());
        QCOMPARE(row.title, QString());
        QCOMPARE(row.badgeText, QString());
        QCOMPARE(row.badgeColor.rgba(), QRgb(0xCC33C533));
        page->openEntry(0);
        QTRY_VERIFY(f.onTop<MailContentDialog>());
        QCOMPARE(f.onTop<MailContentDialog>()->title(), QString());
        QCOMPARE(f.onTop<MailContentDialog>()->text()->text(), i18n("mailContentNull"));
    }

    // The waiting box never stays: a mail whose text cannot be had is told, and can be read again.
    // Fault: a refusal that came with a reply of 200 (no text, a code other than 0) read as a mail
    // without content.
    void aFailedMailTextIsToldAndTheWaitingBoxGoes_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::newRow("an error status") << Reply::json(R"({"code":4,"message":"No such mail"})", 500);
        QTest::newRow("refused with 200") << Reply::json(R"({"code":4,"message":"No such mail"})");
        // The code decides, not the presence of data: "stale" must never be shown as the mail's
        // text.
        QTest::newRow("refused with 200, a text all the same")
            << Reply::json(R"({"code":4,"message":"No such mail","data":"stale"})");
    }
    void aFailedMailTextIsToldAndTheWaitingBoxGoes()
    {
        QFETCH(Reply, reply);
        MailFixture f;
        f.site.answer("/Inbox/detail", reply);
        MailBoxPage* page = f.openPage();
        QVERIFY(page);
        QVERIFY(f.openPersonal(page));
        page->openEntry(0);
        QTRY_COMPARE(f.message(), std::optional<QString>("Exception: No such mail"));
        QVERIFY(!f.onTop<MailContentDialog>());
        // Takes the message off the stack, so that the second attempt starts from the mail box
        // page again.
        f.nav->current()->close();
        f.site.answer("/Inbox/detail", Reply::envelope("Here it is"));
        page->openEntry(0);
        QTRY_VERIFY(f.onTop<MailContentDialog>());
        QCOMPARE(f.onTop<MailContentDialog>()->text()->text(), QStringLiteral("Here it is"));
        // One request for each attempt: the failed one is not repeated by itself, and the second
        // really asks the site again.
        QCOMPARE(f.site.count("/Inbox/detail"), 2);
    }

    void aFailedListKeepsItsEntries()
    {
        MailFixture f;
        MailBoxPage* page = f.openPage();
        QVERIFY(page);
        QVERIFY(f.openPersonal(page));
        QCOMPARE(page->entries().size(), 2);
        f.site.answer("/Inbox/list", Reply::json(R"({"code":3,"message":"busy"})", 500));
        QVERIFY(f.openPersonal(page));
        // Proves that the second tap did ask the site. Without it, the two entries below could
        // simply be a list that was never read again.
        QCOMPARE(f.site.count("/Inbox/list"), 2);
        QCOMPARE(page->entries().size(), 2);
        QVERIFY(!page->loading());
        QVERIFY(page->list()->isVisible());
        // The failure stays silent: the old entries remain and no message is shown.
        QVERIFY(!f.message());
    }

    // Fault: an answer of the tab left behind landed under the tab shown (announcements listed as
    // personal mails, whose tap asked the site for mail 0).
    void anAnswerOfTheOtherTabDoesNotLandHere()
    {
        MailFixture f;
        // Opened without `openPage()`, which would wait for the very announcements that are held
        // back here.
        MailBoxPage* page = f.open(new MailBoxPage);
        f.site.hold("/Site/Announcement");
        QTRY_COMPARE(f.site.waiting("/Site/Announcement"), 1);
        QVERIFY(f.openPersonal(page));
        f.site.release("/Site/Announcement");
        QTRY_COMPARE(f.site.waiting("/Site/Announcement"), 0);
        // The site has let the reply go, but the page may not have handled it yet. One more turn
        // of the event loop gives a late answer its chance to land wrongly.
        QCoreApplication::processEvents();
        QCOMPARE(page->kind(), MailType::mail);
        const QList<InboxMail> entries = page->entries();
        QCOMPARE(entries.size(), 2);
        // Both lists have two entries, so the count alone cannot tell them apart. The id can: mail
        // 5 is first in the personal list, while an announcement carries no id.
        QCOMPARE(entries.first().id, 5);
    }
};

QTEST_MAIN(TstMailBoxPage)
#include "tst_mail_box_page.moc"
