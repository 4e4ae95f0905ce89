/*
 * Builds the leader board as a strip of tabs above a layered panel and keeps both in step with the
 * model. Control runs one way: the model's signals rebuild the tabs, move the highlight or replace
 * the lines, and the widgets hold no board data beyond the texts they show. Lines are never
 * updated in place; each change of rows deletes them all and makes new ones. The signals must be
 * connected before the model is told to load.
 */
#include "component/rank_list.h"

#include "component/origin_style.h"
#include "component/prize_medal.h"
#include "engine/network_image.h"
#include "kit/asset_picture.h"
#include "flows/leader_board.h"
#include "kit/scroll_bars.h"
#include "kit/style.h"
#include "kit/tab_strip.h"
#include "kit/text_label.h"
#include "util/constants.h"
#include "util/layout_util.h"
#include "util/rank_util.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QLabel* text(const QString& value, qreal size, QFont::Weight weight, const QColor& colour, QWidget* parent)
{
    return kit::textLabel(value, {.fontSize = size, .weight = weight, .color = colour}, parent);
}

// The header strip of the board: "Won" at its lower right.
class BoardHeader : public QWidget {
public:
    explicit BoardHeader(QWidget* parent) : QWidget(parent) { setFixedHeight(originStyles().rankList.headerHeight); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& st = originStyles().rankList;
        QPainter p(this);
        p.fillRect(rect(), st.shade);
        const kit::TextStyle style{.fontSize = st.rowTextSize, .weight = QFont::Bold, .color = st.rowText};
        p.setFont(style.font());
        p.setPen(style.color);
        // The text sits in the lower right corner, moved in by the full inset from the right and
        // half of it from the bottom: an inset of 16 gives 16 and 8.
        p.drawText(rect().adjusted(0, 0, -st.headerInset, -st.headerInset / 2), Qt::AlignRight | Qt::AlignBottom,
                   QStringLiteral("Won"));
    }
};

}  // namespace

// ---- RankListRow ------------------------------------------------------------------------------

RankListRow::RankListRow(int index, const LeaderBoard* entry, bool wide, QWidget* parent)
    : QWidget(parent), index_(index), filled_(entry != nullptr)
{
    const auto& st = originStyles().rankList;
    setMinimumHeight(st.rowMinHeight);
    // An empty line has the same minimum and maximum, so its height is fixed; a filled one may
    // grow when a long game name wraps.
    setMaximumHeight(filled_ ? st.rowMaxHeight : st.rowMinHeight);
    if (!filled_)
        return;
    // The row keeps only what secretName returns, not the account itself. Absent values become
    // empty texts.
    name_ = rank_util::secretName(entry->userAccount.value_or(QString()));
    game_ = entry->gameName.value_or(QString());
    payout_ = entry->payout.value_or(QString());
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(st.rowGap, 0, 0, 0);
    row->setSpacing(0);
    // The index counts from 0 and places from 1, so index 0 gets the medal of place 1.
    row->addWidget(new PrizeMedal(index + 1, this), 0, Qt::AlignVCenter);
    row->addSpacing(st.rowGap);
    row->addWidget(text(name_, st.rowTextSize, QFont::Normal, st.rowText, this), 0, Qt::AlignVCenter);
    // The stretch takes the spare width, which keeps the game and the amount at the right edge
    // whatever the length of the name.
    row->addStretch(1);
    QLabel* game = text(game_, st.rowTextSize, QFont::Bold, st.rowText, this);
    game->setAlignment(Qt::AlignCenter);
    game->setWordWrap(true);
    game->setMaximumWidth(wide ? st.gameWidthWide : st.gameWidthNarrow);
    row->addWidget(game, 0, Qt::AlignVCenter);
    row->addSpacing(st.payoutGap);
    QLabel* payout = text(payout_, st.rowTextSize, QFont::Bold, st.rowText, this);
    payout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    payout->setMaximumWidth(st.payoutWidth);
    row->addWidget(payout, 0, Qt::AlignVCenter);
}

