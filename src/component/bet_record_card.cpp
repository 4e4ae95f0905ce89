/*
 * Draws one bet record as a card and tells the list how much room that takes. paint() reads the
 * record from the row's model, lets contentOf() turn it into finished texts and a colour, and then
 * moves a y position down three bands: order and time, game and amount, status card beside payout
 * and win/loss. height() adds up the same bands from the same recordCard style, so a row added or
 * spaced differently in one has to change in the other.
 */
#include "component/bet_record_card.h"

#include "component/origin_style.h"
#include "component/record/order_status_card.h"
#include "component/record/record_paint.h"
#include "engine/asset_paint.h"
#include "engine/localization.h"
#include "kit/records/record_text.h"
#include "util/type_util.h"

#include <QPainter>

using record_paint::drawLine;
using record_paint::lineOf;

BetRecordCard::Content BetRecordCard::contentOf(const BetRecord& record, const std::optional<GamePlatformList>& platforms)
{
    const auto value = [](const std::optional<QString>& text) { return text.value_or(QString()); };
    Content content;
    content.orderId = value(record.orderId);
    content.betTime = type_util::intToDateStr(record.betTime);
    const QString platform = kit::records::platformTitle(platforms, record.gamePlatformId).value_or(QString());
    // No platform named (no list, no such platform, no title): the game alone, without " - ".
    content.gameLine = (platform.isEmpty() ? QString() : platform + QStringLiteral(" - ")) + value(record.gameName);
    // The label and the colon stay even when the amount is missing, so the line never collapses to
    // nothing; the payout below works the same way.
    content.bet = i18n("bettingAmt") + QStringLiteral(": ") + value(record.totalBet);
    content.payout = i18n("payoutAmt") + QStringLiteral(": ") + value(record.payout);
    content.winLost = value(record.winlost);
    // Only the sign picks the colour; the figure itself is shown exactly as the record holds it.
    content.winLostColor = record_text::betCardWinLost.of(kit::records::winLostSign(record.winlost));
    return content;
}

int BetRecordCard::height()
{
    // The last band counts as the status area's height alone. The payout and win/loss lines are
    // drawn within that same band, so together with winLostGap they must not need more than it.
    const auto& rc = originStyles().recordCard;
    return rc.betPadding.top() + lineOf(rc.orderSize) + rc.betRowGap + lineOf(rc.gameSize) + rc.betRowGap
        + rc.statusArea.height() + rc.betPadding.bottom();
}

BetRecordCard::BetRecordCard(QObject* parent)
    : QAbstractItemDelegate(parent)
{
}

QSize BetRecordCard::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // Every row gets the same height, which is why the index is not looked at.
    return {option.rect.width(), height()};
}

void BetRecordCard::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* rows = kit::BetRows::of(index);
    if (!rows)
        return;
    const auto& rc = originStyles().recordCard;
    const BetRecord& record = rows->record(index.row());
    // Worked out afresh on each paint, so the row follows whatever platforms the filter holds at
    // that moment.
    const Content content = contentOf(record, rows->source().filter().platforms());
    QPainter& p = *painter;
    // The view paints its rows with one painter; without the save and the restore at the end, this
    // card's clip would cut off the next one. The early return above comes before the save, so the
    // two stay paired.
    p.save();
    const QRectF card(option.rect);
    p.setClipRect(card);
    p.fillRect(card, rc.groundFill);
    engine::assets::paintStretched(p, QString::fromLatin1(rc.ground), card);
    const QRectF inner = card.marginsRemoved(QMarginsF(rc.betPadding));
    const QColor& ink = rc.ink;

    // The order and the time it was bet.
    qreal y = inner.top();
    record_paint::drawPair(p, QRectF(inner.left(), y, inner.width(), lineOf(rc.orderSize)), content.orderId,
                           rc.orderSize, ink, content.betTime, rc.timeSize, ink, 0);
    y += lineOf(rc.orderSize) + rc.betRowGap;
    // The platform and the game, the amount bet.
    record_paint::drawPair(p, QRectF(inner.left(), y, inner.width(), lineOf(rc.gameSize)), content.gameLine,
                           rc.gameSize, ink, content.bet, rc.amountSize, ink, rc.gameGap);
    y += lineOf(rc.gameSize) + rc.betRowGap;

    // The status card at the left; the payout over the win/loss at the right.
    OrderStatusCard::paint(p, QPointF(inner.left(), y), record);
    const qreal columnLeft = inner.left() + rc.statusArea.width();
    // On a card narrower than the status area the width would turn negative: 100 of inner width
    // less 120 of status gives -20, which is held at 0.
    const QRectF column(columnLeft, y, std::max<qreal>(0, inner.right() - columnLeft), rc.statusArea.height());
    drawLine(p, QRectF(column.left(), column.top(), column.width(), lineOf(rc.amountSize)), content.payout,
             rc.amountSize, ink, Qt::AlignRight);
    drawLine(p, QRectF(column.left(), column.top() + lineOf(rc.amountSize) + rc.winLostGap, column.width(),
                       lineOf(rc.winLostSize)),
             content.winLost, rc.winLostSize, QColor::fromRgba(content.winLostColor), Qt::AlignRight);
    p.restore();
}
