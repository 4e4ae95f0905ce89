// The template-5 records, mail box, app download and referral pages: each is the default page in
// the template-5 frame (the template-5 bar with its title, the theme's primary colour as the
// page's ground where the default page shows its own) in either theme; the records ask and tell
// through the template-5 waiting box and message; the app download arrow returns to the home page
// alone while the referral arrow only closes its page.

#include "t5_records/t5_fixture.h"

#include "kit/app_bar.h"
#include "kit/page_scaffold.h"
#include "flows/records/record_frame.h"
#include "pages/app_dl_page.h"
#include "pages/bet_record_page.h"
#include "pages/mail_box_page.h"
#include "pages/point_record_page.h"
#include "pages/refer_friends_page.h"
#include "pages/trans_record_page.h"
#include "template5_app/components/setting/t5_app_dl_page.h"
#include "template5_app/components/setting/t5_refer_friends_page.h"
#include "template5_app/components/t5_app_bar.h"
#include "template5_app/page/t5_routes.h"
#include "template5_app/t5_dialog/dialog_loading.h"

#include <QAbstractButton>
#include <QtTest>

using default_routes::Page;
using t5_tests::Fixture;
using test_support::Reply;

Q_DECLARE_METATYPE(default_routes::Page)

namespace {

// Where a page shows its ground: the template-5 primary colour, or what the default page shows
// there (a body drawn on a ground of its own).
enum class Ground { primary, asTheDefaultPage };

QWidget* defaultTwin(Page page)
{
    switch (page) {
    case Page::betRecord:
        return new BetRecordPage;
    case Page::transRecord:
        return new TransRecordPage;
    case Page::pointRecord:
        return new PointRecordPage;
    case Page::mailBox:
        return new MailBoxPage;
    case Page::appDownload:
        return new AppDlPage;
    case Page::referFriends:
        return new ReferFriendsPage;
    default:
        return nullptr;
    }
}

// The colour at the lower left corner of the page, opened over the first one (what its dialogs
// show over it aside).
QColor cornerOf(Fixture& f, QWidget* page)
{
    f.nav->openPage(page);
    if (!QTest::qWaitFor([page] { return page->isVisible() && page->height() > 100; }))
        return {};
    QCoreApplication::processEvents();
    const QImage picture = page->grab().toImage();
    return picture.pixelColor(2, picture.height() - 3);
}

}  // namespace

Q_DECLARE_METATYPE(Ground)

