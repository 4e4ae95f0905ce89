// The leader board both layouts draw: the platforms loaded once, the first selected, the rows of
// the selected tab; an answer for a tab the player has left is dropped whatever order the
// answers come in, and a failure leaves what is shown.
#include "doubles/reply_gate.h"
#include "flows/leader_board.h"

#include <QSignalSpy>
#include <QtTest>
#include <map>
#include <stdexcept>

namespace {

using kit::LeaderBoardModel;

// Passing std::nullopt gives a platform without an id, which init() uses for the third tab.
LeaderBoardGame boardPlatform(std::optional<qint64> id)
{
    LeaderBoardGame g;
    g.gameId = id;
    return g;
}

// All rows carry the same account, so the first one is enough to tell whose board is shown, while
// count lets a test tell boards apart by length.
QList<LeaderBoard> rowsOf(const QString& account, int count = 1)
{
    QList<LeaderBoard> rows;
    for (int i = 0; i < count; ++i) {
        LeaderBoard row;
        row.userAccount = account;
        rows.append(row);
    }
    return rows;
}

// An empty string stands both for no rows and for a first row without an account, so comparing
// with a real account name fails in either case instead of reading past an empty list.
QString firstAccount(const LeaderBoardModel& model)
{
    return model.rows().isEmpty() ? QString() : model.rows().first().userAccount.value_or(QString());
}

// Plays the site: the platform list, and each platform's rows behind a gate of its own.
class FakeSite {
public:
    QList<LeaderBoardGame> platforms;
    bool platformsFail = false;
    // Filled as a request starts, before it waits at its gate, so requests still held up are
    // counted too.
    QList<qint64> boardsAsked;
    int platformRequests = 0;
    std::map<qint64, QList<LeaderBoard>> boards;
    std::map<qint64, bool> boardFails;

    // The gate is made on first use by either side: a test can close it before the request exists,
    // and board() then finds the same one under that id.
    test_doubles::ReplyGate& gate(qint64 id)
    {
        auto& g = gates_[id];
        if (!g)
            g = std::make_unique<test_doubles::ReplyGate>();
        return *g;
    }
    LeaderBoardModel::PlatformsRequest platformsRequest()
    {
        // The lambda holds a bare pointer to this site, so the site must still exist whenever the
        // model calls it.
        return [this] { return platformList(); };
    }
    LeaderBoardModel::BoardRequest boardRequest()
    {
        return [this](qint64 id) { return board(id); };
    }

private:
    QCoro::Task<QList<LeaderBoardGame>> platformList()
    {
        // Counted before the failure is thrown, so a failed request counts as well.
        ++platformRequests;
        if (platformsFail)
            throw std::runtime_error("no platforms");
        QList<LeaderBoardGame> answer = platforms;  // QCoro moves from a co_returned lvalue
        co_return answer;
    }
    QCoro::Task<QList<LeaderBoard>> board(qint64 id)
    {
        boardsAsked.append(id);
        co_await gate(id).pass();
        // Read only after the gate lets the request through, so what a test sets while the request
        // waits still decides the outcome. An id never set up does not fail and gets an empty
        // list.
        if (boardFails[id])
            throw std::runtime_error("no board");
        // The copy leaves the stored rows in place for a second request of the same board, as when
        // tabsAskForTheirRows() asks for 12 twice.
        QList<LeaderBoard> answer = boards[id];
        co_return answer;
    }

    std::map<qint64, std::unique_ptr<test_doubles::ReplyGate>> gates_;
};

}  // namespace

class TstLeaderBoard : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<FakeSite> site_;
    std::unique_ptr<LeaderBoardModel> model_;

    // init() does not call this, so a test can first close gates or change the answers.
    void make()
    {
        model_ = std::make_unique<LeaderBoardModel>(site_->platformsRequest(), site_->boardRequest());
    }

