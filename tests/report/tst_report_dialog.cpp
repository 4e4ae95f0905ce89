// The report dialog: which tabs a session is offered, the tab it opens on, the selector's fold,
// tabs that keep or drop their view, tabs swapped in the tab table, and the home page's entries
// into it.

#include "report/report_fixture.h"

#include "engine/localization.h"
#include "home/home_fixture.h"
#include "malaysia_app/components/report/report_tabs.h"
#include "malaysia_app/my_routes.h"
#include "malaysia_app/widget/dialog_square.h"
#include "malaysia_app/widget/login_dialog.h"
#include "networking/http_connect.h"
#include "services/session_flow.h"
#include "support/await_task.h"

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <vector>

using namespace report_test;

namespace {

// A tab view that counts how many were made.
class Probe : public QWidget {
public:
    explicit Probe(int id) : id(id) { ++made; }
    int id;
    static inline int made = 0;
};

// Puts probes in place of every tab's view for one test, and the real views back after it.
class ProbeTabs {
public:
    ProbeTabs()
    {
        Probe::made = 0;
        for (int id = report_tab::wallet; id <= report_tab::activity; ++id)
            swapped_.push_back(std::make_unique<report_tabs::ScopedTab>(id, [id](ReportDialog*) { return new Probe(id); }));
    }

private:
    std::vector<std::unique_ptr<report_tabs::ScopedTab>> swapped_;
};

QList<int> idsOf(const ReportDialog& dialog)
{
    QList<int> ids;
    for (const ReportDialog::Item& item : dialog.items())
        ids.append(item.id);
    return ids;
}

QByteArray meView(int onlineDepositWithdrawal, const QByteArray& withdrawalFlag, const QByteArray& account = "alice")
{
    return R"({"code":0,"message":"","data":{"account":")" + account + R"(","nickname":"Ally","online_deposit_withdrawal":)"
           + QByteArray::number(onlineDepositWithdrawal) + R"(,"withdrawal_flag":)" + withdrawalFlag
           + R"(,"role":{"type":"member","name":"M"}}})";
}

// The user as the home page fetches it: the site's answer raises the site version when the
// account allows online deposit and withdrawal.
void fetchUser(Fixture& f, const QByteArray& reply)
{
    f.site.answerOnce("/Me/View", Reply::json(reply));
    QCOMPARE(test_await::awaitTask(session_flow::refreshUser()), session_flow::Refresh::Taken);
}

}  // namespace