void RankListRow::paintEvent(QPaintEvent*)
{
    const auto& st = originStyles().rankList;
    QPainter p(this);
    // Index 0 has the plain colour, 1 the odd one, 2 the plain one again; empty lines carry the
    // stripes on.
    p.fillRect(rect(), index_ % 2 ? st.rowOdd : st.row);
}

// ---- RankListTab ------------------------------------------------------------------------------

RankListTab::RankListTab(const LeaderBoardGame& platform, std::function<void()> onTap, QWidget* parent)
    : kit::Tappable<QWidget>(std::move(onTap), parent)
{
    const auto& st = originStyles().rankList;
    setFixedHeight(st.tabHeight);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(st.tabPadding, st.tabPadding / 2, st.tabPadding, st.tabPadding / 2);
    column->setSpacing(0);
    auto* top = new QHBoxLayout;
    top->setSpacing(st.tabIconGap);
    top->addStretch(1);
    // Without a code no logo is made and icon_ stays null; the title is then centred alone between
    // the two stretches.
    if (const std::optional<QString> code = rank_util::platformLogoCode(platform.gameId)) {
        auto* logo = new engine::NetworkImage(
            QUrl(Constants::imgDomain() + QStringLiteral("/static/game_maker/logo_") + *code + QStringLiteral(".png")),
            BoxFit::contain, this);
        // A picture that fails to load shows nothing in its place, but the fixed size still holds
        // the room, so the title doesn't move.
        logo->setErrorState(engine::NetworkImage::ErrorState::nothing());
        logo->setFixedSize(st.tabIcon);
        icon_ = logo;
        top->addWidget(logo);
    }
    title_ = text(platform.title.title().value_or(QString()), st.tabTitleSize, QFont::Bold, st.tabText, this);
    top->addWidget(title_);
    top->addStretch(1);
    column->addLayout(top);
    column->addStretch(1);
    note_ = text(QStringLiteral("Top Win Amount"), st.tabNoteSize, QFont::Normal, st.tabText, this);
    column->addWidget(note_, 0, Qt::AlignLeft);
    // The labels were made in the bright colour while the tab starts unselected.
    // setSelected(false) would return early and leave them so, hence the direct call.
    recolour();
}

QString RankListTab::title() const
{
    return title_->text();
}

void RankListTab::setSelected(bool selected)
{
    if (selected_ == selected)
        return;
    selected_ = selected;
    recolour();
    update();
}

