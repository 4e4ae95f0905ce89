#include "kit/tab_strip.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QWidget>

namespace kit {

QHBoxLayout* tabStripRow(QScrollArea* strip, int gap)
{
    auto* tabs = new QWidget;
    tabs->setAutoFillBackground(false);
    auto* row = new QHBoxLayout(tabs);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(gap);
    row->addStretch(1);
    strip->setWidget(tabs);
    // setWidget() turns the fill on: what is behind shows through.
    tabs->setAutoFillBackground(false);
    return row;
}

}  // namespace kit
