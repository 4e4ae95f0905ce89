#pragma once
// The snack bar: a short text in a bar across the bottom of a host widget that goes by itself
// after its time. A host shows one at a time: a new bar replaces the one on show. The text is
// shown as it stands, never read as markup (it may come from a game page or the server), in a few
// lines at most (a longer one is cut, its last line ending in an ellipsis). The bar follows the
// host's size while it shows, and lets taps through to what is beneath it. A screen whose main
// button lies at the host's foot (the referral page's share button) gives that button as the
// bar's floor: the bar then rests on it instead of covering it.
//
// The game screen shows a game page's messages and the launch error in one (over the screen);
// the report centre its "copied" notes and paging warnings (over the window, above its dialogs).

#include "kit/style.h"

#include <QLabel>
#include <QPointer>

namespace kit {

class SnackBar : public QLabel {
    Q_OBJECT
public:
    // Shows `text` over the bottom edge of `host`; the bar deletes itself when its time is up or
    // the next bar of the host replaces it. `name` is its object name (to tell kinds apart).
    static SnackBar* show(QWidget* host, const QString& text, const SnackBarStyle& style, const QString& name = {},
                          QWidget* floor = nullptr);
    // The bar on show over `host`; nullptr when there is none.
    static SnackBar* current(const QWidget* host);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SnackBar(QWidget* host, const QString& text, const SnackBarStyle& style, QWidget* floor);
    void place();

    QString full_;
    QPointer<QWidget> floor_;
};

// Puts `text` on the clipboard, then notes "<copiedTitle> <text>" along the bottom of the window
// that holds `context`, in `style`.
void copyWithNote(QWidget* context, const QString& text, const SnackBarStyle& style);

}  // namespace kit
