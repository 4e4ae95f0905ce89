/*
 * Lays a model's rows out in lines of one or more columns, scrolls and paints them, and reports
 * which rows are on screen. relayout() is the centre: it computes lines_, measures the lines where
 * the delegate sizes them, sets the scroll range, puts the top item back and calls
 * noteVisibleRows(). Positions are kept in content coordinates; subtracting verticalOffset() gives
 * viewport coordinates. A view either scrolls itself, or stands at its full height in a page that
 * scrolls, where its offset is 0 and it watches its ancestors to learn what can be seen.
 */
#include "kit/list_view.h"

#include "util/layout_util.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace kit {

namespace {

// In pixels, as the view scrolls per pixel.
constexpr int kWheelStep = 48;

}  // namespace

ListView::ListView(QWidget* parent) : QAbstractItemView(parent)
{
    setFrameShape(QFrame::NoFrame);
    // Qt's own bars stay hidden, but the vertical one still holds the scroll range and offset; the
    // bar the user sees is painted by paintBar().
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setVerticalScrollMode(ScrollPerPixel);
    setAutoScroll(false);
    setMouseTracking(false);
    verticalScrollBar()->setSingleStep(kWheelStep);
    barTimer_ = new QTimer(this);
    barTimer_->setSingleShot(true);
    connect(barTimer_, &QTimer::timeout, this, [this] {
        barShown_ = false;
        viewport()->update(barStrip());
    });
    clock_.start();
    // The default style goes through the same path as a given one, so the background, the bar and
    // the first layout are set up from it.
    setListStyle(style_);
}

ListView::~ListView() = default;

void ListView::setListStyle(const ListViewStyle& style)
{
    style_ = style;
    // Only a fully opaque colour is filled by Qt. A translucent one is laid on in paintEvent(),
    // and at alpha 0 nothing is filled.
    const bool opaque = style_.background.alpha() == 255;
    // An opaque view lets a scroll move the pixels already drawn and paint only the new strip.
    viewport()->setAutoFillBackground(opaque);
    if (opaque) {
        QPalette p = viewport()->palette();
        p.setColor(viewport()->backgroundRole(), style_.background);
        viewport()->setPalette(p);
    }
    barShown_ = style_.hideBarAfterMs < 0;
    if (!style_.kinetic)
        stopFlick();
    relayout();
}

void ListView::setGridGeometry(const GridGeometry& geometry)
{
    geometry_ = geometry;
    // Another spacing or column rule can leave the number of lines unchanged, which relayout()
    // would take as still measured.
    measured_ = false;
    relayout();
}

void ListView::setScrollsItself(bool scrolls)
{
    if (scrollsItself_ == scrolls)
        return;
    scrollsItself_ = scrolls;
    stopFlick();
    QSizePolicy policy = sizePolicy();
    // In a page the height follows from the width, so the parent layout has to ask
    // heightForWidth().
    policy.setHeightForWidth(!scrolls);
    setSizePolicy(policy);
    watchPage();
    relayout();
}

// Puts an event filter on each ancestor, since any of them may be the widget a page scrolls. The
// old filters go first, so a former ancestor no longer reports; the QPointers skip those destroyed
// meanwhile. Runs again when the view or an ancestor gets another parent, as the chain above then
// differs.
void ListView::watchPage()
{
    for (const QPointer<QWidget>& around : std::as_const(page_))
        if (around)
            around->removeEventFilter(this);
    page_.clear();
    if (scrollsItself_)
        return;
    for (QWidget* around = parentWidget(); around; around = around->parentWidget()) {
        around->installEventFilter(this);
        page_.append(around);
    }
}

bool ListView::event(QEvent* event)
{
    if (event->type() == QEvent::ParentChange)
        watchPage();
    const bool done = QAbstractItemView::event(event);
    if (event->type() == QEvent::Move && !scrollsItself_ && isVisible())
        noteVisibleRows();  // moved in the page, maybe out of its sight
    return done;
}

bool ListView::eventFilter(QObject* watched, QEvent* event)
{
    if (!scrollsItself_ && watched != viewport()) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            // A page scrolled moves the widget it scrolls; the view may have left the screen, or
            // come back to it, without a row of it painted.
            if (isVisible())
                noteVisibleRows();
            break;
        case QEvent::ParentChange:
            watchPage();
            break;
        default:
            break;
        }
    }
    return QAbstractItemView::eventFilter(watched, event);
}

