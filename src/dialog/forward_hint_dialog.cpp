#include "dialog/forward_hint_dialog.h"

#include "component/linear_button.h"

#include "engine/localization.h"
#include "engine/navigator.h"
#include "platform/registry.h"

#include <QPointer>
#include <QUrl>

ForwardHintDialog::ForwardHintDialog(const QString& hint, const QString& title, const QString& url,
                                     QWidget* parent)
    : HintDialogFrame(title, hint, i18n("okTitle"), {}, parent), url_(url)
{
    connect(okButton(), &QAbstractButton::clicked, this, &ForwardHintDialog::openAndClose);
}

void ForwardHintDialog::openAndClose()
{
    // Only web addresses and the providers' own app schemes leave the client; the URL launcher
    // refuses local schemes (file:, javascript:, data:) itself.
    const QUrl target(url_, QUrl::StrictMode);
    if (target.isValid() && !target.scheme().isEmpty())
        platform::services().urlLauncher().launch(target, platform::LaunchMode::ExternalApplication);
    engine::Navigator* navigator = engine::Navigator::of(this);
    if (!navigator)
        return;
    for (engine::Route* route : navigator->routes()) {
        if (route->content() == this) {
            route->close();
            return;
        }
    }
}

engine::Route* ForwardHintDialog::show(QWidget* context, const QString& hint, const QString& title,
                                       const QString& url)
{
    engine::Navigator* navigator = engine::Navigator::of(context);
    if (!navigator)
        return nullptr;
    engine::Route::ModalOptions options;
    options.barrierColor = QColor(0, 0, 0, 0x8A);
    options.barrierDismissible = false;
    options.backDismissible = false;
    return navigator->openModal(new ForwardHintDialog(hint, title, url), options);
}
