#pragma once
// The default layout's bet record: the player's bets one page at a time, filtered by game
// platform ("All" first) and by one of five time ranges (today, this week, last week, this month,
// last month; only once a platform is chosen). Opening it asks for the platforms alone; the bets
// come on Apply. Pushed without arguments by the settings drawer and the game point centre.
//
// The flow is the kit's bet record (kit::BetRecords in a kit::RecordFrame); this page gives it the
// default look: the chip row, the options over the list, the bet cards and the gold pager.

#include "flows/records/record_list.h"
#include "pages/record_list_page.h"

#include <memory>

class BetRecordPage : public RecordListPage {
    Q_OBJECT
public:
    explicit BetRecordPage(kit::WallClock clock = {}, QWidget* parent = nullptr);
    ~BetRecordPage() override;

    kit::BetRecords& records() { return *records_; }

private:
    BetRecordPage(std::unique_ptr<kit::BetRecords> records, QWidget* parent);
    std::unique_ptr<kit::BetRecords> records_;
};
