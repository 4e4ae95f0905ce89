/*
 * Sends the player to a game address outside the client. The frame is built with an empty OK
 * callback, and the button's click is connected to openAndClose() instead, which tries the
 * address, closes the route and then reports an address that did not open.
 */
#include "dialog/forward_hint_dialog.h"

#include "component/linear_button.h"
#include "dialog/origin_layout_kit.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/layout_kit.h"
#include "util/route_util.h"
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
    const bool opened =
        url_policy::open(url_, platform::LaunchMode::ExternalApplication, url_policy::Schemes::WebAndApps);
    // Looked up before the route closes: the message comes after that, when the dialog may no
    // longer lead to its navigator.
    engine::Navigator* navigator = engine::Navigator::of(this);
    if (!navigator)
        return;
    // Closed whether or not the address opened, so the message stands on the screen below.
    if (engine::Route* route = route_util::routeOf(this))
        route->close();
    // Otherwise the OK would seem to do nothing at all.
    if (!opened)
        kit::layoutKit().message(navigator, i18n("deviceNotSupport"));
}

engine::Route* ForwardHintDialog::show(QWidget* context, const QString& hint, const QString& title,
                                       const QString& url)
{
    return origin_layout::openDialog(new ForwardHintDialog(hint, title, url), context, false);
}
