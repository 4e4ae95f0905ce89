// The live, sport and cockfight halls (their platforms as cards) of the default and template-5
// lobbies opened while the site is away: the failed state with its words and its retry over the
// box of cards alone, the slider and the footer still free to tap, and the platforms asked for
// again by the retry, by the hall shown again and by the push channel's return; the state going
// with the box when the page changes form; a late answer after the page has gone changes nothing.

#include "component/image_slider.h"
#include "component/page_footer.h"
#include "flows/lobby.h"
#include "flows/part_load.h"
#include "kit/kit_fixture.h"
#include "kit/page_scaffold.h"
#include "lobby_site.h"
#include "networking/socket_io_connect.h"
#include "pages/gsp/category_page_frame.h"
#include "pages/gsp/platform_list_pages.h"
#include "support/await_task.h"
#include "support/client_requests.h"
#include "support/gallery.h"
#include "support/push_server.h"
#include "template5_app/page/gsp/t5_platform_list_pages.h"
#include "template5_app/page/t5_index_page.h"
#include "util/failure_text.h"
#include "util/theme/t5_theme_manager.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QSignalSpy>
#include <QtTest>

using lobby_site::makerPlatform;
using test_support::kPatientMs;
using test_support::Reply;
using namespace std::chrono_literals;

namespace {

// The lobby's halls: the hot hall first, then the three card halls, at these tabs.
const QJsonArray kHalls = lobby_site::halls({10, 2, 3, 7});
int tabOf(qint64 hall)
{
    return hall == 2 ? 1 : hall == 3 ? 2 : 3;
}

// The words the failed state is to show: those of the failure of the same request now.
QString wordsOfTheFailure(qint64 hall)
{
    try {
        test_await::awaitTask(kit::lobby::platforms(hall));
    } catch (...) {
        return failure_text::of(std::current_exception());
    }
    return {};
}

// Whether a tap at the middle of `target`, brought into view, reaches it rather than something
// standing over it.
bool tappable(PlatformListPage* page, QWidget* target)
{
    page->frame()->scrollArea()->ensureWidgetVisible(target, 0, 0);
    QWidget* window = page->window();
    const QPoint middle = target->mapTo(window, target->rect().center());
    QWidget* hit = window->childAt(middle);
    return hit && (hit == target || target->isAncestorOf(hit));
}

// A picture of the lobby as the player sees it: the template-5 lobby paints no ground, and lies on
// the home page's.
void grab(IndexPage* lobby, const QString& layout, const QString& name)
{
    test_support::settle(lobby->window());
    QImage shot(lobby->size(), QImage::Format_ARGB32);
    shot.fill(Qt::black);
    QPainter p(&shot);
    if (layout == u"t5")
        p.fillRect(shot.rect(), T5ThemeManager::instance().bgColor().brush(QRectF(shot.rect())));
    lobby->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    p.end();
    test_support::saveToGallery(shot, QStringLiteral("origin_lobby"),
                                name + QLatin1Char('_') + test_support::sizeName(lobby->window()->size()));
}

}  // namespace

class TstCardHalls : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> f;
    std::unique_ptr<PushServer> push;

    // Requests for the platforms of `hall` the site has read.
    int askedFor(qint64 hall) const
    {
        int n = 0;
        for (const test_support::Request& r : f->site.requestsTo("/Game/platformList"))
            n += lobby_site::asked(r, QStringLiteral("hall_id")) == hall ? 1 : 0;
        return n;
    }

    void useLayout(const QString& layout, bool window = true)
    {
        f = std::make_unique<test_support::AppFixture>(test_support::AppFixture::Options{.window = window});
        kit_tests::useLayout(layout == u"t5" ? AppVersion::t5 : AppVersion::origin);
        f->site.answer("/Game/hallList", Reply::envelope(kHalls));
        f->site.answer("/Game/gameTab", Reply::envelope(QJsonArray{}));
        f->site.answer("/Game/platformList", Reply::envelope(QJsonArray{makerPlatform(4, "evolution", 2),
                                                                          makerPlatform(5, "dg", 1),
                                                                          makerPlatform(6, "wm", 1)}));
    }

    // A connected push channel, whose server stops when the site goes and starts when it is back.
    bool connectChannel()
    {
        push = std::make_unique<PushServer>();
        if (!push->start() || !push->command("token tok-demo demo"))
            return false;
        SocketIOConnect& channel = SocketIOConnect::instance();
        channel.setOrigin(push->origin());
        channel.setReconnectDelay(300ms);
        channel.setConnectTimeout(std::chrono::milliseconds(kPatientMs));
        test_support::logIn(QStringLiteral("tok-demo"), QStringLiteral("demo"));
        channel.connect();
        return push->waitFor(QStringLiteral("connect demo tok-demo"));
    }

    // The lobby of the layout opened on the hot hall; then the site goes away and the card hall
    // `hall` is chosen, its platforms asked for and failed.
    PlatformListPage* openHallWhileAway(const QString& layout, qint64 hall, QSize size, IndexPage** lobbyOut = nullptr)
    {
        IndexPage* lobby = layout == u"t5" ? lobby_site::openLobby<T5IndexPage>(*f, 0, size)
                                           : lobby_site::openLobby<IndexPage>(*f, 0, size);
        if (lobbyOut)
            *lobbyOut = lobby;
        if (lobby->pages().size() != 4)
            return nullptr;
        f->site.goAway();
        if (push)
            push->stop();
        lobby->selectTab(tabOf(hall));
        auto* page = qobject_cast<PlatformListPage*>(lobby->pages().at(tabOf(hall)));
        if (!page)
            return nullptr;
        QSignalSpy loaded(page, &PlatformListPage::platformsLoaded);
        if (!page->isLoaded() && !loaded.wait(kPatientMs))
            return nullptr;
        return page;
    }

