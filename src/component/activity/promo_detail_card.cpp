/*
 * Builds the detail of one promotion as a scrolling column and a button bar, and hands both to a
 * PromoDialogFrame that fills the widget. The promotion, its times and the buttons come from the
 * base class; the arrangement is made here. show() creates a card and lets the frame open it as a
 * dialog, which also fits the box to the window.
 */
#include "component/activity/promo_detail_card.h"

#include "component/activity/promo_dialog_frame.h"
#include "component/origin_style.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "engine/network_image.h"
#include "flows/promotions.h"
#include "kit/paint.h"
#include "kit/promotion_detail_parts.h"
#include "kit/shapes.h"
#include "kit/style.h"
#include "kit/text_label.h"
#include "kit/widgets/gradient_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

QLabel* label(const QString& text, qreal size, QFont::Weight weight = QFont::Normal)
{
    const auto& ds = originStyles().promoDialog;
    return kit::wrappedLabel(text, {.fontSize = size, .weight = weight, .color = ds.text});
}

// The content in its yellow-edged box.
class ContentBox : public QWidget {
public:
    explicit ContentBox(QWidget* inside)
    {
        const auto& ds = originStyles().promoDialog;
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(ds.padding, ds.padding, ds.padding, ds.padding);
        // The layout makes `inside` a child of this box, which owns it from here on.
        column->addWidget(inside);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& st = originStyles().promoDetail;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Only the edge is drawn; the frame's fill shows through inside it.
        kit::outlineRounded(p, rect(), st.contentRadius, st.border);
    }
};

// The bar over the lower edge, its lower corners following the frame's.
class ButtonBar : public QWidget {
public:
    ButtonBar() { setAttribute(Qt::WA_TranslucentBackground); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& ds = originStyles().promoDialog;
        const auto& st = originStyles().promoDetail;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const kit::Corners lower = kit::Corners(kit::Corner::bottomLeft) | kit::Corner::bottomRight;
        // Filled with the dialog's own colour, so content scrolling underneath does not show
        // behind the buttons. The bar's radius has to match the frame's (both 20 in
        // promo_style.h), or its corners would stick out of the rounded box.
        p.fillPath(kit::roundedRect(rect(), st.barRadius, lower), ds.fill);
    }
};

}  // namespace

// `shown` is moved into the base class, so the body reads promotion() and must not use the
// parameter.
PromoDetailCard::PromoDetailCard(Promotion shown, QWidget* parent)
    : kit::PromotionDetailView(std::move(shown), parent)
{
    const auto& ds = originStyles().promoDialog;
    const auto& st = originStyles().promoDetail;
    setAttribute(Qt::WA_TranslucentBackground);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(ds.padding, ds.padding, ds.padding, 0);
    column->setSpacing(ds.gap);

    auto* inside = new QWidget;
    auto* boxColumn = new QVBoxLayout(inside);
    boxColumn->setContentsMargins(0, 0, 0, 0);
    boxColumn->setSpacing(ds.gap);
    boxColumn->addLayout(kit::promotionHead(promotion(), timeTexts(),
                                            {.fontSize = ds.titleSize, .weight = QFont::Bold, .color = ds.text},
                                            {.fontSize = ds.textSize, .color = ds.text}));
    // A missing subtitle or content becomes an empty label; the row itself stays.
    boxColumn->addWidget(label(promotion().subtitle.value_or(QString()), ds.textSize));
    boxColumn->addWidget(label(promotion().content.value_or(QString()), ds.textSize));
    column->addWidget(new ContentBox(inside));

    const QString picturePath = promotion().imagesPath.value_or(QString());
    // Without a picture path picture_ stays null, which is what picture() then returns.
    if (!picturePath.isEmpty()) {
        auto* picture = new engine::NetworkImage(QUrl(picturePath), BoxFit::fitWidth);
        picture->setCornerRadius(st.pictureRadius);
        picture_ = picture;
        column->addWidget(picture);
    }
    // The end space must exceed the bar's height: 100 under a bar of 60 leaves at least 40 clear
    // once scrolled to the end.
    column->addSpacing(st.endSpace);
    column->addStretch(1);

    auto* bar = new ButtonBar;
    auto* buttons = new QHBoxLayout(bar);
    buttons->setSpacing(ds.gap);
    addButtons(buttons, ds.button, ds.buttonTextSize);

    // No share of the window is asked for (0), so the least height is minContentHeight alone,
    // still capped by the frame: 500 wanted in a window 500 high gives 425.
    frame_ = new PromoDialogFrame(content, bar, st.barHeight, st.minContentHeight, 0, this);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(frame_);
}

engine::Route* PromoDetailCard::show(QWidget* context, const Promotion& promotion)
{
    auto* card = new PromoDetailCard(promotion);
    return PromoDialogFrame::show(context, card, card->frame_);
}
