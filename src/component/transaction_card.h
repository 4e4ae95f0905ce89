#pragma once
// One transaction on the default layout's transaction record page (and the template-5 one): its
// date, its kind, the remark when it has one, the balance after it and its amount after the site's
// currency, coloured by its sign, on the record cards' light picture ground. 100 high and as wide as
// the screen, at most 700; its texts keep a share of the screen's width from its edges.
// A delegate of the page's record list: it paints the record of its row (kit::TransRows).

#include "flows/records/record_rows.h"

#include <QAbstractItemDelegate>
#include <QList>
#include <QRgb>
#include <QString>

class TransCard : public QAbstractItemDelegate {
    Q_OBJECT
public:
    // One line: a title at the left (or a text alone), a value at the right.
    struct Line {
        QString left;
        QString right;
        QString sign;  // before the value, in the ink colour
        QRgb rightColor = 0;
    };
    // The lines top to bottom; a missing value shows as the empty text.
    static QList<Line> contentOf(const TransRecord& record);
    // The colour of an amount text: green above 0, dark red below, black at 0 or when it is
    // missing or not a number.
    static QRgb amtColor(const std::optional<QString>& text);

    // Where the card lies in a row of a list as wide as the screen, and its texts within it.
    struct Geometry {
        qreal width;
        qreal leftInset;
        qreal rightInset;
    };
    static Geometry geometryFor(qreal screenWidth);

    explicit TransCard(QObject* parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
