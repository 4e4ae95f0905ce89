#pragma once
// The template-5 deposit and withdrawal inquiry: the default inquiry (today's bank deposits at
// once, the type and time buttons over their unfolding panel, the pager) in the template-5
// frame, on the theme's primary colour in place of the default dark ground. Pushed without
// arguments by the game point centre.

#include "pages/point_record_page.h"

class T5PointRecordPage : public PointRecordPage {
    Q_OBJECT
public:
    explicit T5PointRecordPage(kit::WallClock clock = {}, QWidget* parent = nullptr);
};
