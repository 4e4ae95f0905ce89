#pragma once
// The plainer gradient button (the Malaysia layout's, which the bank card of every layout wears
// for its copy buttons): a fixed height, a least width (that a longer text widens) or all the
// width its parent offers, and either a text or a label control of the caller's. Like
// kit::GradientButton it has no disabled state.

#include "kit/kit_palette.h"

#include <QAbstractButton>
#include <QColor>
#include <QList>
#include <functional>
#include <optional>

namespace kit {

struct SoftButtonStyle {
    QColor text = kit_palette::color(kit_palette::cream);
    qreal lineHeight = 1.2;
    qreal elevation = 1;                  // the thin shade just under the face
    QColor elevationShade = kit_palette::color(kit_palette::liftShade);
    int sideRoom = 6;                     // as the gradient button's
    QColor pressedShade = kit_palette::color(kit_palette::pressShade);
    // Top first; when the caller gives none.
    QList<QColor> fill = kit_palette::colors({kit_palette::softTop, kit_palette::softBottom});
};

class SoftButton : public QAbstractButton {
    Q_OBJECT
public:
    SoftButton(const QString& text, std::function<void()> onTap, qreal height, std::optional<qreal> width,
               qreal fontSize, qreal radius, QWidget* labelWidget = nullptr, QList<QColor> colors = {},
               QWidget* parent = nullptr, const SoftButtonStyle& style = {});

    QList<QColor> colors() const { return m_colors; }
    QWidget* labelWidget() const { return m_labelWidget; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    SoftButtonStyle m_style;
    std::function<void()> m_onTap;
    qreal m_height;
    std::optional<qreal> m_width;
    qreal m_fontSize;
    qreal m_radius;
    QWidget* m_labelWidget;
    QList<QColor> m_colors;
};

}  // namespace kit
