/*
 * Builds promotion cards and keeps the pictures of neighbouring cards level. Each card stacks its
 * title, a gap, the picture and a tappable button area, and acts itself on the button, while a tap
 * on the picture goes to the caller's handler. showPromotionCards swaps a whole set of cards and
 * hands the new ones to a single TitleRows object. That object watches the cards' moves and
 * resizes, measures the titles of each row and gives the tallest height back to every card in it.
 */
#include "kit/widgets/promotion_card.h"

#include "engine/network_image.h"
#include "kit/filled_label.h"
#include "kit/flow_layout.h"
#include "kit/tappable.h"
#include "util/route_util.h"
#include "util/url_policy.h"

#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QPointer>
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
    // Taps pass through the box to the area around it, which holds the handler; otherwise the box
    // itself would receive them.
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
    // Read from the member, because the parameter has already been moved from.
    const QString title = promotion_.title.value_or(QString());
    heading_ = new QLabel(title);
    heading_->setTextFormat(Qt::PlainText);
    heading_->setAlignment(Qt::AlignCenter);
    heading_->setWordWrap(true);
    applyText(heading_, style.title);
    heading_->setVisible(!title.isEmpty());
    column->addWidget(heading_);
    gap_ = style.titleGap;
    titleGap_ = new QSpacerItem(0, title.isEmpty() ? 0 : gap_, QSizePolicy::Minimum, QSizePolicy::Fixed);
    column->addSpacerItem(titleGap_);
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
    // Only the spare height is shared out: with an area of 120 and a box of 40, the other 80
    // become 20 above and 60 below.
    area->addStretch(1);
    area->addWidget(buttonBox(promotion_.buttonTitle.value_or(QString()), std::move(buttonColor), style));
    area->addStretch(3);
    column->addWidget(buttonArea_, 1);
}

// Measured from the text and the card's width, not from the label's present height, so room given
// earlier doesn't feed back and a row can become lower again.
int PromotionCard::titleHeight() const
{
    if (heading_->text().isEmpty())
        return 0;
    return heading_->heightForWidth(width());
}

// A card without a title but with a positive height shows its empty label as a band, along with
// the gap, to match its neighbours.
void PromotionCard::setTitleRoom(int height)
{
    const bool room = height > 0;
    heading_->setVisible(room);
    heading_->setFixedHeight(room ? height : QWIDGETSIZE_MAX);
    // setFixedHeight sets the minimum as well as the maximum, so lifting the limit with
    // QWIDGETSIZE_MAX also needs the minimum put back to 0.
    if (!room)
        heading_->setMinimumHeight(0);
    titleGap_->changeSize(0, room ? gap_ : 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    // A spacer's changed size has no effect until its layout is invalidated.
    if (layout())
        layout()->invalidate();
}

namespace {

// Keeps the titles of each row of cards as high as the row's tallest, whenever a card is laid
// out anew (a narrower window, a new list).
class TitleRows : public QObject {
public:
    // showPromotionCards finds this object again by its name, so the two strings have to stay the
    // same.
    explicit TitleRows(QObject* parent) : QObject(parent) { setObjectName(QStringLiteral("promotionTitleRows")); }

    void follow(const QList<PromotionCard*>& cards)
    {
        cards_.clear();
        for (PromotionCard* card : cards) {
            cards_.append(card);
            card->installEventFilter(this);
        }
        align();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Moves count as well as resizes, since a card that changes its row may keep its size. The
        // event is only observed and still reaches the card.
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
            align();
        return QObject::eventFilter(watched, event);
    }

private:
    // Cards with the same y form a row. Titles of 17 and 34 at y 0 both get 34, while a row at y
    // 200 without titles gets 0. The first pass has to finish before any room is given, as the
    // tallest title may belong to the row's last card.
    void align()
    {
        QHash<int, int> tallest;  // a row's top: its tallest title
        for (const QPointer<PromotionCard>& card : std::as_const(cards_))
            if (card)
                tallest[card->y()] = qMax(tallest.value(card->y()), card->titleHeight());
        for (const QPointer<PromotionCard>& card : std::as_const(cards_))
            if (card)
                card->setTitleRoom(tallest.value(card->y()));
    }

    // Guarded pointers turn null when a card is destroyed, and align skips those.
    QList<QPointer<PromotionCard>> cards_;
};

}  // namespace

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
        // Deletion waits for the event loop, so a new list can be shown from within an old card's
        // own tap handler.
        card->deleteLater();
    }
    cards.clear();
    for (const Promotion& promotion : promotions) {
        // The handler holds its own copies of the callback and the promotion, so neither needs to
        // outlive this call. The callback must not be empty: it is called without a test.
        auto* card = new PromotionCard(promotion, [open, promotion] { open(promotion); }, buttonColor);
        tiles->addWidget(card);
        cards.append(card);
    }
    QObject* owner = tiles->parentWidget() ? static_cast<QObject*>(tiles->parentWidget()) : tiles;
    auto* rows = owner->findChild<TitleRows*>(QStringLiteral("promotionTitleRows"), Qt::FindDirectChildrenOnly);
    // One object per owner is reused on later calls, so refreshing the list doesn't pile up event
    // filters.
    if (!rows)
        rows = new TitleRows(owner);
    rows->follow(cards);
}

}  // namespace kit
