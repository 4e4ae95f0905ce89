#include "dialog/update_dialog.h"

#include "component/linear_button.h"
#include "dialog/origin_layout_kit.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "flows/failure_handler.h"
#include "flows/update_prompt.h"
#include "services/version_updater.h"
#include "util/route_util.h"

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

void UpdateDialog::update() { kit::detach(runUpdate(), "update prompt"); }

QCoro::Task<void> UpdateDialog::runUpdate()
{
    QPointer<UpdateDialog> self(this);
    const bool opened = co_await kit::update_prompt::openStore();
    if (!self)
        co_return;
    emit self->updateAnswered(opened);
    if (opened) {
        if (engine::Route* route = route_util::routeOf(self))
            route->close();
    }
}
