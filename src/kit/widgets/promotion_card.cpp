#include "kit/widgets/promotion_card.h"

#include "engine/network_image.h"
#include "kit/filled_label.h"
#include "kit/flow_layout.h"
#include "kit/tappable.h"
#include "util/route_util.h"
#include "util/url_policy.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace kit {

namespace {

// The rounded box with the button's title.
QWidget* buttonBox(const QString& title, QColor fill, const PromotionCardStyle& style)
{
    auto* box = new FilledLabel(title, std::move(fill), style.radius);
    box->setWordWrap(true);
    applyText(box, style.buttonText);
    box->setContentsMargins(style.buttonPadding, style.buttonPadding, style.buttonPadding, style.buttonPadding);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    return box;
}

}  // namespace

PromotionCard::PromotionCard(Promotion promotion, std::function<void()> onImageTap, QColor buttonColor, QWidget* parent,
                             const PromotionCardStyle& style)
    : QWidget(parent), promotion_(std::move(promotion)), onImageTap_(std::move(onImageTap))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const QString title = promotion_.title.value_or(QString());
    if (!title.isEmpty()) {
        auto* heading = new QLabel(title);
        heading->setTextFormat(Qt::PlainText);
        heading->setAlignment(Qt::AlignCenter);
        heading->setWordWrap(true);
        applyText(heading, style.title);
        column->addWidget(heading);
        column->addSpacing(style.titleGap);
    }
    auto* picture = new kit::Tappable<engine::NetworkImage>(
        [this] {
            if (onImageTap_)
                onImageTap_();
        },
        QUrl(promotion_.imagesPath.value_or(QString())), BoxFit::fitHeight);
    picture->setCornerRadius(style.radius);
    picture->setFixedHeight(style.pictureHeight);
    picture_ = picture;
    column->addWidget(picture);

    // The area under the picture: one part of free space, the box, three parts of free space;
    // all of it answers a tap.
    buttonArea_ = new kit::Tappable<QWidget>([this] { buttonTapped(); });
    auto* area = new QVBoxLayout(buttonArea_);
    area->setContentsMargins(0, 0, 0, 0);
    area->setSpacing(0);
    area->addStretch(1);
    area->addWidget(buttonBox(promotion_.buttonTitle.value_or(QString()), std::move(buttonColor), style));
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
        route_util::promoPathRouteTo(this, promotion_.buttonUrl);
        return;
    case PromoButtonType::show:
        return;
    }
}

void showPromotionCards(TileLayout* tiles, QList<PromotionCard*>& cards, const QList<Promotion>& promotions,
                        QColor buttonColor, const std::function<void(const Promotion&)>& open)
{
    for (PromotionCard* card : std::as_const(cards)) {
        tiles->removeWidget(card);
        card->deleteLater();
    }
    cards.clear();
    for (const Promotion& promotion : promotions) {
        auto* card = new PromotionCard(promotion, [open, promotion] { open(promotion); }, buttonColor);
        tiles->addWidget(card);
        cards.append(card);
    }
}

}  // namespace kit
