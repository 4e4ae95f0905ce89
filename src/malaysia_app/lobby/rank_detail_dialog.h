#pragma once
// The leader board's second view: the same platforms and winners as RankDialog, every line with
// the day of its win, on a bare panel of the dialog kit that slides in from the bottom; a tap
// beside it closes it. It shares RankDialog's board (band, tabs and lines) and its model. No
// screen of the layout opens it.

#include "malaysia_app/lobby/rank_dialog.h"

#include <QWidget>

namespace engine {
class Route;
}
namespace my_dialog {
class Panel;
class ScrollBody;
}  // namespace my_dialog

class RankDetailDialog : public QWidget {
    Q_OBJECT
public:
    // `model`, when given (a test's double), is taken over.
    explicit RankDetailDialog(kit::LeaderBoardModel* model = nullptr, QWidget* parent = nullptr);

    // Opens the view over the route of `context`, sliding in from the bottom edge.
    static engine::Route* open(QWidget* context, kit::LeaderBoardModel* model = nullptr);

    kit::LeaderBoardModel* model() const { return board_->model(); }
    QList<RankTab*> tabs() const { return board_->tabs(); }
    QList<RankRow*> rows() const { return board_->rows(); }
    QWidget* panel() const;

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    RankBoard* board_;
    my_dialog::Panel* panel_;
    my_dialog::ScrollBody* body_;
};
