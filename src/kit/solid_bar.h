#pragma once
// A bar of one colour at a fixed height, as wide as the place a layout gives it: the rules
// between a card's rows and the plain coloured bands over a page. It holds nothing and answers
// nothing; children put on it are drawn over its colour.

#include <QColor>

class QWidget;

namespace kit {

QWidget* solidBar(int height, const QColor& colour, QWidget* parent = nullptr);

}  // namespace kit
