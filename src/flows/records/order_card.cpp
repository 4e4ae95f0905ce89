/*
 * Turns one order into a list of texts and colours, then measures, paints and hit-tests a card
 * from them. sizeHint(), paint() and editorEvent() each build the content afresh through
 * contentAt(), and no geometry is kept between calls. They agree only because they repeat the same
 * arithmetic: heightOf() adds up the steps by which paint() moves down the card, and
 * copyButtonRect() serves both the drawing and the tap. A change to a measure or to the order of
 * the blocks has to be made on both sides.
 */
#include "flows/records/order_card.h"

#include "engine/asset_paint.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/dashed_line.h"
#include "flows/money/currency.h"
#include "kit/records/card_paint.h"
#include "kit/records/record_text.h"
#include "kit/snack_bar.h"

#include <QClipboard>
#include <QEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace kit {

namespace {

using card_paint::drawRow;
using card_paint::drawText;
using card_paint::fontOf;
using card_paint::widthOf;

// fromRgba keeps the alpha byte, which the plain QColor(QRgb) constructor would ignore.
QColor c(QRgb value) { return QColor::fromRgba(value); }

// The line is painted from the origin, so the painter is shifted to the wanted place and put back
// afterwards.
void dashedLine(QPainter& p, qreal left, qreal top, qreal width, const QColor& color)
{
    p.save();
    p.translate(left, top);
    DashedLinePainter{color}.paint(p, QSizeF(width, 2));
    p.restore();
}

// The copy mark: two overlapping rounded sheets.
void paintCopyMark(QPainter& p, const QRectF& box, const QColor& color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color, 1.6));
    p.setBrush(Qt::NoBrush);
    // Both sheets are fractions of the width alone, so the box is expected to be square. At 20
    // pixels each sheet is 11 by 12.4, the back one at (6.4, 2) and the front one at (2.4, 6).
    const qreal s = box.width();
    p.drawRoundedRect(QRectF(box.left() + s * 0.32, box.top() + s * 0.1, s * 0.55, s * 0.62), 2, 2);
    // The fill goes over the back sheet's lines where the two overlap, so the second sheet reads
    // as the front one.
    p.setBrush(c(record_text::white));
    p.drawRoundedRect(QRectF(box.left() + s * 0.12, box.top() + s * 0.3, s * 0.55, s * 0.62), 2, 2);
    p.restore();
}

// A missing text becomes an empty one, which contentOf() then leaves out of the rows.
QString value(const std::optional<QString>& text) { return text.value_or(QString()); }

// Measures of the card, top to bottom.
constexpr int kGap = 6;
constexpr int kOrderLine = 24;
constexpr int kTimeLine = 16;
constexpr int kDashRoom = 10;  // a dashed line with room above and below
constexpr int kRowLine = 20;
constexpr int kLabelLine = 16;
constexpr int kAmountGap = 5;
constexpr int kStatusRoom = 2;  // between the status and its frame, above and below

}  // namespace

