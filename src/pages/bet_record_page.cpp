/*
 * Ties the kit's bet record flow to the default look; the public constructor makes the records
 * first and delegates, so the base class can refer to them while it is being built.
 */
#include "pages/bet_record_page.h"

#include "component/bet_record_card.h"
#include "component/origin_style.h"
#include "engine/localization.h"
#include "flows/records/record_rows.h"

BetRecordPage::BetRecordPage(kit::WallClock clock, QWidget* parent)
    : BetRecordPage(std::make_unique<kit::BetRecords>(std::move(clock)), parent)
{
}

BetRecordPage::BetRecordPage(std::unique_ptr<kit::BetRecords> records, QWidget* parent)
    : RecordListPage(i18n("betRecordTitle"), *records, new kit::BetRows(*records), new BetRecordCard,
                 {.emptyChipsHeight = 400, .chipsScroll = true, .emptyKey = QLatin1String(tk("nobetRecordTitle"))},
                 originStyles().recordLooks.bets([this] { return screenWidth(); }), parent)
    , records_(std::move(records))
{
    setObjectName(QStringLiteral("betRecordPage"));
    records_->loadPlatforms();
}

BetRecordPage::~BetRecordPage()
{
    // Members are destroyed before the base class, which was given a reference to the records, so
    // the frame goes while they still exist.
    dropFrame();
}
