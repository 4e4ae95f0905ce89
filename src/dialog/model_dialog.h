#pragma once
// The message dialog of the default and template-5 layouts: a title band, the message and one
// OK button whose behaviour the flags choose, tested in this order: session expired (log out and
// return to "/" alone), go home (return to "/" alone, still logged in), pop on OK (close, then
// run onOk), none of them (log out and return to "/" alone). A tap outside closes it without
// running the OK behaviour, unless the caller shows it otherwise.

#include "dialog/hint_dialog_frame.h"

#include <functional>

namespace engine {
class Route;
}

class ModelDialog : public HintDialogFrame {
    Q_OBJECT
public:
    ModelDialog(const QString& text, const QString& title, bool sessionExpired, bool popOnOk, bool goHome,
                std::function<void()> onOk = {}, QWidget* parent = nullptr);

    // The one session-expired message: its title and text are always the translations of
    // "sessionExpiredTitle" and "authOutOfDate", the text followed by `note` when there is one
    // (LayoutSeam::sessionExpired).
    static ModelDialog* sessionExpiredDialog(const QString& note = {});
    // A message whose OK only closes it.
    static ModelDialog* closeMessage(const QString& text, const QString& title = {});

    // Pushes the dialog as a modal route on the navigator of `context`.
    static engine::Route* show(QWidget* context, ModelDialog* dialog, bool barrierDismissible = true);

    bool sessionExpired() const { return sessionExpired_; }
    bool popOnOk() const { return popOnOk_; }
    bool goHome() const { return goHome_; }

    // What the OK button does.
    void ok();

private:
    struct Texts {
        QString title;
        QString text;
    };
    ModelDialog(Texts texts, bool sessionExpired, bool popOnOk, bool goHome, std::function<void()> onOk,
                QWidget* parent);

    bool sessionExpired_;
    bool popOnOk_;
    bool goHome_;
    std::function<void()> onOk_;
};
