#pragma once
// ListView: the kit's one list and grid. Rows of a model are laid out in cells (one column: a
// list; more: a grid, see GridGeometry) and painted by the item delegate, only those the screen
// shows; no widget is made per row, and laying out 50,000 rows costs what laying out 50 does
// (cells of one size are placed by arithmetic; rows sized by their delegate are the exception,
// meant for short lists such as a hall's platform cards).
//
// It scrolls as a phone list does: dragged with the mouse or a finger, flicked (kinetic), with
// a thin bar while it moves and no desktop scroll bar. A view that snaps to its lines (a picker's
// wheel) comes to rest only with a line at its top edge, and says when it has come to rest. A tap
// (press and release on one item without dragging) reports the item, unless the delegate takes
// the release (its editorEvent answers true: a control it draws inside the item, such as a copy
// button). Inside a page that scrolls, a view that does not scroll itself is as high as its
// content and still paints only what the page shows.
//
// Partners: any QAbstractItemModel (rows of the root), any QAbstractItemDelegate; GameGrid
// builds the game lobby on it.
//
// Laid out and painted in list_view.cpp; scrolled (drags, flicks, the wheel, the bar) in
// list_view_scrolling.cpp.

#include "kit/list_style.h"

#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QPointer>
#include <vector>

class QPainter;
class QTimer;
class QVariantAnimation;

namespace kit {

class ListView : public QAbstractItemView {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);
    ~ListView() override;

    void setListStyle(const ListViewStyle& style);
    const ListViewStyle& listStyle() const { return style_; }
    // The top item stays at the top when the cells change.
    void setGridGeometry(const GridGeometry& geometry);
    const GridGeometry& gridGeometry() const { return geometry_; }
    // False: the view is as high as its content (heightForWidth) and leaves scrolling to the
    // page around it.
    void setScrollsItself(bool scrolls);
    bool scrollsItself() const { return scrollsItself_; }

    int columnCount() const { return lines_.columns; }
    // The first and last rows with a cell on screen; {-1, -1} when none.
    QPair<int, int> visibleRows() const;
    // The first row on screen (its cell's top may be above the view); -1 when none.
    int topRow() const;
    // Scrolls so the line of cells holding `row` starts at the top (as far as the content allows).
    void scrollToRow(int row);
    // Where `row`'s cell is in the content (not moved by scrolling).
    QRect cellRect(int row) const;
    int contentHeight() const;
    // Stops a flick in progress.
    void stopFlick();
    bool isFlicking() const;
    // True: wherever the player leaves the view, it comes to rest with a line's top at the top
    // padding's edge (or at an end of the content): a flick aims at such a place, a drag let go
    // between two glides to the nearer, and the wheel steps whole lines, as many a notch as the
    // desktop scrolls lines.
    void setSnapsToLines(bool snaps);
    bool snapsToLines() const { return snapsToLines_; }
    // Brings a flick or glide under way to rest at once where it stands (on the nearest line, in
    // a view that snaps) and tells cameToRest; a view already at rest is left alone.
    void settle();

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return !scrollsItself_; }
    int heightForWidth(int width) const override;

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    void setModel(QAbstractItemModel* model) override;
    // Measures rows sized by their delegate again.
    void doItemsLayout() override;
    // A new model or a reset one starts at the top.
    void reset() override;

signals:
    // A tap on an item.
    void tapped(const QModelIndex& index);
    // The rows on screen changed (scroll, size, model, shown or hidden); {-1, -1} when none.
    void visibleRowsChanged(int first, int last);
    // A drag, flick or wheel turn of the player's has ended and the view stands still (on a line,
    // when it snaps). A scroll the code makes (scrollTo, scrollToRow) tells nothing.
    void cameToRest();

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct Lines {
        int columns = 1;
        qreal cellWidth = 0;
        int cellHeight = 0;  // cells of one size
        int count = 0;
    };
    int itemCount() const;
    int viewWidth() const;
    Lines linesFor(int width) const;
    bool sizedByDelegate() const;
    void measureLines();
    int lineTop(int line) const;
    int lineHeight(int line) const;
    int firstLineEndingAfter(int contentY) const;    // count when none
    int lastLineStartingBefore(int contentY) const;  // -1 when none
    int contentHeightOf(const Lines& lines) const;
    QRect shownContent() const;
    QPair<int, int> rowsIn(const QRect& content) const;
    void relayout();
    void applyScrollRange();
    void noteVisibleRows();
    // Inside a page: watches the widgets around the view, whose moves (the page scrolled) change
    // the rows on screen while none of them is painted.
    void watchPage();
    void showBar();
    QRect barStrip() const;
    void paintBar(QPainter& painter);
    void setOffset(int y);
    // False when the release was too slow to fly or there is no room to fly in.
    bool startFlick(qreal pixelsPerMs);
    // Where the view may rest nearest to `y`: `y` itself, within the content, in a view that
    // does not snap.
    int restingOffset(int y) const;
    // The line whose resting place is `y` (or the line nearest above it).
    int lineRestingAt(int y) const;
    // Glides to where it may rest, then tells cameToRest.
    void comeToRest();
    void glideTo(int y, int durationMs);
    void stepLinesByWheel(QWheelEvent* event);

    ListViewStyle style_;
    GridGeometry geometry_;
    bool scrollsItself_ = true;
    QList<QPointer<QWidget>> page_;  // the widgets around the view, inside a page

    // Layout, recomputed on size, geometry and model changes.
    Lines lines_;
    std::vector<int> lineTops_;  // rows sized by their delegate: top of each line, then the end
    bool measured_ = false;
    // The item at the top and how far into its line the view starts, kept across a relayout.
    int anchorRow_ = -1;
    qreal anchorFraction_ = 0;
    bool restoringAnchor_ = false;
    static constexpr QPair<int, int> kRowsUnknown{-2, -2};  // none told since the model changed
    QPair<int, int> lastVisible_{-1, -1};

    // Dragging and tapping.
    QPoint pressPos_;
    int pressOffset_ = 0;
    QPersistentModelIndex pressIndex_;
    bool pressed_ = false;
    bool dragging_ = false;
    bool caughtFlick_ = false;  // the press stopped a flick
    struct Sample {
        qint64 ms;
        int y;
    };
    std::vector<Sample> samples_;
    QElapsedTimer clock_;
    QVariantAnimation* flick_ = nullptr;  // a flick, or the glide onto a line
    bool snapsToLines_ = false;
    int wheelUnits_ = 0;  // a wheel turn short of a whole line, kept for the next

    bool barShown_ = false;
    QTimer* barTimer_ = nullptr;
};

}  // namespace kit
