#pragma once
// One bet on the default layout's bet record page (and the template-5 one): the order and its
// time, the platform and the game with the amount bet, the settlement status (OrderStatusCard),
// the payout and the win or loss in its colour, on the record cards' light picture ground.
// A delegate of the page's record list: it paints the record of its row (kit::BetRows), naming
// the platform from the platforms the page loaded.
//
// What it shows is answered apart from the painting (contentOf), so the rules can be read
// without a picture.

#include "flows/records/record_rows.h"

#include <QAbstractItemDelegate>
#include <QRgb>
#include <QString>
#include <optional>

class BetRecordCard : public QAbstractItemDelegate {
    Q_OBJECT
public:
    struct Content {
        QString orderId;
        QString betTime;   // local "yyyy-MM-dd HH:mm"
        QString gameLine;  // "<platform> - <game>", or the game alone when no platform is named
        QString bet;       // "<bettingAmt>: <total bet>"
        QString payout;    // "<payoutAmt>: <payout>"
        QString winLost;
        QRgb winLostColor = 0;
    };
    // A missing text shows as the empty text; a missing win/loss counts as 0 for its colour.
    static Content contentOf(const BetRecord& record, const std::optional<GamePlatformList>& platforms);
    static int height();

    explicit BetRecordCard(QObject* parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
