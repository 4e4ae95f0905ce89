#pragma once
// Offered instead of the game screen for the providers whose games open outside the client
// (b2b, clubsuncity, b2bsportsbook, b2blottery, mega888): a hint and one OK, which opens the game
// address in the external browser or the provider's app and closes the dialog. An address that
// may not leave the client, or that nothing on the device opens, is told to the player in the
// layout's message box once the dialog has closed. The launch routines show it so that a tap
// outside does not close it.

#include "dialog/hint_dialog_frame.h"

namespace engine {
class Route;
}

class ForwardHintDialog : public HintDialogFrame {
    Q_OBJECT
public:
    ForwardHintDialog(const QString& hint, const QString& title, const QString& url, QWidget* parent = nullptr);

    QString url() const { return url_; }

    // Pushes the dialog on the navigator of `context`: neither a tap outside nor a back request
    // closes it, only OK.
    static engine::Route* show(QWidget* context, const QString& hint, const QString& title, const QString& url);

private:
    void openAndClose();

    QString url_;
};
