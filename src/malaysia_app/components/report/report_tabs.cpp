/*
 * Keeps one static table that maps a tab id to its title key and to the function that makes its
 * view. Lookups walk the table through rowOf, and both titleKey and factory answer an unknown id
 * with something empty instead of failing. ScopedTab swaps a row's function in place, so a swap
 * shows in the next factory call.
 */
#include "malaysia_app/components/report/report_tabs.h"

#include "malaysia_app/components/report/report_account_binding.h"
#include "malaysia_app/components/report/report_activity.h"
#include "malaysia_app/components/report/report_dialog.h"
#include "malaysia_app/components/report/report_records.h"
#include "malaysia_app/components/report/report_wallet.h"
#include "malaysia_app/components/report/report_withdraw_points.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points.h"

#include <QPointer>

namespace report_tabs {

namespace {

// The withdrawal tab moves the selection itself (to the inquiry tab once an order is placed).
QWidget* withdrawalView(ReportDialog* dialog)
{
    // The callback outlives this call, and the guarded pointer turns null when the dialog is
    // destroyed, so a late call moves nothing.
    QPointer<ReportDialog> owner(dialog);
    return new ReportWithdrawPoints([owner](int position) {
        if (owner)
            owner->changeIndex(position);
    });
}

// Built on the first call and handed out by mutable reference so that slotOf can reach a row's
// function. Nothing here adds or removes rows, which keeps the pointers from rowOf and the
// references from factory valid.
std::vector<Row>& table()
{
    using namespace report_tab;
    // clang-format off
    static std::vector<Row> rows{
        // tab           title                                made by
        {wallet,         "myWalletTitle",                     [](ReportDialog*) -> QWidget* { return new ReportWallet; }},
        {deposit,        "depositPointsTitle",                [](ReportDialog*) -> QWidget* { return new ReportDepositPoints; }},
        {withdrawal,     "withdrawPointsTitle",               &withdrawalView},
        {inquiry,        "depositAndWithdrawalInquiryTitle",  [](ReportDialog*) -> QWidget* { return new ReportPointRecord; }},
        {accountBinding, "accountBindingTitle",               [](ReportDialog*) -> QWidget* { return new ReportAccountBinding; }},
        {tradeRecord,    "trRecordTitle",                     [](ReportDialog*) -> QWidget* { return new ReportTradeRecord; }},
        {betRecord,      "betRecordTitle",                    [](ReportDialog*) -> QWidget* { return new ReportBetRecord; }},
        {activity,       "activityPromotion",                 [](ReportDialog*) -> QWidget* { return new ReportActivity; }},
    };
    // clang-format on
    return rows;
}

Row* rowOf(int id)
{
    for (Row& row : table())
        if (row.id == id)
            return &row;
    return nullptr;
}

// The slot a test swaps: the row's, or a spare one for an id without a row (so nothing changes).
Make& slotOf(int id)
{
    static Make spare;
    Row* row = rowOf(id);
    return row ? row->make : spare;
}

}  // namespace

const std::vector<Row>& rows() { return table(); }

QString titleKey(int id)
{
    const Row* row = rowOf(id);
    return row ? QString::fromLatin1(row->titleKey) : QString();
}

const Make& factory(int id)
{
    // The function is returned by reference, so the empty one has to outlive the call. Callers
    // must test the result first, since calling an empty std::function throws.
    static const Make none;
    const Row* row = rowOf(id);
    return row ? row->make : none;
}

ScopedTab::ScopedTab(int id, Make make) : ScopedSwap(slotOf(id), std::move(make)) {}

}  // namespace report_tabs
