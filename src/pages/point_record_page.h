#pragma once
// The default layout's deposit and withdrawal inquiry of the game point centre: the player's bank
// deposits, online deposits or withdrawals one page at a time, for a quick range of days (today,
// yesterday, this week, last week) or a custom range from the date-range picker. It lists today's
// bank deposits as soon as it has been drawn. Pushed without arguments by the game point centre.
//
// The flow is the kit's inquiry (kit::PointRecords in a kit::RecordFrame); this page gives it the
// default look: two gold buttons over a panel that unfolds under them, the order cards on the
// record cards' picture ground and the gold pager.

#include "flows/records/record_list.h"
#include "pages/record_list_page.h"

#include <memory>

class PointRecordPage : public RecordListPage {
    Q_OBJECT
public:
    explicit PointRecordPage(kit::WallClock clock = {}, QWidget* parent = nullptr);
    ~PointRecordPage() override;

    kit::PointRecords& records() { return *records_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    PointRecordPage(std::unique_ptr<kit::PointRecords> records, QWidget* parent);
    std::unique_ptr<kit::PointRecords> records_;
    bool started_ = false;
};
