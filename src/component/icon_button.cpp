#include "component/icon_button.h"

#include "engine/assets.h"

#include <QPainter>

IconButton::IconButton(QSize size, Paint paint, std::function<void()> onTap, QWidget* parent)
    : QAbstractButton(parent), paint_(std::move(paint))
{
    setFixedSize(size);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    if (onTap)
        connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] { onTap(); });
}

void IconButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (paint_)
        paint_(p, QRectF(rect()), isDown());
}

IconButton* IconButton::picture(const QString& assetPath, QSize size, std::function<void()> onTap, QWidget* parent)
{
    auto* button = new IconButton(
        size,
        [assetPath](QPainter& p, const QRectF& box, bool down) {
            const QPixmap shown = engine::assets::pixmap(assetPath);
            if (shown.isNull())
                return;
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.setOpacity(down ? 0.6 : 1.0);
            p.drawPixmap(box, shown, QRectF(shown.rect()));
        },
        std::move(onTap), parent);
    button->setAccessibleName(assetPath);
    return button;
}