void ListView::setModel(QAbstractItemModel* model)
{
    QAbstractItemView::setModel(model);
    reset();
}

void ListView::reset()
{
    QAbstractItemView::reset();
    stopFlick();
    // Dropped before relayout(), which would otherwise scroll the new items to the row that was on
    // top of the old ones.
    anchorRow_ = -1;
    anchorFraction_ = 0;
    measured_ = false;
    // The rows on screen hold other items now, also where their numbers stay the same (another
    // provider's games in a grid): they are told again.
    lastVisible_ = kRowsUnknown;
    relayout();
    setOffset(0);
}

int ListView::itemCount() const
{
    return model() ? model()->rowCount(rootIndex()) : 0;
}

int ListView::viewWidth() const
{
    return std::max(0, viewport()->width() - style_.padding.left() - style_.padding.right());
}

// ---- layout ------------------------------------------------------------------------------

ListView::Lines ListView::linesFor(int width) const
{
    // `width` includes the padding, which is taken off here. With the lobby rule, no padding and a
    // width and screen of 411: (411 - 75) / 128 gives 2, raised to the minimum of 3, so cells are
    // 137 wide and, at aspect 1, 137 high. Ten items then take (10 + 2) / 3 = 4 lines. The cell
    // width stays fractional; cellRect() does the rounding.
    Lines l;
    const int inner = std::max(0, width - style_.padding.left() - style_.padding.right());
    l.columns = std::max(1, geometry_.columns.columns(inner, layout_util::screenWidth(this)));
    l.cellWidth = std::max<qreal>(0, (inner - (l.columns - 1) * geometry_.columnSpacing) / qreal(l.columns));
    if (geometry_.rowHeight > 0)
        l.cellHeight = geometry_.rowHeight;
    else if (geometry_.cellAspect > 0)
        l.cellHeight = std::max(1, int(std::lround(l.cellWidth / geometry_.cellAspect)));
    l.count = (itemCount() + l.columns - 1) / l.columns;
    return l;
}

bool ListView::sizedByDelegate() const
{
    return geometry_.rowHeight <= 0 && geometry_.cellAspect <= 0;
}

// Fills lineTops_ with the top of each line and one closing entry, each line followed by the row
// spacing. Rows of 40 and 60 with a spacing of 10 and no padding give 0, 50, 120. It asks the
// delegate about every item, so measured_ keeps the result; whatever changes row heights must
// clear that flag before relayout().
void ListView::measureLines()
{
    lineTops_.clear();
    measured_ = true;
    if (!sizedByDelegate() || !model())
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = QRect(0, 0, int(lines_.cellWidth), 0);
    lineTops_.reserve(size_t(lines_.count) + 1);
    int y = style_.padding.top();
    const int n = itemCount();
    for (int line = 0; line < lines_.count; ++line) {
        lineTops_.push_back(y);
        int h = 0;
        for (int c = 0; c < lines_.columns; ++c) {
            const int row = line * lines_.columns + c;
            if (row >= n)
                break;
            const QModelIndex index = model()->index(row, 0, rootIndex());
            h = std::max(h, itemDelegateForIndex(index)->sizeHint(option, index).height());
        }
        y += h + geometry_.rowSpacing;
    }
    lineTops_.push_back(y);
}

int ListView::lineTop(int line) const
{
    if (sizedByDelegate())
        return line < int(lineTops_.size()) ? lineTops_[size_t(line)] : style_.padding.top();
    return style_.padding.top() + line * (lines_.cellHeight + geometry_.rowSpacing);
}

int ListView::lineHeight(int line) const
{
    if (sizedByDelegate()) {
        // The closing entry has no line after it. For a real line the spacing is taken off again:
        // 120 - 50 - 10 = 60.
        if (line + 1 >= int(lineTops_.size()))
            return 0;
        return lineTops_[size_t(line) + 1] - lineTops_[size_t(line)] - geometry_.rowSpacing;
    }
    return lines_.cellHeight;
}

// `y` is in content coordinates; the answer is the number of lines when all of them end at or
// before it. Measured lines are searched by halving, which works because their tops never
// decrease.
int ListView::firstLineEndingAfter(int y) const
{
    if (lines_.count == 0)
        return 0;
    if (sizedByDelegate()) {
        int lo = 0, hi = lines_.count;  // first line whose bottom is past y
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            if (lineTop(mid) + lineHeight(mid) > y)
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo;
    }
    const int pitch = lines_.cellHeight + geometry_.rowSpacing;
    if (pitch <= 0)
        return 0;
    const int from = y - style_.padding.top();
    if (from < 0)
        return 0;
    int line = from / pitch;
    if (lineTop(line) + lines_.cellHeight <= y)
        ++line;
    return std::min(line, lines_.count);
}

