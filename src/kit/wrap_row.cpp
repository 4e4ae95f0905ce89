/*
 * Breaks fixed-size children into lines, starting a new one where the next child would pass the
 * width inside the margins. One routine, place, does both the measuring and the moving: a height
 * query runs it without moving anything, while adding, relayout and a resize let it move the
 * children. Changes to the children also call updateGeometry, so that a parent layout asks for the
 * sizes again.
 */
#include "kit/wrap_row.h"

namespace kit {

WrapRow::WrapRow(int spacing, int runSpacing, Qt::Alignment alignment, QWidget* parent)
    : QWidget(parent), spacing_(spacing), runSpacing_(runSpacing), alignment_(alignment)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void WrapRow::add(QWidget* child)
{
    child->setParent(this);
    children_.append(child);
    child->show();
    // Placed at once at the present width, because no resize event follows when the row's own size
    // stays the same.
    place(width(), true);
    updateGeometry();
}

void WrapRow::clear()
{
    // The children are destroyed immediately, so a call from a child's own handler would delete
    // the object still running; clearLater serves that case.
    qDeleteAll(children_);
    children_.clear();
    updateGeometry();
}

void WrapRow::relayout()
{
    place(width(), true);
    updateGeometry();
}

void WrapRow::clearLater()
{
    for (QWidget* child : std::as_const(children_)) {
        child->hide();
        child->deleteLater();
    }
    // Emptied now, ahead of the deferred deletions, so that children added in the meantime are
    // laid out from the first line.
    children_.clear();
    updateGeometry();
}

QSize WrapRow::sizeHint() const
{
    const QMargins margins = contentsMargins();
    int w = 0;
    int h = 0;
    for (QWidget* c : children_) {
        // Gives the width of a single unbroken line: widths 30 and 40 with spacing 8 make 78.
        w += c->width() + (w ? spacing_ : 0);
        h = qMax(h, c->height());
    }
    return {w + margins.left() + margins.right(), h + margins.top() + margins.bottom()};
}

QSize WrapRow::minimumSizeHint() const
{
    const QMargins margins = contentsMargins();
    int w = 0;
    for (QWidget* c : children_)
        w = qMax(w, c->width());
    w += margins.left() + margins.right();
    return {w, heightForWidth(w)};
}

// Returns the full height, margins included; with no children that is the vertical margins alone.
// For example, an inner width of 100, spacing 10 and widths 40, 40, 30: the first two use 90, the
// third would need 130 and starts a second line.
int WrapRow::place(int fullWidth, bool apply) const
{
    const QMargins margins = contentsMargins();
    const int width = fullWidth - margins.left() - margins.right();
    int y = margins.top();
    int first = 0;
    while (first < children_.size()) {
        // The children of this line: at least one, then as many as fit.
        int last = first;
        // The first child is taken without a width check, so a child wider than the row gets its
        // own line and the loop still advances.
        int used = children_[first]->width();
        int lineHeight = children_[first]->height();
        while (last + 1 < children_.size() && used + spacing_ + children_[last + 1]->width() <= width) {
            ++last;
            used += spacing_ + children_[last]->width();
            lineHeight = qMax(lineHeight, children_[last]->height());
        }
        if (apply) {
            int x = margins.left();
            if (alignment_ & Qt::AlignHCenter)
                x += qMax(0, (width - used) / 2);
            else if (alignment_ & Qt::AlignRight)
                x += qMax(0, width - used);
            for (int i = first; i <= last; ++i) {
                children_[i]->move(x, y);
                x += children_[i]->width() + spacing_;
            }
        }
        y += lineHeight;
        first = last + 1;
        if (first < children_.size())
            y += runSpacing_;
    }
    return y + margins.bottom();
}

}  // namespace kit
