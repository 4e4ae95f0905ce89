/*
 * Draws a row of equally wide tabs and finds which one a tap falls on. setHalls() fills three
 * lists, halls_, looks_ and labels_, that must stay the same length, because one position indexes
 * all of them. tabRect() is the single source of geometry for hit testing, labels, pictures and
 * highlight. A tap only emits hallChosen(); selected_ moves through setSelectedPosition() or goes
 * back to 0 with new halls. Background, glow and pictures are painted here, while the titles are
 * child widgets that have to be placed again whenever the width changes.
 */
#include "malaysia_app/lobby/catagory_tab_bar.h"

#include "engine/assets.h"
#include "kit/paint.h"
#include "kit/widgets/outlined_text.h"
#include "malaysia_app/lobby/my_type_util.h"
#include "malaysia_app/style/gold_text.h"
#include "malaysia_app/style/my_style.h"
#include "util/theme/theme_manager.h"

#include <QPainter>
#include <QPainterPath>

CatagoryTabBar::CatagoryTabBar(QWidget* parent) : kit::Tappable<QWidget>({}, parent)
{
    const auto& hb = myStyles().lobby.hallBar;
    unsetCursor();
    setTakesPresses(true);
    // A press that slides onto another tab chooses neither.
    setOnTapAt([this](QPoint pressedAt, QPoint releasedAt) {
        const int position = tabAt(releasedAt);
        // Outside the tabs both calls give -1 and would count as equal, so the sign is tested
        // first to keep -1 away from halls_.at().
        if (position >= 0 && position == tabAt(pressedAt))
            emit hallChosen(halls_.at(position).id);
    });
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(hb.height);
}

QSize CatagoryTabBar::sizeHint() const
{
    const auto& hb = myStyles().lobby.hallBar;
    return QSize(width(), hb.height);
}

void CatagoryTabBar::setHalls(QList<GameHall> halls)
{
    const auto& hb = myStyles().lobby.hallBar;
    halls_ = std::move(halls);
    looks_.clear();
    // This frees the labels but leaves their pointers in the list, so the clear() has to follow
    // before label() can hand one out.
    qDeleteAll(labels_);
    labels_.clear();
    for (const GameHall& hall : halls_) {
        const std::optional<TopGameCatagory> look = my_type_util::hallToTopGameCatagory(hall);
        // Appended even when there is no look, so that looks_ keeps the same positions as halls_.
        looks_.append(look);
        kit::OutlinedText::Options options = my_style::goldText(hb.labelSize, Qt::AlignHCenter);
        options.outlineColor = hb.labelOutline;
        options.maxLines = 1;
        options.overflow = kit::TextOverflow::ellipsis;
        // A hall without a look of its own shows a tab with an empty label.
        auto* label = new kit::OutlinedText(look ? look->title : QString(), options, this);
        // The labels lie over the tabs; without this a press on a title would go to the label and
        // not to the bar.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        // A child added to a parent that is already visible stays hidden until it is shown.
        label->show();
        labels_.append(label);
    }
    selected_ = 0;
    glowKey_.clear();
    placeLabels();
    update();
}

// The position is not checked against the halls: one outside them gives an empty tabRect(), and
// then no tab is lit.
void CatagoryTabBar::setSelectedPosition(int position)
{
    if (position == selected_)
        return;
    selected_ = position;
    update();
}

QRect CatagoryTabBar::tabRect(int position) const
{
    if (position < 0 || position >= halls_.size())
        return {};
    const qreal w = qreal(width()) / halls_.size();
    // Both edges are rounded from the exact width, so neighbours meet without gap or overlap and
    // the widths add up to the bar's. A width of 100 with 3 halls gives left edges 0, 33 and 67
    // and widths 33, 34 and 33.
    const int left = qRound(position * w);
    return QRect(left, 0, qRound((position + 1) * w) - left, height());
}

QRect CatagoryTabBar::pictureRect(int position) const
{
    const auto& hb = myStyles().lobby.hallBar;
    const QRect tab = tabRect(position);
    return QRect(tab.left(), hb.pictureTop, tab.width(), hb.pictureHeight);
}

int CatagoryTabBar::tabAt(const QPoint& point) const
{
    for (int i = 0; i < halls_.size(); ++i) {
        if (tabRect(i).contains(point))
            return i;
    }
    return -1;
}

