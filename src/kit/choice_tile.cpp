#include "kit/choice_tile.h"

#include "engine/network_image.h"
#include "kit/lines_label.h"
#include "kit/style.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace kit {

namespace {

// The tick in the lower right corner of a chosen tile, over its picture and title.
class Badge : public QWidget {
public:
    Badge(const ChoiceTile::Look& look, QWidget* parent) : QWidget(parent), look_(look)
    {
        setFixedSize(look.badgeSize, look.badgeSize);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(look_.badge);
        p.drawEllipse(QRectF(rect()));
        drawCheckMark(p, QRectF(rect()).center(), look_.badgeTick, look_.tick);
    }

private:
    const ChoiceTile::Look& look_;
};

TextStyle titleText(const ChoiceTile::Look& look)
{
    return {.fontSize = look.titleSize, .weight = look.titleWeight, .color = look.text};
}

}  // namespace

ChoiceTile::ChoiceTile(const Look& look, const QString& title, std::optional<QUrl> picture, QSize size, int pictureWidth,
                       std::function<void()> onTap, QWidget* parent)
    : Tappable<QWidget>(std::move(onTap), parent), look_(look), title_(title)
{
    setFixedSize(size);
    auto* column = new QVBoxLayout(this);
    const int frame = look_.frameWidth;
    QMargins inset = look_.content.value_or(QMargins(frame, frame, frame, frame));
    // The title: between words, smaller before it is cut (a long channel name, a Vietnamese type).
    auto* label = new QLabel(this);
    applyText(label, titleText(look_));
    const int room = size.width() - inset.left() - inset.right() - 4;
    label->setFont(fittingFont(title, label->font(), room, 2));
    label->setText(linesWithin(title, label->font(), room, 2));
    const QFontMetrics metrics(label->font());
    const int titleHeight = (label->text().count(QLatin1Char('\n')) + 1) * metrics.lineSpacing();
    // The chosen tile's badge sits in its lower right corner: the content keeps above it, so the
    // tick never lies over the title, and the picture gives way when the room runs short.
    if (look_.badgeSize > 0)
        inset.setBottom(qMax(inset.bottom(), look_.badgeSize));
    column->setContentsMargins(inset);
    column->setSpacing(look_.pictureGap);
    column->addStretch(1);
    if (picture) {
        const int roomLeft = size.height() - inset.top() - inset.bottom() - look_.pictureGap - titleHeight;
        const int pictureHeight = qBound(qMax(1, pictureWidth / 4), roomLeft, qMax(1, qMin(pictureWidth, size.height() / 2)));
        // Contained rather than fitted to the width: a box made lower for the title shrinks the
        // picture instead of cropping it; a box tall enough shows it at the full width.
        picture_ = new engine::NetworkImage(*picture, BoxFit::contain, this);
        picture_->setFixedWidth(qMax(1, pictureWidth));
        picture_->setFixedHeight(pictureHeight);
        picture_->setAttribute(Qt::WA_TransparentForMouseEvents);
        column->addWidget(picture_, 0, Qt::AlignHCenter);
    }
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFixedHeight(titleHeight + 2);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(label);
    column->addStretch(1);
    if (look_.badgeSize > 0) {
        badge_ = new Badge(look_, this);
        badge_->move(width() - badge_->width(), height() - badge_->height());
        badge_->hide();
    }
}

int ChoiceTile::fittingWidth(const Look& look, const QString& title, int least)
{
    QLabel probe;
    applyText(&probe, titleText(look));
    const int frame = look.frameWidth;
    const QMargins inset = look.content.value_or(QMargins(frame, frame, frame, frame));
    // The room the constructor gives the title is 4 narrower than the content; a little more
    // keeps a title that just fits from wrapping at a hyphen.
    const int text = probe.fontMetrics().horizontalAdvance(title) + 4 + 4;
    return qMax(least, text) + inset.left() + inset.right();
}

void ChoiceTile::setChosen(bool chosen)
{
    if (chosen_ == chosen)
        return;
    chosen_ = chosen;
    if (badge_) {
        badge_->setVisible(chosen);
        badge_->raise();
    }
    update();
}

void ChoiceTile::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(rect());
    const qreal r = look_.radius;
    p.setPen(Qt::NoPen);
    if (chosen_) {
        p.setBrush(QBrush(onBox(look_.frame, box)));
        p.drawRoundedRect(box, r, r);
        if (look_.chosenFills)
            return;
        const qreal f = look_.frameWidth;
        p.setBrush(look_.fill);
        p.drawRoundedRect(box.adjusted(f, f, -f, -f), qMax(0.0, r - f / 2), qMax(0.0, r - f / 2));
        return;
    }
    p.setBrush(look_.fill);
    p.drawRoundedRect(box, r, r);
}

// ---------------------------------------------------------------------------------------------

ChoiceFrame::ChoiceFrame(const Look& look, QWidget* card, QWidget* parent) : QWidget(parent), look_(look), card_(card)
{
    card_->setParent(this);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

void ChoiceFrame::setChosen(bool chosen)
{
    if (chosen_ == chosen)
        return;
    chosen_ = chosen;
    update();
}

QSize ChoiceFrame::sizeHint() const
{
    const int f = look_.width;
    return card_->sizeHint() + QSize(2 * f, 2 * f);
}

QSize ChoiceFrame::minimumSizeHint() const
{
    const int f = look_.width;
    return QSize(card_->sizeHint().width(), 0) + QSize(2 * f, 2 * f);
}

void ChoiceFrame::resizeEvent(QResizeEvent*)
{
    const int f = look_.width;
    card_->setGeometry(rect().adjusted(f, f, -f, -f));
}

void ChoiceFrame::paintEvent(QPaintEvent*)
{
    if (!chosen_)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(rect());
    const qreal f = look_.width;
    const qreal r = look_.radius;
    QPainterPath ring;
    ring.addRoundedRect(box, r, r);
    QPainterPath inside;
    inside.addRoundedRect(box.adjusted(f, f, -f, -f), r - f, r - f);
    p.fillPath(ring.subtracted(inside), QBrush(onBox(look_.ring, box)));
}

}  // namespace kit
