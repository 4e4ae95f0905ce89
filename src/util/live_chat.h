#pragma once
// The live-chat window of the Malaysia home page without its web view: the page that runs the
// chat service for the site's licence, and the size of the view as the page reports the chat's
// width on the "divWidth" channel. The view starts 1 by 1; the first width report makes it the
// chat button's size, "100%" (the chat opened) makes it nearly the whole screen, and the next
// pixel width (the chat collapsed) the button's size again.

#include <QSize>
#include <QString>
#include <optional>

namespace live_chat {

// The channel the page posts the chat's width on.
inline constexpr char kChannel[] = "divWidth";

// A licence number is decimal digits alone: nothing else may go into the page's script.
bool isLicence(const QString& text);
// The page for the licence; none for a licence that is not one (the view then loads nothing).
std::optional<QString> page(const QString& licence);

struct ViewSize {
    int height = 1;
    int width = 1;
    // The chat is collapsed to its button.
    bool bubble = false;

    bool operator==(const ViewSize&) const = default;
};

// The size after one message of the channel (a JSON string as the page posts it, quotes
// included) on a screen of `screen` logical pixels whose status bar is `topInset` high. None
// when the message changes nothing: "100%" outside bubble mode, a pixel width inside it.
std::optional<ViewSize> afterMessage(const ViewSize& now, const QString& message, QSize screen, int topInset);

}  // namespace live_chat