class TstT5SubPages : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { test_support::endProcess(); }

    void eachPageInTheTemplate5Frame_data()
    {
        QTest::addColumn<Page>("page");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("title");
        QTest::addColumn<Ground>("ground");
        QTest::addColumn<int>("theme");
        for (int theme : {0, 1}) {
            const auto row = [theme](const char* name) -> QTestData& {
                return QTest::addRow("%s, theme %d", name, theme);
            };
            row("bets") << Page::betRecord << "T5BetRecordPage" << i18n("betRecordTitle") << Ground::asTheDefaultPage
                        << theme;
            row("transactions") << Page::transRecord << "T5TransRecordPage" << i18n("trRecordTitle")
                                << Ground::asTheDefaultPage << theme;
            row("inquiry") << Page::pointRecord << "T5PointRecordPage" << i18n("depositAndWithdrawalInquiryTitle")
                           << Ground::primary << theme;
            row("mail") << Page::mailBox << "T5MailBoxPage" << i18n("mailTitle") << Ground::primary << theme;
            // The title as it is translated, not in capitals as on the default page.
            row("app download") << Page::appDownload << "T5AppDlPage" << i18n("appdlTitle") << Ground::primary
                                << theme;
            row("referral") << Page::referFriends << "T5ReferFriendsPage" << i18n("referFriendsTitle")
                            << Ground::asTheDefaultPage << theme;
        }
    }
    void eachPageInTheTemplate5Frame()
    {
        QFETCH(Page, page);
        QFETCH(QString, type);
        QFETCH(QString, title);
        QFETCH(Ground, ground);
        QFETCH(int, theme);
        QColor expected;
        if (ground == Ground::asTheDefaultPage) {
            Fixture twin(theme);
            expected = cornerOf(twin, defaultTwin(page));
        }
        Fixture f(theme);
        if (ground == Ground::primary)
            expected = t5_tests::primary();
        QWidget* shown = t5_routes::makePage(page);
        QVERIFY(shown);
        QCOMPARE(QString::fromLatin1(shown->metaObject()->className()), type);
        const QColor corner = cornerOf(f, shown);

        auto* scaffold = shown->findChild<kit::PageScaffold*>();
        QVERIFY(scaffold);
        auto* bar = qobject_cast<T5AppBar*>(scaffold->appBar());
        QVERIFY(bar);
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->title(), title);
        QCOMPARE(bar->look().fill.color(), t5_tests::primary());
        QCOMPARE(bar->height(), 50);
        QCOMPARE(bar->mapTo(shown, QPoint(0, 0)), QPoint(0, 0));

        QVERIFY(expected.isValid());
        QCOMPARE(corner, expected);
    }

    // The ground is the primary colour of the theme in force when the page is built.
    void theGroundIsTheThemeOfWhenThePageIsBuilt()
    {
        Fixture f(0);
        QWidget* page = t5_routes::makePage(Page::pointRecord);
        T5ThemeManager::instance().setCurrentTheme(*t5AllThemes().at(1));
        QVERIFY(t5AllThemes().at(0)->primaryColor != t5AllThemes().at(1)->primaryColor);
        QCOMPARE(cornerOf(f, page), t5AllThemes().at(0)->primaryColor);
    }

    // The shared flow asks behind the template-5 waiting box and tells a failure in the
    // template-5 message, the list kept as it was.
    void aRecordPageWaitsAndTellsInTheTemplate5Dialogs()
    {
        Fixture f;
        auto* page = f.open(static_cast<BetRecordPage*>(t5_routes::makePage(Page::betRecord)));
        f.site.answer("/History/list", Reply::json(R"({"code":2,"message":"Try later"})", 500));
        f.site.hold("/History/list");
        page->frame()->tapApply();
        QTRY_COMPARE(f.site.waiting("/History/list"), 1);
        QVERIFY(f.onTop<t5_dialog::DialogLoading>());
        f.site.release("/History/list");
        QTRY_COMPARE(f.message(), std::optional<QString>("Exception: Try later"));
        QVERIFY(page->frame()->emptyView()->isVisibleTo(page->frame()));
    }

    // The app download arrow stands there even as the first page, and rebuilds the navigation
    // from the home page; the referral page's arrow closes it and nothing more.
    void theWaysBack()
    {
        test_support::AppFixture f({.loggedIn = true});
        kit_tests::useLayout(AppVersion::t5);
        engine::Navigator* nav = kit_tests::openWindow(f);
        nav->openNamed(QStringLiteral("/promotion"));
        auto* refer = new T5ReferFriendsPage;
        nav->openPage(refer, QStringLiteral("referral"));
        QCOMPARE(f.routeNames().size(), 3);
        auto* referBar = static_cast<kit::AppBar*>(refer->scaffold()->appBar());
        QTRY_VERIFY(referBar->backButton()->isVisible());
        QTest::mouseClick(referBar->backButton(), Qt::LeftButton);
        QTRY_COMPARE(f.routeNames(), (QStringList{QStringLiteral("/"), QStringLiteral("/promotion")}));

        auto* download = new T5AppDlPage;
        nav->openPage(download, QStringLiteral("/app"));
        auto* downloadBar = static_cast<kit::AppBar*>(download->scaffold()->appBar());
        QWidget* arrow = downloadBar->leading();
        QVERIFY(arrow);
        QTRY_VERIFY(arrow->isVisible());
        QVERIFY(!downloadBar->backButton()->isVisible());
        QTest::mouseClick(arrow, Qt::LeftButton);
        QTRY_COMPARE(f.routeNames(), QStringList{QStringLiteral("/")});
        // A new home page, not the one the stack began with.
        QCOMPARE(f.top()->objectName(), QStringLiteral("/"));
        kit::resetLayoutKitForTesting();
    }
};

QTEST_MAIN(TstT5SubPages)
#include "tst_t5_sub_pages.moc"
