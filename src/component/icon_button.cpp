/*
 * Makes two ready buttons by handing the base class a size, a function that draws the face and the
 * tap action. The faces keep no widget state: each looks up its picture or style when it paints.
 */
#include "component/icon_button.h"

#include "component/origin_style.h"
#include "engine/assets.h"

#include <QPainter>
#include <QPainterPath>

IconButton* IconButton::picture(const QString& assetPath, QSize size, std::function<void()> onTap, QWidget* parent)
{
    auto* button = new IconButton(
        size,
        [assetPath](QPainter& p, const QRectF& box, bool down) {
            // Looked up at every paint from a path captured by value; a null pixmap leaves the
            // face blank, while the button keeps its size.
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

IconButton* IconButton::grabHandle(std::function<void()> onTap, QWidget* parent)
{
    const auto& sh = originStyles().sheet;
    const QMargins around(sh.handleMargin, sh.handleMargin, sh.handleMargin, sh.handleMargin);
    return new IconButton(
        sh.handleSize.grownBy(around),
        [](QPainter& p, const QRectF& box, bool) {
            const auto& sh = originStyles().sheet;
            QRectF bar(QPointF(0, 0), QSizeF(sh.handleSize));
            bar.moveCenter(box.center());
            // Half the height as radius rounds the ends fully: a bar 4 high gets 2.
            const qreal r = bar.height() / 2;
            QPainterPath path;
            path.addRoundedRect(bar, r, r);
            p.fillPath(path, sh.handle);
        },
        std::move(onTap), parent);
}
