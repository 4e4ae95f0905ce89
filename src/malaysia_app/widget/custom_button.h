#pragma once
// The gradient button of the Malaysia layout in five looks. A look only
// colours the button: every look, gray included, runs its handler on every tap
// (the handler decides whether a tap does anything). The report centre and the
// default layout borrow it. Its height is the caller's; the caller's width is a
// least one, which a longer label widens.

#include "util/constants.h"

#include <QAbstractButton>
#include <QFont>
#include <functional>

class BorderText;

class CustomButton : public QAbstractButton {
    Q_OBJECT
public:
    struct Look {
        QList<QColor> fill;        // top to bottom
        QList<QColor> border;      // top to bottom
        QList<QColor> textFill;    // top to bottom
        QColor outline;
    };
    static Look lookOf(CustomButtonType type);

    CustomButton(const QString& text, std::function<void()> onTap, qreal height, qreal width, qreal fontSize,
                 QFont::Weight fontWeight, qreal letterSpacing, CustomButtonType type, QWidget* parent = nullptr);

    CustomButtonType type() const { return m_type; }
    // Another look (a sign-in button that greys once today is taken, a submit that turns green once
    // its form is complete); taps still run the handler.
    void setType(CustomButtonType type);
    BorderText* label() const { return m_label; }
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
    QSizeF m_size;
    BorderText* m_label;
};