private slots:
    void cleanupTestCase() { test_support::shutDown(); }
    void cleanup()
    {
        f.reset();
        if (push)
            test_support::endPush();
        push.reset();
        kit::resetLayoutKitForTesting();
    }

    // Fault: a card hall opened while the site was away stayed an empty box with no word and no
    // retry, and its platforms were never asked for again (not when the site came back, not when
    // the hall was shown again, not on the push channel's return): only a new log-in or another
    // language brought them. The failed state stands over the box of cards alone, and the retry,
    // the hall shown again and the channel's connection each ask once more.
    void aCardHallOpenedWhileTheSiteWasAwayComesBack_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<qint64>("hall");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("how");
        const std::pair<const char*, qint64> halls[] = {{"live", 2}, {"sport", 3}, {"cockfight", 7}};
        for (const char* layout : {"origin", "t5"})
            for (const auto& [name, hall] : halls) {
                for (const char* how : {"retry", "shown again", "push"})
                    QTest::addRow("%s %s, phone: %s", layout, name, how) << layout << hall << QSize(390, 844) << how;
                QTest::addRow("%s %s, wide: retry", layout, name) << layout << hall << QSize(1024, 768) << "retry";
            }
    }
    void aCardHallOpenedWhileTheSiteWasAwayComesBack()
    {
        QFETCH(QString, layout);
        QFETCH(qint64, hall);
        QFETCH(QSize, size);
        QFETCH(QString, how);
        useLayout(layout);
        if (how == u"push")
            QVERIFY(connectChannel());
        IndexPage* lobby = nullptr;
        PlatformListPage* page = openHallWhileAway(layout, hall, size, &lobby);
        QVERIFY(page);
        QCOMPARE(QString::fromLatin1(page->metaObject()->className()).startsWith(u"T5"), layout == u"t5");
        // The wide rows are the wide form (the template-5 live hall has its grid in every form).
        QCOMPARE(page->frame()->layoutType() == LayoutType::web, size.width() > 700 && !(layout == u"t5" && hall == 2));
        QCOMPARE(bool(page->cardGrid()), size.width() > 700 || (layout == u"t5" && hall == 2));
        QVERIFY(page->cards().isEmpty());

        // The failed state, its words and its retry, over the box of cards and nothing else.
        QVERIFY(test_support::settle(f->nav.get()));
        kit::PartLoad* load = page->platformsLoad();
        kit::PageScaffold* failure = load->failure();
        QWidget* box = page->cardGrid() ? page->cardGrid() : page->cardList();
        QVERIFY(box);
        QVERIFY(load->hasFailed());
        QVERIFY(failure->isVisibleTo(page));
        QCOMPARE(failure->state(), kit::PageScaffold::State::Failed);
        QCOMPARE(failure->stateText(), wordsOfTheFailure(hall));
        QVERIFY(!failure->stateText().isEmpty());
        QVERIFY(failure->retryButton()->isVisibleTo(page));
        QCOMPARE(failure->parentWidget(), box);
        QCOMPARE(failure->geometry(), box->rect());
        const QRect retry(failure->retryButton()->mapTo(failure, QPoint(0, 0)), failure->retryButton()->size());
        QVERIFY(failure->rect().contains(retry));
        // The slider and the footer's links stay free to tap.
        auto* slider = page->findChild<ImageSlider*>();
        auto* footer = page->findChild<PageFooter*>();
        QVERIFY(slider && footer);
        const QRect over(failure->mapTo(page, QPoint(0, 0)), failure->size());
        for (QWidget* free : {static_cast<QWidget*>(slider), static_cast<QWidget*>(footer)}) {
            QVERIFY(!over.intersects(QRect(free->mapTo(page, QPoint(0, 0)), free->size())));
            QVERIFY2(tappable(page, free), free->metaObject()->className());
        }
        page->frame()->scrollArea()->ensureWidgetVisible(failure->retryButton());
        if (how == u"retry")
            grab(lobby, layout, QStringLiteral("card_hall_failed_%1_%2").arg(layout, QString::number(hall)));

        QVERIFY(f->site.comeBack());
        const int asked = askedFor(hall);
        if (how == u"retry") {
            QTest::mouseClick(failure->retryButton(), Qt::LeftButton);
        } else if (how == u"shown again") {
            lobby->selectTab(0);
            QVERIFY(!page->isVisible());
            lobby->selectTab(tabOf(hall));
        } else {
            // Nothing but the channel's connection asks again.
            QVERIFY(push->start(push->port()));
        }
        QTRY_COMPARE_WITH_TIMEOUT(page->cards().size(), 3, kPatientMs);
        QCOMPARE(askedFor(hall), asked + 1);
        QVERIFY(!load->hasFailed());
        QVERIFY(!failure->isVisibleTo(page));
        QCOMPARE(page->cards().first()->parentWidget(), page->cardGrid() ? page->cardGrid() : page->cardList());
        QCOMPARE(page->cards().first()->objectName(), QStringLiteral("platformCard"));
    }

    // A card hall that failed in its narrow form and is then made wide keeps its failed state
    // over the wide box of cards, and its retry still brings the cards.
    void theFailedStateFollowsTheBoxToTheOtherForm_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::newRow("origin") << "origin";
        QTest::newRow("t5") << "t5";
    }
    void theFailedStateFollowsTheBoxToTheOtherForm()
    {
        QFETCH(QString, layout);
        useLayout(layout);
        PlatformListPage* page = openHallWhileAway(layout, 3, {390, 844});
        QVERIFY(page);
        QVERIFY(page->cardList());
        kit::PageScaffold* failure = page->platformsLoad()->failure();
        QVERIFY(failure->isVisibleTo(page));

        f->nav->resize(1024, 768);
        QTRY_VERIFY(page->cardGrid());
        QCOMPARE(failure->parentWidget(), page->cardGrid());
        QTRY_VERIFY(failure->isVisibleTo(page));
        QTRY_COMPARE(failure->geometry(), page->cardGrid()->rect());
        QCOMPARE(failure->state(), kit::PageScaffold::State::Failed);

        QVERIFY(f->site.comeBack());
        QTest::mouseClick(failure->retryButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(page->cards().size(), 3, kPatientMs);
        QVERIFY(!failure->isVisibleTo(page));
    }

    // An answer to the retry that comes after the hall's page has gone is taken into nothing.
    void aLateAnswerToTheRetryChangesNothing_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<qint64>("hall");
        QTest::newRow("origin live") << "origin" << qint64(2);
        QTest::newRow("t5 cockfight") << "t5" << qint64(7);
    }
    void aLateAnswerToTheRetryChangesNothing()
    {
        QFETCH(QString, layout);
        QFETCH(qint64, hall);
        useLayout(layout, false);
        f->site.goAway();
        PlatformListPage* page = nullptr;
        if (layout == u"t5")
            page = lobby_site::openHall(*f, static_cast<PlatformListPage*>(new T5CockFightPage(hall, {})));
        else
            page = lobby_site::openHall(*f, static_cast<PlatformListPage*>(new LiveGamePage(hall, {})));
        QTRY_VERIFY_WITH_TIMEOUT(page->platformsLoad()->hasFailed(), kPatientMs);
        const QStringList routes = f->routeNames();

        QVERIFY(f->site.comeBack());
        f->site.hold("/Game/platformList");
        QTest::mouseClick(page->platformsLoad()->failure()->retryButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(f->site.waiting("/Game/platformList"), 1, kPatientMs);
        QPointer<PlatformListPage> gone = page;
        f->nav->pop();
        QTRY_VERIFY(!gone);
        QCOMPARE(f->routeNames().size(), routes.size() - 1);
        test_support::RepliesTakenIn replies(QStringLiteral("/Game/platformList"));
        f->site.release("/Game/platformList");
        QTRY_COMPARE_WITH_TIMEOUT(replies.count, 1, kPatientMs);
        QCOMPARE(f->routeNames().size(), routes.size() - 1);
        QCOMPARE(askedFor(hall), 1);
    }
};

QTEST_MAIN(TstCardHalls)
#include "tst_card_halls.moc"
