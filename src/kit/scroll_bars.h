#pragma once
// The scroll bars of a phone client: a thin rounded handle in the layout's colour on a clear
// groove, without arrow buttons, or none at all. The desktop's bar (grey groove, arrow buttons,
// as wide as a finger) is never shown by a screen of the kit.

#include "kit/style.h"

class QAbstractScrollArea;
class QScrollArea;
class QScrollBar;
class QWidget;

namespace kit {

// Gives both bars of `area` the look of `style`; a style of width 0 turns them off (the area
// still scrolls by dragging, the wheel and the keyboard).
void styleScrollBars(QAbstractScrollArea* area, const ScrollBarStyle& style);
// One bar alone (a bar that is not a scroll area's).
void styleScrollBar(QScrollBar* bar, const ScrollBarStyle& style);

// A frameless area that scrolls `content` up and down, as wide as the area, the dialog or page
// behind it showing through (area, viewport and content draw no background of their own).
QScrollArea* verticalScroller(QWidget* content, const ScrollBarStyle& style, QWidget* parent = nullptr);
// A frameless area without bars, moved by dragging and the wheel, whose content is as large as
// the area where it can be; the area and its viewport draw no background, so what is behind
// shows through (a strip of cards, a figure longer than its bar).
QScrollArea* barlessScroller(QWidget* parent = nullptr);

}  // namespace kit
