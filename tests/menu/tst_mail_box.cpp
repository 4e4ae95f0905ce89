// The inbox the mail screens draw: each item's open state and text kept by the mail's id, one
// text request per mail and a quiet list reload after it, a text that failed tried again, and
// the list asked for last shown whatever order the answers come in.
#include "doubles/reply_gate.h"
#include "flows/mail_box.h"
#include "support/app_fixture.h"
#include "support/await_task.h"
#include "support/time_zone.h"
#include "util/used_exception.h"

#include <QSignalSpy>
#include <QtTest>
#include <map>
#include <stdexcept>

using kit::MailBox;
using State = MailBox::TextState;

namespace {

InboxMail mailOf(qint64 id, bool read = false)
{
    InboxMail m;
    m.id = id;
    m.title = QStringLiteral("mail %1").arg(id);
    m.isRead = read;
    return m;
}

QList<qint64> idsOf(const MailBox& box)
{
    QList<qint64> ids;
    for (const InboxMail& m : box.mails())
        ids << m.id;
    return ids;
}

// Plays the site: the next lists to answer (the last one stays), each mail's text, and gates to
// hold answers back.
class FakeInbox {
public:
    QList<QList<InboxMail>> lists;
    std::map<qint64, std::optional<QString>> texts;
    std::map<qint64, bool> textFails;
    bool listFails = false;
    int listRequests = 0;
    QList<qint64> textRequests;
    test_doubles::ReplyGate listGate;  // every list answer
    test_doubles::ReplyGate textGate;
    // The list answers of the 1st, 2nd, ... request, held one by one when closed.
    std::map<int, std::unique_ptr<test_doubles::ReplyGate>> listGates;

    test_doubles::ReplyGate& listGateOf(int request)
    {
        auto& gate = listGates[request];
        if (!gate)
            gate = std::make_unique<test_doubles::ReplyGate>();
        return *gate;
    }

    MailBox::ListRequest list()
    {
        return [this] { return answerList(); };
    }
    MailBox::DetailRequest detail()
    {
        return [this](InboxMail mail) { return answerText(mail.id); };
    }

private:
    QCoro::Task<QList<InboxMail>> answerList()
    {
        const int request = ++listRequests;
        QList<InboxMail> answer = lists.size() > 1 ? lists.takeFirst() : lists.value(0);
        co_await listGate.pass();
        co_await listGateOf(request).pass();
        if (listFails)
            throw std::runtime_error("no list");
        co_return answer;
    }
    QCoro::Task<std::optional<QString>> answerText(qint64 id)
    {
        textRequests << id;
        co_await textGate.pass();
        if (textFails[id])
            throw PlainException(QStringLiteral("no text"));
        std::optional<QString> answer = texts[id];
        co_return answer;
    }
};

}  // namespace

class TstMailBox : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeInbox> site;
    std::unique_ptr<MailBox> box;
    test_zone::Scope zone;

    void open()
    {
        box = std::make_unique<MailBox>(site->list(), site->detail());
        box->load();
    }

