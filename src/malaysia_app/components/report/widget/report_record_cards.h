#pragma once
// The cards of the report centre's record tabs, one record a row of the tab's list, painted
// (no widget per card): the transaction card and the bet card (the deposit/withdrawal inquiry
// shows the kit's order card in the look the style set holds). Each answers what it shows
// (contentOf) apart from how it paints it, so that the rules (which rows a record shows, the
// colours of its amounts and status) can be read without a picture.
//
// Partners: kit::RecordRows (the records of the page), kit::records (texts and colour rules),
// kit::siteCurrency.

#include "flows/records/record_rows.h"
#include "kit/style.h"
#include "util/record_text.h"

#include <QAbstractItemDelegate>
#include <QBrush>
#include <QColor>
#include <QList>
#include <QMargins>
#include <QString>
#include <optional>

// ---- The transaction card ---------------------------------------------------------------------

class ReportTradeRecordCard : public QAbstractItemDelegate {
    Q_OBJECT
public:
    struct Line {
        QString left;   // translated title, or a value at the left
        QString right;
        QRgb rightColor = record_text::white;
    };
    // The lines of the card, top to bottom, spread evenly over its height.
    static QList<Line> contentOf(const TransRecord& record);

    explicit ReportTradeRecordCard(QObject* parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// ---- The bet card -----------------------------------------------------------------------------

class ReportBetRecordCard : public QAbstractItemDelegate {
    Q_OBJECT
public:
    struct Content {
        QString orderId;
        QString gameLine;  // "<platform> - <game>"
        QString bet;       // "<bettingAmt>: 10.00"
        QString payout;
        QString winLost;
        QRgb winLostColor = record_text::black;
        QString status;    // "<orderStatusTitle> <status>"
        QString betTime;   // local "yyyy-MM-dd HH:mm"
    };
    static Content contentOf(const BetRecord& record, const std::optional<GamePlatformList>& platforms);

    explicit ReportBetRecordCard(QObject* parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