// QLabel draws plain text in the WindowText role, so changing that one colour leaves font and
// layout alone.
void RankListTab::recolour()
{
    const auto& st = originStyles().rankList;
    const QColor colour = selected_ ? st.tabText : st.tabTextDim;
    for (QLabel* label : {title_, note_}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
}

void RankListTab::paintEvent(QPaintEvent*)
{
    const auto& st = originStyles().rankList;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(rect());
    QPainterPath shape;
    const qreal r = st.tabRadius;
    // The path runs up the left side, over the top and down the right. Only the two upper corners
    // are curved, with the box's corner as control point; the lower edge stays straight where the
    // tab meets the board.
    shape.moveTo(box.bottomLeft());
    shape.lineTo(box.left(), box.top() + r);
    shape.quadTo(box.topLeft(), QPointF(box.left() + r, box.top()));
    shape.lineTo(box.right() - r, box.top());
    shape.quadTo(box.topRight(), QPointF(box.right(), box.top() + r));
    shape.lineTo(box.bottomRight());
    shape.closeSubpath();
    QLinearGradient fill;
    // The selected gradient runs from left to right, the idle one from top to bottom.
    if (selected_) {
        fill = QLinearGradient(box.topLeft(), box.topRight());
        fill.setColorAt(0, st.selectedLeft);
        fill.setColorAt(1, st.selectedRight);
    } else {
        fill = QLinearGradient(box.topLeft(), box.bottomLeft());
        fill.setColorAt(0, st.idleTop);
        fill.setColorAt(1, st.idleBottom);
    }
    p.fillPath(shape, fill);
}

// ---- RankList ---------------------------------------------------------------------------------

RankList::RankList(kit::LeaderBoardModel* model, QWidget* parent)
    : QWidget(parent), model_(model ? model : new kit::LeaderBoardModel), tabs_(model_)
{
    const auto& st = originStyles().rankList;
    // The list owns the model, also one passed in by the caller, and deletes it with itself.
    // model_ is declared before tabs_ in the class and so is initialised first, which tabs_ needs
    // as it is built from it.
    model_->setParent(this);
    setMaximumWidth(st.boardWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    QScrollArea* strip = kit::barlessScroller(this);
    strip->setMinimumWidth(st.stripMinWidth);
    strip->setMaximumWidth(st.boardWidth);
    strip->setFixedHeight(st.tabHeight);
    tabRow_ = kit::tabStripRow(strip, st.tabGap);
    column->addWidget(strip, 0, Qt::AlignLeft);

    board_ = new QWidget(this);
    board_->setFixedHeight(st.boardHeight);
    board_->setMaximumWidth(st.boardWidth);
    // Background, frame and lines share one grid cell, so they cover the same area. They stack in
    // the order they are created as children of the board, which puts the lines on top where they
    // get the mouse.
    auto* layers = new QGridLayout(board_);
    layers->setContentsMargins(0, 0, 0, 0);
    auto* background = new kit::AssetPicture(QString::fromLatin1(st.backgroundAsset), BoxFit::cover, board_);
    background->setCornerRadius(st.boardRadius, true);
    auto* frame = new kit::AssetPicture(QString::fromLatin1(st.frameAsset), BoxFit::fill, board_);
    QScrollArea* lines = kit::barlessScroller(board_);
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    auto* contentColumn = new QVBoxLayout(content);
    contentColumn->setContentsMargins(0, 0, 0, 0);
    contentColumn->setSpacing(0);
    contentColumn->addWidget(new BoardHeader(content));
    auto* panel = new QWidget(content);
    panel->setAutoFillBackground(true);
    QPalette shade = panel->palette();
    shade.setColor(QPalette::Window, st.shade);
    panel->setPalette(shade);
    rowColumn_ = new QVBoxLayout(panel);
    rowColumn_->setContentsMargins(0, 0, 0, 0);
    rowColumn_->setSpacing(0);
    contentColumn->addWidget(panel);
    // Takes up the height left over when the lines don't fill the board, so that they stay at the
    // top.
    contentColumn->addStretch(1);
    lines->setWidget(content);
    // QScrollArea::setWidget switches the background filling on; it has to be off again or the
    // content would cover the background picture.
    content->setAutoFillBackground(false);
    layers->addWidget(background, 0, 0);
    layers->addWidget(frame, 0, 0);
    layers->addWidget(lines, 0, 0);
    column->addWidget(board_);

    connect(model_, &kit::LeaderBoardModel::platformsChanged, this, [this] { tabs_.show(tabRow_); });
    connect(model_, &kit::LeaderBoardModel::selectionChanged, this, [this] { tabs_.showSelection(); });
    connect(model_, &kit::LeaderBoardModel::rowsChanged, this, &RankList::showRows);
    // Shows the empty lines at once, before any answer. This needs rowColumn_, and the connections
    // above must stand before load so that no signal from it is missed.
    showRows();
    model_->load();
}

// Deleting a row also takes it out of its layout, so the column is empty before the new lines go
// in.
void RankList::showRows()
{
    qDeleteAll(rows_);
    rows_.clear();
    const QList<LeaderBoard>& entries = model_->rows();
    const int lines = kit::LeaderBoardModel::lineCount(entries.size());
    // Asked once per rebuild: the rows keep their width for the game name until the next change of
    // rows.
    const bool wide = layout_util::isLayWidBig(this);
    for (int i = 0; i < lines; ++i) {
        // Lines past the entries get a null entry: 3 entries on a board of 10 lines fill indexes 0
        // to 2 and leave 3 to 9 empty. The pointer goes into the model's own list and is used only
        // while the row is being constructed.
        auto* row = new RankListRow(i, i < entries.size() ? &entries[i] : nullptr, wide);
        rowColumn_->addWidget(row);
        rows_.append(row);
    }
}
