#pragma once
// The gradient button in five looks (the Malaysia layout's, which the default
// layout's activity, promotion and transfer screens wear too). A look only
// colours the button: every look, gray included, runs its handler on every tap
// (the handler decides whether a tap does anything). Its height is the caller's;
// the caller's width is a least one, which a longer label widens.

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
    QColor pressedShade = QColor(0, 0, 0, 0x22);
    int sideRoom = 6;  // beside a label that widened the button past the width it was given
    GradientButtonLook green{{QColor(0xFF0DCD57), QColor(0xFF2ABC4D), QColor(0xFF259927), QColor(0xFF007A04),
                              QColor(0xFF009A16)},
                             {QColor(0xFFC7EFDA), QColor(0xFF58D37D)},
                             {QColor(0xFFFFFFFF), QColor(0xFFECE7CD), QColor(0xFFE8D197)},
                             QColor(0xFF117001)};
    GradientButtonLook red{{QColor(0xFFB83439), QColor(0xFF8D1820), QColor(0xFF821317), QColor(0xFF89171C)},
                           {QColor(0xFFF0C1C7), QColor(0xFFD74F56)},
                           {QColor(0xFFFFFFFF), QColor(0xFFECE7CD), QColor(0xFFE8D197)},
                           QColor(0xFFBE393E)};
    GradientButtonLook gray{{QColor(0xFF84818D), QColor(0xFF625E6A), QColor(0xFF474450), QColor(0xFF63606C)},
                            {QColor(0xFFE8E5F1), QColor(0xFFACA9B5)},
                            {QColor(0xFFDEC9B0), QColor(0xFFEDD5AF), QColor(0xFFFBDFA6)},
                            Qt::transparent};
    // The purple face is also the gold button's text.
    GradientButtonLook purple{{QColor(0xFF6B71AB), QColor(0xFF555A90), QColor(0xFF3D4373), QColor(0xFF474D7F)},
                              {QColor(0xFFC6CDF2), QColor(0xFF878EC3)},
                              {QColor(0xFFFFFFFF), QColor(0xFFECE7CD), QColor(0xFFE8D197)},
                              Qt::transparent};
    GradientButtonLook gold{{QColor(0xFFFEF4C1), QColor(0xFFF7EDB9), QColor(0xFFCEA83D), QColor(0xFFBA8D62),
                             QColor(0xFFE7D179)},
                            {QColor(0xFFF0C1C7), QColor(0xFFFFFFFF)},
                            {QColor(0xFF6B71AB), QColor(0xFF555A90), QColor(0xFF3D4373), QColor(0xFF474D7F)},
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
