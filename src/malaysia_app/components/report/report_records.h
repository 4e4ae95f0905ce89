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
#include "flows/records/record_rows.h"

#include <QWidget>
#include <functional>
#include <memory>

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

// A tab that owns its record controller: the frame shows the controller's rows and goes before
// it, since it reads the controller until it has gone.
template <typename Records>
class ReportRecordTabOf : public ReportRecordTab {
public:
    ~ReportRecordTabOf() override { delete frame_; }

    Records& records() { return *records_; }

protected:
    ReportRecordTabOf(std::unique_ptr<Records> records, QAbstractItemDelegate* card, kit::RecordFrame::Tab tab,
                      QWidget* parent)
        : ReportRecordTab(*records, new kit::RecordRows<Records>(*records), card, std::move(tab), parent)
        , records_(std::move(records))
    {
    }

private:
    std::unique_ptr<Records> records_;
};

class ReportPointRecord : public ReportRecordTabOf<kit::PointRecords> {
    Q_OBJECT
public:
    explicit ReportPointRecord(kit::WallClock clock = {}, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool started_ = false;
};

class ReportTradeRecord : public ReportRecordTabOf<kit::TransRecords> {
    Q_OBJECT
public:
    explicit ReportTradeRecord(kit::WallClock clock = {}, QWidget* parent = nullptr);
};

class ReportBetRecord : public ReportRecordTabOf<kit::BetRecords> {
    Q_OBJECT
public:
    explicit ReportBetRecord(kit::WallClock clock = {}, QWidget* parent = nullptr);
};
