#include "malaysia_app/lobby/rank_detail_dialog.h"

#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/blank_pop.h"
#include "malaysia_app/widget/dialog_parts.h"
#include "malaysia_app/widget/my_dialog.h"

namespace {

// Along the bottom edge, centred, at most the dialog's width, the window's share of its height
// whatever the lines (they arrive after it opens, and scroll).
QRect alongTheBottom(const QSize& layer, const QSize& content)
{
    const auto& rs = myStyles().lobby.rank;
    const int width = qMin(layer.width(), content.width());
    const int height = qRound(layer.height() * rs.detailHeightShare);
    return QRect((layer.width() - width) / 2, layer.height() - height, width, height);
}

QMarginsF around(qreal padding) { return QMarginsF(padding, padding, padding, padding); }

}  // namespace

RankDetailDialog::RankDetailDialog(kit::LeaderBoardModel* model, QWidget* parent)
    : QWidget(parent),
      board_(new RankBoard(model ? model : new kit::LeaderBoardModel, true)),
      panel_(new my_dialog::Panel(myStyles().lobby.rank.detailRadius, myStyles().lobby.rank.detailBorder, this)),
      body_(new my_dialog::ScrollBody(board_, around(myStyles().lobby.rank.detailPadding), panel_))
{
    setObjectName(QStringLiteral("rankDetail"));
    board_->model()->setParent(this);
    board_->model()->load();
}

engine::Route* RankDetailDialog::open(QWidget* context, kit::LeaderBoardModel* model)
{
    return MyDialog::dialogWithOffset(new BlankPop(new RankDetailDialog(model), &alongTheBottom), context,
                                      my_dialog::fromBottom);
}

QWidget* RankDetailDialog::panel() const
{
    return panel_;
}

QSize RankDetailDialog::sizeHint() const
{
    const auto& rs = myStyles().lobby.rank;
    const int border = qCeil(rs.detailBorder);
    return QSize(rs.width, body_->wantedHeight(rs.width - 2 * border) + 2 * border);
}

void RankDetailDialog::resizeEvent(QResizeEvent*)
{
    const auto& rs = myStyles().lobby.rank;
    const int border = qCeil(rs.detailBorder);
    panel_->setGeometry(rect());
    body_->setGeometry(panel_->rect().adjusted(border, border, -border, -border));
    // The body centres a board shorter than itself: as tall as the body, the board keeps a few
    // lines at the top of the panel.
    board_->setMinimumHeight(qMax(0, body_->height() - 2 * rs.detailPadding));
}
