#pragma once
// The square frame of the log-in, sign-up and report dialogs: a panel in the
// common look with a scrolling body and a close button. With onClose set the
// close button only runs it (closing is then the callback's business);
// without, it closes the frame's own route.

#include <QMarginsF>
#include <QWidget>
#include <functional>
#include <optional>

namespace my_dialog {
class CloseButton;
class Panel;
class ScrollBody;
}  // namespace my_dialog

class DialogSquare : public QWidget {
    Q_OBJECT
public:
    DialogSquare(QWidget* child, std::optional<qreal> width = {}, std::optional<QMarginsF> padding = {},
                 std::function<void()> onClose = {}, QWidget* parent = nullptr);

    QWidget* panel() const;
    QWidget* child() const { return m_child; }
    my_dialog::ScrollBody* body() const { return m_body; }
    my_dialog::CloseButton* closeButton() const { return m_close; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* e) override;

private:
    void relayout();

    QWidget* m_child;
    std::optional<qreal> m_width;
    std::function<void()> m_onClose;
    my_dialog::Panel* m_panel;
    my_dialog::ScrollBody* m_body;
    my_dialog::CloseButton* m_close;
};
