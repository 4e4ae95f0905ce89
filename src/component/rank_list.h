#pragma once
// The leader board of the default layout (the hot-games page shows it): a strip of tabs, one per
// platform that has a board, over a panel of the selected platform's top wins, best first, each
// line with the place's medal, the player's masked name, the game and the amount. The panel
// always has at least ten lines (empty ones fill up) and at most 125.
//
// The lines come from kit::LeaderBoardModel and the tabs follow it through kit::LeaderBoardTabs
// (both shared with the Malaysia rank dialog): the platforms once, the first selected; a tab's
// rows at each tap; an answer for a tab already left dropped; a failure leaving what is shown.

#include "flows/leader_board.h"
#include "kit/tappable.h"
#include "model/leader_board.h"

#include <QList>
#include <QWidget>
#include <functional>

class QHBoxLayout;
class QVBoxLayout;

// One line of the board: a row, or an empty line past the rows.
class RankListRow : public QWidget {
    Q_OBJECT
public:
    RankListRow(int index, const LeaderBoard* entry, bool wide, QWidget* parent = nullptr);
    int index() const { return index_; }
    bool isFilled() const { return filled_; }
    QString shownName() const { return name_; }
    QString game() const { return game_; }
    QString payout() const { return payout_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int index_;
    bool filled_;
    QString name_;
    QString game_;
    QString payout_;
};

// One platform's tab.
class RankListTab : public kit::Tappable<QWidget> {
    Q_OBJECT
public:
    RankListTab(const LeaderBoardGame& platform, std::function<void()> onTap, QWidget* parent = nullptr);
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    QString title() const;
    // The provider's logo, or nullptr for a platform without one.
    QWidget* icon() const { return icon_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void recolour();

    QWidget* icon_ = nullptr;
    class QLabel* title_;
    class QLabel* note_;
    bool selected_ = false;
};

class RankList : public QWidget {
    Q_OBJECT
public:
    explicit RankList(kit::LeaderBoardModel* model = nullptr, QWidget* parent = nullptr);

    kit::LeaderBoardModel* model() const { return model_; }
    QList<RankListTab*> tabs() const { return tabs_.tabs(); }
    QList<RankListRow*> rows() const { return rows_; }

private:
    void showRows();

    kit::LeaderBoardModel* model_;
    QWidget* board_;
    QHBoxLayout* tabRow_;
    QVBoxLayout* rowColumn_;
    kit::LeaderBoardTabs<RankListTab> tabs_;
    QList<RankListRow*> rows_;
};
