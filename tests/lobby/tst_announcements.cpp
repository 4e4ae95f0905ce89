// The lobby's announcements against a scripted site: how many rows and empty slots the column
// shows, which one is chosen, what a tap on a title or on the picture does, and the addresses
// the picture's link may open.

#include "engine/network_image.h"
#include "malaysia_app/lobby/announce_content.h"
#include "malaysia_app/widget/dialog_bunny_girl.h"
#include "support/app_fixture.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

using test_support::Reply;
using State = AnnounceButton::State;

namespace {

// Titles and texts are numbered from 1, so the button at index 0 belongs to "Notice 1". All
// notices share one url and one image; an argument left out still sends its key, with an empty
// string as the value.
QJsonArray notices(int count, const QString& url = {}, const QString& image = {})
{
    QJsonArray out;
    for (int i = 0; i < count; ++i)
        out.append(QJsonObject{{"title", QStringLiteral("Notice %1").arg(i + 1)},
                               {"content", QStringLiteral("Text %1").arg(i + 1)},
                               {"url", url},
                               {"image_path", image}});
    return out;
}

// Encodes the picture in memory, so the tests need no image file. Its real size of 120 by 60 is
// what lets the picture tests wait for a height above 0.
QByteArray pngPicture()
{
    QImage image(120, 60, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels; filling it gives the PNG defined content.
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Keeps the order of buttons(), so comparing with an expected list checks the number of rows,
// their order and the state of each at once.
QList<State> states(const AnnounceContent& content)
{
    QList<State> out;
    for (AnnounceButton* button : content.buttons())
        out.append(button->state());
    return out;
}

}  // namespace

class TstAnnouncements : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> f;

    // Script the site's answer before calling this, since it waits for the load to end. It returns
    // null when no loaded signal comes within 3 seconds, so each caller checks the pointer before
    // using it.
    AnnounceContent* open()
    {
        auto* content = new AnnounceContent(ContentTyep::activity);
        f->nav->openModal(content);
        // The spy is attached after the modal is opened, so this relies on loaded being emitted
        // later, from the event loop. A signal sent during openModal would be missed and the wait
        // would time out.
        QSignalSpy loaded(content, &AnnounceContent::loaded);
        if (!loaded.wait(3000))
            return nullptr;
        return content;
    }

private slots:
    void cleanupTestCase() { test_support::shutDown(); }
    // Qt Test runs this before every data row, so each row starts with its own fixture, site and
    // navigator, and no launched address or open route is carried over.
    void init()
    {
        f = std::make_unique<test_support::AppFixture>(test_support::AppFixture::Options{.window = true});
        // The picture tests build their image address from the site's origin and this same path;
        // the two must stay equal.
        f->site.answer("/p.png", Reply::text("image/png", pngPicture(), 200));
    }
    void cleanup() { f.reset(); }

    void rowsAndEmptySlots_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<State>>("expected");
        // The column is filled up to 8 places: 0 notices leave 8 slots, 3 leave 5, and 12 are
        // already past 8 and leave none.
        QTest::newRow("none: 8 empty slots") << 0 << QList<State>(8, State::empty);
        QList<State> three{State::selected, State::normal, State::normal};
        three += QList<State>(5, State::empty);
        QTest::newRow("3: 3 titles, the first chosen, and 5 slots") << 3 << three;
        QList<State> twelve{State::selected};
        twelve += QList<State>(11, State::normal);
        QTest::newRow("12: 12 titles, no slot") << 12 << twelve;
    }
    // With no notices the expected title and text are null strings; QString compares null and
    // empty as equal, so either one passes.
    void rowsAndEmptySlots()
    {
        QFETCH(int, count);
        QFETCH(QList<State>, expected);
        f->site.answer("/Site/Announcement", Reply::envelope(notices(count)));
        AnnounceContent* content = open();
        QVERIFY(content);
        QVERIFY(!content->isLoading());
        QCOMPARE(states(*content), expected);
        QCOMPARE(content->shownTitle(), count ? QStringLiteral("Notice 1") : QString());
        QCOMPARE(content->shownText(), count ? QStringLiteral("Text 1") : QString());
    }

    // The load must report its end on a failure too: without loaded after the 503, open() would
    // return null and the test would stop at the first check.
    void failedLoadShowsTheEmptyColumn()
    {
        f->site.answer("/Site/Announcement", Reply::json("down", 503));
        AnnounceContent* content = open();
        QVERIFY(content);
        QCOMPARE(states(*content), QList<State>(8, State::empty));
        QVERIFY(!content->selected());
    }

