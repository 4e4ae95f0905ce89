/*
 * Builds the chat page for a licence and works out the view's size from the widths the page
 * reports. In the page, one observer waits for the chat container to appear, then hands over to a
 * second that posts each style change as a JSON string. afterMessage turns such a string and the
 * present size into the next size; it keeps no state itself, so the caller must pass back the last
 * result.
 */
#include "util/live_chat.h"

#include <limits>

namespace live_chat {

namespace {

constexpr int kButtonHeight = 100;
constexpr int kButtonMargin = 10;
constexpr int kDefaultButtonWidth = 80;
// Above this screen height the open chat keeps a phone's size instead of filling the screen.
constexpr int kTallScreen = 1000;
constexpr int kOpenHeightOnTall = 714;
constexpr int kOpenWidthOnTall = 392;

// The chat service's published embed script, with the licence as a number literal, and the
// observer that reports the chat container's width whenever its style changes.
constexpr char kPage[] = R"html(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="UTF-8">
<meta name="viewport" content="width=device-width, initial-scale=1.0">
<title>LiveChat</title>
</head>
<body>
<script>
window.__lc = window.__lc || {};
window.__lc.license = %1;
;(function(n,t,c){function i(n){return e._h?e._h.apply(null,n):e._q.push(n)}var e={_q:[],_h:null,_v:"2.0",on:function(){i(["on",c.call(arguments)])},once:function(){i(["once",c.call(arguments)])},off:function(){i(["off",c.call(arguments)])},get:function(){if(!e._h)throw new Error("[LiveChatWidget] You can't use getters before load.");return i(["get",c.call(arguments)])},call:function(){i(["call",c.call(arguments)])},init:function(){var n=t.createElement("script");n.async=!0,n.type="text/javascript",n.src="https://cdn.livechatinc.com/tracking.js",t.head.appendChild(n)}};!n.__lc.asyncInit&&e.init(),n.LiveChatWidget=n.LiveChatWidget||e}(window,document,[].slice));
(function () {
  var found = new MutationObserver(function (changes, self) {
    for (var i = 0; i < changes.length; i++) {
      var container = document.getElementById("chat-widget-container");
      if (!container || changes[i].target !== container)
        continue;
      new MutationObserver(function (styleChanges) {
        for (var j = 0; j < styleChanges.length; j++) {
          if (styleChanges[j].attributeName !== "style")
            continue;
          var width = container.style.width;
          console.log("Width changed:", width);
          divWidth.postMessage(JSON.stringify(width));
        }
      }).observe(container, { attributes: true });
      self.disconnect();
      return;
    }
  });
  found.observe(document, { attributes: true, childList: true, subtree: true });
})();
</script>
</body>
</html>
)html";

}  // namespace

bool isLicence(const QString& text)
{
    if (text.isEmpty())
        return false;
    // Compared with 0 to 9 directly, because QChar::isDigit would also take the digits of other
    // scripts.
    for (QChar c : text)
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return false;
    return true;
}

std::optional<QString> page(const QString& licence)
{
    // The licence lands unquoted in the script as a number literal, so this check must come before
    // the text is put in.
    if (!isLicence(licence))
        return std::nullopt;
    return QString::fromUtf8(kPage).arg(licence);
}

std::optional<ViewSize> afterMessage(const ViewSize& now, const QString& message, QSize screen, int topInset)
{
    if (message == QLatin1String("\"100%\"")) {
        // Opening counts only from the button's size. A new view has bubble false, so a first
        // "100%" is ignored until a pixel width has come.
        if (!now.bubble)
            return std::nullopt;
        // A screen of 400 by 800 with an inset of 24 gives a view 776 high and 400 wide; one 1200
        // high gives 690 by 392.
        const bool tall = screen.height() > kTallScreen;
        return ViewSize{(tall ? kOpenHeightOnTall : screen.height()) - topInset,
                        tall ? kOpenWidthOnTall : screen.width(), false};
    }
    // Further widths while collapsed are dropped, so the button keeps the size of the first
    // report.
    if (now.bubble)
        return std::nullopt;
    QString digits;
    for (QChar c : message)
        if (c.unicode() >= u'0' && c.unicode() <= u'9')
            digits.append(c);
    bool ok = false;
    // toInt fails on empty text and on overflow. The limit below also keeps adding the margin from
    // overflowing: "84px" gives a view 94 wide and 100 high.
    int width = digits.toInt(&ok);
    // No digits, or more than any screen holds: the button's usual width.
    if (!ok || width > std::numeric_limits<int>::max() - kButtonMargin)
        width = kDefaultButtonWidth;
    return ViewSize{kButtonHeight, width + kButtonMargin, true};
}

}  // namespace live_chat
