// The pop menu and the live chat plug themselves into every Malaysia home page, and the password
// change into the report centre's account-binding tab.
#include "malaysia_app/components/report/report_account_binding.h"
#include "malaysia_app/menu/change_pwd_dialog.h"
#include "malaysia_app/menu/live_chat_dialog.h"
#include "malaysia_app/menu/pop_menu.h"
#include "malaysia_app/pages/malaysia_home_page.h"

namespace {

void plugIn()
{
    // The other parts of the page are plugged in by their own screens: keep them.
    MalaysiaHomeParts parts = MalaysiaHomePage::parts();
    parts.popMenu = [](std::function<void()> onLogout) -> QWidget* { return new PopMenu(std::move(onLogout)); };
    parts.liveChat = [](const QString& licence) -> QWidget* { return new LiveChatDialog(licence); };
    MalaysiaHomePage::setParts(std::move(parts));
    ReportAccountBinding::setPasswordChangeOpener([](QWidget* context) { ChangePwdDialog::open(context); });
}

const bool pluggedIn = (plugIn(), true);

}  // namespace
