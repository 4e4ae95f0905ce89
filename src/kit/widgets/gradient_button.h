#pragma once
// The gradient button in five looks (the Malaysia layout's, which the default
// layout's activity, promotion and transfer screens wear too). A look only
// colours the button: every look, gray included, runs its handler on every tap
// (the handler decides whether a tap does anything). Its height is the caller's;
// the caller's width is a least one, which a longer label widens.

#include "kit/kit_palette.h"
#include "util/constants.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QList>
#include <functional>

namespace kit {

// One look of the gradient button, each list top to bottom.
struct GradientButtonLook {
    QList<QColor> fill;
    QList<QColor> border;
    QList<QColor> textFill;
    QColor outline = Qt::transparent;  // of the label
};

// The gradient button in its five looks. Every layout that shows it wears these; a layout that
// wants others gives the button its own.
struct GradientButtonStyle {
    qreal radius = 5;
    qreal borderWidth = 1;
    qreal lineHeight = 1.2;  // of the label
    QColor pressedShade = kit_palette::color(kit_palette::pressShade);
    int sideRoom = 6;  // beside a label that widened the button past the width it was given
    GradientButtonLook green{kit_palette::colors({kit_palette::greenTop, kit_palette::greenUpper,
                                                  kit_palette::greenMiddle, kit_palette::greenLower,
                                                  kit_palette::greenBottom}),
                             kit_palette::colors({kit_palette::greenEdgeTop, kit_palette::greenEdgeBottom}),
                             kit_palette::colors({kit_palette::white, kit_palette::cream, kit_palette::paleGold}),
                             kit_palette::color(kit_palette::greenOutline)};
    GradientButtonLook red{kit_palette::colors({kit_palette::redTop, kit_palette::redUpper, kit_palette::redLower,
                                                kit_palette::redBottom}),
                           kit_palette::colors({kit_palette::blushEdge, kit_palette::redEdgeBottom}),
                           kit_palette::colors({kit_palette::white, kit_palette::cream, kit_palette::paleGold}),
                           kit_palette::color(kit_palette::redOutline)};
    GradientButtonLook gray{kit_palette::colors({kit_palette::grayTop, kit_palette::grayUpper, kit_palette::grayLower,
                                                 kit_palette::grayBottom}),
                            kit_palette::colors({kit_palette::grayEdgeTop, kit_palette::grayEdgeBottom}),
                            kit_palette::colors({kit_palette::grayTextTop, kit_palette::grayTextMiddle,
                                                 kit_palette::grayTextBottom}),
                            Qt::transparent};
    // The purple face is also the gold button's text.
    GradientButtonLook purple{kit_palette::colors({kit_palette::purpleTop, kit_palette::purpleUpper,
                                                   kit_palette::purpleLower, kit_palette::purpleBottom}),
                              kit_palette::colors({kit_palette::purpleEdgeTop, kit_palette::purpleEdgeBottom}),
                              kit_palette::colors({kit_palette::white, kit_palette::cream, kit_palette::paleGold}),
                              Qt::transparent};
    GradientButtonLook gold{kit_palette::colors({kit_palette::goldTop, kit_palette::goldUpper, kit_palette::goldMiddle,
                                                 kit_palette::goldLower, kit_palette::goldBottom}),
                            kit_palette::colors({kit_palette::blushEdge, kit_palette::white}),
                            kit_palette::colors({kit_palette::purpleTop, kit_palette::purpleUpper,
                                                 kit_palette::purpleLower, kit_palette::purpleBottom}),
                            Qt::transparent};

    const GradientButtonLook& look(CustomButtonType type) const;
};

class OutlinedText;

class GradientButton : public QAbstractButton {
    Q_OBJECT
public:
    GradientButton(const QString& text, std::function<void()> onTap, qreal height, qreal width, qreal fontSize,
                   QFont::Weight fontWeight, qreal letterSpacing, CustomButtonType type, QWidget* parent = nullptr,
                   GradientButtonStyle style = {});

    CustomButtonType type() const { return m_type; }
    // Another look (a sign-in button that greys once today is taken, a submit that turns green once
    // its form is complete); taps still run the handler.
    void setType(CustomButtonType type);
    OutlinedText* label() const { return m_label; }
    void setLabelText(const QString& text);

    QSize sizeHint() const override;
    int leastWidth() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void placeLabel();

    std::function<void()> m_onTap;
    CustomButtonType m_type;
    GradientButtonStyle m_style;
    QSizeF m_size;
    OutlinedText* m_label;
};

}  // namespace kit
