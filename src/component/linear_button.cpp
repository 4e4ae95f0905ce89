#include "component/linear_button.h"

#include "component/origin_style.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

LinearButton::LinearButton(qreal width, qreal height, const QString& text, qreal fontSize,
                           const QColor& textColor, std::function<void()> onTap, QList<QColor> colors,
                           QPointF begin, QPointF end, QWidget* parent)
    : QAbstractButton(parent),
      width_(width),
      height_(height),
      fontSize_(fontSize),
      textColor_(textColor),
      colors_(std::move(colors)),
      begin_(begin),
      end_(end)
{
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
    if (onTap)
        connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] { onTap(); });
}

QList<QColor> LinearButton::effectiveColors() const
{
    return colors_.isEmpty() ? origin_style::linear_button::defaultColors() : colors_;
}

QSize LinearButton::sizeHint() const
{
    return QSize(int(std::ceil(width_)), int(std::ceil(height_)));
}

void LinearButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect();
    auto toPoint = [&box](QPointF alignment) {
        return QPointF(box.center().x() + alignment.x() * box.width() / 2,
                       box.center().y() + alignment.y() * box.height() / 2);
    };
    QLinearGradient gradient(toPoint(begin_), toPoint(end_));
    const QList<QColor> colors = effectiveColors();
    if (colors.size() == 1) {
        gradient.setColorAt(0, colors.first());
        gradient.setColorAt(1, colors.first());
    } else {
        for (int i = 0; i < colors.size(); ++i)
            gradient.setColorAt(qreal(i) / (colors.size() - 1), colors.at(i));
    }
    const qreal radius = std::min(origin_style::linear_button::cornerRadius, box.height() / 2);
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    p.fillPath(path, gradient);
    if (isDown())
        p.fillPath(path, QColor::fromRgba(origin_palette::pressShade));  // touch feedback

    QFont font = p.font();
    font.setPixelSize(std::max(1, int(std::lround(fontSize_))));
    p.setFont(font);
    p.setPen(textColor_);
    p.drawText(box, Qt::AlignCenter, text());
}