int ListView::lastLineStartingBefore(int y) const
{
    if (lines_.count == 0)
        return -1;
    if (sizedByDelegate()) {
        int lo = 0, hi = lines_.count;  // first line starting at or past y
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            if (lineTop(mid) >= y)
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo - 1;
    }
    const int pitch = lines_.cellHeight + geometry_.rowSpacing;
    const int from = y - 1 - style_.padding.top();
    if (from < 0 || pitch <= 0)
        return -1;
    return std::min(from / pitch, lines_.count - 1);
}

int ListView::contentHeight() const
{
    return contentHeightOf(lines_);
}

int ListView::contentHeightOf(const Lines& lines) const
{
    const QMargins& pad = style_.padding;
    if (lines.count == 0)
        return pad.top() + pad.bottom();
    // The measured tops belong to lines_ alone, so the address is compared; the closing entry
    // carries one spacing too many.
    if (sizedByDelegate() && &lines == &lines_)
        return lineTops_.empty() ? pad.top() + pad.bottom() : lineTops_.back() - geometry_.rowSpacing + pad.bottom();
    // Spacing stands only between lines: 4 lines of 137 with 10 between are 548 + 30 = 578.
    return pad.top() + lines.count * lines.cellHeight + (lines.count - 1) * geometry_.rowSpacing + pad.bottom();
}

// The cell in content coordinates, or a null rectangle for a row that does not exist. Both edges
// are rounded from the fractional position, so neighbours meet without a gap or an overlap: three
// columns in 400 run 0 to 133, 133 to 267 and 267 to 400.
QRect ListView::cellRect(int row) const
{
    if (row < 0 || row >= itemCount())
        return {};
    const int line = row / lines_.columns;
    const int column = row % lines_.columns;
    const qreal pitch = lines_.cellWidth + geometry_.columnSpacing;
    const int left = style_.padding.left() + int(std::lround(column * pitch));
    const int right = style_.padding.left() + int(std::lround(column * pitch + lines_.cellWidth));
    return QRect(left, lineTop(line), right - left, lineHeight(line));
}

void ListView::relayout()
{
    // Read before the new range is set, which may clamp the scroll bar's value.
    const int oldOffset = verticalOffset();
    lines_ = linesFor(viewport()->width());
    if (sizedByDelegate() && (!measured_ || int(lineTops_.size()) != lines_.count + 1))
        measureLines();
    applyScrollRange();
    // The item that was at the top stays there, as far into its line as it was.
    if (scrollsItself_ && anchorRow_ >= 0 && anchorRow_ < itemCount()) {
        const int line = anchorRow_ / lines_.columns;
        const int y = lineTop(line) + int(std::lround(anchorFraction_ * lineHeight(line)));
        restoringAnchor_ = true;
        // With the first row on top the old offset is kept; moving to lineTop(0) would scroll the
        // top padding out of sight.
        setOffset(anchorRow_ == 0 && anchorFraction_ <= 0 ? oldOffset : y);
        restoringAnchor_ = false;
    }
    viewport()->update();
    noteVisibleRows();
}

void ListView::applyScrollRange()
{
    QScrollBar* bar = verticalScrollBar();
    if (!scrollsItself_) {
        bar->setRange(0, 0);
        // Makes the parent layout ask for the height again, since the view now has to stand as
        // high as its content.
        updateGeometry();
        return;
    }
    bar->setPageStep(std::max(1, viewport()->height()));
    // Content of 578 in a viewport of 400 scrolls from 0 to 178; content that fits leaves nothing
    // to scroll.
    bar->setRange(0, std::max(0, contentHeight() - viewport()->height()));
}

void ListView::updateGeometries()
{
    relayout();
    QAbstractItemView::updateGeometries();
}

void ListView::doItemsLayout()
{
    measured_ = false;
    relayout();
    QAbstractItemView::doItemsLayout();
}

void ListView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    // New data can change a row's height only where the delegate sizes it.
    if (sizedByDelegate())
        doItemsLayout();
}

void ListView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    // The number of lines may hide the change: a sixth item in three columns still makes two
    // lines, yet may be higher than its neighbours.
    measured_ = false;
    QAbstractItemView::rowsInserted(parent, start, end);
}

void ListView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    measured_ = false;
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
}

