#pragma once
// The square frame of the log-in, sign-up and report dialogs: a panel in the
// common look with a scrolling body and a close button. With onClose set the
// close button only runs it (closing is then the callback's business);
// without, it closes the frame's own route.

#include "malaysia_app/widget/dialog_parts.h"

#include <QMarginsF>
#include <QWidget>
#include <functional>
#include <optional>

class DialogSquare : public my_dialog::Frame {
    Q_OBJECT
public:
    DialogSquare(QWidget* child, std::optional<qreal> width = {}, std::optional<QMarginsF> padding = {},
                 std::function<void()> onClose = {}, QWidget* parent = nullptr);

    QWidget* panel() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void relayout() override;

    std::optional<qreal> m_width;
    std::function<void()> m_onClose;
    my_dialog::Panel* m_panel;
};
