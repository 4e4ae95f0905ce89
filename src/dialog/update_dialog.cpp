/*
 * Fills the hint frame with the texts about a new version and turns a click on its button into an
 * asynchronous opening of the store. The click reaches update(), which starts the coroutine
 * runUpdate(); that one hands the work to kit::submit and treats the outcome in the onScreen
 * callback.
 */
#include "dialog/update_dialog.h"

#include "component/linear_button.h"
#include "dialog/origin_layout_kit.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "flows/failure_handler.h"
#include "flows/update_prompt.h"
#include "kit/submit.h"
#include "services/version_updater.h"
#include "util/route_util.h"

// The version is read once, while the dialog is built, so a later change does not alter the text;
// an unknown version is passed on as an empty string.
UpdateDialog::UpdateDialog(QWidget* parent)
    : HintDialogFrame(i18n("hasNewVersion"),
                      kit::update_prompt::text(VersionUpdater::instance().version.value_or(QString())),
                      i18n("updateBtn"), {}, parent)
{
    // The frame's one button is the update button.
    connect(okButton(), &QAbstractButton::clicked, this, &UpdateDialog::update);
}

engine::Route* UpdateDialog::show(QWidget* context)
{
    return origin_layout::openDialog(new UpdateDialog, context, true);
}

// A click handler cannot await, so the task is detached and update() returns without the outcome.
void UpdateDialog::update() { kit::detach(runUpdate(), "update prompt"); }

QCoro::Task<void> UpdateDialog::runUpdate()
{
    // Made before it is awaited: GCC 12 destroys the argument temporaries of a call inside a
    // co_await expression twice.
    QCoro::Task<bool> sending = kit::submit(this, [] { return kit::update_prompt::openStore(); },
                                            kit::SubmitTold<UpdateDialog, Settled<bool>>{
                                                .onScreen = [](UpdateDialog& dialog, const Settled<bool>& outcome) {
                                                    // Opening the store never fails: no address answers no.
                                                    const bool opened = outcome.value.value_or(false);
                                                    // Emitted for both answers and before the route
                                                    // closes, so directly connected receivers run first.
                                                    emit dialog.updateAnswered(opened);
                                                    if (opened) {
                                                        if (engine::Route* route = route_util::routeOf(&dialog))
                                                            route->close();
                                                    }
                                                }});
    co_await std::move(sending);
}
