#pragma once
// The default layout's transaction record: the player's wallet transactions one page at a time,
// filtered by kind ("All" first, then the site's kinds) and by a quick range (today, yesterday,
// this week, last week; only once a kind is chosen) or a custom range of days from the date-range
// picker. Opening it asks for the kinds alone; the transactions come on Apply. Pushed without
// arguments by the settings drawer and the game point centre.
//
// The flow is the kit's transaction record (kit::TransRecords in a kit::RecordFrame); this page
// gives it the default look: the chip row, the options over the list, the transaction cards and
// the gold pager. A failed request folds the options.

#include "flows/records/record_list.h"
#include "pages/record_list_page.h"

#include <memory>

class TransRecordPage : public RecordListPage {
    Q_OBJECT
public:
    explicit TransRecordPage(kit::WallClock clock = {}, QWidget* parent = nullptr);
    ~TransRecordPage() override;

    kit::TransRecords& records() { return *records_; }

private:
    TransRecordPage(std::unique_ptr<kit::TransRecords> records, QWidget* parent);
    std::unique_ptr<kit::TransRecords> records_;
};
