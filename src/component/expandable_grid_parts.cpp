/*
 * Draws and sizes the small pieces around the game lists: the search field's frame, the chips and
 * the rule with its logo. The search box and the chip share two conventions: the frame is drawn
 * half a pixel inside the widget, and a negative radius asks for fully round ends. The separator
 * works out its own fixed height, which depends on whether a logo is shown, so its logo should be
 * changed through setLogo().
 */
#include "component/expandable_grid_parts.h"

#include "component/origin_style.h"
#include "engine/asset_paint.h"
#include "engine/network_image.h"
#include "util/layout_util.h"

#include <QPainter>

namespace grid_parts {

// ---- SearchBox --------------------------------------------------------------------------------

void SearchBox::paintEvent(QPaintEvent*)
{
    const auto& gg = originStyles().gameGrid;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // A one-pixel line is centred on its path; without the half-pixel inset its outer half would
    // fall outside the widget and be cut off.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(border_, 1));
    p.setBrush(gg.fieldFill);
    const qreal radius = radius_ < 0 ? box.height() / 2 : radius_;
    p.drawRoundedRect(box, radius, radius);
    const qreal icon = gg.searchIconSize;
    engine::assets::paintCentred(p, QString::fromLatin1(gg.searchIcon),
                                 QRectF((gg.searchSlot - icon) / 2, (height() - icon) / 2, icon, icon));
}

// ---- Chip -------------------------------------------------------------------------------------

Chip::Chip(const QString& title, const ExpandableGridView::Look& look, QWidget* parent)
    : QAbstractButton(parent), colour_(look.style.chip), radius_(look.style.chipRadius), padding_(look.style.chipPadding)
{
    const auto& gg = originStyles().gameGrid;
    setText(title);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    QFont f = font();
    f.setPixelSize(gg.chipTextSize);
    setFont(f);
    // Padding counts at both sides: a title 30 wide with a padding of 8 asks for 46, before the
    // minimum and maximum apply.
    const int textWidth = QFontMetrics(f).horizontalAdvance(title) + 2 * padding_;
    setFixedSize(qBound(gg.chipMinWidth, textWidth, gg.chipMaxWidth), gg.chipHeight);
}

void Chip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour_, 1));
    p.setBrush(Qt::NoBrush);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = radius_ < 0 ? box.height() / 2 : radius_;
    p.drawRoundedRect(box, radius, radius);
    p.setFont(font());
    // Drawing spares only half the padding at each side, so the chip of 46 elides at 38 and its
    // title of 30 stays whole. Titles are shortened once chipMaxWidth has cut the chip down.
    p.drawText(box.adjusted(padding_ / 2.0, 0, -padding_ / 2.0, 0), Qt::AlignCenter,
               QFontMetrics(font()).elidedText(text(), Qt::ElideRight, width() - padding_));
}

// ---- Separator --------------------------------------------------------------------------------

Separator::Separator(QWidget* parent) : QWidget(parent)
{
    logo_ = new engine::NetworkImage(this);
    logo_->setFit(BoxFit::fitWidth);
    logo_->setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void Separator::setLogo(const QString& url)
{
    // Must come before heightNow(), which asks whether the logo is shown.
    logo_->setVisible(!url.isEmpty());
    if (!url.isEmpty() && logo_->url() != QUrl(url))
        logo_->setUrl(QUrl(url));
    setFixedHeight(heightNow());
    // Called directly because no resize event comes when the size stays the same.
    place();
}

void Separator::paintEvent(QPaintEvent*)
{
    const auto& gg = originStyles().gameGrid;
    QPainter p(this);
    const int screen = layout_util::screenWidth(this);
    const int indent = screen / 20;
    const int y = height() - gg.gap - gg.ruleThickness;
    // The rule is indented from the screen's edges, not the column's.
    const int left = qMax(0, indent - mapTo(window(), QPoint(0, 0)).x());
    // On a screen 1000 wide the indent is 50. A column starting at 200 and 800 wide gets a rule
    // from 0, as 50 - 200 is below zero, to 750, which is 950 on the screen.
    const int right = qMin(width(), screen - indent - mapTo(window(), QPoint(0, 0)).x());
    p.fillRect(QRect(left, y, qMax(0, right - left), gg.ruleThickness), gg.rule);
}

int Separator::heightNow() const
{
    const auto& gg = originStyles().gameGrid;
    // isVisibleTo() also counts the logo while the separator itself is hidden, where isVisible()
    // would say no. With a gap of 10, a logo of 40 and a rule of 2 the height is 72, or 22 without
    // the logo.
    return gg.gap + (logo_->isVisibleTo(this) ? gg.separatorLogoHeight + gg.gap : 0) + gg.ruleThickness + gg.gap;
}

void Separator::place()
{
    const auto& gg = originStyles().gameGrid;
    logo_->setGeometry((width() - gg.separatorLogoWidth) / 2, gg.gap, gg.separatorLogoWidth, gg.separatorLogoHeight);
}

}  // namespace grid_parts
