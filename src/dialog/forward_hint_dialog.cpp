#include "dialog/forward_hint_dialog.h"

#include "component/linear_button.h"
#include "dialog/origin_layout_kit.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "util/url_policy.h"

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
    // Only web addresses and the providers' own app schemes that the device opens leave the client.
    url_policy::open(url_, platform::LaunchMode::ExternalApplication, url_policy::Schemes::WebAndApps);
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
    return origin_layout::openDialog(new ForwardHintDialog(hint, title, url), context, false);
}
