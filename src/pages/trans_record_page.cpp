/*
 * Lends one heap-held kit::TransRecords to the base page, its rows and its look, and keeps
 * ownership of it here.
 */
#include "pages/trans_record_page.h"

#include "component/origin_style.h"
#include "component/transaction_card.h"
#include "engine/localization.h"
#include "flows/records/record_rows.h"

TransRecordPage::TransRecordPage(kit::WallClock clock, QWidget* parent)
    : TransRecordPage(std::make_unique<kit::TransRecords>(std::move(clock)), parent)
{
}

// The base is built before records_ takes the pointer, and the move leaves the object at its
// address, so these references stay valid.
TransRecordPage::TransRecordPage(std::unique_ptr<kit::TransRecords> records, QWidget* parent)
    : RecordListPage(i18n("trRecordTitle"), *records, new kit::TransRows(*records), new TransCard,
                 {.emptyChipsHeight = 380,
                  .chipsScroll = true,
                  .emptyKey = QLatin1String(tk("noTransRecord")),
                  .foldOnFailure = true},
                 originStyles().recordLooks.transactions([this] { return screenWidth(); },
                                                 [filter = &records->filter()] { return filter->customRange().has_value(); }),
                 parent)
    , records_(std::move(records))
{
    setObjectName(QStringLiteral("transRecordPage"));
    records_->loadKinds();
}

TransRecordPage::~TransRecordPage()
{
    // Members are destroyed before the base class, so this has to run while records_ still exists.
    dropFrame();
}
