/*
 * Lets Qt paint the colour as the widget's palette background, without a paint handler; height is
 * fixed, width left free.
 */
#include "kit/solid_bar.h"

#include <QPalette>
#include <QWidget>

namespace kit {

QWidget* solidBar(int height, const QColor& colour, QWidget* parent)
{
    auto* bar = new QWidget(parent);
    bar->setFixedHeight(height);
    bar->setAutoFillBackground(true);
    QPalette fill = bar->palette();
    fill.setColor(QPalette::Window, colour);
    bar->setPalette(fill);
    return bar;
}

}  // namespace kit
