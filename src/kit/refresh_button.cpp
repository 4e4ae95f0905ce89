/*
 * Paints a box or disc and lays two centred children over it, a tinted picture and a spinner. The
 * spinner starts hidden, and setBusy flips both together, so one gives way to the other. Sizes and
 * colours are taken from the look once, in the constructor, except those of the background, which
 * each paint reads again.
 */
#include "kit/refresh_button.h"

#include "engine/svg_view.h"
#include "kit/spinner.h"

#include <QPainter>

namespace kit {

RefreshButton::RefreshButton(const Look& look, std::function<void()> onTap, QWidget* parent)
    : Tappable<QWidget>(std::move(onTap), parent), look_(look)
{
    setFixedSize(look_.side, look_.side);
    picture_ = new engine::SvgView(look_.picture, this);
    picture_->setTint(look_.mark);
    picture_->setFixedSize(look_.pictureSize, look_.pictureSize);
    // Whole-number division: side 20 and picture 13 give an offset of 3, leaving 4 on the far
    // sides.
    picture_->move((look_.side - look_.pictureSize) / 2, (look_.side - look_.pictureSize) / 2);
    picture_->setAttribute(Qt::WA_TransparentForMouseEvents);
    spinner_ = new Spinner(look_.mark, look_.spinnerSize, look_.spinnerStroke, this);
    spinner_->move((look_.side - look_.spinnerSize) / 2, (look_.side - look_.spinnerSize) / 2);
    spinner_->hide();
}

void RefreshButton::setBusy(bool busy)
{
    picture_->setVisible(!busy);
    spinner_->setVisible(busy);
}

void RefreshButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool outlined = look_.border.isValid();
    p.setPen(outlined ? QPen(look_.border, look_.borderWidth) : QPen(Qt::NoPen));
    p.setBrush(look_.fill.isValid() ? QBrush(look_.fill) : QBrush(Qt::NoBrush));
    // An outline is drawn on the pixels inside the edge, not half beyond it.
    const qreal inset = outlined ? look_.borderWidth / 2 : 0;
    // A border of width 1 on a side of 20 gives a box from 0.5 to 19.5, so the stroke covers 0 to
    // 20.
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (look_.radius)
        p.drawRoundedRect(box, *look_.radius, *look_.radius);
    else
        p.drawEllipse(box);
}

}  // namespace kit