// Rows are appended in the order they appear on the card. Which ones are tried depends on the kind
// passed in, not on anything in the record. The amount and fee rows stay even without a figure, so
// each of the three kinds has at least two rows, and a bank deposit with every text filled has
// seven.
OrderCard::Content OrderCard::contentOf(const PointRecord& record, PointRecordType kind, const QString& currency,
                                        QRgb otherStatus)
{
    Content content;
    content.orderId = value(record.orderId);
    content.createTime = value(record.createTime);
    content.currency = currency;
    const auto add = [&](const char* title, const QString& text) {
        if (!text.isEmpty())
            content.rows.append({i18n(title), text});
    };
    // Lines that carry the currency are never empty.
    const auto money = [&](const std::optional<QString>& amount) { return value(amount) + u' ' + currency; };
    add(tk("membershipLevel"), value(record.levelTitle));
    switch (kind) {
    case PointRecordType::bankDeposit:
        add(tk("bankName"), value(record.bankName));
        add(tk("payee"), value(record.bankAccount));
        add(tk("accountNumber"), value(record.bankNo));
        add(tk("requestedDepositAmount"), money(record.amount));
        break;
    case PointRecordType::deposit:
        add(tk("selectPlatform"), value(record.title));
        add(tk("requestedDepositAmount"), money(record.amount));
        break;
    case PointRecordType::withdrawal:
        add(tk("bankName"), value(record.playerBankAccount));
        add(tk("accountNumber"), value(record.playerBankNo));
        add(tk("requestedWithdrawalAmount2"), money(record.amount));
        break;
    }
    add(tk("transactionFee"), money(record.fee));
    add(tk("remarkTitle"), value(record.playerRemark));
    content.actualLabel = kind == PointRecordType::withdrawal ? i18n("ActualWithdrawalAmount") : i18n("actualDepositaAmount");
    content.actualAmount = value(record.actualAmount);
    content.actualColor = record_text::orderActualAmount.of(records::amountSign(record.actualAmount));
    // Left unset, the time takes no strip in statusBoxHeight() and none in paint().
    if (records::showsSuccessTime(record))
        content.successTime = record.successTime;
    content.status = records::getLocaleStatus(record);
    content.statusColor = record_text::orderStatusColor(record.status, otherStatus);
    return content;
}

OrderCard::OrderCard(Look look, QObject* parent)
    : QAbstractItemDelegate(parent)
    , look_(std::move(look))
{
}

// The result of PointRows::of() is used unchecked here, so callers must first make sure it is not
// null for this index.
OrderCard::Content OrderCard::contentAt(const QModelIndex& index) const
{
    const auto* rows = PointRows::of(index);
    return contentOf(rows->record(index.row()), rows->source().shownKind(), siteCurrency(), look_.otherStatus);
}

int OrderCard::statusLine() const
{
    // The status's line within the frame's stroke and a little room: its own font's height when
    // that is more than its size times the layout's factor, or its letters' feet met the frame.
    const qreal line = std::max(look_.statusSize * look_.lineHeight, QFontMetricsF(fontOf(look_.statusSize)).height());
    // The default outline of 2 adds 8 pixels: 2 of stroke and 2 of room on each side. A text line
    // of 27 gives 35.
    return int(std::ceil(line)) + 2 * (int(std::ceil(look_.statusOutline)) + kStatusRoom);
}

int OrderCard::statusBoxHeight(const Content& content) const
{
    // The success time's strip only when it shows: an empty strip pushed the status onto the
    // box's foot.
    return (content.successTime ? look_.successStrip : 0) + statusLine();
}

// With no padding, a line factor of 1.5 and a status line of 35, an order with a creation time and
// five rows needs 22 + 6 + 24 + 16 for the head, 10 + 100 + 10 for the rows and 45 for the foot,
// 233 in all.
int OrderCard::heightOf(const Content& content) const
{
    const int statusBox = statusBoxHeight(content);
    const int actualBlock = kLabelLine + kAmountGap + int(std::ceil(look_.actualSize * look_.lineHeight));
    int h = look_.padding.top() + look_.stripHeight + kGap + kOrderLine;
    if (!content.createTime.isEmpty())
        h += kTimeLine;
    h += kDashRoom + int(content.rows.size()) * kRowLine + kDashRoom;
    // The amount and the status box stand side by side from the same top, so only the taller
    // counts. A success strip of 20 raises a box of 35 to 55, past an amount block of 45.
    h += std::max(actualBlock, statusBox);
    return h + look_.padding.bottom();
}

QSize OrderCard::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // An index without order rows gets no height, and paint() draws nothing for it.
    if (!PointRows::of(index))
        return {option.rect.width(), 0};
    return {option.rect.width(), heightOf(contentAt(index))};
}