int ListView::heightForWidth(int width) const
{
    if (sizedByDelegate() && width == viewport()->width())
        return contentHeight();
    if (sizedByDelegate()) {
        // Rows sized by their delegate are measured at the width asked about.
        const Lines l = linesFor(width);
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.rect = QRect(0, 0, int(l.cellWidth), 0);
        int h = style_.padding.top() + style_.padding.bottom();
        const int n = itemCount();
        for (int line = 0; line < l.count; ++line) {
            int lineH = 0;
            for (int c = 0; c < l.columns && line * l.columns + c < n; ++c) {
                const QModelIndex index = model()->index(line * l.columns + c, 0, rootIndex());
                lineH = std::max(lineH, itemDelegateForIndex(index)->sizeHint(option, index).height());
            }
            // Spacing goes before each line but the first, so the sum agrees with contentHeight().
            h += lineH + (line > 0 ? geometry_.rowSpacing : 0);
        }
        return h;
    }
    return contentHeightOf(linesFor(width));
}

QSize ListView::sizeHint() const
{
    if (scrollsItself_)
        return QAbstractItemView::sizeHint();
    // Before the view has a width, the base class's hint stands in for it.
    const int w = width() > 0 ? width() : QAbstractItemView::sizeHint().width();
    return QSize(w, heightForWidth(w));
}

// ---- what is on screen ---------------------------------------------------------------------

QRect ListView::shownContent() const
{
    QRect shown = viewport()->rect();
    // In a page only the part its ancestors leave unclipped counts; scrolled out of sight, that is
    // empty and rowsIn() answers -1, -1.
    if (!scrollsItself_)
        shown = viewport()->visibleRegion().boundingRect();
    return shown.translated(0, verticalOffset());
}

QPair<int, int> ListView::rowsIn(const QRect& content) const
{
    const int n = itemCount();
    if (n == 0 || content.isEmpty())
        return {-1, -1};
    const int first = firstLineEndingAfter(content.top());
    // bottom() is the last pixel inside the rectangle, so 1 is added for the exclusive bound.
    const int last = lastLineStartingBefore(content.bottom() + 1);
    // A rectangle lying wholly in the spacing between two lines gets a first line after its last,
    // and so no rows.
    if (first > last || first >= lines_.count)
        return {-1, -1};
    return {first * lines_.columns, std::min(n - 1, (last + 1) * lines_.columns - 1)};
}

QPair<int, int> ListView::visibleRows() const
{
    return rowsIn(shownContent());
}

int ListView::topRow() const
{
    return visibleRows().first;
}

void ListView::noteVisibleRows()
{
    const QPair<int, int> now = visibleRows();
    if (now == lastVisible_)
        return;
    // Stored before the signal goes out, so a slot that causes another layout does not get the
    // same rows told again.
    lastVisible_ = now;
    emit visibleRowsChanged(now.first, now.second);
}

void ListView::showEvent(QShowEvent* event)
{
    QAbstractItemView::showEvent(event);
    noteVisibleRows();
}

void ListView::hideEvent(QHideEvent* event)
{
    QAbstractItemView::hideEvent(event);
    // Hidden (its page left), it shows no row until it is shown again.
    if (lastVisible_ == qMakePair(-1, -1))
        return;
    // Set directly instead of through noteVisibleRows(), because a view that scrolls itself would
    // still count the rows of its viewport while hidden.
    lastVisible_ = {-1, -1};
    emit visibleRowsChanged(-1, -1);
}

void ListView::scrollToRow(int row)
{
    if (row < 0 || row >= itemCount())
        return;
    stopFlick();
    const int line = row / lines_.columns;
    anchorRow_ = line * lines_.columns;
    anchorFraction_ = 0;
    setOffset(line == 0 ? 0 : lineTop(line));
}

QRect ListView::visualRect(const QModelIndex& index) const
{
    if (!index.isValid() || index.parent() != rootIndex())
        return {};
    return cellRect(index.row()).translated(0, -verticalOffset());
}

void ListView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // An invalid index has row -1, which gives a null cell and ends the call.
    const QRect cell = cellRect(index.row());
    if (cell.isNull() || !scrollsItself_)
        return;
    const int top = verticalOffset();
    const int h = viewport()->height();
    switch (hint) {
    case PositionAtTop: setOffset(cell.top()); break;
    case PositionAtBottom: setOffset(cell.bottom() + 1 - h); break;
    case PositionAtCenter: setOffset(cell.center().y() - h / 2); break;
    // Moves as little as needed: with a viewport of 300 at offset 100, a cell from 350 to 450
    // brings the offset to 150.
    case EnsureVisible:
        if (cell.top() < top)
            setOffset(cell.top());
        else if (cell.bottom() + 1 > top + h)
            setOffset(cell.bottom() + 1 - h);
        break;
    }
}

