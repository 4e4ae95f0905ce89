#pragma once
// A button drawn from a ButtonStyle: a rounded (or pill) face filled with the style's colour or
// gradient, an optional outline, the text centred in the style's text look, a shade while it is
// pressed and the disabled fill while it cannot be used. A tap (a release over it) emits clicked()
// and runs the handler given at construction. A width the style fixes is a least width: a longer
// text widens the button rather than ending in an ellipsis.

#include "kit/style.h"

#include <QAbstractButton>
#include <functional>

namespace kit {

class Button : public QAbstractButton {
    Q_OBJECT
public:
    Button(const QString& text, const ButtonStyle& style, std::function<void()> onTap = {}, QWidget* parent = nullptr);

    const ButtonStyle& look() const { return look_; }
    void setLook(const ButtonStyle& style);
    // The text, and the width again where the style fixes a least one.
    void setText(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitSize();

    ButtonStyle look_;
};

}  // namespace kit
