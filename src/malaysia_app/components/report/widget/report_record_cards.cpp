#include "malaysia_app/components/report/widget/report_record_cards.h"

#include "engine/localization.h"
#include "kit/money/currency.h"
#include "kit/records/record_text.h"
#include "kit/snack_bar.h"
#include "malaysia_app/components/report/report_kit.h"
#include "malaysia_app/components/report/report_style.h"
#include "malaysia_app/components/report/widget/dashed_line_painter.h"
#include "malaysia_app/style/my_style.h"
#include "util/type_util.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace st = report_style::record_card;

namespace {

QColor c(QRgb value) { return QColor::fromRgba(value); }

QFont fontOf(qreal size, QFont::Weight weight = QFont::Normal)
{
    return kit::TextStyle{.fontSize = size, .weight = weight}.font();
}

// The height of a line of a size: the cards' line height of 1.2.
int lineOf(qreal size) { return int(std::ceil(size * st::lineHeight)); }

// One line of text in a box, cut with an ellipsis when too long.
void drawText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QColor& color,
              Qt::Alignment alignment)
{
    if (text.isEmpty() || box.width() <= 0)
        return;
    p.setFont(font);
    p.setPen(color);
    const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideRight, box.width());
    p.drawText(box, int(alignment | Qt::AlignVCenter | Qt::TextSingleLine), shown);
}

qreal widthOf(const QString& text, const QFont& font) { return QFontMetricsF(font).horizontalAdvance(text); }

// A title at the left and a value at the right of one line; the value gives way first.
void drawRow(QPainter& p, const QRectF& line, const QString& left, const QFont& leftFont, const QColor& leftColor,
             const QString& right, const QFont& rightFont, const QColor& rightColor)
{
    constexpr qreal gap = 8;
    const qreal leftWidth = std::min(widthOf(left, leftFont), right.isEmpty() ? line.width() : line.width() * 0.6);
    drawText(p, QRectF(line.left(), line.top(), leftWidth, line.height()), left, leftFont, leftColor, Qt::AlignLeft);
    const qreal rightLeft = line.left() + (left.isEmpty() ? 0 : leftWidth + gap);
    drawText(p, QRectF(rightLeft, line.top(), line.right() - rightLeft, line.height()), right, rightFont, rightColor,
             Qt::AlignRight);
}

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
    const qreal s = box.width();
    p.drawRoundedRect(QRectF(box.left() + s * 0.32, box.top() + s * 0.1, s * 0.55, s * 0.62), 2, 2);
    p.setBrush(c(record_text::white));
    p.drawRoundedRect(QRectF(box.left() + s * 0.12, box.top() + s * 0.3, s * 0.55, s * 0.62), 2, 2);
    p.restore();
}

QString value(const std::optional<QString>& text) { return text.value_or(QString()); }

// The ground of a transaction or bet card, a little apart from its neighbours.
void paintRowGround(QPainter& p, const QRectF& card)
{
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath ground;
    ground.addRoundedRect(card.adjusted(0, 2, 0, -2), st::rowRadius, st::rowRadius);
    p.fillPath(ground, c(st::rowGround));
}

}  // namespace

// ---- The order card ---------------------------------------------------------------------------

namespace {

// Measures of the order card, top to bottom.
constexpr int kGap = 6;
constexpr int kOrderLine = 24;
constexpr int kTimeLine = 16;
constexpr int kDashRoom = 10;  // a dashed line with room above and below
constexpr int kRowLine = 20;
constexpr int kLabelLine = 16;
constexpr int kAmountGap = 5;

int statusBoxHeight() { return st::successStrip + lineOf(st::statusSize) + 4; }
int actualBlockHeight() { return kLabelLine + kAmountGap + lineOf(st::actualSize); }

}  // namespace

ReportPointRecordCard::Look ReportPointRecordCard::myLook()
{
    const kit::RecordStyle& record = my_style::styleSet().record;
    return {
        .ground = c(st::orderGround),
        .radius = st::orderRadius,
        .padding = st::orderPadding,
        .ink = c(st::orderInk),
        .stripFill = c(st::orderStrip),
        .stripText = c(record_text::white),
        .muted = c(st::grey),
        .dashes = c(st::grey),
        .successTime = c(record_text::white),
        .otherStatus = record_text::reportOrderOtherStatus,
        .copied = record.copied,
    };
}

ReportPointRecordCard::Content ReportPointRecordCard::contentOf(const PointRecord& record, PointRecordType kind,
                                                                const QString& currency)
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
    content.actualColor = record_text::orderActualAmount.of(kit::records::amountSign(record.actualAmount));
    if (kit::records::showsSuccessTime(record))
        content.successTime = record.successTime;
    content.status = kit::records::getLocaleStatus(record);
    return content;
}

ReportPointRecordCard::ReportPointRecordCard(Look look, QObject* parent)
    : QAbstractItemDelegate(parent)
    , look_(std::move(look))
{
}

