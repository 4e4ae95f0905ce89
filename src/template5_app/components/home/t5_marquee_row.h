#pragma once
// The announcement row under the template-5 home bar: the default marquee row in the template-5
// theme's marquee colours.

#include "component/marquee/marquee_row.h"

class T5MarqueeRow : public MarqueeRow {
    Q_OBJECT
public:
    explicit T5MarqueeRow(QWidget* parent = nullptr);
};
