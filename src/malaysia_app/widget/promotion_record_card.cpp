/*
 * Lays out one promotion record as a column of three rows with a divider line before the last,
 * then paints a rounded frame around it. The constructor reads everything from detail_ and fills
 * the labels once; an absent value becomes an empty label, so the rows keep their structure. The
 * layout margins and paintEvent() share outerMargin, which keeps the rows inside the painted
 * frame.
 */
#include "malaysia_app/widget/promotion_record_card.h"

#include "engine/localization.h"
#include "flows/money/currency.h"
#include "kit/promo_record_parts.h"
#include "kit/solid_bar.h"
#include "kit/style.h"
#include "kit/text_label.h"
#include "malaysia_app/style/my_style.h"
#include "util/record_text.h"
#include "util/type_util.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The style of the ordinary values, looked up on each call so that it comes from the current
// myStyles().
kit::TextStyle plain()
{
    const auto& st = myStyles().promotionRecord;
    return {.fontSize = st.textSize, .color = st.text};
}

}  // namespace

PromotionRecordCard::PromotionRecordCard(PromotionDetail detail, QWidget* parent)
    : QWidget(parent), detail_(std::move(detail))
{
    const auto& st = myStyles().promotionRecord;
    auto* column = new QVBoxLayout(this);
    const int m = st.outerMargin;
    // The frame is drawn outerMargin in from the edge, so the rows start a further innerTopBottom
    // below it and end as far above its lower side. Sideways the layout adds only outerMargin; the
    // sideGap spacings in the rows keep the content off the frame.
    column->setContentsMargins(m, m + st.innerTopBottom, m, m + st.innerTopBottom);
    column->setSpacing(0);

    auto* first = new QHBoxLayout;
    first->setSpacing(0);
    first->addSpacing(st.sideGap);
    first->addWidget(kit::promoTitleChip(i18n("actTypeTitle"), my_style::styleSet().promoRecord));
    first->addSpacing(st.chipGap);
    // The type takes the free space and wraps there, clear of the number's chip.
    QLabel* type = kit::textLabel(detail_.typeText.title().value_or(QString()), plain());
    type->setWordWrap(true);
    first->addWidget(type, 1);
    first->addSpacing(st.chipGap);
    first->addWidget(kit::promoTitleChip(i18n("actIdTitle"), my_style::styleSet().promoRecord));
    first->addSpacing(st.chipGap);
    // Tests for presence, not for zero: an absent id leaves the label empty, while an id of 0 is
    // shown as "0".
    first->addWidget(kit::textLabel(detail_.id ? QString::number(*detail_.id) : QString(), plain()));
    first->addSpacing(st.chipGap);
    column->addLayout(first);

    column->addSpacing(st.rowGap);
    auto* second = new QHBoxLayout;
    second->setSpacing(0);
    second->addSpacing(st.sideGap);
    second->addWidget(kit::promoTitleChip(i18n("actSuccessTimeTitle"), my_style::styleSet().promoRecord));
    second->addSpacing(st.timeGap);
    // Kept as a member because successTimeText() reads the shown text back from this label.
    successTime_ = kit::textLabel(detail_.successTime ? type_util::intToDateStr(*detail_.successTime) : QString(), plain());
    second->addWidget(successTime_);
    second->addStretch(1);
    column->addLayout(second);

    column->addSpacing(st.rowGap);
    auto* dividerRow = new QHBoxLayout;
    dividerRow->setContentsMargins(st.dividerInset, 0, st.dividerInset, 0);
    dividerRow->addWidget(kit::solidBar(st.dividerHeight, st.divider));
    column->addLayout(dividerRow);
    column->addSpacing(st.rowGap);

    auto* last = new QHBoxLayout;
    last->setSpacing(0);
    last->addSpacing(st.sideGap);
    auto* bonusColumn = new QVBoxLayout;
    bonusColumn->setSpacing(st.bonusGap);
    bonusColumn->addWidget(kit::textLabel(QStringLiteral("Bonus"),
                                          {.fontSize = st.bonusTitleSize, .weight = QFont::Bold, .color = st.text}));
    auto* bonusRow = new QHBoxLayout;
    bonusRow->setContentsMargins(2, 0, 0, 0);
    bonusRow->setSpacing(5);
    bonus_ = kit::textLabel(detail_.bonus.value_or(QString()),
                            {.fontSize = st.bonusSize, .weight = QFont::Bold, .color = st.bonus});
    currency_ = kit::textLabel(kit::siteCurrency(), {.fontSize = st.textSize, .color = st.currency});
    // Bottom alignment lets the amount and the currency, which have their own text sizes, stand on
    // a common lower edge.
    bonusRow->addWidget(bonus_, 0, Qt::AlignBottom);
    bonusRow->addWidget(currency_, 0, Qt::AlignBottom);
    bonusRow->addStretch(1);
    bonusColumn->addLayout(bonusRow);
    last->addLayout(bonusColumn);
    last->addStretch(1);
    // Worked out once and used for both the text and the dotted frame, so the two cannot differ.
    const QColor statusColour = QColor::fromRgba(record_text::promoStatusColor(detail_.status));
    status_ = kit::textLabel(detail_.statusText.title().value_or(QString()), {.fontSize = st.statusSize, .color = statusColour});
    status_->setAlignment(Qt::AlignCenter);
    const int pad = st.statusPadding;
    last->addWidget(new kit::DottedFrame(status_, statusColour, QMargins(pad, pad, pad, pad), my_style::styleSet().promoRecord), 0, Qt::AlignVCenter);
    last->addSpacing(st.statusRightGap);
    column->addLayout(last);
}

// Returns the time as formatted for display, or an empty string when the record has none.
QString PromotionRecordCard::successTimeText() const
{
    return successTime_->text();
}

void PromotionRecordCard::paintEvent(QPaintEvent*)
{
    const auto& st = myStyles().promotionRecord;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(st.frame, 1));
    p.setBrush(Qt::NoBrush);
    const int m = st.outerMargin;
    // A pen 1 wide is centred on its path, so the extra half pixel puts the stroke on whole
    // pixels. With a margin of 4 on a card 100 wide the path runs from 4.5 to 95.5, and the stroke
    // covers 4 to 5 and 95 to 96.
    p.drawRoundedRect(QRectF(rect()).adjusted(m + 0.5, m + 0.5, -m - 0.5, -m - 0.5), st.radius, st.radius);
}
