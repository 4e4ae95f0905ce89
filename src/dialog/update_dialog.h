#pragma once
// Tells that the site offers a newer version of the app and leads to the store: the title
// "hasNewVersion", the text "hasNewVersion: <version>" and an update button. Every tap asks the
// site for the download addresses again and opens the store address outside the app, then
// closes the dialog; without a usable address the dialog stays open. Only a web address or a
// store address the device can open is ever opened. A tap beside it closes it; an answer that
// arrives after that still opens the store.

#include "dialog/hint_dialog_frame.h"

#include <QCoroTask>

namespace engine {
class Route;
}

class UpdateDialog : public HintDialogFrame {
    Q_OBJECT
public:
    explicit UpdateDialog(QWidget* parent = nullptr);

    static engine::Route* show(QWidget* context);

    // What the update button does.
    void update();

signals:
    // A tap's answer: whether the store was opened.
    void updateAnswered(bool opened);

private:
    QCoro::Task<void> runUpdate();
};
