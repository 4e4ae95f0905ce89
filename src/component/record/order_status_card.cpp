/*
 * Chooses the stamp picture, text and colour for a bet's status and paints them into a painter the
 * caller supplies. contentOf() makes the choice without drawing, and paint() only draws what it
 * returns.
 */
#include "component/record/order_status_card.h"

#include "component/origin_style.h"
#include "engine/asset_paint.h"
#include "kit/records/record_text.h"
#include "kit/style.h"
#include "util/record_text.h"

#include <QPainter>

OrderStatusCard::Content OrderStatusCard::contentOf(const BetRecord& record)
{
    return {
        .picture = QStringLiteral("assets/record/%1.png").arg(record_text::betStatusPicture(record.status)),
        .status = getLocaleStatus(record),
        .color = record_text::betStatusColor(record.status),
    };
}

QString OrderStatusCard::getLocaleStatus(const BetRecord& record) { return kit::records::getLocaleStatus(record); }

void OrderStatusCard::paint(QPainter& p, const QPointF& area, const BetRecord& record)
{
    const auto& rc = originStyles().recordCard;
    const Content content = contentOf(record);
    p.save();
    // The style's rectangles are relative to the card's corner, so the origin is moved there;
    // restore() undoes this along with the font and pen for the caller.
    p.translate(area);
    engine::assets::paintStretched(p, content.picture, rc.statusPicture);
    engine::assets::paintStretched(p, QString::fromLatin1(rc.statusBoxGround), rc.statusBox);
    if (!content.status.isEmpty()) {
        p.setFont(kit::TextStyle{.fontSize = rc.statusSize}.font());
        p.setPen(QColor::fromRgba(content.color));
        // Long texts are shortened to 8 less than the box width, which leaves about 4 free on each
        // side once centred.
        const QString shown = p.fontMetrics().elidedText(content.status, Qt::ElideRight, int(rc.statusBox.width()) - 8);
        p.drawText(rc.statusBox, Qt::AlignCenter | Qt::TextSingleLine, shown);
    }
    p.restore();
}
