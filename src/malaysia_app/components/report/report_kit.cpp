/*
 * Small helpers that hand session expiry, copying and warnings to the kit, dressed in this
 * layout's snack bar styles.
 */
#include "malaysia_app/components/report/report_kit.h"

#include "engine/localization.h"
#include "engine/navigator.h"
#include "flows/failure_handler.h"
#include "flows/records/order_card.h"
#include "flows/records/record_frame.h"
#include "kit/snack_bar.h"
#include "malaysia_app/style/my_palette.h"
#include "malaysia_app/style/my_style.h"
#include "util/settled_task.h"


namespace report_kit {

// True means the error was a session expiry and has been dealt with here; on false nothing was
// done, and the error is still the caller's to handle.
bool endsSession(QWidget* context, const std::exception_ptr& error)
{
    if (!isSessionExpiry(error))
        return false;
    kit::sessionEnded(context);
    return true;
}

void copy(QWidget* context, const QString& text, const std::optional<kit::SnackBarStyle>& style)
{
    kit::copyWithNote(context, text, style.value_or(noteStyle()));
}

void showWarning(QWidget* context, const QString& key)
{
    kit::showWarning(context, key, warningStyle());
}

kit::SnackBarStyle noteStyle()
{
    return my_style::styleSet().snackBar;
}

kit::SnackBarStyle warningStyle()
{
    return my_style::styleSet().record.warning;
}

}  // namespace report_kit