private slots:
    void init()
    {
        site_ = std::make_unique<FakeSite>();
        site_->platforms = {boardPlatform(12), boardPlatform(5), boardPlatform(std::nullopt)};
        site_->boards[12] = rowsOf(QStringLiteral("twelve"), 3);
        site_->boards[5] = rowsOf(QStringLiteral("five"));
    }
    void cleanup()
    {
        // The model goes first because its request functions point into the site.
        model_.reset();
        site_.reset();
    }

    void firstLoadSelectsTheFirstPlatform()
    {
        make();
        QCOMPARE(model_->selectedId(), qint64(0));
        model_->load();
        // Can be checked straight after load(): platformList() never suspends and the gate of 12
        // is open, so no event loop is needed.
        QCOMPARE(model_->platforms().size(), 3);
        QCOMPARE(model_->selectedId(), qint64(12));
        QVERIFY(model_->isSelected(model_->platforms().first()));
        QCOMPARE(site_->boardsAsked, QList<qint64>{12});
        QCOMPARE(model_->rows().size(), 3);
        QCOMPARE(LeaderBoardModel::lineCount(model_->rows().size()), 10);
    }

    void withoutPlatformsNoBoardIsAsked()
    {
        site_->platforms.clear();
        make();
        model_->load();
        QVERIFY(site_->boardsAsked.isEmpty());
        QVERIFY(model_->rows().isEmpty());
    }

    // The platforms come once; every tab choice asks for rows again, the same tab too, and a
    // platform without an id selects the first again.
    void tabsAskForTheirRows()
    {
        make();
        model_->load();
        model_->select(1);
        QCOMPARE(firstAccount(*model_), QStringLiteral("five"));
        model_->select(1);
        model_->select(2);
        QCOMPARE(model_->selectedId(), qint64(12));
        model_->select(7);  // no such tab
        // 12 comes from load(), 5 twice from the two select(1) calls and 12 again from select(2);
        // select(7) adds nothing.
        QCOMPARE(site_->boardsAsked, (QList<qint64>{12, 5, 5, 12}));
        QCOMPARE(site_->platformRequests, 1);
        QCOMPARE(firstAccount(*model_), QStringLiteral("twelve"));
    }

    void aLeftTabsAnswerIsDropped_data()
    {
        QTest::addColumn<bool>("oldAnswersLast");
        QTest::newRow("the old answer comes last") << true;
        QTest::newRow("the old answer comes first") << false;
    }
    void aLeftTabsAnswerIsDropped()
    {
        QFETCH(bool, oldAnswersLast);
        // With both gates closed before load(), the requests for 12 and 5 are both under way at
        // once, and the release order below decides which answer arrives first.
        site_->gate(12).closed = true;
        site_->gate(5).closed = true;
        make();
        model_->load();
        model_->select(1);
        // Created after load() and select(), so it counts only what the two answers cause: one
        // signal for 5, and a second would mean that the dropped answer for 12 was announced.
        QSignalSpy rows(model_.get(), &LeaderBoardModel::rowsChanged);
        if (oldAnswersLast) {
            site_->gate(5).release();
            site_->gate(12).release();
        } else {
            site_->gate(12).release();
            site_->gate(5).release();
        }
        QCOMPARE(rows.size(), 1);
        QCOMPARE(model_->selectedId(), qint64(5));
        QCOMPARE(firstAccount(*model_), QStringLiteral("five"));
    }

    // While a tab's rows load, and when they fail, the rows on screen stay.
    void failuresKeepWhatIsShown()
    {
        make();
        model_->load();
        site_->boardFails[5] = true;
        site_->gate(5).closed = true;
        model_->select(1);
        // The request for 5 is still waiting here; after the release below it fails. The selection
        // has moved to 5 all the same, so the selected tab and the rows shown differ.
        QCOMPARE(firstAccount(*model_), QStringLiteral("twelve"));
        site_->gate(5).release();
        QCOMPARE(firstAccount(*model_), QStringLiteral("twelve"));
        QCOMPARE(model_->selectedId(), qint64(5));
    }

    void failedPlatformsAreAskedAgainAtTheNextLoad()
    {
        site_->platformsFail = true;
        make();
        model_->load();
        QVERIFY(model_->platforms().isEmpty());
        QVERIFY(site_->boardsAsked.isEmpty());
        site_->platformsFail = false;
        model_->load();
        // One failed and one successful request. After a success the list is kept, and tab choices
        // do not ask for it again.
        QCOMPARE(site_->platformRequests, 2);
        QCOMPARE(model_->selectedId(), qint64(12));
    }

    void anAnswerAfterTheModelIsGoneIsDropped()
    {
        site_->gate(12).closed = true;
        make();
        model_->load();
        // The request for 12 is still held at its gate when the model goes; the site lives on, so
        // the gate can be released afterwards.
        model_.reset();
        site_->gate(12).release();
        QCOMPARE(site_->boardsAsked, QList<qint64>{12});
    }

    void lineCount_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("lines");
        QTest::newRow("none: ten empty lines") << 0 << 10;
        QTest::newRow("3: filled up to ten") << 3 << 10;
        QTest::newRow("50") << 50 << 50;
        QTest::newRow("200: at most 125") << 200 << 125;
    }
    // lineCount() is called without a model and depends on the row count alone: it is held between
    // 10 and 125, so 3 gives 10, 50 stays 50 and 200 gives 125.
    void lineCount()
    {
        QFETCH(int, rows);
        QFETCH(int, lines);
        QCOMPARE(LeaderBoardModel::lineCount(rows), lines);
    }
};

QTEST_GUILESS_MAIN(TstLeaderBoard)
#include "tst_leader_board.moc"
