#pragma once
// The turning activity ring of the kit: an open arc that goes round while the widget shows (a
// page that loads, a list being fetched, a button whose request runs).

#include <QColor>
#include <QVariantAnimation>
#include <QWidget>

namespace kit {

class Spinner : public QWidget {
    Q_OBJECT
public:
    Spinner(const QColor& colour, int side, qreal strokeWidth, QWidget* parent = nullptr);

    bool isTurning() const { return turn_.state() == QAbstractAnimation::Running; }

protected:
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    QColor colour_;
    qreal strokeWidth_;
    QVariantAnimation turn_;
};

}  // namespace kit