private slots:
    void initTestCase() { zone.use("UTC"); }
    void init()
    {
        site = std::make_unique<FakeInbox>();
        site->lists = {{mailOf(1), mailOf(2, true), mailOf(3)}};
        site->texts = {{1, QStringLiteral("one")}, {2, QStringLiteral("two")}, {3, std::nullopt}};
    }
    void cleanup()
    {
        box.reset();
        site.reset();
    }

    void dateText_data()
    {
        QTest::addColumn<std::optional<qint64>>("created");
        QTest::addColumn<QString>("shown");
        QTest::newRow("the epoch") << std::optional<qint64>(0) << "01/01 00 : 00";
        QTest::newRow("no creation time") << std::optional<qint64>() << "01/01 00 : 00";
        QTest::newRow("a day in November") << std::optional<qint64>(1700003600) << "11/14 23 : 13";
    }
    void dateText()
    {
        QFETCH(std::optional<qint64>, created);
        QFETCH(QString, shown);
        InboxMail m;
        m.createTime = created;
        QCOMPARE(MailBox::dateText(m), shown);
    }

    void loadingShowsUntilTheListArrives()
    {
        site->listGate.closed = true;
        open();
        QVERIFY(box->loading());
        site->listGate.release();
        QVERIFY(!box->loading());
        QCOMPARE(idsOf(*box), (QList<qint64>{1, 2, 3}));
    }

    void aFailedListKeepsWhatIsShown()
    {
        open();
        site->listFails = true;
        box->load();
        QVERIFY(!box->loading());
        QCOMPARE(idsOf(*box), (QList<qint64>{1, 2, 3}));
    }

    void openingAnUnreadMailAsksOnceAndReloadsTheList()
    {
        open();
        site->lists = {{mailOf(1, true), mailOf(2, true), mailOf(3)}};
        site->textGate.closed = true;
        box->toggle(1);
        QVERIFY(box->isOpen(1));
        QCOMPARE(box->textState(1), State::loading);
        // Closing and opening while the text is on its way asks nothing more.
        box->toggle(1);
        box->toggle(1);
        site->textGate.release();
        QCOMPARE(box->textState(1), State::loaded);
        QCOMPARE(box->text(1), QStringLiteral("one"));
        QCOMPARE(site->textRequests, QList<qint64>{1});
        QCOMPARE(site->listRequests, 2);
        QVERIFY(box->mail(1)->isRead);
        QVERIFY(!box->loading());  // the reload is quiet

        box->toggle(1);
        box->toggle(1);
        QVERIFY(box->isOpen(1));
        QCOMPARE(site->textRequests, QList<qint64>{1});
        QCOMPARE(site->listRequests, 2);
    }

    void anAbsentTextIsEmpty()
    {
        open();
        box->toggle(3);
        QCOMPARE(box->textState(3), State::loaded);
        QCOMPARE(box->text(3), QString());
    }

    // Fault: what an item showed followed its place in the list, so a reload that reordered the
    // mails put one mail's text under another's title.
    void aReorderedListKeepsEachTextWithItsMail()
    {
        open();
        box->toggle(1);
        site->lists = {{mailOf(3), mailOf(2, true), mailOf(1, true)}};
        box->toggle(2);
        QCOMPARE(idsOf(*box), (QList<qint64>{3, 2, 1}));
        QCOMPARE(box->text(1), QStringLiteral("one"));
        QCOMPARE(box->text(2), QStringLiteral("two"));
        QVERIFY(box->isOpen(1) && box->isOpen(2) && !box->isOpen(3));
        QCOMPARE(box->textState(3), State::notLoaded);
    }

    // Fault: a text that failed to load left its item spinning for good.
    void aFailedTextCanBeTriedAgain()
    {
        open();
        site->textFails[2] = true;
        box->toggle(2);
        QCOMPARE(box->textState(2), State::failed);
        QCOMPARE(box->failureText(2), QStringLiteral("Exception: no text"));
        QCOMPARE(site->listRequests, 1);  // nothing was read
        site->textFails[2] = false;
        box->retry(2);
        QCOMPARE(box->textState(2), State::loaded);
        QCOMPARE(box->text(2), QStringLiteral("two"));
        QVERIFY(box->failureText(2).isEmpty());
        // Reopening after a failure asks again too.
        site->textFails[1] = true;
        box->toggle(1);
        box->toggle(1);
        site->textFails[1] = false;
        box->toggle(1);
        QCOMPARE(box->text(1), QStringLiteral("one"));
        QCOMPARE(site->textRequests, (QList<qint64>{2, 2, 1, 1}));
    }

    void anEarlierListArrivingLastIsDropped()
    {
        open();
        site->lists = {{mailOf(9)}, {mailOf(2), mailOf(1)}};
        site->listGateOf(2).closed = true;
        site->listGateOf(3).closed = true;
        box->load();
        box->load();
        site->listGateOf(3).release();
        QCOMPARE(idsOf(*box), (QList<qint64>{2, 1}));
        site->listGateOf(2).release();
        QCOMPARE(idsOf(*box), (QList<qint64>{2, 1}));
        QVERIFY(!box->loading());
    }

    void againstTheSite()
    {
        test_support::AppFixture app;
        app.site.answer("/Inbox/list",
                        test_support::Reply::json(
                            R"({"code":0,"data":[{"id":7,"inbox_id":1,"title":"Hi","read_time":0,"create_time":0,"inbox":{}}]})"));
        app.site.answer("/Inbox/detail", test_support::Reply::json(R"({"code":0,"data":"Hello"})"));
        MailBox siteBox;
        siteBox.load();
        QTRY_COMPARE(idsOf(siteBox), QList<qint64>{7});
        QCOMPARE(MailBox::dateText(siteBox.mails().first()), QStringLiteral("01/01 00 : 00"));
        siteBox.toggle(7);
        QTRY_COMPARE(siteBox.text(7), QStringLiteral("Hello"));
        QTRY_COMPARE(app.site.count("/Inbox/list"), 2);
        QCOMPARE(app.site.count("/Inbox/detail"), 1);
        QCOMPARE(app.site.requestsTo("/Inbox/detail").first().json().value("id").toInt(), 7);
    }
};

QTEST_MAIN(TstMailBox)
#include "tst_mail_box.moc"
