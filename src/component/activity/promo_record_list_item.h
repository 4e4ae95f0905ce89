#pragma once
// Pieces of the card of one promotion record, shared by the default layout's record list and the
// Malaysia report centre's record card: the colour of a record's status, the yellow title chip
// before each field, and the dotted frame around the status.

#include <QColor>
#include <QMargins>
#include <QWidget>
#include <optional>

class PromoRecordListItem {
public:
    PromoRecordListItem() = delete;

    // 1 green, 2 red, anything else (or none) white.
    static QColor getStatusColor(std::optional<qint64> status);
    // The yellow chip with a field's title.
    static QWidget* titleChip(const QString& text, QWidget* parent = nullptr);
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
