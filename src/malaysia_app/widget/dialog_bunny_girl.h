#pragma once
// The message box of the Malaysia layout: a dark panel with the texts and an
// OK button, and the bunny-girl picture standing at its left. OK closes the
// box's own route first and then runs onTap, so an onTap that navigates acts on
// the route below.

#include <QWidget>
#include <functional>
#include <optional>

namespace kit {
class OutlinedText;
class GradientButton;
}
namespace my_dialog {
class Panel;
}

class DialogBunnyGirl : public QWidget {
    Q_OBJECT
public:
    DialogBunnyGirl(std::optional<QString> title, const QString& message, std::function<void()> onTap = {},
                    QWidget* parent = nullptr);

    std::optional<QString> title() const { return m_title; }
    QString message() const { return m_message; }
    kit::GradientButton* okButton() const { return m_ok; }
    kit::OutlinedText* titleLabel() const { return m_titleText; }
    kit::OutlinedText* messageLabel() const { return m_messageText; }
    QWidget* panel() const;
    QWidget* picture() const { return m_picture; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    void relayout();
    void okTapped();

    std::optional<QString> m_title;
    QString m_message;
    std::function<void()> m_onTap;
    my_dialog::Panel* m_panel;
    kit::OutlinedText* m_titleText = nullptr;
    kit::OutlinedText* m_messageText;
    kit::GradientButton* m_ok;
    QWidget* m_picture;
};
