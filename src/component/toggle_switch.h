#pragma once
// The on/off switch of the default layout's forms (the log-in page's keep-me switch): a rounded
// track in the on or off colour with a white knob at the matching end. A tap flips it.

#include <QAbstractButton>
#include <QColor>

class ToggleSwitch : public QAbstractButton {
    Q_OBJECT
public:
    ToggleSwitch(bool on, QColor onColor, QColor offColor, QSize size, QWidget* parent = nullptr);
    QSize sizeHint() const override { return size_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor on_;
    QColor off_;
    QSize size_;
};
