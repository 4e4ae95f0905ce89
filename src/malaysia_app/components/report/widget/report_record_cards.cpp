/*
 * Two list delegates paint report records as cards straight into a view's rows. Each paint call
 * finds the record behind the index, turns it into plain texts and colours through the static
 * contentOf, and then only lays those out. sizeHint answers from the style and the row's width
 * without looking at the record, so the cards of one kind are equally high. Neither delegate keeps
 * anything between calls.
 */
#include "malaysia_app/components/report/widget/report_record_cards.h"

#include "engine/localization.h"
#include "kit/records/card_paint.h"
#include "kit/records/record_text.h"
#include "malaysia_app/style/my_style.h"
#include "util/type_util.h"

#include <QPainter>
#include <QPainterPath>

namespace {

using kit::card_paint::drawRow;
using kit::card_paint::drawText;
using kit::card_paint::fontOf;
using kit::card_paint::widthOf;

QColor c(QRgb value) { return QColor::fromRgba(value); }

// The height of a line of a size: the cards' line height of 1.2.
int lineOf(qreal size) { return int(std::ceil(size * myStyles().report.recordCard.lineHeight)); }

// An absent field becomes an empty text, so the card keeps its line or its title and shows nothing
// for the value.
QString value(const std::optional<QString>& text) { return text.value_or(QString()); }

// The ground of a transaction or bet card, a little apart from its neighbours.
void paintRowGround(QPainter& p, const QRectF& card)
{
    const auto& st = myStyles().report.recordCard;
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath ground;
    // Each card gives up rowApart at its top and bottom, so two neighbouring grounds stand twice
    // that apart while the rows themselves touch.
    ground.addRoundedRect(card.adjusted(0, st.rowApart, 0, -st.rowApart), st.rowRadius, st.rowRadius);
    p.fillPath(ground, st.rowGround);
}

}  // namespace

// ---- The transaction card ---------------------------------------------------------------------

QList<ReportTradeRecordCard::Line> ReportTradeRecordCard::contentOf(const TransRecord& record)
{
    // A record gives four to six lines: the two remarks are optional. An empty remarkKeyLang adds
    // no line, but a remark that is present adds one even when its text is empty.
    QList<Line> lines;
    lines.append({i18n("tranTypeTitle"), value(record.amountType)});
    if (!value(record.remarkKeyLang).isEmpty())
        lines.append({*record.remarkKeyLang, {}});
    lines.append({i18n("accountAmtTitle"), value(record.afterAmount)});
    lines.append({i18n("tranAmtTitle"), value(record.amount),
                  record_text::reportWinLost.of(kit::records::amountSign(record.amount))});
    lines.append({{}, value(record.createDate)});
    if (record.remark)
        lines.append({{}, *record.remark});
    return lines;
}

ReportTradeRecordCard::ReportTradeRecordCard(QObject* parent)
    : QAbstractItemDelegate(parent)
{
}

QSize ReportTradeRecordCard::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    const auto& st = myStyles().report.recordCard;
    return {option.rect.width(), st.tradeHeight};
}

void ReportTradeRecordCard::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto& st = myStyles().report.recordCard;
    const auto* rows = kit::TransRows::of(index);
    if (!rows)
        return;
    const QList<Line> lines = contentOf(rows->record(index.row()));
    QPainter& p = *painter;
    // The view hands the same painter to its other rows, so the render hint, fonts and pens set
    // here must be undone by the restore at the end. The early return above comes before the save,
    // which keeps the two paired.
    p.save();
    const QRectF card(option.rect);
    paintRowGround(p, card);
    const QRectF inner = card.adjusted(st.cardInset, 0, -st.cardInset, 0);
    const QFont font = fontOf(st.textSize);
    // The height is fixed while the number of lines is not, so the spacing gives way: a card 120
    // high has steps of 30 for four lines and 20 for six.
    const qreal step = inner.height() / std::max<qsizetype>(1, lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        const Line& line = lines.at(i);
        drawRow(p, QRectF(inner.left(), inner.top() + i * step, inner.width(), step), line.left, font, st.text,
                line.right, font, c(line.rightColor));
    }
    p.restore();
}

