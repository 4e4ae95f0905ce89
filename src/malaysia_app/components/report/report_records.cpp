#include "malaysia_app/components/report/report_records.h"

#include "flows/records/record_rows.h"
#include "kit/tappable.h"
#include "malaysia_app/components/report/triangle_painter.h"
#include "malaysia_app/components/report/widget/report_record_cards.h"
#include "malaysia_app/style/my_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace report_records {

namespace {

class SelectButton : public kit::Tappable<QWidget> {
public:
    SelectButton(const QString& text, bool enabled, std::function<void()> onTap)
        : kit::Tappable<QWidget>(std::move(onTap))
    {
        const auto& st = myStyles().report.record;
        setTakesPresses(true);
        setFixedHeight(st.selectorHeight);
        const QColor color = enabled ? st.selectorText : st.selectorGreyed;
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(st.arrowGap);
        auto* label = new QLabel(text);
        label->setTextFormat(Qt::PlainText);
        kit::applyText(label, {.fontSize = st.selectorTextSize, .color = color});
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(label);
        row->addWidget(new TriangleMark(TrianglePainter{.color = color}, st.arrow), 0, Qt::AlignVCenter);
        setProperty("greyed", !enabled);
        setProperty("text", text);
    }
};

}  // namespace

QWidget* selectBtn(const QString& text, bool enabled, std::function<void()> onTap)
{
    return new SelectButton(text, enabled, std::move(onTap));
}

}  // namespace report_records

ReportRecordTab::ReportRecordTab(kit::RecordFetch& fetch, QAbstractItemModel* rows, QAbstractItemDelegate* card,
                                 kit::RecordFrame::Tab tab, QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 0, 10, 10);
    frame_ = new kit::RecordFrame(fetch, rows, card, std::move(tab), my_style::styleSet().record);
    column->addWidget(frame_);
    column->addStretch(1);
}

// ---- inquiry -----------------------------------------------------------------------------------

ReportPointRecord::ReportPointRecord(kit::WallClock clock, QWidget* parent)
    : ReportPointRecord(std::make_unique<kit::PointRecords>(std::move(clock)), parent)
{
}

ReportPointRecord::ReportPointRecord(std::unique_ptr<kit::PointRecords> records, QWidget* parent)
    : ReportRecordTab(*records, new kit::PointRows(*records), my_style::styleSet().record.pointCard(nullptr),
                      {.emptyChipsHeight = my_style::styleSet().record.chipsHeightEmpty, .chipsScroll = true},
                      parent)
    , records_(std::move(records))
{
    setObjectName(QStringLiteral("reportPointRecord"));
}

ReportPointRecord::~ReportPointRecord()
{
    delete frame_;  // before the controller it shows
}

void ReportPointRecord::showEvent(QShowEvent* event)
{
    ReportRecordTab::showEvent(event);
    if (started_)
        return;
    started_ = true;
    // Today's bank deposits, once the tab has been drawn.
    QTimer::singleShot(0, this, [this] { records_->apply(); });
}

// ---- transactions ------------------------------------------------------------------------------

ReportTradeRecord::ReportTradeRecord(kit::WallClock clock, QWidget* parent)
    : ReportTradeRecord(std::make_unique<kit::TransRecords>(std::move(clock)), parent)
{
}

ReportTradeRecord::ReportTradeRecord(std::unique_ptr<kit::TransRecords> records, QWidget* parent)
    : ReportRecordTab(*records, new kit::TransRows(*records), my_style::styleSet().record.transCard(nullptr),
                      {.emptyChipsHeight = my_style::styleSet().record.chipsHeightEmpty, .chipsScroll = true},
                      parent)
    , records_(std::move(records))
{
    setObjectName(QStringLiteral("reportTradeRecord"));
    records_->loadKinds();
}

ReportTradeRecord::~ReportTradeRecord()
{
    delete frame_;
}

// ---- bets --------------------------------------------------------------------------------------

ReportBetRecord::ReportBetRecord(kit::WallClock clock, QWidget* parent)
    : ReportBetRecord(std::make_unique<kit::BetRecords>(std::move(clock)), parent)
{
}

ReportBetRecord::ReportBetRecord(std::unique_ptr<kit::BetRecords> records, QWidget* parent)
    : ReportRecordTab(*records, new kit::BetRows(*records), my_style::styleSet().record.betCard(nullptr),
                      {.emptyChipsHeight = my_style::styleSet().record.chipsHeightEmptyBets, .chipsScroll = false},
                      parent)
    , records_(std::move(records))
{
    setObjectName(QStringLiteral("reportBetRecord"));
    records_->loadPlatforms();
}

ReportBetRecord::~ReportBetRecord()
{
    delete frame_;
}
