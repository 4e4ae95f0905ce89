#pragma once
// The button of the default game point centre's pages: the given height and at least the given
// width (a longer text, a translation, widens it as every kit button does), rounded, a vertical
// gradient (the five golds unless other colours are given) under black text. A button that
// cannot be pressed is grey and a tap does nothing.

#include "kit/button.h"

#include <QColor>
#include <QList>

class GamePointButton : public kit::Button {
    Q_OBJECT
public:
    GamePointButton(const QString& text, std::function<void()> onTap, int height, int width = 80, qreal fontSize = 14,
                    QFont::Weight fontWeight = QFont::Normal, qreal letterSpacing = 0, qreal radius = 5,
                    QList<QColor> colors = {}, QWidget* parent = nullptr);
};
