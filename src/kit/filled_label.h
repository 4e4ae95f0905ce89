#pragma once
// A label drawn over a rounded box of one colour: the chips and button boxes whose whole look is
// their fill and their text.

#include <QColor>
#include <QLabel>

namespace kit {

class FilledLabel : public QLabel {
public:
    FilledLabel(const QString& text, QColor fill, qreal radius, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    qreal radius_;
};

}  // namespace kit
