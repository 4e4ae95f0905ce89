#pragma once
// The titled frame of the Malaysia layout's menu dialogs: a panel with a
// raised tab carrying the title in outlined golden letters, an optional
// picture over the top, a scrolling body and a close button that closes the
// frame's own route.

#include <QMarginsF>
#include <QWidget>
#include <optional>

namespace kit {
class OutlinedText;
}
class ConvexPainter;
namespace my_dialog {
class CloseButton;
class ScrollBody;
}  // namespace my_dialog

class DialogLable : public QWidget {
    Q_OBJECT
public:
    DialogLable(const QString& title, QWidget* child, std::optional<qreal> width = {},
                std::optional<QString> imagePath = {}, std::optional<QMarginsF> padding = {},
                QWidget* parent = nullptr);
    ~DialogLable() override;

    QString title() const { return m_title; }
    QWidget* panel() const { return m_panel; }
    QWidget* child() const { return m_child; }
    my_dialog::ScrollBody* body() const { return m_body; }
    my_dialog::CloseButton* closeButton() const { return m_close; }
    QList<kit::OutlinedText*> titleLetters() const { return m_letters; }
    QWidget* picture() const { return m_picture; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* e) override;

private:
    void relayout();

    QString m_title;
    QWidget* m_child;
    std::optional<qreal> m_width;
    std::unique_ptr<ConvexPainter> m_painter;
    QWidget* m_panel;
    my_dialog::ScrollBody* m_body;
    QWidget* m_band;
    QList<kit::OutlinedText*> m_letters;
    QWidget* m_picture = nullptr;
    my_dialog::CloseButton* m_close;
};
