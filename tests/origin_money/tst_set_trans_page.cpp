// The default transfer settings, shown as a dialog: a card's edit kept when the dialog is closed
// beside it, the save button writing and closing, the dialog growing to the cards that came, and
// the page among the default pages. The set-all button and no cards without the platforms are
// tried in every layout: money/tst_trans_max.cpp.

#include "money_fixture.h"
#include "support/trans_max_platforms.h"

#include "dialog/origin_layout_kit.h"
#include "flows/trans_max.h"
#include "kit/widgets/gradient_button.h"
#include "kit/widgets/transfer_max_card.h"
#include "pages/origin_page_table.h"
#include "pages/set_trans_page.h"
#include "services/settings.h"

#include <QAbstractScrollArea>
#include <QCoroSignal>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QScrollBar>

using namespace money_tests;
using kit::TransMaxModel;

namespace {

// Holds the platforms back until it opens.
class Gate : public QObject {
    Q_OBJECT
signals:
    void open();
};

QCoro::Task<std::optional<GamePlatformList>> manyPlatformsAfter(QPointer<Gate> gate)
{
    co_await qCoro(gate.data(), &Gate::open);
    QList<GamePlatform> list;
    for (int i = 0; i < 12; ++i)
        list << test_support::platformOf(QStringLiteral("p%1").arg(i));
    std::optional<GamePlatformList> out = GamePlatformList{list};
    co_return out;
}

struct TransFixture : Fixture {
    SetTransPage* open(bool fail = false)
    {
        auto* page = new SetTransPage(new TransMaxModel([this, fail] { return test_support::threePlatforms(fail, &answered); }));
        origin_layout::openDialog(page, nav.get(), true);
        QCoreApplication::processEvents();
        return page;
    }
    QJsonObject saved() const
    {
        const QString text = doubles.preferences->getString(QStringLiteral("tranSetting")).value_or(QString());
        return QJsonDocument::fromJson(text.toUtf8()).object();
    }
    int answered = 0;
};

}  // namespace

class TstSetTransPage : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { test_support::endProcess(); }

    void anEditIsKeptWhenClosedBeside()
    {
        TransFixture f;
        QPointer<SetTransPage> page = f.open();
        QTRY_COMPARE(page->cards().size(), 3);
        QTest::keyClicks(page->cards().at(1)->field(), QStringLiteral("30"));
        kit_tests::tapBeside(f.nav.get());
        QTRY_VERIFY(!page);
        QCOMPARE(f.saved(), (QJsonObject{{"pg", 30.0}}));
        QCOMPARE(Settings::instance().transSettings()->getMax(QStringLiteral("pg")), std::optional<double>(30));
    }

    void saveWritesAndCloses()
    {
        TransFixture f;
        QPointer<SetTransPage> page = f.open();
        QTRY_COMPARE(page->cards().size(), 3);
        QTest::keyClicks(page->cards().at(2)->field(), QStringLiteral("15"));
        f.doubles.preferences->values.remove(QStringLiteral("tranSetting"));
        QTest::mouseClick(page->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(!page);
        QCOMPARE(f.saved(), (QJsonObject{{"jili", 15.0}}));
        QCOMPARE(f.routeNames(), QStringList{QStringLiteral("/")});
    }

    // Regression: the dialog kept the size it opened with, before the platforms came: a box of
    // one card's height over a phone, scrolled by the desktop's grey bar with arrow buttons.
    void theDialogGrowsToTheCardsThatCame()
    {
        TransFixture f;
        Gate gate;
        auto* page = new SetTransPage(new TransMaxModel([gate = QPointer<Gate>(&gate)] { return manyPlatformsAfter(gate); }));
        origin_layout::openDialog(page, f.nav.get(), true);
        QTRY_VERIFY(page->isVisible());
        const int before = page->height();
        emit gate.open();
        QTRY_COMPARE(page->cards().size(), 12);
        // As high as the twelve cards ask, within the window's margins.
        QTRY_VERIFY(page->height() > before);
        QCOMPARE(page->height(), page->sizeHint().height());
        QVERIFY(page->height() > f.nav->height() / 2);
        QVERIFY(f.nav->rect().contains(QRect(page->mapTo(f.nav.get(), QPoint(0, 0)), page->size())));
        auto* scroll = page->findChild<QAbstractScrollArea*>();
        QVERIFY(scroll);
        QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
        QVERIFY2(scroll->verticalScrollBar()->width() <= 8, qPrintable(QString::number(scroll->verticalScrollBar()->width())));
    }

    void pluggedIn()
    {
        TransFixture f;
        std::unique_ptr<QWidget> made(origin_pages::makePage(default_routes::Page::setTrans));
        QVERIFY(qobject_cast<SetTransPage*>(made.get()));
    }
};

QTEST_MAIN(TstSetTransPage)
#include "tst_set_trans_page.moc"
