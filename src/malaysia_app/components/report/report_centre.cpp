#include "malaysia_app/components/report/report_centre.h"

#include "malaysia_app/components/report/report_dialog.h"
#include "malaysia_app/components/report/report_wallet.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points.h"
#include "malaysia_app/my_layout_kit.h"
#include "malaysia_app/pages/malaysia_home_page.h"

namespace report_centre {

void plugIn()
{
    // The other parts of the page are plugged in by their own screens: keep them.
    MalaysiaHomeParts parts = MalaysiaHomePage::parts();
    parts.reportCentre = [](std::optional<int> tab) -> QWidget* { return new ReportDialog(tab); };
    MalaysiaHomePage::setParts(std::move(parts));
    my_layout::setPromoScreen(QStringLiteral("wallet"), [] { return new ReportWallet; });
    my_layout::setPromoScreen(QStringLiteral("deposit"), [] { return new ReportDepositPoints; });
}

namespace {
const bool pluggedIn = (plugIn(), true);
}  // namespace

}  // namespace report_centre
