/*
 * Turns a transaction record into a short list of text lines and paints them on a rounded card,
 * with no widget per row. contentOf decides what is said and in which colour, geometryFor decides
 * where the card and its texts lie, and paint joins the two for the row it is given. The delegate
 * keeps no state of its own: record and styles are looked up again at each paint.
 */
#include "component/transaction_card.h"

#include "component/origin_style.h"
#include "component/record/record_paint.h"
#include "engine/asset_paint.h"
#include "engine/localization.h"
#include "flows/money/currency.h"
#include "kit/records/record_text.h"

#include <QPainter>
#include <QPainterPath>

QList<TransCard::Line> TransCard::contentOf(const TransRecord& record)
{
    const auto value = [](const std::optional<QString>& text) { return text.value_or(QString()); };
    const QRgb ink = originStyles().recordCard.ink.rgba();
    QList<Line> lines;
    lines.append({value(record.createDate), {}, {}, ink});
    lines.append({i18n("tranTypeTitle"), value(record.amountType), {}, ink});
    // The remark key's text; the plain remark is not shown.
    if (!value(record.remarkKeyLang).isEmpty())
        lines.append({*record.remarkKeyLang, {}, {}, ink});
    lines.append({i18n("accountAmtTitle"), value(record.afterAmount), {}, ink});
    // The only line with a sign, which sends it down the split branch in paint. The currency
    // prefix stays apart from the amount because the two have different colours.
    lines.append({i18n("tranAmtTitle"), value(record.amount), kit::currencyPrefix(), amtColor(record.amount)});
    return lines;
}

QRgb TransCard::amtColor(const std::optional<QString>& text)
{
    return record_text::transCardAmount.of(kit::records::amountSign(text));
}

// The card's width is capped, but the insets remain shares of the whole screen. With a cap of 700
// and a left share of 0.05, a screen of 1000 gives a card of 700 with a left inset of 50, not 35.
TransCard::Geometry TransCard::geometryFor(qreal screenWidth)
{
    const auto& rc = originStyles().recordCard;
    return {
        .width = screenWidth >= rc.transMaxWidth ? qreal(rc.transMaxWidth) : screenWidth,
        .leftInset = screenWidth * rc.transLeftShare,
        .rightInset = screenWidth * rc.transRightShare,
    };
}

TransCard::TransCard(QObject* parent)
    : QAbstractItemDelegate(parent)
{
}

QSize TransCard::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return {option.rect.width(), originStyles().recordCard.transHeight};
}

void TransCard::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // An index without such rows behind it leaves its row unpainted.
    const auto* rows = kit::TransRows::of(index);
    if (!rows)
        return;
    const auto& rc = originStyles().recordCard;
    const QList<Line> lines = contentOf(rows->record(index.row()));
    // The list spans the screen: its width is the screen's.
    const Geometry geometry = geometryFor(option.rect.width());
    // A capped card is centred in its row: 700 in a row of 1000 starts 150 from the left.
    const QRectF card(option.rect.left() + (option.rect.width() - geometry.width) / 2, option.rect.top(),
                      geometry.width, option.rect.height());
    QPainter& p = *painter;
    // The view's painter serves other rows too, so the clip and the render hint set here must be
    // undone by the restore at the end.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath rounded;
    rounded.addRoundedRect(card, rc.transRadius, rc.transRadius);
    p.setClipPath(rounded);
    // The plain fill stands in when the picture could not be painted; the clip rounds the corners
    // of both.
    if (!engine::assets::paintStretched(p, QString::fromLatin1(rc.ground), card))
        p.fillRect(card, rc.groundFill);

    // The lines one under the other, centred as a block.
    const qreal step = record_paint::lineOf(rc.transTextSize);
    const QRectF inner = card.adjusted(geometry.leftInset, 0, -geometry.rightInset, 0);
    // The number of lines varies with the remark. At a step of 20, four lines start 40 above the
    // card's centre and five start 50 above it.
    qreal y = card.center().y() - step * lines.size() / 2;
    const QColor& ink = rc.ink;
    for (const Line& line : lines) {
        const QRectF box(inner.left(), y, inner.width(), step);
        // The sign keeps the ink colour before a coloured amount: it is drawn as the right end
        // of the left part.
        qreal amountWidth = 0;
        if (!line.sign.isEmpty()) {
            // Capped at the box, so that the width left for the title and the sign cannot fall
            // below 0.
            amountWidth = std::min(box.width(), record_paint::widthOf(line.right, rc.transTextSize));
            record_paint::drawLine(p, QRectF(box.right() - amountWidth, box.top(), amountWidth, box.height()), line.right,
                                   rc.transTextSize, QColor::fromRgba(line.rightColor), Qt::AlignRight);
            record_paint::drawPair(p, QRectF(box.left(), box.top(), box.width() - amountWidth, box.height()), line.left,
                                   rc.transTextSize, ink, line.sign, rc.transTextSize, ink, 8);
        } else {
            record_paint::drawPair(p, box, line.left, rc.transTextSize, ink, line.right, rc.transTextSize,
                                   QColor::fromRgba(line.rightColor), 8);
        }
        y += step;
    }
    p.restore();
}
