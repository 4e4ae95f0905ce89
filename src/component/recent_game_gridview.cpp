/*
 * Shows recently played games as cards in provider groups and starts a game when its card is
 * tapped. Showing, hiding and changed surroundings only prod the model; when its providers change,
 * the cards are thrown away and rebuilt from its list. One routine, place(), works out the
 * wrapping for both measuring and moving, so the height reported to the parent layout matches
 * where the cards land. groups_ and cards_ hold the same card pointers, one nested by provider and
 * one flat, and have to be refilled together.
 */
#include "component/recent_game_gridview.h"

#include "component/game_unit/recent_game_card.h"
#include "component/launch_policy.h"
#include "component/origin_style.h"
#include "flows/game_launcher.h"

#include <algorithm>

namespace {

// The room one card takes in a row: its own width and the side margin on both sides.
int slotWidth()
{
    const auto& st = originStyles().recent;
    return st.card.width() + 2 * st.cardSide;
}

}  // namespace

RecentGameGridView::RecentGameGridView(qint64 hallId, QWidget* parent)
    : RecentGameGridView(hallId, kit::RecentGames::siteRequest(), engine::Clock::system(), parent)
{
}

RecentGameGridView::RecentGameGridView(qint64 hallId, kit::RecentGames::Request request, engine::Clock& clock,
                                       QWidget* parent)
    : QWidget(parent),
      model_(new kit::RecentGames(hallId, std::move(request), clock, this)),
      launcher_(new kit::GameLauncher(this, launch_policy::recentGames()))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    connect(model_, &kit::RecentGames::providersChanged, this, &RecentGameGridView::showProviders);
}

QList<int> RecentGameGridView::groupSizes() const
{
    QList<int> sizes;
    for (const QList<RecentGameCard*>& group : groups_)
        sizes.append(int(group.size()));
    return sizes;
}

void RecentGameGridView::surroundingsChanged()
{
    model_->appeared();
}

void RecentGameGridView::enterGame(const Game& game)
{
    launcher_->launch(game);
}

void RecentGameGridView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first show asks for a load here; later shows rely on the one requested when the
    // view was hidden.
    if (!shownOnce_) {
        shownOnce_ = true;
        model_->appeared();
    }
}

void RecentGameGridView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Taken off the screen (another hall, another page): the list is brought up to date for the
    // next time, within the minute's limit.
    if (shownOnce_)
        model_->leaving();
}

void RecentGameGridView::showProviders()
{
    // The cards are freed through the flat list alone. groups_ points at the same objects, so both
    // lists are cleared before anything reads them again.
    qDeleteAll(cards_);
    cards_.clear();
    groups_.clear();
    for (const GameCatagory& provider : model_->providers()) {
        QList<RecentGameCard*> group;
        for (const Game& game : provider.gamePlatformDetail) {
            // The tap handler keeps its own copy of the game, so it does not depend on the model's
            // list staying as it is.
            auto* card = new RecentGameCard(game, [this, game] { enterGame(game); }, this);
            // A child added to a parent that is already visible stays hidden until it is shown
            // explicitly.
            card->show();
            group.append(card);
            cards_.append(card);
        }
        groups_.append(group);
    }
    // New cards may arrive without a resize, so they are placed at the current width;
    // updateGeometry() then has the parent layout ask for the new height.
    place(width(), true);
    updateGeometry();
}

// Returns the height needed at `width`, and moves the cards only when `apply` is set. It can be
// const because the cards are reached through pointers. With slots of 100 and a width of 375,
// three cards fit a row: a group of four becomes 3 columns by 2 rows, 300 wide, and a following
// group of two (200) starts a new line.
int RecentGameGridView::place(int width, bool apply) const
{
    const auto& st = originStyles().recent;
    const int slot = slotWidth();
    const int cardHeight = st.card.height();
    // At least one column, even when the view is narrower than a slot; this also keeps the divisor
    // of the row count above zero.
    const int perRow = std::max(1, width / slot);
    struct Box {
        int index;
        int columns;
        int w;
        int h;
    };
    QList<Box> boxes;
    for (int i = 0; i < groups_.size(); ++i) {
        const int n = int(groups_[i].size());
        if (n == 0)
            continue;
        const int columns = std::min(n, perRow);
        const int rows = (n + columns - 1) / columns;
        boxes.append({i, columns, columns * slot, rows * cardHeight});
    }
    int y = 0;
    int first = 0;
    while (first < boxes.size()) {
        // The first group is taken without a width test, so each pass consumes at least one group
        // and the loop ends even if that group is too wide.
        int last = first;
        int used = boxes[first].w;
        int lineHeight = boxes[first].h;
        while (last + 1 < boxes.size() && used + boxes[last + 1].w <= width) {
            ++last;
            used += boxes[last].w;
            lineHeight = std::max(lineHeight, boxes[last].h);
        }
        if (apply) {
            // The line is centred as a whole: 300 used of 375 starts at 37. A line wider than the
            // view starts at 0 rather than off its left edge.
            int x = std::max(0, (width - used) / 2);
            for (int b = first; b <= last; ++b) {
                const Box& box = boxes[b];
                // A group lower than its line is centred vertically: 120 high in a line of 240
                // starts 60 down.
                const int top = y + (lineHeight - box.h) / 2;
                const QList<RecentGameCard*>& cards = groups_[box.index];
                for (int c = 0; c < cards.size(); ++c)
                    cards[c]->move(x + (c % box.columns) * slot + st.cardSide, top + (c / box.columns) * cardHeight);
                x += box.w;
            }
        }
        y += lineHeight;
        first = last + 1;
    }
    return y;
}

int RecentGameGridView::heightForWidth(int width) const
{
    return place(width, false);
}

QSize RecentGameGridView::sizeHint() const
{
    // Before the view has a useful width, the hint is measured for at least one slot.
    const int w = std::max(width(), slotWidth());
    return QSize(w, heightForWidth(w));
}

void RecentGameGridView::resizeEvent(QResizeEvent*)
{
    place(width(), true);
}
