#pragma once
// The text of one mail or announcement of the default and template-5 mail boxes: a grey title bar
// with the title (its callers cut it to fit) and a close cross, over the text in a scrolling box
// at least 200 high and at most two thirds of the window's height. The player can select and
// copy the text. A mail the site gave no text for says so ("mailContentNull"); an empty
// announcement shows an empty box.

#include <QWidget>
#include <optional>

class QAbstractButton;
class QLabel;
class QScrollArea;
namespace engine {
class Route;
}

class MailContentDialog : public QWidget {
    Q_OBJECT
public:
    MailContentDialog(const std::optional<QString>& content, const QString& title, QWidget* parent = nullptr);

    // Pushes the dialog on the navigator of `context`; a tap beside it closes it. Its box follows
    // the window's height.
    static engine::Route* show(QWidget* context, const std::optional<QString>& content, const QString& title);

    // Sizes the text box for a window `screenHeight` high.
    void fitTo(int screenHeight);

    QString title() const { return title_; }
    QLabel* text() const { return text_; }
    QScrollArea* box() const { return box_; }
    QAbstractButton* closeButton() const { return close_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void dismiss();

    QString title_;
    QLabel* text_;
    QScrollArea* box_;
    QAbstractButton* close_;
};
