#pragma once
// The leader board as both layouts show it (the default layout's board under the hot games, the
// Malaysia rank dialog): the platforms that have a board, loaded once, the selected one (the
// first until a tab is chosen) and its rows, best first. A tab choice asks for that platform's
// rows while the rows on screen stay until they arrive; an answer for a tab the player has
// already left is dropped. Failures show nothing: what is on screen stays. Lines are drawn with
// rank_util.

#include "kit/guarded.h"
#include "model/leader_board.h"

#include <QBoxLayout>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <functional>

namespace kit {

class LeaderBoardModel : public QObject {
    Q_OBJECT
public:
    // HttpConnect::leaderBoardPlatform and HttpConnect::leaderBoard, or doubles; both may throw.
    using PlatformsRequest = std::function<QCoro::Task<QList<LeaderBoardGame>>()>;
    using BoardRequest = std::function<QCoro::Task<QList<LeaderBoard>>(qint64 gameId)>;

    explicit LeaderBoardModel(PlatformsRequest platforms = sitePlatforms(), BoardRequest board = siteBoard(),
                              QObject* parent = nullptr);

    static PlatformsRequest sitePlatforms();
    static BoardRequest siteBoard();

    // The default board's line count: at least 10 lines (empty ones fill up), at most 125.
    static int lineCount(qsizetype rows);

    const QList<LeaderBoardGame>& platforms() const { return platforms_; }
    // The selected platform's "game_id"; 0 until one is chosen.
    qint64 selectedId() const { return selectedId_; }
    bool isSelected(const LeaderBoardGame& platform) const { return platform.gameId.value_or(0) == selectedId_; }
    const QList<LeaderBoard>& rows() const { return rows_; }

    // Loads the platforms when there are none yet, selects the first when none is selected, then
    // asks for the selected platform's rows. Nothing is asked for the rows without a platform.
    void load();
    // The tab at `index`: its platform becomes the selected one (a platform without a "game_id"
    // selects the first) and its rows are asked for, also when it was selected already.
    void select(int index);

signals:
    void platformsChanged();
    void selectionChanged();
    void rowsChanged();

private:
    QCoro::Task<void> fetch();

    PlatformsRequest platformsRequest_;
    BoardRequest boardRequest_;
    QList<LeaderBoardGame> platforms_;
    qint64 selectedId_ = 0;
    QList<LeaderBoard> rows_;
    // A later load or choice drops the answers of the one before.
    Purpose loads_{this};
};

// The platform tabs of a leader board view, kept in step with its model: one per platform in the
// model's order, made again when the platforms change, at the head of the view's tab row; a tap
// selects its platform and the selected one is marked. `Tab` is the layout's tab, made from its
// platform and its tap, with setSelected(bool).
template <typename Tab>
class LeaderBoardTabs {
public:
    explicit LeaderBoardTabs(LeaderBoardModel* model) : model_(model) {}

    QList<Tab*> tabs() const { return tabs_; }

    // One tab per platform of the model, in `row` before what the row already holds.
    void show(QBoxLayout* row)
    {
        qDeleteAll(tabs_);
        tabs_.clear();
        const QList<LeaderBoardGame>& platforms = model_->platforms();
        for (int i = 0; i < platforms.size(); ++i) {
            auto* tab = new Tab(platforms[i], [model = model_, i] { model->select(i); });
            row->insertWidget(i, tab);
            tabs_.append(tab);
        }
        showSelection();
    }

    void showSelection()
    {
        const QList<LeaderBoardGame>& platforms = model_->platforms();
        for (int i = 0; i < tabs_.size() && i < platforms.size(); ++i)
            tabs_[i]->setSelected(model_->isSelected(platforms[i]));
    }

private:
    LeaderBoardModel* model_;
    QList<Tab*> tabs_;
};

}  // namespace kit
