#include "template5_app/t5_dialog/t5_box.h"

#include "kit/scroll_bars.h"
#include "template5_app/t5_style.h"
#include "util/theme/t5_theme_manager.h"

#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

T5Box::T5Box(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TranslucentBackground); }

void T5Box::paintEvent(QPaintEvent*)
{
    const T5ThemeManager& theme = T5ThemeManager::instance();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()).adjusted(border / 2.0, border / 2.0, -border / 2.0, -border / 2.0), radius, radius);
    p.fillPath(box, theme.dialogBgColor());
    p.setPen(QPen(theme.secondaryColor(), border));
    p.drawPath(box);
}

QScrollArea* T5Box::scrolling(QWidget* holder)
{
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(border, border, border, border);
    // The kit's thin bar, as a phone scrolls: the desktop's bar (grey groove, arrow buttons) took
    // a finger's width of a message that ran past the box.
    QScrollArea* scroll = kit::verticalScroller(holder, t5Styles().dialogs.scrollBar, this);
    scroll->setAutoFillBackground(false);
    fill->addWidget(scroll);
    return scroll;
}
