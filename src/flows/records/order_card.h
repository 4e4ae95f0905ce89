#pragma once
// The order card of the deposit/withdrawal inquiry of every layout, one order a row of the
// inquiry's list, painted (no widget per card): a title strip, the order number with its copy
// button, the creation time, the rows of the order's kind between dashed lines, the actual amount
// in its colour with the site's currency, and the status box with the success time once the
// order is processed. A tap on the copy button puts the order number on the clipboard and notes
// it. Each layout gives its look (ground, inks, measures, the note of a copy); what a card shows
// is answered apart from the painting (contentOf), so the rules can be read without a picture.
//
// A card shows the kind of the page on screen (PointRecords::shownKind): a kind chosen but not
// applied changes no card.
//
// Partners: kit::PointRows (the orders of the page), kit::records (texts and colour rules),
// DashedLinePainter, SnackBar, kit::siteCurrency.

#include "flows/records/record_rows.h"
#include "kit/snack_bar.h"
#include "kit/style.h"
#include "util/record_text.h"

#include <QAbstractItemDelegate>
#include <QBrush>
#include <QColor>
#include <QList>
#include <QMargins>
#include <QString>
#include <optional>

namespace kit {

class OrderCard : public QAbstractItemDelegate {
    Q_OBJECT
public:
    struct Look {
        QBrush ground;
        QString groundPicture;  // stretched over the ground when given ("assets/...")
        qreal radius = 0;
        QMargins padding;
        QColor ink;          // titles, values, the order number, the currency
        QBrush stripFill;    // the title strip
        QColor stripText;
        QColor statusFrame;  // the status box's outline and its success-time strip
        QColor muted;        // the creation time
        QColor dashes;
        QColor successTime;
        QColor actualLabel;
        QColor copyMark;
        QRgb otherStatus = record_text::reportOrderOtherStatus;
        SnackBarStyle copied;
        // Measures: every layout's card has the same strip, order number, copy icon, amount and
        // status box.
        qreal textSize = 0;
        qreal lineHeight = 0;  // a line of text as a factor of its size
        int stripHeight = 22;
        qreal orderNumberSize = 16;
        int copyIcon = 20;
        qreal actualSize = 16;
        qreal statusSize = 18;
        int successStrip = 20;
        qreal statusOutline = 2;
    };

    struct Row {
        QString title;  // translated
        QString value;
    };
    // What the card shows of an order of a kind; empty texts are left out (rows, times).
    struct Content {
        QString orderId;
        QString createTime;
        QList<Row> rows;
        QString actualLabel;   // translated
        QString actualAmount;  // "" when missing: the currency alone follows
        QRgb actualColor = record_text::white;
        QString currency;
        std::optional<QString> successTime;  // none: hidden
        QString status;
        QRgb statusColor = record_text::white;
    };
    static Content contentOf(const PointRecord& record, PointRecordType kind, const QString& currency,
                             QRgb otherStatus = record_text::reportOrderOtherStatus);

    explicit OrderCard(Look look, QObject* parent = nullptr);
    const Look& look() const { return look_; }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // A tap on the copy button puts the order number on the clipboard and notes it.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // Where the copy button of a card in `card` is.
    QRect copyButtonRect(const QRect& card, const Content& content) const;
    int heightOf(const Content& content) const;
    // The status box: the success time's strip when it shows, over the status's line.
    int statusBoxHeight(const Content& content) const;

private:
    int statusLine() const;
    Content contentAt(const QModelIndex& index) const;
    Look look_;
};

}  // namespace kit
