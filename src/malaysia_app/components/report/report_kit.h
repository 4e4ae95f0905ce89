#pragma once
// What the report centre's tabs and cards share, each piece over the screen kit:
//
//   - failures: a failed action shows in the layout's message box with failure_text::of
//     (kit::handleFailure; an expired session then ends the session). A failed load is kept
//     quiet, except an expired session, which ends the session (endsSession below).
//   - one request at a time: every submit of the report centre runs through a kit::InFlight of
//     its own (kit/in_flight.h), so a second tap while it runs sends nothing.
//   - notes along the bottom of the window: copy (the clipboard and "copied"), showWarning (the
//     red bar of the record tabs' paging).
//
// Partners: kit::handleFailure and kit::sessionEnded, kit::SnackBar.

#include "kit/style.h"

#include <QString>
#include <exception>
#include <optional>

class QWidget;

namespace report_kit {

// A failed load of a tab: an expired session ends the session (log-out and the session-expired
// box); any other failure leaves what the tab shows. True when the session ended.
bool endsSession(QWidget* context, const std::exception_ptr& error);

// Puts `text` on the clipboard, then notes "<copiedTitle> <text>" along the bottom of the window
// (in `style` when given: the order cards' note is shorter).
void copy(QWidget* context, const QString& text, const std::optional<kit::SnackBarStyle>& style = std::nullopt);
// The short red warning of the report centre, given its translation key (the record lists'
// warning of the screen kit).
void showWarning(QWidget* context, const QString& key);

// The looks of the two notes.
kit::SnackBarStyle noteStyle();
kit::SnackBarStyle warningStyle();

}  // namespace report_kit