QPainterPath CatagoryTabBar::highlightShape(int position) const
{
    const auto& hb = myStyles().lobby.hallBar;
    // The outer bottom corner of the first or the last tab is rounded (the first wins when there
    // is only one).
    const QRectF r = tabRect(position);
    const qreal radius = hb.cornerRadius;
    const bool roundLeft = position == 0;
    const bool roundRight = !roundLeft && position == halls_.size() - 1;
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.topRight());
    if (roundRight) {
        path.lineTo(r.right(), r.bottom() - radius);
        // The corner itself is the control point, so the curve leaves one edge and joins the other
        // a radius away from it.
        path.quadTo(r.bottomRight(), QPointF(r.right() - radius, r.bottom()));
    } else {
        path.lineTo(r.bottomRight());
    }
    if (roundLeft) {
        path.lineTo(r.left() + radius, r.bottom());
        path.quadTo(r.bottomLeft(), QPointF(r.left(), r.bottom() - radius));
    } else {
        path.lineTo(r.bottomLeft());
    }
    path.closeSubpath();
    return path;
}

void CatagoryTabBar::placeLabels()
{
    const auto& hb = myStyles().lobby.hallBar;
    for (int i = 0; i < labels_.size(); ++i) {
        const QRect tab = tabRect(i);
        kit::OutlinedText* label = labels_[i];
        const int labelWidth = qMax(0, tab.width() - 2 * hb.labelInset);
        // The height depends on the width, so it is asked for first; the label is then set upwards
        // from the bar's foot.
        const int labelHeight = label->heightForWidth(labelWidth);
        label->setGeometry(tab.left() + hb.labelInset, height() - hb.labelBottom - labelHeight, labelWidth,
                           labelHeight);
    }
}

void CatagoryTabBar::resizeEvent(QResizeEvent*)
{
    glowKey_.clear();
    placeLabels();
}

void CatagoryTabBar::paintGlow(QPainter& painter)
{
    const auto& hb = myStyles().lobby.hallBar;
    const QRect tab = tabRect(selected_);
    if (tab.isEmpty())
        return;
    const QColor colour = ThemeManager::instance().toptabShadowColor();
    // Blurring is costly, so the image is kept until the chosen position, the width, the colour or
    // the number of halls changes.
    const QString key = QStringLiteral("%1|%2|%3|%4").arg(selected_).arg(width()).arg(colour.rgba()).arg(halls_.size());
    if (key != glowKey_) {
        // Behind the tab a soft light; behind its picture a brighter one.
        QPainterPath light;
        // Narrower than the tab by 15% on each side: a tab 80 wide gets an ellipse 56 wide.
        light.addEllipse(QRectF(pictureRect(selected_)).adjusted(tab.width() * 0.15, 2, -tab.width() * 0.15, -2));
        QColor soft = colour;
        soft.setAlpha(hb.glowAlpha);
        glow_ = kit::blurredShadow(light, soft, hb.glowBlur, &glowOrigin_, devicePixelRatioF());
        glowKey_ = key;
    }
    QColor fill = ThemeManager::instance().toptabShadowColor();
    fill.setAlpha(hb.glowAlpha / 2);
    painter.fillPath(highlightShape(selected_), fill);
    painter.drawImage(glowOrigin_, glow_);
}

void CatagoryTabBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), ThemeManager::instance().toptabColors().brush(QRectF(rect())));
    if (halls_.isEmpty())
        return;
    painter.save();
    painter.setClipRect(rect());
    paintGlow(painter);
    painter.restore();
    // Drawn after the glow so that the pictures lie on top of it.
    for (int i = 0; i < halls_.size(); ++i) {
        if (!looks_[i])
            continue;  // no picture for a hall without a look of its own
        const QRect box = pictureRect(i);
        const QPixmap picture = engine::assets::pixmap(my_type_util::hallIconAsset(looks_[i]->code), box.size(),
                                                       devicePixelRatioF());
        if (picture.isNull())
            continue;
        // The pixmap counts device pixels; divided by its ratio, 76 of them at a ratio of 2 take
        // up 38 in the bar.
        const QSizeF size = QSizeF(picture.size()) / picture.devicePixelRatio();
        painter.drawPixmap(QRectF(box.center().x() - size.width() / 2 + 0.5, box.top() + (box.height() - size.height()) / 2,
                                  size.width(), size.height()),
                           picture, QRectF(picture.rect()));
    }
}
