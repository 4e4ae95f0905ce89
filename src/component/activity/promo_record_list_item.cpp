/*
 * Lays out one promotion record as a card: three rows of a title chip and a value, a rule, then
 * the bonus beside the framed status. Everything is filled in once by the constructor from the
 * record it keeps, and nothing updates it later. The text getters read the labels back, so they
 * return what the card displays. paintEvent adds only the card's outline.
 */
#include "component/activity/promo_record_list_item.h"

#include "component/origin_style.h"
#include "engine/localization.h"
#include "flows/money/currency.h"
#include "kit/paint.h"
#include "kit/promo_record_parts.h"
#include "kit/solid_bar.h"
#include "kit/style.h"
#include "kit/text_label.h"
#include "util/record_text.h"
#include "util/type_util.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

kit::TextStyle plain()
{
    const auto& rs = originStyles().promoRecordCard;
    return {.fontSize = rs.textSize, .color = rs.text};
}

}  // namespace

// `detail` is moved into detail_, so the body reads the member and never the parameter.
PromoRecordListItem::PromoRecordListItem(PromotionDetail detail, QWidget* parent)
    : QWidget(parent), detail_(std::move(detail))
{
    const auto& rs = originStyles().promoRecordCard;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(rs.padding);
    column->setSpacing(rs.rowGap);

    // A chip with the field's title, then the field's value.
    const auto field = [&rs, column](const char* key, QLabel* value) {
        auto* row = new QHBoxLayout;
        row->setSpacing(rs.chipGap);
        row->addWidget(kit::promoTitleChip(i18n(key), origin_style::styleSet().promoRecord));
        value->setWordWrap(true);
        // The stretch gives the value all the width the chip leaves, and a long value wraps within
        // it.
        row->addWidget(value, 1);
        column->addLayout(row);
        // Returned so that the caller can keep the label for the getters.
        return value;
    };
    type_ = field(tk("actTypeTitle"), kit::textLabel(detail_.typeText.title().value_or(QString()), plain()));
    // Presence is tested, not the number: a record without an id shows an empty value, while an id
    // of 0 shows "0".
    id_ = field(tk("actIdTitle"), kit::textLabel(detail_.id ? QString::number(*detail_.id) : QString(), plain()));
    successTime_ = field(tk("actSuccessTimeTitle"),
                         kit::textLabel(detail_.successTime ? type_util::intToDateStr(*detail_.successTime) : QString(),
                                        plain()));

    column->addWidget(kit::solidBar(rs.dividerHeight, rs.divider));

    auto* last = new QHBoxLayout;
    last->setSpacing(0);
    auto* bonusColumn = new QVBoxLayout;
    bonusColumn->setSpacing(2);
    bonusColumn->addWidget(kit::textLabel(QStringLiteral("Bonus"),
                                          {.fontSize = rs.bonusTitleSize, .weight = QFont::Bold, .color = rs.text}));
    auto* bonusRow = new QHBoxLayout;
    bonusRow->setSpacing(rs.currencyGap);
    // The bonus is already text and is shown as it comes, without number formatting; a missing one
    // leaves the label empty.
    bonus_ = kit::textLabel(detail_.bonus.value_or(QString()),
                            {.fontSize = rs.bonusSize, .weight = QFont::Bold, .color = rs.bonus});
    // The currency is the site's, not a field of the record, and is read once when the card is
    // built.
    currency_ = kit::textLabel(kit::siteCurrency(), {.fontSize = rs.textSize, .color = rs.currency});
    bonusRow->addWidget(bonus_, 0, Qt::AlignBottom);
    bonusRow->addWidget(currency_, 0, Qt::AlignBottom);
    bonusRow->addStretch(1);
    bonusColumn->addLayout(bonusRow);
    // The stretch lets the bonus take the free width, which pushes the status frame to the right
    // edge.
    last->addLayout(bonusColumn, 1);
    // Wording and colour come from separate fields: the text from statusText, the colour from the
    // status number. A record with a status but no text still gets an empty, coloured label.
    status_ = kit::textLabel(detail_.statusText.title().value_or(QString()),
                             {.fontSize = rs.statusSize, .color = getStatusColor(detail_.status)});
    status_->setAlignment(Qt::AlignCenter);
    last->addWidget(new kit::DottedFrame(status_, rs.statusFrame, rs.statusPadding,
                                      origin_style::styleSet().promoRecord),
                    0,
                    Qt::AlignVCenter);
    column->addLayout(last);
}

QString PromoRecordListItem::typeText() const { return type_->text(); }
QString PromoRecordListItem::idText() const { return id_->text(); }
QString PromoRecordListItem::successTimeText() const { return successTime_->text(); }
QString PromoRecordListItem::bonusText() const { return bonus_->text(); }
QString PromoRecordListItem::currencyText() const { return currency_->text(); }

void PromoRecordListItem::paintEvent(QPaintEvent*)
{
    const auto& rs = originStyles().promoRecordCard;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    kit::outlineRounded(p, rect(), rs.radius, rs.frame);
}

QColor PromoRecordListItem::getStatusColor(std::optional<qint64> status)
{
    // fromRgba keeps the alpha of the packed colour, which QColor's constructor from a QRgb would
    // ignore.
    return QColor::fromRgba(record_text::promoStatusColor(status));
}