int ReportPointRecordCard::heightOf(const Content& content)
{
    int h = st::orderPadding.top() + st::stripHeight + kGap + kOrderLine;
    if (!content.createTime.isEmpty())
        h += kTimeLine;
    h += kDashRoom + int(content.rows.size()) * kRowLine + kDashRoom;
    h += std::max(actualBlockHeight(), statusBoxHeight());
    return h + st::orderPadding.bottom();
}

QSize ReportPointRecordCard::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* rows = kit::PointRows::of(index);
    if (!rows)
        return {option.rect.width(), 0};
    return {option.rect.width(),
            heightOf(contentOf(rows->record(index.row()), rows->source().shownKind(), kit::siteCurrency()))};
}

QRect ReportPointRecordCard::copyButtonRect(const QRect& card, const Content& content) const
{
    const QRectF inner = QRectF(card).marginsRemoved(look_.padding);
    const QFont font = fontOf(st::orderNumberSize);
    const qreal textWidth = std::min(widthOf(content.orderId, font), inner.width() - 2 * (st::copyIcon + kGap));
    const qreal top = inner.top() + st::stripHeight + kGap + (kOrderLine - st::copyIcon) / 2.0;
    const qreal left = inner.center().x() + textWidth / 2 + (content.orderId.isEmpty() ? -st::copyIcon / 2.0 : kGap);
    return QRectF(left, top, st::copyIcon, st::copyIcon).toAlignedRect();
}

void ReportPointRecordCard::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* rows = kit::PointRows::of(index);
    if (!rows)
        return;
    const Content content = contentOf(rows->record(index.row()), rows->source().shownKind(), kit::siteCurrency());
    QPainter& p = *painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(option.rect).adjusted(0, 0, 0, 0);
    QPainterPath ground;
    ground.addRoundedRect(card, look_.radius, look_.radius);
    p.fillPath(ground, look_.ground);
    const QRectF inner = card.marginsRemoved(look_.padding);
    qreal y = inner.top();

    // The title strip.
    const QFont stripFont = fontOf(st::textSize, QFont::Bold);
    const QString stripTitle = i18n("orderNumber");
    const qreal stripWidth = std::min(inner.width(), widthOf(stripTitle, stripFont) + 2 * st::stripHeight);
    const QRectF strip(inner.center().x() - stripWidth / 2, y, stripWidth, st::stripHeight);
    p.setPen(Qt::NoPen);
    p.setBrush(look_.stripFill);
    p.drawRoundedRect(strip, st::stripHeight / 2.0, st::stripHeight / 2.0);
    drawText(p, strip, stripTitle, stripFont, look_.stripText, Qt::AlignHCenter);
    y += st::stripHeight + kGap;

    // The order number with its copy button.
    const QFont orderFont = fontOf(st::orderNumberSize);
    const qreal orderWidth = std::min(widthOf(content.orderId, orderFont), inner.width() - 2 * (st::copyIcon + kGap));
    drawText(p, QRectF(inner.center().x() - orderWidth / 2, y, orderWidth, kOrderLine), content.orderId, orderFont,
             look_.ink, Qt::AlignHCenter);
    paintCopyMark(p, copyButtonRect(option.rect, content), look_.ink);
    y += kOrderLine;
    if (!content.createTime.isEmpty()) {
        drawText(p, QRectF(inner.left(), y, inner.width(), kTimeLine), content.createTime, fontOf(st::textSize),
                 look_.muted, Qt::AlignHCenter);
        y += kTimeLine;
    }

    dashedLine(p, inner.left(), y + (kDashRoom - 2) / 2.0, inner.width(), look_.dashes);
    y += kDashRoom;
    const QFont titleFont = fontOf(st::textSize, QFont::Bold);
    const QFont valueFont = fontOf(st::textSize);
    for (const Row& row : content.rows) {
        drawRow(p, QRectF(inner.left(), y, inner.width(), kRowLine), row.title, titleFont, look_.ink, row.value,
                valueFont, look_.ink);
        y += kRowLine;
    }
    dashedLine(p, inner.left(), y + (kDashRoom - 2) / 2.0, inner.width(), look_.dashes);
    y += kDashRoom;

    // The status box at the right, as wide as its content.
    const QFont statusFont = fontOf(st::statusSize);
    const QString statusText = u' ' + content.status;
    const qreal boxWidth = std::min(inner.width() / 2,
                                    std::max(widthOf(statusText, statusFont),
                                             content.successTime ? widthOf(*content.successTime, valueFont) : 0.0)
                                        + 12);
    const QRectF box(inner.right() - boxWidth, y, boxWidth, statusBoxHeight());
    if (content.successTime) {
        const QRectF successStrip(box.left(), box.top(), box.width(), st::successStrip);
        p.fillRect(successStrip, look_.stripFill);
        drawText(p, successStrip, *content.successTime, valueFont, look_.successTime, Qt::AlignHCenter);
    }
    drawText(p, QRectF(box.left(), box.top() + st::successStrip, box.width(), box.height() - st::successStrip),
             statusText, statusFont, c(record_text::orderStatusColor(rows->record(index.row()).status, look_.otherStatus)),
             Qt::AlignHCenter);
    p.setPen(QPen(look_.stripFill, st::statusOutline));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box.adjusted(st::statusOutline / 2, st::statusOutline / 2, -st::statusOutline / 2, -st::statusOutline / 2));

    // The actual amount at the left: its label, then the amount and the currency.
    const qreal blockWidth = box.left() - inner.left() - kGap;
    drawText(p, QRectF(inner.left(), y, blockWidth, kLabelLine), content.actualLabel, valueFont, c(record_text::black),
             Qt::AlignLeft);
    const qreal amountTop = y + kLabelLine + kAmountGap;
    const QFont amountFont = fontOf(st::actualSize);
    const qreal amountWidth = std::min(blockWidth, widthOf(content.actualAmount, amountFont));
    drawText(p, QRectF(inner.left(), amountTop, amountWidth, lineOf(st::actualSize)), content.actualAmount, amountFont,
             c(content.actualColor), Qt::AlignLeft);
    drawText(p, QRectF(inner.left() + amountWidth, amountTop, blockWidth - amountWidth, lineOf(st::actualSize)),
             QStringLiteral("  ") + content.currency, valueFont, look_.ink, Qt::AlignLeft);
    p.restore();
}

