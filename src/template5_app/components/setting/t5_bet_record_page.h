#pragma once
// The template-5 bet record: the default bet record (the bets by platform and time range, the
// filter panel, Apply, the pager) in the template-5 frame. Pushed without arguments by the
// drawer, the bottom bar and the game point centre.

#include "pages/bet_record_page.h"

class T5BetRecordPage : public BetRecordPage {
    Q_OBJECT
public:
    explicit T5BetRecordPage(kit::WallClock clock = {}, QWidget* parent = nullptr);
};