QModelIndex ListView::indexAt(const QPoint& point) const
{
    const int y = point.y() + verticalOffset();
    const int line = firstLineEndingAfter(y);
    // The line found may start below the point, which then lies in the padding or the spacing
    // above it and hits no item.
    if (line >= lines_.count || lineTop(line) > y)
        return {};
    const qreal x = point.x() - style_.padding.left();
    const qreal pitch = lines_.cellWidth + geometry_.columnSpacing;
    if (x < 0 || pitch <= 0)
        return {};
    const int column = int(x / pitch);
    // The spacing right of a cell is no hit either: with cells of 150 and 10 between, x = 155 is
    // column 0 but past its cell.
    if (column >= lines_.columns || x - column * pitch >= lines_.cellWidth)
        return {};
    const int row = line * lines_.columns + column;
    if (row >= itemCount())
        return {};
    return model()->index(row, 0, rootIndex());
}

QModelIndex ListView::moveCursor(CursorAction action, Qt::KeyboardModifiers)
{
    const int n = itemCount();
    if (n == 0)
        return {};
    // Without a current item the keys start from the top visible row; if none is visible this is
    // -1, which the clamp below mends.
    int row = currentIndex().isValid() ? currentIndex().row() : topRow();
    const int perPage = std::max(1, viewport()->height() / std::max(1, lines_.cellHeight + geometry_.rowSpacing));
    switch (action) {
    case MoveUp: row -= lines_.columns; break;
    case MoveDown: row += lines_.columns; break;
    case MoveLeft: case MovePrevious: row -= 1; break;
    case MoveRight: case MoveNext: row += 1; break;
    case MovePageUp: row -= perPage * lines_.columns; break;
    case MovePageDown: row += perPage * lines_.columns; break;
    case MoveHome: row = 0; break;
    case MoveEnd: row = n - 1; break;
    }
    // A move past the end stops at the last item: down from row 8 of ten items in three columns
    // gives 11, held to 9.
    return model()->index(std::clamp(row, 0, n - 1), 0, rootIndex());
}

int ListView::verticalOffset() const
{
    return scrollsItself_ ? verticalScrollBar()->value() : 0;
}

void ListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags)
{
    QItemSelection selection;
    // `rect` is in viewport coordinates. rowsIn() answers whole lines, so each cell is tested
    // against the rectangle as well; with no rows the loop is skipped and an empty selection is
    // passed on.
    const QPair<int, int> rows = rowsIn(rect.normalized().translated(0, verticalOffset()));
    for (int row = rows.first; row >= 0 && row <= rows.second; ++row) {
        const QModelIndex index = model()->index(row, 0, rootIndex());
        if (visualRect(index).intersects(rect))
            selection.select(index, index);
    }
    selectionModel()->select(selection, flags);
}

QRegion ListView::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region;
    const QPair<int, int> rows = visibleRows();
    for (const QModelIndex& index : selection.indexes()) {
        // Selected rows out of sight add nothing to the region, so their cells are not computed.
        if (index.row() >= rows.first && index.row() <= rows.second)
            region += visualRect(index);
    }
    return region;
}

// ---- painting ------------------------------------------------------------------------------

void ListView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QRect exposed = event->rect();
    if (style_.background.alpha() > 0 && style_.background.alpha() < 255)
        painter.fillRect(exposed, style_.background);
    const int offset = verticalOffset();
    const QPair<int, int> rows = rowsIn(exposed.translated(0, offset));
    if (rows.first >= 0) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        for (int row = rows.first; row <= rows.second; ++row) {
            const QRect cell = cellRect(row).translated(0, -offset);
            // rowsIn() gives whole lines, so cells beside the exposed area are skipped here.
            if (!cell.intersects(exposed))
                continue;
            const QModelIndex index = model()->index(row, 0, rootIndex());
            option.rect = cell;
            option.index = index;
            itemDelegateForIndex(index)->paint(&painter, option, index);
        }
    }
    // Painted last, so it lies over the items.
    paintBar(painter);
    if (!scrollsItself_)
        noteVisibleRows();  // the page around may have scrolled
}

}  // namespace kit
