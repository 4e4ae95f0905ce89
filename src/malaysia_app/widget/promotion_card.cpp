/*
 * Shows one promotion as a column: a heading when there is a title, a tappable picture, and a
 * tappable area holding the button's box. A tap on the picture runs the callback the owner gave,
 * while a tap on the area goes to buttonTapped(), which chooses the action from the promotion's
 * buttonType. The card keeps the promotion as a member because the address is read at the time of
 * the tap, not when the card is built.
 */
#include "malaysia_app/widget/promotion_card.h"

#include "engine/network_image.h"
#include "kit/style.h"
#include "kit/tappable.h"
#include "malaysia_app/style/my_style.h"
#include "util/route_util.h"
#include "util/url_policy.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace st = my_style::promotion_card;

namespace {

// The rounded box with the button's title.
class ButtonBox : public QLabel {
public:
    ButtonBox(const QString& title, QColor fill) : QLabel(title), fill_(std::move(fill))
    {
        // Plain text keeps markup literal: a title "<b>Go</b>" shows its tags.
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignCenter);
        setWordWrap(true);
        kit::applyText(this, {.fontSize = st::buttonTextSize, .color = QColor::fromRgba(st::buttonText)});
        // Insets the text only; paintEvent() fills the whole rect(), so this becomes padding
        // inside the coloured box.
        setContentsMargins(st::buttonPadding, st::buttonPadding, st::buttonPadding, st::buttonPadding);
        // Lets a press on the box fall through to the tappable area that contains it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            // This painter must end before QLabel::paintEvent() opens its own on the same widget,
            // hence the inner scope. The fill goes first so the text lands on top.
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(fill_);
            p.drawRoundedRect(QRectF(rect()), st::radius, st::radius);
        }
        QLabel::paintEvent(event);
    }

private:
    QColor fill_;
};

}  // namespace

PromotionCard::PromotionCard(Promotion promotion, std::function<void()> onImageTap, QColor buttonColor, QWidget* parent)
    : QWidget(parent), promotion_(std::move(promotion)), onImageTap_(std::move(onImageTap))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const QString title = promotion_.title.value_or(QString());
    // Without a title both the heading and its gap are left out, so the picture starts at the top
    // edge.
    if (!title.isEmpty()) {
        auto* heading = new QLabel(title);
        heading->setTextFormat(Qt::PlainText);
        heading->setAlignment(Qt::AlignCenter);
        heading->setWordWrap(true);
        kit::applyText(heading, {.fontSize = st::titleSize, .color = QColor::fromRgba(st::title)});
        column->addWidget(heading);
        column->addSpacing(st::titleGap);
    }
    auto* picture = new kit::Tappable<engine::NetworkImage>(
        [this] {
            // The callback may be empty, and calling an empty std::function throws.
            if (onImageTap_)
                onImageTap_();
        },
        QUrl(promotion_.imagesPath.value_or(QString())), BoxFit::fitHeight);
    picture->setCornerRadius(st::radius);
    picture->setFixedHeight(st::pictureHeight);
    picture_ = picture;
    column->addWidget(picture);

    // The area under the picture: one part of free space, the box, three parts of free space;
    // all of it answers a tap.
    buttonArea_ = new kit::Tappable<QWidget>([this] { buttonTapped(); });
    auto* area = new QVBoxLayout(buttonArea_);
    area->setContentsMargins(0, 0, 0, 0);
    area->setSpacing(0);
    // Free height is shared 1 to 3 around the box: 80 spare pixels give 20 above and 60 below.
    area->addStretch(1);
    area->addWidget(new ButtonBox(promotion_.buttonTitle.value_or(QString()), std::move(buttonColor)));
    area->addStretch(3);
    column->addWidget(buttonArea_, 1);
}

void PromotionCard::buttonTapped()
{
    const QString address = promotion_.buttonUrl.value_or(QString());
    switch (promotion_.buttonType) {
    case PromoButtonType::externalLink:
        // Only a web address leaves the client; script, local files and other schemes do nothing.
        url_policy::open(address, platform::LaunchMode::ExternalApplication, url_policy::Schemes::WebOnly);
        return;
    case PromoButtonType::internalLink:
        // Takes the optional itself, so a missing address stays distinct from an empty one here.
        route_util::promoPathRouteTo(this, promotion_.buttonUrl);
        return;
    case PromoButtonType::show:
        return;
    }
}
