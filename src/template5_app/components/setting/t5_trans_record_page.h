#pragma once
// The template-5 transaction record: the default transaction record (the transactions by kind
// and quick or custom time range, the filter panel, Apply, the pager) in the template-5 frame.
// Pushed without arguments by the drawer, the bottom bar and the game point centre.

#include "pages/trans_record_page.h"

class T5TransRecordPage : public TransRecordPage {
    Q_OBJECT
public:
    explicit T5TransRecordPage(kit::WallClock clock = {}, QWidget* parent = nullptr);
};