    void tappingATitleChoosesIt()
    {
        f->site.answer("/Site/Announcement", Reply::envelope(notices(3)));
        AnnounceContent* content = open();
        QVERIFY(content);
        // Indexes count from 0 while titles count from 1, so button 1 carries "Notice 2".
        QTest::mouseClick(content->buttons()[1], Qt::LeftButton);
        QCOMPARE(content->selected(), 1);
        QCOMPARE(content->shownTitle(), QStringLiteral("Notice 2"));
        QCOMPARE(content->shownText(), QStringLiteral("Text 2"));
        QCOMPARE(content->buttons()[1]->state(), State::selected);
        // The choice has to move, not spread: the first row, chosen when the list loaded, must
        // fall back to normal.
        QCOMPARE(content->buttons()[0]->state(), State::normal);
        // The chosen one and the empty slots do nothing.
        QTest::mouseClick(content->buttons()[1], Qt::LeftButton);
        // Three notices take buttons 0 to 2, so button 5 is one of the empty slots.
        QTest::mouseClick(content->buttons()[5], Qt::LeftButton);
        QCOMPARE(content->selected(), 1);
    }

    // In the script and local file rows the launcher double is willing to open the address, so the
    // refusal can only come from the app's own check of it. In the "lacks" row it is the launcher
    // that says no.
    void pictureLinkFollowsTheAddressPolicy_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("canOpenApps");
        QTest::addColumn<bool>("opened");
        QTest::newRow("web address") << "https://site.example/promo" << false << true;
        QTest::newRow("provider app the device opens") << "mega888://play" << true << true;
        QTest::newRow("provider app the device lacks") << "mega888://play" << false << false;
        QTest::newRow("script") << "javascript:alert(1)" << true << false;
        QTest::newRow("local file") << "file:///etc/passwd" << true << false;
    }
    void pictureLinkFollowsTheAddressPolicy()
    {
        QFETCH(QString, url);
        QFETCH(bool, canOpenApps);
        QFETCH(bool, opened);
        // The prefix "http" covers https as well. For other schemes the answer is the row's
        // canOpenApps.
        f->doubles.urlLauncher->canLaunchAnswer = [canOpenApps](const QUrl& u) {
            return u.scheme().startsWith(QLatin1String("http")) || canOpenApps;
        };
        f->site.answer("/Site/Announcement", Reply::envelope(notices(1, url, f->site.origin() + "/p.png")));
        AnnounceContent* content = open();
        QVERIFY(content);
        QVERIFY(content->picture()->isVisibleTo(content));
        QTRY_COMPARE(content->picture()->state(), engine::NetworkImage::State::Loaded);
        // Loaded alone is not enough for the click: mouseClick aims at the widget's centre, so the
        // picture must first have been given a height.
        QTRY_VERIFY(content->picture()->height() > 0);
        QTest::mouseClick(content->picture(), Qt::LeftButton);
        QCOMPARE(f->doubles.urlLauncher->launchedUrls().size(), opened ? 1 : 0);
        // The refusal is looked for on the top route. When the link opened, the announcements are
        // still on top, the cast gives null and the message check is skipped.
        auto* refusal = qobject_cast<DialogBunnyGirl*>(f->nav->current()->content());
        QCOMPARE(bool(refusal), !opened);
        if (refusal)
            QCOMPARE(refusal->message(), QStringLiteral("This device cannot open it."));
    }

    void pictureWithoutLinkIgnoresTaps()
    {
        f->site.answer("/Site/Announcement", Reply::envelope(notices(1, QString(), f->site.origin() + "/p.png")));
        AnnounceContent* content = open();
        QVERIFY(content);
        // The depth is taken before the tap, so an unchanged depth afterwards shows that not even
        // a refusal box was pushed.
        const int depth = f->nav->depth();
        QTRY_VERIFY(content->picture()->height() > 0);
        QTest::mouseClick(content->picture(), Qt::LeftButton);
        QVERIFY(f->doubles.urlLauncher->launchedUrls().isEmpty());
        QCOMPARE(f->nav->depth(), depth);
    }

    // isVisibleTo asks whether the picture would show if its ancestor did, so the result is about
    // the picture's own hidden state and not about the window.
    void announcementWithoutPictureShowsItsTextOnly()
    {
        f->site.answer("/Site/Announcement", Reply::envelope(notices(1)));
        AnnounceContent* content = open();
        QVERIFY(content);
        QVERIFY(!content->picture()->isVisibleTo(content));
        QCOMPARE(content->shownText(), QStringLiteral("Text 1"));
    }
};

QTEST_MAIN(TstAnnouncements)
#include "tst_announcements.moc"
