#pragma once
// The cards of the report centre's record tabs, one record a row of the tab's list, painted
// (no widget per card): the order card of the deposit/withdrawal inquiry, the transaction card
// and the bet card. Each answers what it shows (contentOf) apart from how it paints it, so that
// the rules (which rows a record shows, the colours of its amounts and status) can be read
// without a picture.
//
// The order card has a look of its own (ground, inks, the note of a copy): the default layout's
// order card is this card on another ground with darker texts.
//
// Partners: kit::RecordRows (the records of the page), kit::records (texts and colour rules),
// DashedLinePainter, report_kit (the copy note), kit::siteCurrency.

#include "kit/records/record_rows.h"
#include "kit/style.h"
#include "util/record_text.h"

#include <QAbstractItemDelegate>
#include <QBrush>
#include <QColor>
#include <QList>
#include <QMargins>
#include <QString>
#include <optional>

// ---- The order card of the inquiry ------------------------------------------------------------

class ReportPointRecordCard : public QAbstractItemDelegate {
    Q_OBJECT
public:
    struct Look {
        QBrush ground;
        qreal radius = 0;
        QMargins padding;
        QColor ink;        // titles, values, the order number, the currency
        QColor stripFill;  // the title strip and the status box's outline and success strip
        QColor stripText;
        QColor muted;      // the creation time
        QColor dashes;
        QColor successTime;
        QRgb otherStatus = record_text::reportOrderOtherStatus;
        kit::SnackBarStyle copied;
    };
    static Look myLook();

    struct Row {
        QString title;  // translated
        QString value;
    };
    // What the card shows of an order of a kind; empty texts are left out (rows, times).
    struct Content {
        QString orderId;
        QString createTime;
        QList<Row> rows;
        QString actualLabel;  // translated
        QString actualAmount; // "" when missing: the currency alone follows
        QRgb actualColor = record_text::white;
        QString currency;
        std::optional<QString> successTime;  // none: hidden
        QString status;
        QRgb statusColor = record_text::white;
    };
    static Content contentOf(const PointRecord& record, PointRecordType kind, const QString& currency);

    explicit ReportPointRecordCard(Look look, QObject* parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // A tap on the copy button puts the order number on the clipboard and notes it.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // Where the copy button of a card in `card` is.
    QRect copyButtonRect(const QRect& card, const Content& content) const;
    static int heightOf(const Content& content);

private:
    Look look_;
};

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
