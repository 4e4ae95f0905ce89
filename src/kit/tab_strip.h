#pragma once
// The row of a tab strip: the tabs side by side from the left inside a scroll area that moves
// them sideways when they do not fit, packed to the left by a stretch at the row's end. The row's
// content draws no background, so what is behind the strip shows between and around the tabs.
// The strip itself (its bars, its height, how it is dragged) is the caller's.

class QHBoxLayout;
class QScrollArea;

namespace kit {

// Makes the row, `gap` apart, as the content of `strip`; tabs go in before the stretch
// (QBoxLayout::insertWidget at their position).
QHBoxLayout* tabStripRow(QScrollArea* strip, int gap);

}  // namespace kit
