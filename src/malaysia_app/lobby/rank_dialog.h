#pragma once
// The daily leader board of the Malaysia layout, in two views over one board (RankBoard): the
// band with the day's title, a tab per platform that has a board and, under the chosen tab, the
// day's winners best first, each with the medal of the place, the player's name masked and the
// payout. RankDialog frames it with the title; the pop menu and the lobby's more button show it
// sliding in from the left. RankDetailDialog (rank_detail_dialog.h) shows each line with its date.
// The lines come from the kit's LeaderBoardModel: the platforms once per opening, a tab's lines at
// each tap, an answer for a tab already left dropped, a failure leaving what is shown.

#include "flows/leader_board.h"
#include "malaysia_app/widget/dialog_lable.h"
#include "malaysia_app/widget/tap_label.h"

#include <QList>
#include <QWidget>

class QHBoxLayout;
class QVBoxLayout;

// One line of the board; `withDate` writes the day of the win under the name.
class RankRow : public QWidget {
    Q_OBJECT
public:
    RankRow(int rank, const LeaderBoard& entry, bool alternate, bool withDate = false, QWidget* parent = nullptr);
    int rank() const { return rank_; }
    QString medalAsset() const;
    // The number written over the medal; empty for the first three places.
    QString medalNumber() const;
    QString shownName() const { return name_; }
    QString payout() const { return payout_; }
    // The day of the win as the site writes it; empty without a date or when the line shows none.
    QString shownDate() const { return date_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int rank_;
    QString name_;
    QString payout_;
    QString date_;
    bool alternate_;
    bool withDate_;
};

// One platform tab.
class RankTab : public Tappable<QWidget> {
    Q_OBJECT
public:
    RankTab(const LeaderBoardGame& platform, std::function<void()> onTap, QWidget* parent = nullptr);
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    QString title() const { return title_; }
    // The provider logo, or nullptr for a platform without one.
    QWidget* icon() const { return icon_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    QWidget* icon_ = nullptr;
    bool selected_ = false;
};

// The board both views show, kept in step with its model (which its view owns and loads).
class RankBoard : public QWidget {
    Q_OBJECT
public:
    RankBoard(kit::LeaderBoardModel* model, bool withDates, QWidget* parent = nullptr);

    kit::LeaderBoardModel* model() const { return model_; }
    QList<RankTab*> tabs() const { return tabs_.tabs(); }
    QList<RankRow*> rows() const { return rows_; }

private:
    void showRows();

    kit::LeaderBoardModel* model_;
    bool withDates_;
    QHBoxLayout* tabRow_;
    QVBoxLayout* rowColumn_;
    kit::LeaderBoardTabs<RankTab> tabs_;
    QList<RankRow*> rows_;
};

class RankDialog : public DialogLable {
    Q_OBJECT
public:
    // `model`, when given (a test's double), is taken over.
    explicit RankDialog(kit::LeaderBoardModel* model = nullptr, QWidget* parent = nullptr);

    kit::LeaderBoardModel* model() const { return board_->model(); }
    QList<RankTab*> tabs() const { return board_->tabs(); }
    QList<RankRow*> rows() const { return board_->rows(); }

private:
    RankDialog(RankBoard* board, QWidget* parent);

    RankBoard* board_;
};
