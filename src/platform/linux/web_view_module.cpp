// The entry of the web-view library, which the desktop host loads when the first view is asked for.
#include "platform/linux/web_view.h"
#include "platform/linux/web_view_loader.h"

#include <type_traits>

extern "C" Q_DECL_EXPORT platform::WebView* pellorin_create_web_view(QWidget* parent)
{
    return new platform::desktop::DesktopWebView(parent);
}

static_assert(std::is_same_v<decltype(&pellorin_create_web_view), platform::desktop::WebViewEntry>,
              "the loader calls the entry through WebViewEntry");
