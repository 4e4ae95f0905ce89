// The mail dialog against the site: the items' dates and dots, the text of an opened mail asked
// for once (then the list again), each text staying with its mail when the list comes back in
// another order, and a text that failed to arrive told in its item and asked for again.
#include "menu_fixture.h"

#include "engine/localization.h"
#include "kit/widgets/gradient_button.h"
#include "malaysia_app/menu/msg_dialog.h"
#include "malaysia_app/widget/my_dialog.h"
#include "support/app_fixture.h"
#include "support/client_requests.h"
#include "support/time_zone.h"

#include <QtTest>

using test_support::Reply;
using test_support::Request;

namespace {

QByteArray mailJson(qint64 id, const char* title, qint64 readTime, qint64 createTime)
{
    return QStringLiteral(R"({"id":%1,"inbox_id":1,"title":"%2","read_time":%3,"create_time":%4,"inbox":{}})")
        .arg(id)
        .arg(QLatin1String(title))
        .arg(readTime)
        .arg(createTime)
        .toUtf8();
}

Reply listOf(const QList<QByteArray>& mails)
{
    return Reply::json(R"({"code":0,"data":[)" + mails.join(',') + "]}");
}

QList<qint64> shownIds(const MsgDialog* dialog)
{
    QList<qint64> ids;
    for (const MsgExpandable* item : dialog->items())
        ids << item->id();
    return ids;
}

}  // namespace

class TstMsgDialog : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;
    test_zone::Scope zone;

    MsgDialog* open()
    {
        auto* dialog = new MsgDialog;
        MyDialog::lable(dialog, app->nav.get(), i18n("mailTitle"));
        return dialog;
    }

private slots:
    void init()
    {
        zone.use("UTC");
        app = menu_tests::loggedInWindow();
    }
    void cleanup() { app.reset(); }

    void itemsShowDateTitleAndDot()
    {
        app->site.hold("/Inbox/list");
        app->site.answer("/Inbox/list", listOf({mailJson(7, "Welcome", 0, 0), mailJson(8, "Bonus", 1700000100, 1700000000)}));
        MsgDialog* dialog = open();
        QTRY_COMPARE(app->site.waiting("/Inbox/list"), 1);
        QVERIFY(dialog->showsLoading());
        app->site.release("/Inbox/list");
        QTRY_COMPARE(shownIds(dialog), (QList<qint64>{7, 8}));
        QVERIFY(!dialog->showsLoading());
        MsgExpandable* first = dialog->item(7);
        QCOMPARE(first->dateText(), QStringLiteral("01/01 00 : 00"));
        QCOMPARE(first->titleText(), QStringLiteral("Welcome"));
        QVERIFY(first->unreadDot());
        QCOMPARE(dialog->item(8)->dateText(), QStringLiteral("11/14 22 : 13"));
        QVERIFY(!dialog->item(8)->unreadDot());
    }

    void openingAnUnreadMailAsksOnceThenTheListAgain()
    {
        int lists = 0;
        app->site.handler = [&lists](const Request& request) {
            if (request.path() == "/Inbox/list")
                return listOf({mailJson(7, "Welcome", ++lists > 1 ? 1700000100 : 0, 0)});
            return Reply::json(R"({"code":0,"data":"Hello there"})");
        };
        MsgDialog* dialog = open();
        QTRY_COMPARE(shownIds(dialog), QList<qint64>{7});
        MsgExpandable* item = dialog->item(7);
        item->tapTitle();
        QTRY_COMPARE(item->bodyText(), QStringLiteral("Hello there"));
        QTRY_COMPARE(app->site.count("/Inbox/list"), 2);
        QCOMPARE(app->site.count("/Inbox/detail"), 1);
        // The dot follows the site; the item (and its text) is the same one.
        QTRY_VERIFY(!dialog->item(7)->unreadDot());
        QCOMPARE(dialog->item(7), item);
        QTRY_COMPARE(item->openness(), 1.0);

        // Closed and opened again: the kept text, nothing asked.
        item->tapTitle();
        QTRY_COMPARE(item->openness(), 0.0);
        item->tapTitle();
        QCOMPARE(item->bodyText(), QStringLiteral("Hello there"));
        QCOMPARE(test_support::requestsUnderWay(QStringLiteral("/Inbox/detail")), 0);
        QCOMPARE(test_support::requestsUnderWay(QStringLiteral("/Inbox/list")), 0);
        QCOMPARE(app->site.count("/Inbox/detail"), 1);
        QCOMPARE(app->site.count("/Inbox/list"), 2);
    }

    // Fault: the items' state went by their place in the list, so a reload in another order put
    // one mail's text under another's title.
    void aReversedListKeepsEachTextWithItsMail()
    {
        int lists = 0;
        app->site.handler = [&lists](const Request& request) {
            if (request.path() == "/Inbox/list") {
                const QByteArray a = mailJson(1, "First", 0, 0);
                const QByteArray b = mailJson(2, "Second", 0, 0);
                return ++lists == 1 ? listOf({a, b}) : listOf({b, a});
            }
            return Reply::json(R"({"code":0,"data":"Text of )" + QByteArray::number(request.json().value("id").toInt())
                               + R"("})");
        };
        MsgDialog* dialog = open();
        QTRY_COMPARE(shownIds(dialog), (QList<qint64>{1, 2}));
        dialog->item(1)->tapTitle();
        QTRY_COMPARE(shownIds(dialog), (QList<qint64>{2, 1}));
        QCOMPARE(dialog->item(1)->titleText(), QStringLiteral("First"));
        QCOMPARE(dialog->item(1)->bodyText(), QStringLiteral("Text of 1"));
        QCOMPARE(dialog->item(2)->bodyText(), QString());
        QCOMPARE(dialog->item(2)->openness(), 0.0);
    }

    // Fault: a text that failed to load left its item spinning for good.
    void aFailedTextIsToldAndTriedAgain()
    {
        app->site.answer("/Inbox/list", listOf({mailJson(7, "Welcome", 0, 0)}));
        app->site.answerOnce("/Inbox/detail", Reply::json(R"({"code":1,"message":"busy"})", 500));
        app->site.answer("/Inbox/detail", Reply::json(R"({"code":0,"data":"Hello"})"));
        MsgDialog* dialog = open();
        QTRY_COMPARE(shownIds(dialog), QList<qint64>{7});
        MsgExpandable* item = dialog->item(7);
        item->tapTitle();
        QTRY_VERIFY(!item->retryButton()->isHidden());
        QVERIFY(!item->spinning());
        QVERIFY(!item->bodyText().isEmpty());
        QTest::mouseClick(item->retryButton(), Qt::LeftButton);
        QTRY_COMPARE(item->bodyText(), QStringLiteral("Hello"));
        QVERIFY(item->retryButton()->isHidden());
        QCOMPARE(app->site.count("/Inbox/detail"), 2);
    }
};

QTEST_MAIN(TstMsgDialog)
#include "tst_msg_dialog.moc"