bool ReportPointRecordCard::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                        const QModelIndex& index)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* rows = kit::PointRows::of(index);
    if (!rows)
        return false;
    const Content content = contentOf(rows->record(index.row()), rows->source().shownKind(), kit::siteCurrency());
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    // A finger's room around the small mark.
    if (!copyButtonRect(option.rect, content).adjusted(-8, -8, 8, 8).contains(at))
        return false;
    report_kit::copy(const_cast<QWidget*>(option.widget), content.orderId, look_.copied);
    return true;
}

// ---- The transaction card ---------------------------------------------------------------------

QList<ReportTradeRecordCard::Line> ReportTradeRecordCard::contentOf(const TransRecord& record)
{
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
    return {option.rect.width(), st::tradeHeight};
}

void ReportTradeRecordCard::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* rows = kit::TransRows::of(index);
    if (!rows)
        return;
    const QList<Line> lines = contentOf(rows->record(index.row()));
    QPainter& p = *painter;
    p.save();
    const QRectF card(option.rect);
    paintRowGround(p, card);
    const QRectF inner = card.adjusted(10, 0, -10, 0);
    const QFont font = fontOf(st::textSize);
    const qreal step = inner.height() / std::max<qsizetype>(1, lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        const Line& line = lines.at(i);
        drawRow(p, QRectF(inner.left(), inner.top() + i * step, inner.width(), step), line.left, font, c(st::text),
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
    return {option.rect.width(), 2 * st::betPadding + st::betColumn + lineOf(st::textSize) + 4};
}

void ReportBetRecordCard::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* rows = kit::BetRows::of(index);
    if (!rows)
        return;
    const Content content = contentOf(rows->record(index.row()), rows->source().filter().platforms());
    QPainter& p = *painter;
    p.save();
    const QRectF card(option.rect);
    paintRowGround(p, card);
    const QRectF inner = card.adjusted(10, st::betPadding, -10, -st::betPadding);
    const QFont font = fontOf(st::textSize);
    const QColor white = c(st::text);

    // The upper row: four lines spread over the column, the win/loss at the right.
    const QFont winLostFont = fontOf(st::winLostSize);
    const qreal winLostWidth = std::min(inner.width() / 2, widthOf(content.winLost, winLostFont));
    const QStringList lines{content.orderId, content.gameLine, content.bet, content.payout};
    qreal columnWidth = 0;
    for (const QString& line : lines)
        columnWidth = std::max(columnWidth, widthOf(line, font));
    columnWidth = std::min(columnWidth, inner.width() - winLostWidth - 5);
    const qreal step = st::betColumn / 4.0;
    for (int i = 0; i < lines.size(); ++i)
        drawText(p, QRectF(inner.left(), inner.top() + i * step, columnWidth, step), lines.at(i), font, white,
                 Qt::AlignLeft);
    const qreal restLeft = inner.left() + columnWidth + 5;
    drawText(p, QRectF(restLeft, inner.top(), inner.right() - restLeft, st::betColumn), content.winLost, winLostFont,
             c(content.winLostColor), Qt::AlignRight);

    // The lower row: the status at the left, the bet time at the right.
    const QRectF lower(inner.left(), inner.top() + st::betColumn, inner.width(), inner.bottom() - inner.top() - st::betColumn);
    drawRow(p, lower, content.status, font, white, content.betTime, font, white);
    p.restore();
}
