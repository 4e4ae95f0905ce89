#pragma once
// The plainer gradient button of the Malaysia layout: a fixed height, a least
// width (that a longer text widens) or all the width its parent offers, and either a text or a label
// control of the caller's. Like kit::GradientButton it has no disabled state.

#include <QAbstractButton>
#include <QColor>
#include <functional>
#include <optional>

class CustomButton2 : public QAbstractButton {
    Q_OBJECT
public:
    CustomButton2(const QString& text, std::function<void()> onTap, qreal height, std::optional<qreal> width,
                  qreal fontSize, qreal radius, QWidget* labelWidget = nullptr, QList<QColor> colors = {},
                  QWidget* parent = nullptr);

    QList<QColor> colors() const { return m_colors; }
    QWidget* labelWidget() const { return m_labelWidget; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    std::function<void()> m_onTap;
    qreal m_height;
    std::optional<qreal> m_width;
    qreal m_fontSize;
    qreal m_radius;
    QWidget* m_labelWidget;
    QList<QColor> m_colors;
};
