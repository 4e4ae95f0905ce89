#pragma once
// The Malaysia layout's gold title look for outlined text: a gold fill over a dark brown outline
// (dialog bands, tab labels, setting rows).

#include "kit/widgets/outlined_text.h"

namespace my_style {

kit::OutlinedText::Options goldText(qreal fontSize, Qt::Alignment alignment = Qt::AlignCenter,
                                    QFont::Weight weight = QFont::Bold);

}  // namespace my_style
