#pragma once
// The on/off switch of the Malaysia layout: two labelled halves and a green
// knob that covers the half that is not in force. A tap anywhere flips the
// value, moves the knob over 200 ms and then reports the new value.

#include "kit/tappable.h"

#include <QWidget>
#include <functional>

class QVariantAnimation;

class CustomSwitch : public kit::Tappable<QWidget> {
    Q_OBJECT
public:
    explicit CustomSwitch(std::function<void(bool)> onChanged, QWidget* parent = nullptr);

    bool value() const { return m_value; }
    // Left edge of the knob now (moves while the animation runs).
    qreal knobLeft() const { return m_knobLeft; }
    QVariantAnimation* knobAnimation() const { return m_anim; }

    QSize sizeHint() const override;

signals:
    void changed(bool value);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void flip();
    void paintHalf(QPainter& p, const QRectF& r, bool left, const QString& text, const QColor& glow);
    void paintKnob(QPainter& p, const QRectF& r);

    std::function<void(bool)> m_onChanged;
    bool m_value = false;
    qreal m_knobLeft = 0;
    QVariantAnimation* m_anim;
};
