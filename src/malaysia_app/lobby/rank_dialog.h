#pragma once
// The daily leader board of the Malaysia layout: a titled frame with a tab per platform that has
// a board and, under the chosen tab, the day's winners best first, each with the medal of the
// place, the player's name masked and the payout. The pop menu and the lobby's more button show
// it sliding in from the left. The lines come from the kit's LeaderBoardModel: the platforms once
// per opening, a tab's lines at each tap, an answer for a tab already left dropped, a failure
// leaving what is shown.

#include "kit/leader_board.h"
#include "malaysia_app/widget/dialog_lable.h"
#include "malaysia_app/widget/tap_label.h"

#include <QList>
#include <QWidget>

class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;

// One line of the board.
class RankRow : public QWidget {
    Q_OBJECT
public:
    RankRow(int rank, const LeaderBoard& entry, bool alternate, QWidget* parent = nullptr);
    int rank() const { return rank_; }
    QString medalAsset() const;
    // The number written over the medal; empty for the first three places.
    QString medalNumber() const;
    QString shownName() const { return name_; }
    QString payout() const { return payout_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int rank_;
    QString name_;
    QString payout_;
    bool alternate_;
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

class RankDialog : public DialogLable {
    Q_OBJECT
public:
    explicit RankDialog(kit::LeaderBoardModel* model = nullptr, QWidget* parent = nullptr);

    kit::LeaderBoardModel* model() const { return model_; }
    QList<RankTab*> tabs() const { return tabs_; }
    QList<RankRow*> rows() const { return rows_; }

private:
    struct Parts {
        QWidget* card;
        QHBoxLayout* tabRow;
        QVBoxLayout* rowColumn;
    };
    static Parts makeParts();
    RankDialog(Parts parts, kit::LeaderBoardModel* model, QWidget* parent);

    void showPlatforms();
    void showSelection();
    void showRows();

    kit::LeaderBoardModel* model_;
    QHBoxLayout* tabRow_;
    QVBoxLayout* rowColumn_;
    QList<RankTab*> tabs_;
    QList<RankRow*> rows_;
};
