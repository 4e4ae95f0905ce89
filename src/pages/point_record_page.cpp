/*
 * Builds an inquiry controller, hands it to the shared record page as data source and row model,
 * and starts the first inquiry once the page is shown.
 */
#include "pages/point_record_page.h"

#include "component/origin_style.h"
#include "engine/localization.h"
#include "flows/records/record_rows.h"

#include <QTimer>

PointRecordPage::PointRecordPage(kit::WallClock clock, QWidget* parent)
    : PointRecordPage(std::make_unique<kit::PointRecords>(std::move(clock)), parent)
{
}

// The base is built before records_, so it is given *records while the parameter still owns the
// controller.
PointRecordPage::PointRecordPage(std::unique_ptr<kit::PointRecords> records, QWidget* parent)
    : RecordListPage(i18n("depositAndWithdrawalInquiryTitle"), *records, new kit::PointRows(*records),
                     originStyles().recordLooks.orders.pointCard(nullptr),
                     {.emptyChipsHeight = 380, .chipsScroll = true, .emptyKey = QLatin1String(tk("noTransRecord"))},
                     originStyles().recordLooks.orders, parent)
    , records_(std::move(records))
{
    setObjectName(QStringLiteral("pointRecordPage"));
}

PointRecordPage::~PointRecordPage()
{
    // records_ is destroyed before the base part, so the frame using it goes now.
    dropFrame();
}

void PointRecordPage::showEvent(QShowEvent* event)
{
    RecordListPage::showEvent(event);
    // Shown again, the page keeps its list.
    if (started_)
        return;
    started_ = true;
    // Today's bank deposits, once the page has been drawn.
    QTimer::singleShot(0, this, [this] { records_->apply(); });
}
