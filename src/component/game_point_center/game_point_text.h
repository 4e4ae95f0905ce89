#pragma once
// A section title of the default game point centre's forms ("1. Payment channels"): white
// bordered text, 18 high, letters spaced 2, in from the column's sides.

#include <QWidget>

namespace kit {
class OutlinedText;
}

class GamePointText : public QWidget {
    Q_OBJECT
public:
    explicit GamePointText(const QString& text, QWidget* parent = nullptr);

    QString text() const;

private:
    kit::OutlinedText* text_;
};
