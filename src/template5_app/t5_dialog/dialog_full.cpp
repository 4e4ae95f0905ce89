/*
 * Puts a form into the dialog box as a scrolling column, with a cross floating above it that
 * closes the route. The constructor nests content, holder, scroll area and box, and leaves the
 * cross outside every layout. Size changes travel outwards: a layout request of the holder is
 * passed on to the frame, whose placer then asks placeIn() again, which on a wide window measures
 * the column through naturalHeight().
 */
#include "template5_app/t5_dialog/dialog_full.h"

#include "kit/form.h"
#include "template5_app/t5_dialog/t5_box.h"
#include "template5_app/t5_dialog/t5_dialog.h"
#include "template5_app/t5_style.h"
#include "util/route_util.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

// The close (×) mark: white, heavy, closes the dialog it stands on.
class DialogFull::CloseMark : public QAbstractButton {
public:
    explicit CloseMark(QWidget* parent) : QAbstractButton(parent)
    {
        setFixedSize(t5Styles().dialogs.markSide, t5Styles().dialogs.markSide);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(QStringLiteral("close"));
        connect(this, &QAbstractButton::clicked, this, [this] {
            if (engine::Route* route = route_util::routeOf(this))
                route->close();
        });
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::SquareCap));
        const QRectF cross = QRectF(rect()).adjusted(6, 6, -6, -6);
        p.drawLine(cross.topLeft(), cross.bottomRight());
        p.drawLine(cross.topRight(), cross.bottomLeft());
    }
};

DialogFull::DialogFull(QWidget* content, QWidget* parent) : QWidget(parent), content_(content)
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    auto* box = new T5Box(this);
    fill->addWidget(box);
    holder_ = new QWidget;
    auto* column = new QVBoxLayout(holder_);
    // The content starts 35 + 8 = 43 down, clear of the cross, which ends at 34 (10 from the top,
    // 24 high), until it is scrolled.
    column->setContentsMargins(contentPadding, contentTop + contentPadding, contentPadding, contentPadding);
    column->setSpacing(0);
    if (content)
        column->addWidget(content);
    column->addStretch(1);
    scroll_ = box->scrolling(holder_);
    holder_->installEventFilter(this);

    close_ = new CloseMark(this);
    close_->raise();
}

int DialogFull::naturalHeight(int width) const
{
    const int inner = width - 2 * T5Box::border;
    QLayout* column = holder_->layout();
    // Both figures include the column's margins: content 400 high gives 43 + 400 + 8 = 451, and
    // the two border lines make it 453.
    const int high = column->hasHeightForWidth() ? column->totalHeightForWidth(inner) : column->totalSizeHint().height();
    return high + 2 * T5Box::border;
}

QRect DialogFull::placeIn(QSize window) const
{
    const QRect room = T5Dialog::room(window);
    if (window.width() <= wideAbove)
        return room;
    // A window 1200 wide has a room of 1190, so the frame is 900 wide; one of 850 leaves 840, and
    // the frame takes that.
    const int width = qMin(wideMaxWidth, room.width());
    QRect frame(0, 0, width, qMin(naturalHeight(width), room.height()));
    frame.moveCenter(room.center());
    return frame;
}

void DialogFull::mousePressEvent(QMouseEvent* event)
{
    // A press that reached the frame itself missed every control.
    kit::backgroundPressed(this, event);
    event->accept();
}

void DialogFull::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const auto& ds = t5Styles().dialogs;
    // No layout holds the cross, so each resize moves it: in a frame 390 wide its left edge is at
    // 390 - 20 - 24 = 346.
    close_->move(width() - ds.markRight - ds.markSide, ds.markTop);
}

// The request is posted because this filter runs before the holder sees the event; the frame's
// turn comes after the holder's.
bool DialogFull::eventFilter(QObject* watched, QEvent* event)
{
    // The content changed its size: the frame is placed again (a wide frame follows its height).
    if (watched == holder_ && event->type() == QEvent::LayoutRequest)
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    return QWidget::eventFilter(watched, event);
}
