/*
 * A message box whose OK takes one of four ways, chosen by flags fixed at construction: leave an
 * expired session, go to the start screen, close the dialog, or log out and go to the start
 * screen. The flags are tested in that order and the first that is set wins. The callback runs
 * only on the closing way.
 */
#include "dialog/model_dialog.h"

#include "component/linear_button.h"
#include "dialog/origin_layout_kit.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "services/auth_manager.h"
#include "util/failure_text.h"
#include "util/route_util.h"

#include <QPointer>

// An expired session replaces both the title and the text passed in.
ModelDialog::ModelDialog(const QString& text, const QString& title, bool sessionExpired, bool popOnOk, bool goHome,
                         std::function<void()> onOk, QWidget* parent)
    : ModelDialog(sessionExpired ? Texts{i18n("sessionExpiredTitle"), i18n("authOutOfDate")} : Texts{title, text},
                  sessionExpired, popOnOk, goHome, std::move(onOk), parent)
{
}

ModelDialog::ModelDialog(Texts texts, bool sessionExpired, bool popOnOk, bool goHome, std::function<void()> onOk,
                         QWidget* parent)
    : HintDialogFrame(texts.title, texts.text, i18n("okTitle"), {}, parent),
      sessionExpired_(sessionExpired),
      popOnOk_(popOnOk),
      goHome_(goHome),
      onOk_(std::move(onOk))
{
    connect(okButton(), &QAbstractButton::clicked, this, &ModelDialog::ok);
}

// Builds the texts itself, so that the note can be joined to the usual wording, which the public
// constructor would not allow.
ModelDialog* ModelDialog::sessionExpiredDialog(const QString& note)
{
    return new ModelDialog(Texts{i18n("sessionExpiredTitle"), failure_text::withNote(i18n("authOutOfDate"), note)}, true,
                           false, false, {}, nullptr);
}

ModelDialog* ModelDialog::closeMessage(const QString& text, const QString& title)
{
    // Of the flags only popOnOk is set and there is no callback, so OK just closes the dialog.
    return new ModelDialog(text, title, false, true, false);
}

engine::Route* ModelDialog::show(QWidget* context, ModelDialog* dialog, bool barrierDismissible)
{
    return origin_layout::openDialog(dialog, context, barrierDismissible);
}

void ModelDialog::ok()
{
    // Looked up first, while the dialog is still in place; it may be null, which the ways to the
    // start screen check.
    engine::Navigator* navigator = engine::Navigator::of(this);
    if (sessionExpired_) {
        route_util::kickOutToIndex(navigator);
        return;
    }
    if (goHome_) {
        if (navigator)
            navigator->pushNamedAndRemoveUntil(QStringLiteral("/"), engine::routes::none());
        return;
    }
    if (popOnOk_) {
        // Close first, so that onOk acts on the screen below; the callback is kept because the
        // dialog may be deleted once its route has gone.
        std::function<void()> onOk = onOk_;
        if (engine::Route* route = route_util::routeOf(this))
            route->close();
        // Calling an empty std::function would throw, and closeMessage() passes none.
        if (onOk)
            onOk();
        return;
    }
    // Reached when no flag is set: the log-out happens even without a navigator, and comes before
    // the start screen is built.
    AuthManager::instance().logout();
    if (navigator)
        navigator->pushNamedAndRemoveUntil(QStringLiteral("/"), engine::routes::none());
}
