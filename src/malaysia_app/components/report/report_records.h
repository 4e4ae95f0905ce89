#pragma once
// The record tabs of the report centre, each the kit's record frame over its record controller
// with the Malaysia record style and its card:
//   - ReportPointRecord (tab 4): the deposit/withdrawal inquiry; bank deposits of today, fetched
//     once the tab has been drawn;
//   - ReportTradeRecord (tab 6): the transactions, by kind ("All" first) and time; the kinds are
//     asked for at once, the records only on Apply;
//   - ReportBetRecord (tab 7): the bets, by game platform ("All" first) and time range; the
//     platforms are asked for at once, the records only on Apply.
// A tab is made when the report centre shows it and goes when another tab is chosen; an answer
// that arrives after it has gone changes nothing.
//
// Partners: kit::RecordFrame and the record controllers, the record cards, ReportDialog (the
// tabs register their factories there), TrianglePainter (the header's buttons).

#include "flows/records/record_frame.h"
#include "flows/records/record_list.h"

#include <QWidget>
#include <functional>

namespace report_records {

// The header's selector button of the record tabs: the text and a small down-pointing triangle
// in one colour, white, or grey while greyed; a tap runs onTap also while greyed.
QWidget* selectBtn(const QString& text, bool enabled, std::function<void()> onTap);

}  // namespace report_records

// What the three tabs share: the frame around a controller, in a box of the tab's height.
class ReportRecordTab : public QWidget {
    Q_OBJECT
public:
    kit::RecordFrame* frame() const { return frame_; }

protected:
    ReportRecordTab(kit::RecordFetch& fetch, QAbstractItemModel* rows, QAbstractItemDelegate* card,
                    kit::RecordFrame::Tab tab, QWidget* parent);

    kit::RecordFrame* frame_;
};

class ReportPointRecord : public ReportRecordTab {
    Q_OBJECT
public:
    explicit ReportPointRecord(kit::WallClock clock = {}, QWidget* parent = nullptr);
    ~ReportPointRecord() override;
    kit::PointRecords& records() { return *records_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    ReportPointRecord(std::unique_ptr<kit::PointRecords> records, QWidget* parent);
    std::unique_ptr<kit::PointRecords> records_;
    bool started_ = false;
};

class ReportTradeRecord : public ReportRecordTab {
    Q_OBJECT
public:
    explicit ReportTradeRecord(kit::WallClock clock = {}, QWidget* parent = nullptr);
    ~ReportTradeRecord() override;
    kit::TransRecords& records() { return *records_; }

private:
    ReportTradeRecord(std::unique_ptr<kit::TransRecords> records, QWidget* parent);
    std::unique_ptr<kit::TransRecords> records_;
};

class ReportBetRecord : public ReportRecordTab {
    Q_OBJECT
public:
    explicit ReportBetRecord(kit::WallClock clock = {}, QWidget* parent = nullptr);
    ~ReportBetRecord() override;
    kit::BetRecords& records() { return *records_; }

private:
    ReportBetRecord(std::unique_ptr<kit::BetRecords> records, QWidget* parent);
    std::unique_ptr<kit::BetRecords> records_;
};
