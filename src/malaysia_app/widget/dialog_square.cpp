#include "malaysia_app/widget/dialog_square.h"

#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/dialog_parts.h"

#include <QEvent>
#include <QPainter>
#include <QtMath>

namespace {
// A dialog is never narrower than this, unless the window is.
constexpr qreal minDialogWidth = 280;
}  // namespace

DialogSquare::DialogSquare(QWidget* child, std::optional<qreal> width, std::optional<QMarginsF> padding,
                           std::function<void()> onClose, QWidget* parent)
    : my_dialog::Frame(child, parent), m_width(width), m_onClose(std::move(onClose)) {
    const auto& st = myStyles().square;
    setAttribute(Qt::WA_TranslucentBackground);
    m_panel = new my_dialog::Panel(st.cornerRadius, st.borderWidth, this);
    const qreal pad = st.defaultPadding;
    setBody(new my_dialog::ScrollBody(child, padding.value_or(QMarginsF(pad, pad, pad, pad)), m_panel));
    m_close = new my_dialog::CloseButton(st.closeMark, st.closeMarkSize, this);
    connect(m_close, &QAbstractButton::clicked, this, [this] {
        if (m_onClose) {
            auto onClose = m_onClose;  // the callback may close (and delete) this frame
            onClose();
        } else {
            my_dialog::closeRouteOf(this);
        }
    });
}

QWidget* DialogSquare::panel() const { return m_panel; }

void DialogSquare::relayout() {
    const auto& st = myStyles().square;
    const qreal availW = qMax(0.0, width() - 2 * st.inset);
    const qreal hMargin = st.panelHorizontalMargin, vMargin = st.panelVerticalMargin;
    const qreal panelMaxW = qMax(0.0, qMin(m_width.value_or(st.defaultWidth), availW - 2 * hMargin));
    const qreal panelMinW = qMin(panelMaxW, minDialogWidth - 2 * hMargin);
    // The body lies inside the border, so the border is added to what the body wants: a panel
    // cut to the body's own height leaves it short by the border and shows a scroll bar for it.
    const int bw = qCeil(st.borderWidth);
    const int wanted = m_body->wantedWidth();
    const qreal panelW = wanted < 0 ? panelMaxW : qBound(panelMinW, qreal(wanted + 2 * bw), panelMaxW);
    const int bodyW = qMax(0, qRound(panelW) - 2 * bw);
    const qreal wantedH = m_body->wantedHeight(bodyW) + 2 * bw;
    const qreal availH = roomHeight(st.inset, wantedH + 2 * vMargin, st.maxHeight + 2 * vMargin);
    const qreal panelMaxH = qMax(st.minHeight, qMin(st.maxHeight, availH - 2 * vMargin));
    const qreal panelH = qBound(st.minHeight, wantedH, panelMaxH);

    const QSizeF area(panelW + 2 * hMargin, panelH + 2 * vMargin);
    const QPointF areaTop((width() - area.width()) / 2, this->areaTop(st.inset, area.height()));
    // Whole pixels of the size the body was measured for.
    const QRect panelRect((areaTop + QPointF(hMargin, vMargin)).toPoint(), QSize(qRound(panelW), qRound(panelH)));
    m_panel->setGeometry(panelRect);
    // Inside the border, so scrolling content does not paint over it.
    m_body->setGeometry(bw, bw, panelRect.width() - 2 * bw, panelRect.height() - 2 * bw);
    m_close->move(qRound(areaTop.x() + area.width() - m_close->width()), qRound(areaTop.y() + st.closeTop));
    m_close->raise();
    update();
}

void DialogSquare::paintEvent(QPaintEvent*) {
    QPainter p(this);
    m_panel->paintShadow(p);
}
