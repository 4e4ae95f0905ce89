#pragma once
// The default layout's card of one promotion record of the player (a yellow-edged card: its type,
// number and time of success under yellow title chips, a rule, then the bonus with the site
// currency and the status in its colour inside a dotted frame), and the pieces it shares with the
// Malaysia report centre's record card: the colour of a record's status, the yellow title chip
// before each field, and the dotted frame around the status.
//
// Partners: PromotionJoinListDialog, kit::siteCurrency, LangTitle.

#include "model/promotion.h"

#include <QColor>
#include <QMargins>
#include <QWidget>
#include <optional>

class QLabel;

class PromoRecordListItem : public QWidget {
    Q_OBJECT
public:
    explicit PromoRecordListItem(PromotionDetail detail, QWidget* parent = nullptr);

    const PromotionDetail& detail() const { return detail_; }
    QString typeText() const;
    QString idText() const;
    QString successTimeText() const;
    QString bonusText() const;
    QString currencyText() const;
    QLabel* statusLabel() const { return status_; }

    // 1 green, 2 red, anything else (or none) white.
    static QColor getStatusColor(std::optional<qint64> status);
    // The yellow chip with a field's title.
    static QWidget* titleChip(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PromotionDetail detail_;
    QLabel* type_;
    QLabel* id_;
    QLabel* successTime_;
    QLabel* bonus_;
    QLabel* currency_;
    QLabel* status_;
};

// A child framed by a dotted rectangle (dashes 6 and gaps 3, round ends, square corners) in a
// colour of the caller's, the given space between frame and child.
class DottedChipBorder : public QWidget {
    Q_OBJECT
public:
    DottedChipBorder(QWidget* child, QColor colour, QMargins padding, QWidget* parent = nullptr);

    QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};