QRect OrderCard::copyButtonRect(const QRect& card, const Content& content) const
{
    const QRectF inner = QRectF(card).marginsRemoved(look_.padding);
    const QFont font = fontOf(look_.orderNumberSize);
    // This is the same width paint() gives the number; the two must stay equal or the mark leaves
    // the text's end. Room is kept on both sides because the number is centred. With 300 pixels
    // inside, the limit is 248, and the mark then ends exactly at the right edge: 150 + 124 + 6 +
    // 20.
    const qreal textWidth = std::min(widthOf(content.orderId, font), inner.width() - 2 * (look_.copyIcon + kGap));
    const qreal top = inner.top() + look_.stripHeight + kGap + (kOrderLine - look_.copyIcon) / 2.0;
    // Without an order number the text width is 0, and stepping back half an icon centres the
    // mark.
    const qreal left = inner.center().x() + textWidth / 2 + (content.orderId.isEmpty() ? -look_.copyIcon / 2.0 : kGap);
    return QRectF(left, top, look_.copyIcon, look_.copyIcon).toAlignedRect();
}

void OrderCard::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!PointRows::of(index))
        return;
    const Content content = contentAt(index);
    QPainter& p = *painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card(option.rect);
    QPainterPath ground;
    ground.addRoundedRect(card, look_.radius, look_.radius);
    p.fillPath(ground, look_.ground);
    if (!look_.groundPicture.isEmpty()) {
        p.save();
        // The clip keeps the picture inside the rounded corners; the restore below lifts it before
        // the texts are drawn.
        p.setClipPath(ground);
        engine::assets::paintStretched(p, look_.groundPicture, card);
        p.restore();
    }
    const QRectF inner = card.marginsRemoved(look_.padding);
    qreal y = inner.top();

    // The title strip.
    const QFont stripFont = fontOf(look_.textSize, QFont::Bold);
    const QString stripTitle = i18n("orderNumber");
    // One strip height is added at each side, which leaves the round ends clear of the title: 80
    // pixels of text give a strip of 124, unless the card is narrower.
    const qreal stripWidth = std::min(inner.width(), widthOf(stripTitle, stripFont) + 2 * look_.stripHeight);
    const QRectF strip(inner.center().x() - stripWidth / 2, y, stripWidth, look_.stripHeight);
    p.setPen(Qt::NoPen);
    p.setBrush(look_.stripFill);
    p.drawRoundedRect(strip, look_.stripHeight / 2.0, look_.stripHeight / 2.0);
    drawText(p, strip, stripTitle, stripFont, look_.stripText, Qt::AlignHCenter);
    y += look_.stripHeight + kGap;

    // The order number with its copy button.
    const QFont orderFont = fontOf(look_.orderNumberSize);
    const qreal orderWidth = std::min(widthOf(content.orderId, orderFont), inner.width() - 2 * (look_.copyIcon + kGap));
    drawText(p, QRectF(inner.center().x() - orderWidth / 2, y, orderWidth, kOrderLine), content.orderId, orderFont,
             look_.ink, Qt::AlignHCenter);
    paintCopyMark(p, copyButtonRect(option.rect, content), look_.copyMark);
    y += kOrderLine;
    if (!content.createTime.isEmpty()) {
        drawText(p, QRectF(inner.left(), y, inner.width(), kTimeLine), content.createTime, fontOf(look_.textSize),
                 look_.muted, Qt::AlignHCenter);
        y += kTimeLine;
    }

    // The line is 2 high in a room of 10, so 4 pixels stay free above it and 4 below.
    dashedLine(p, inner.left(), y + (kDashRoom - 2) / 2.0, inner.width(), look_.dashes);
    y += kDashRoom;
    const QFont titleFont = fontOf(look_.textSize, QFont::Bold);
    const QFont valueFont = fontOf(look_.textSize);
    for (const Row& row : content.rows) {
        drawRow(p, QRectF(inner.left(), y, inner.width(), kRowLine), row.title, titleFont, look_.ink, row.value,
                valueFont, look_.ink);
        y += kRowLine;
    }
    dashedLine(p, inner.left(), y + (kDashRoom - 2) / 2.0, inner.width(), look_.dashes);
    y += kDashRoom;

    // The status box at the right, as wide as its content.
    const QFont statusFont = fontOf(look_.statusSize);
    const QString statusText = u' ' + content.status;
    // The wider of the two texts counts, plus 12, but at most half the inner width so that the
    // amount keeps its place. A status of 70 and a time of 130 in 300 pixels give 142.
    const qreal boxWidth = std::min(inner.width() / 2,
                                    std::max(widthOf(statusText, statusFont),
                                             content.successTime ? widthOf(*content.successTime, valueFont) : 0.0)
                                        + 12);
    const QRectF box(inner.right() - boxWidth, y, boxWidth, statusBoxHeight(content));
    const qreal timeRoom = content.successTime ? look_.successStrip : 0;
    if (content.successTime) {
        const QRectF successStrip(box.left(), box.top(), box.width(), timeRoom);
        p.fillRect(successStrip, look_.statusFrame);
        drawText(p, successStrip, *content.successTime, valueFont, look_.successTime, Qt::AlignHCenter);
    }
    // Centred within the frame's stroke, not the box's edges: the frame takes the foot.
    const qreal stroke = std::ceil(look_.statusOutline);
    // The larger of strip and stroke is taken off the top, not their sum, because the strip
    // already covers the frame's upper stroke in the same colour. A box of 35 without a strip
    // leaves the text 31 pixels, from 2 down.
    drawText(p, QRectF(box.left(), box.top() + std::max(timeRoom, stroke), box.width(),
                       box.height() - std::max(timeRoom, stroke) - stroke),
             statusText, statusFont, c(content.statusColor), Qt::AlignHCenter);
    const qreal outline = look_.statusOutline;
    p.setPen(QPen(look_.statusFrame, outline));
    p.setBrush(Qt::NoBrush);
    // A pen is centred on the rectangle's edge, so moving in by half the outline keeps the whole
    // stroke inside the box.
    p.drawRect(box.adjusted(outline / 2, outline / 2, -outline / 2, -outline / 2));

    // The actual amount at the left: its label, then the amount and the currency.
    const qreal blockWidth = box.left() - inner.left() - kGap;
    drawText(p, QRectF(inner.left(), y, blockWidth, kLabelLine), content.actualLabel, valueFont, look_.actualLabel,
             Qt::AlignLeft);
    const qreal amountTop = y + kLabelLine + kAmountGap;
    const qreal amountLine = std::ceil(look_.actualSize * look_.lineHeight);
    const QFont amountFont = fontOf(look_.actualSize);
    // The currency starts where the amount ends and gets the remainder. An amount of 90 leaves it
    // 62 of the 152; one that fills the block leaves it nothing.
    const qreal amountWidth = std::min(blockWidth, widthOf(content.actualAmount, amountFont));
    drawText(p, QRectF(inner.left(), amountTop, amountWidth, amountLine), content.actualAmount, amountFont,
             c(content.actualColor), Qt::AlignLeft);
    drawText(p, QRectF(inner.left() + amountWidth, amountTop, blockWidth - amountWidth, amountLine),
             QStringLiteral("  ") + content.currency, valueFont, look_.ink, Qt::AlignLeft);
    p.restore();
}

// option.rect must be the rectangle the card was painted in. SeparatedCards sees to that by taking
// its separator strip off the top for both calls. Only a release on the copy mark is consumed; for
// anything else false is returned.
bool OrderCard::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                            const QModelIndex& index)
{
    if (event->type() != QEvent::MouseButtonRelease || !PointRows::of(index))
        return false;
    const Content content = contentAt(index);
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    // A finger's room around the small mark.
    if (!copyButtonRect(option.rect, content).adjusted(-8, -8, 8, 8).contains(at))
        return false;
    // The option holds its widget as const, while the note needs one it may change.
    copyWithNote(const_cast<QWidget*>(option.widget), content.orderId, look_.copied);
    return true;
}

}  // namespace kit