class TstReportDialog : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { test_support::endProcess(); }

    void tabsFollowTheSession_data()
    {
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QList<int>>("ids");
        QTest::newRow("version2, both flags") << meView(1, R"("1")") << QList<int>{1, 2, 3, 8, 4, 5, 6, 7};
        QTest::newRow("version2, withdrawal flag 0") << meView(1, R"("0")") << QList<int>{1, 2, 8, 4, 5, 6, 7};
        QTest::newRow("version1") << meView(0, R"("1")") << QList<int>{1, 6, 7};
    }
    void tabsFollowTheSession()
    {
        QFETCH(QByteArray, user);
        QFETCH(QList<int>, ids);
        Fixture f;
        fetchUser(f, user);
        ReportDialog* dialog = f.openDialog();
        QCOMPARE(idsOf(*dialog), ids);
        QCOMPARE(dialog->items().first().title, i18n("myWalletTitle"));
    }

    void version2WithoutAUserRecordListsNoWithdrawal()
    {
        Fixture f;
        AuthManager::instance().setUser(User{});
        AuthManager::instance().chOdw(true);
        QCOMPARE(idsOf(*f.openDialog()), (QList<int>{1, 2, 8, 4, 5, 6, 7}));
    }

    // Fault: a dialog that took its tabs from a version2 player kept offering them to the next
    // player of the process. The list is the session's as each dialog opens, and log-out puts
    // the site version back.
    void aLaterVersion1PlayerGetsTheVersion1Tabs()
    {
        Fixture f;
        fetchUser(f, meView(1, R"("1")"));
        QCOMPARE(f.openDialog()->items().size(), 8);
        AuthManager::instance().logout();
        test_support::logIn(QStringLiteral("tok2"), QStringLiteral("bob"));
        fetchUser(f, meView(0, R"("0")", "bob"));
        QCOMPARE(idsOf(*f.openDialog()), (QList<int>{1, 6, 7}));
    }

    void anUnlistedTabOpensTheListWithNothingChosen_data()
    {
        QTest::addColumn<bool>("version2");
        QTest::addColumn<std::optional<int>>("tab");
        QTest::newRow("withdrawal without the flags") << true << std::optional<int>(3);
        QTest::newRow("activity on version1") << false << std::optional<int>(8);
        QTest::newRow("no tab") << true << std::optional<int>();
        QTest::newRow("an id no tab has") << true << std::optional<int>(42);
    }
    void anUnlistedTabOpensTheListWithNothingChosen()
    {
        QFETCH(bool, version2);
        QFETCH(std::optional<int>, tab);
        Fixture f;
        ProbeTabs probes;
        AuthManager::instance().setUser(userWith(true, false));
        AuthManager::instance().chOdw(version2);
        ReportDialog* dialog = f.openDialog(tab);
        QCOMPARE(dialog->headText(), i18n("brulSelectTitle"));
        QVERIFY(dialog->isOpen());
        QCOMPARE(dialog->listFraction(), 1.0);
        QVERIFY(dialog->row(dialog->items().size() - 1)->isVisible());
        QVERIFY(!dialog->tabView());
        QCOMPARE(Probe::made, 0);
    }

    void aListedTabShowsAtOnceAndTheListFolds()
    {
        Fixture f;
        ProbeTabs probes;
        f.everyTab();
        ReportDialog* dialog = f.openDialog(report_tab::activity);
        QCOMPARE(dialog->selectedId(), std::optional<int>(report_tab::activity));
        QCOMPARE(dialog->selectedPosition(), std::optional<int>(3));
        QCOMPARE(dialog->headText(), i18n("activityPromotion"));
        auto* view = dynamic_cast<Probe*>(dialog->tabView());
        QVERIFY(view);
        QCOMPARE(view->id, report_tab::activity);
        QVERIFY(view->isVisible());
        QVERIFY(!dialog->isOpen());
        QTRY_COMPARE(dialog->listFraction(), 0.0);
        QVERIFY(!dialog->row(0)->isVisible());
    }

    void choosingTheShownTabKeepsItsView()
    {
        Fixture f;
        ProbeTabs probes;
        f.everyTab();
        ReportDialog* dialog = f.openDialog(report_tab::wallet);
        QPointer<QWidget> first = dialog->tabView();
        QVERIFY(first);

        QTest::mouseClick(dialog->head(), Qt::LeftButton);
        QVERIFY(dialog->isOpen());
        QTRY_COMPARE(dialog->listFraction(), 1.0);
        QTest::mouseClick(dialog->row(0), Qt::LeftButton);
        QCOMPARE(dialog->tabView(), first.data());
        QCOMPARE(Probe::made, 1);

        // Another tab drops the first one's view; back again, the first loads afresh.
        dialog->changeIndex(1);
        QCOMPARE(dynamic_cast<Probe*>(dialog->tabView())->id, report_tab::deposit);
        QTRY_VERIFY(!first);
        dialog->changeIndex(0);
        QCOMPARE(dynamic_cast<Probe*>(dialog->tabView())->id, report_tab::wallet);
        QCOMPARE(Probe::made, 3);
    }

    void aTapWhileTheListFoldsLeavesItFolded()
    {
        Fixture f;
        ProbeTabs probes;
        f.everyTab();
        ReportDialog* dialog = f.openDialog();
        QTest::mouseClick(dialog->row(1), Qt::LeftButton);
        QVERIFY(dialog->listFraction() > 0.5);  // still on its way up
        // The row under the finger moves with the list; a second choice while it folds.
        QTest::mouseClick(dialog->row(2), Qt::LeftButton);
        QVERIFY(!dialog->isOpen());
        QCOMPARE(dialog->selectedId(), std::optional<int>(report_tab::withdrawal));
        QTRY_COMPARE(dialog->listFraction(), 0.0);
        QVERIFY(!dialog->isOpen());

        QTest::mouseClick(dialog->head(), Qt::LeftButton);
        QVERIFY(dialog->isOpen());
        QTRY_COMPARE(dialog->listFraction(), 1.0);
        // The head again folds it without choosing.
        QTest::mouseClick(dialog->head(), Qt::LeftButton);
        QTRY_COMPARE(dialog->listFraction(), 0.0);
        QCOMPARE(dialog->selectedId(), std::optional<int>(report_tab::withdrawal));
    }

    // What the withdrawal tab does when the server says its information is not there yet.
    void changeIndexShowsTheInquiryAndLeavesTheList()
    {
        Fixture f;
        ProbeTabs probes;
        f.everyTab();
        ReportDialog* dialog = f.openDialog();
        dialog->changeIndex(4);
        QCOMPARE(dialog->selectedId(), std::optional<int>(report_tab::inquiry));
        QCOMPARE(dialog->headText(), i18n("depositAndWithdrawalInquiryTitle"));
        QVERIFY(dialog->isOpen());
        QCOMPARE(dialog->listFraction(), 1.0);
    }

    // A view that moves the selection from inside its own handler is not deleted under it.
    void aViewMayChangeTheTabFromItsOwnHandler()
    {
        Fixture f;
        ProbeTabs probes;
        f.everyTab();
        const report_tabs::ScopedTab moving(report_tab::withdrawal, [](ReportDialog* dialog) {
            auto* view = new QPushButton(QStringLiteral("moves"));
            QObject::connect(view, &QPushButton::clicked, view, [dialog, view] {
                dialog->changeIndex(4);
                view->setText(QStringLiteral("still here"));
            });
            return view;
        });
        ReportDialog* dialog = f.openDialog(report_tab::withdrawal);
        auto* button = qobject_cast<QPushButton*>(dialog->tabView());
        QVERIFY(button);
        QPointer<QPushButton> gone = button;
        button->click();
        QCOMPARE(dialog->selectedId(), std::optional<int>(report_tab::inquiry));
        QTRY_VERIFY(!gone);
    }

    void aListedTabWithoutAViewIsEmpty()
    {
        Fixture f;
        ProbeTabs probes;
        f.everyTab();
        const report_tabs::ScopedTab noView(report_tab::betRecord, {});
        QVERIFY(!ReportDialog::hasTab(report_tab::betRecord));
        ReportDialog* dialog = f.openDialog(report_tab::betRecord);
        QCOMPARE(dialog->selectedId(), std::optional<int>(report_tab::betRecord));
        QCOMPARE(dialog->headText(), i18n("betRecordTitle"));
        QVERIFY(!dialog->tabView());
    }

    // The home page's entries: the news icon with no tab, the link routes on theirs; a link
    // while nobody is logged in opens the log-in dialog instead.
    void homePageOpensTheReportCentre_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<std::optional<int>>("tab");
        QTest::newRow("news icon") << QString() << true << std::optional<int>();
        QTest::newRow("/deposit") << QStringLiteral("/deposit") << true << std::optional<int>(report_tab::deposit);
        QTest::newRow("/depositPoints") << QStringLiteral("/depositPoints") << true << std::optional<int>(report_tab::deposit);
        QTest::newRow("/withdrawPoints") << QStringLiteral("/withdrawPoints") << true << std::optional<int>(report_tab::withdrawal);
        QTest::newRow("/promotion") << QStringLiteral("/promotion") << true << std::optional<int>(report_tab::activity);
        QTest::newRow("/deposit logged out") << QStringLiteral("/deposit") << false << std::optional<int>();
        QTest::newRow("/promotion logged out") << QStringLiteral("/promotion") << false << std::optional<int>();
    }
    void homePageOpensTheReportCentre()
    {
        QFETCH(QString, route);
        QFETCH(bool, loggedIn);
        QFETCH(std::optional<int>, tab);
        home_test::Fixture f;
        f.useParts({.reportCentre = f.layoutParts.reportCentre});
        ProbeTabs probes;
        if (loggedIn) {
            f.logIn();
            AuthManager::instance().setUser(userWith(true, true));
            AuthManager::instance().chOdw(true);
        }
        // The page the layout's own route table builds for the route.
        const QString name = route.isEmpty() ? QStringLiteral("/") : route;
        const engine::PageBuilder build = my_routes::generate({name, {}});
        QVERIFY(build);
        auto* page = qobject_cast<MalaysiaHomePage*>(build());
        QVERIFY(page);
        f.nav->openPage(page, name);
        if (!loggedIn) {
            QTRY_VERIFY(f.onTop<LoginDialog>());
            QVERIFY(!f.onTop<ReportDialog>());
            return;
        }
        if (route.isEmpty())
            page->openNews();
        QTRY_VERIFY(f.onTop<ReportDialog>());
        QVERIFY(f.onTop<DialogSquare>());
        QCOMPARE(f.onTop<ReportDialog>()->selectedId(), tab);
    }
};

QTEST_MAIN(TstReportDialog)
#include "tst_report_dialog.moc"
