#pragma once
// One promotion as a card of the Malaysia report centre's activity tab and of the default
// layout's promotion list: its title, its picture, whose tap opens the promotion, and under it
// a box with the button title. A tap on the button area follows the promotion's button: an external
// link opens in the browser (a web address only: anything else does nothing), an in-app link
// follows the promotion path, a plain button does nothing.
//
// Partners: engine::NetworkImage, url_policy, route_util::promoPathRouteTo.

#include "kit/kit_palette.h"
#include "kit/style.h"
#include "model/promotion.h"

#include <QColor>
#include <QList>
#include <QWidget>
#include <functional>

class QLabel;
class QSpacerItem;

namespace kit {

class TileLayout;

// The card's look: its title, its picture and the box with its button title (whose fill is the
// list's).
struct PromotionCardStyle {
    TextStyle title{.fontSize = 14, .color = kit_palette::color(kit_palette::promoTitle)};
    int titleGap = 3;
    int pictureHeight = 100;
    qreal radius = 8;  // of the picture and of the button box
    TextStyle buttonText{.fontSize = 14, .color = Qt::white};
    int buttonPadding = 8;
};

class PromotionCard : public QWidget {
    Q_OBJECT
public:
    PromotionCard(Promotion promotion, std::function<void()> onImageTap, QColor buttonColor, QWidget* parent = nullptr,
                  const PromotionCardStyle& style = {});

    const Promotion& promotion() const { return promotion_; }
    QWidget* picture() const { return picture_; }
    // The height the title takes at the card's width (0 without a title).
    int titleHeight() const;
    // Gives the title (or, without one, an empty band) `height`, so that the pictures of a row of
    // cards stand level; 0 leaves a card without a title with none.
    void setTitleRoom(int height);
    QWidget* buttonArea() const { return buttonArea_; }
    // What a tap on the button area does.
    void buttonTapped();

private:
    Promotion promotion_;
    std::function<void()> onImageTap_;
    QLabel* heading_;
    QSpacerItem* titleGap_;
    int gap_;
    QWidget* picture_;
    QWidget* buttonArea_;
};

// Puts a card of each of `promotions`, in their order, in `tiles` in place of the cards `cards`
// held (they are dropped), and keeps the new ones in `cards`. A tap on a card's picture calls
// `open` with its promotion. The cards of one row give their titles the height of the row's
// tallest: a title on two lines put its card's picture and button below its neighbours'.
void showPromotionCards(TileLayout* tiles, QList<PromotionCard*>& cards, const QList<Promotion>& promotions,
                        QColor buttonColor, const std::function<void(const Promotion&)>& open);

}  // namespace kit
