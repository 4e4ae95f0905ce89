/*
 * Builds the three record tabs and the selector button of their headers. Each tab hands a
 * controller, a card delegate and its chip settings to ReportRecordTabOf, which wraps the
 * controller in a row model, has ReportRecordTab put both into a RecordFrame, and then keeps the
 * controller. The inquiry fetches records after it is first shown, while the other two load just
 * their selection lists on construction.
 */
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

// The look is fixed at construction, so another text or greying needs a new button. `enabled`
// picks the colour and the greyed property but does not disable the widget, which is why a greyed
// button still takes taps.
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
        // Presses on the text pass through the label to the button, which handles the tap.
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

// The derived constructor's argument still holds the controller behind `fetch` here, and records_
// takes it over afterwards. Moving the unique_ptr leaves the object where it is, so the frame's
// reference stays good.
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
    : ReportRecordTabOf(std::make_unique<kit::PointRecords>(std::move(clock)),
                        my_style::styleSet().record.pointCard(nullptr),
                        {.emptyChipsHeight = my_style::styleSet().record.chipsHeightEmpty, .chipsScroll = true}, parent)
{
    setObjectName(QStringLiteral("reportPointRecord"));
}

void ReportPointRecord::showEvent(QShowEvent* event)
{
    ReportRecordTab::showEvent(event);
    if (started_)
        return;
    // Set before the timer runs, so a second show in between queues no second fetch. The tab is
    // the timer's context, so the call is dropped if the tab goes first.
    started_ = true;
    // Today's bank deposits, once the tab has been drawn.
    QTimer::singleShot(0, this, [this] { records().apply(); });
}

// ---- transactions ------------------------------------------------------------------------------

ReportTradeRecord::ReportTradeRecord(kit::WallClock clock, QWidget* parent)
    : ReportRecordTabOf(std::make_unique<kit::TransRecords>(std::move(clock)),
                        my_style::styleSet().record.transCard(nullptr),
                        {.emptyChipsHeight = my_style::styleSet().record.chipsHeightEmpty, .chipsScroll = true}, parent)
{
    setObjectName(QStringLiteral("reportTradeRecord"));
    records().loadKinds();
}

// ---- bets --------------------------------------------------------------------------------------

ReportBetRecord::ReportBetRecord(kit::WallClock clock, QWidget* parent)
    : ReportRecordTabOf(std::make_unique<kit::BetRecords>(std::move(clock)),
                        my_style::styleSet().record.betCard(nullptr),
                        {.emptyChipsHeight = my_style::styleSet().record.chipsHeightEmptyBets, .chipsScroll = false},
                        parent)
{
    setObjectName(QStringLiteral("reportBetRecord"));
    records().loadPlatforms();
}