// ---- The bet card -----------------------------------------------------------------------------

ReportBetRecordCard::Content ReportBetRecordCard::contentOf(const BetRecord& record,
                                                            const std::optional<GamePlatformList>& platforms)
{
    Content content;
    content.orderId = value(record.orderId);
    content.gameLine = kit::records::betGameLine(record, platforms, kit::records::UnknownPlatform::keepSeparator);
    content.bet = i18n("bettingAmt") + QStringLiteral(": ") + value(record.totalBet);
    content.payout = i18n("payoutAmt") + QStringLiteral(": ") + value(record.payout);
    content.winLost = value(record.winlost);
    content.winLostColor = record_text::reportWinLost.of(kit::records::winLostSign(record.winlost));
    content.status = i18n("orderStatusTitle") + u' ' + kit::records::getLocaleStatus(record);
    content.betTime = type_util::intToDateStr(record.betTime);
    return content;
}

ReportBetRecordCard::ReportBetRecordCard(QObject* parent)
    : QAbstractItemDelegate(parent)
{
}

QSize ReportBetRecordCard::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    const auto& st = myStyles().report.recordCard;
    // paint() takes the two paddings and betColumn off this height again; what is left, one line
    // of text plus statusRoom, is the lower row. A change to one needs the same change in the
    // other.
    return {option.rect.width(), 2 * st.betPadding + st.betColumn + lineOf(st.textSize) + st.statusRoom};
}

void ReportBetRecordCard::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto& st = myStyles().report.recordCard;
    const auto* rows = kit::BetRows::of(index);
    if (!rows)
        return;
    const Content content = contentOf(rows->record(index.row()), rows->source().filter().platforms());
    QPainter& p = *painter;
    p.save();
    const QRectF card(option.rect);
    paintRowGround(p, card);
    const QRectF inner = card.adjusted(st.cardInset, st.betPadding, -st.cardInset, -st.betPadding);
    const QFont font = fontOf(st.textSize);
    const QColor white = st.text;

    // The upper row: four lines spread over the column, the win/loss at the right.
    const QFont winLostFont = fontOf(st.winLostSize);
    // A very long win/loss figure may claim at most half the card, so the texts at the left keep
    // some room.
    const qreal winLostWidth = std::min(inner.width() / 2, widthOf(content.winLost, winLostFont));
    const QStringList lines{content.orderId, content.gameLine, content.bet, content.payout};
    qreal columnWidth = 0;
    for (const QString& line : lines)
        columnWidth = std::max(columnWidth, widthOf(line, font));
    // The column is as wide as its widest text, but stops short of the figure. With 300 inside, a
    // figure of 80 and a gap of 10, it gets at most 210.
    columnWidth = std::min(columnWidth, inner.width() - winLostWidth - st.winLostGap);
    // The divisor must match the number of entries in `lines`; 4.0 keeps the fraction of a pixel.
    const qreal step = st.betColumn / 4.0;
    for (int i = 0; i < lines.size(); ++i)
        drawText(p, QRectF(inner.left(), inner.top() + i * step, columnWidth, step), lines.at(i), font, white,
                 Qt::AlignLeft);
    // Measured from the column's real width, so short texts at the left leave the figure more room
    // than it was counted with.
    const qreal restLeft = inner.left() + columnWidth + st.winLostGap;
    drawText(p, QRectF(restLeft, inner.top(), inner.right() - restLeft, st.betColumn), content.winLost, winLostFont,
             c(content.winLostColor), Qt::AlignRight);

    // The lower row: the status at the left, the bet time at the right.
    const QRectF lower(inner.left(), inner.top() + st.betColumn, inner.width(), inner.bottom() - inner.top() - st.betColumn);
    drawRow(p, lower, content.status, font, white, content.betTime, font, white);
    p.restore();
}
