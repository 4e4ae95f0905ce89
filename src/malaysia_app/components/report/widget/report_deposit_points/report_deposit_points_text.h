#pragma once
// The numbered section title of the report centre's money forms ("1. Payment channels"): the
// text filled with a light purple gradient from left to right, in from the column's sides.

#include <QWidget>

namespace kit {
class OutlinedText;
}

class ReportDepositPointsTitleText : public QWidget {
    Q_OBJECT
public:
    explicit ReportDepositPointsTitleText(const QString& text, QWidget* parent = nullptr);

    QString text() const;

private:
    kit::OutlinedText* text_;
};
