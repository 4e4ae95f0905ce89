#pragma once
// The alert box shared by the forward hint and the default layout's message dialog: a title
// band on the theme's background under a translucent blue gradient, a short centred message and
// one centred gradient OK button. The two dialogs differ only in what OK does.

#include <QWidget>
#include <functional>

class QLabel;
class LinearButton;

class HintDialogFrame : public QWidget {
    Q_OBJECT
public:
    HintDialogFrame(const QString& title, const QString& message, const QString& okText,
                    std::function<void()> onOk, QWidget* parent = nullptr);

    QString title() const { return title_; }
    QString message() const;
    LinearButton* okButton() const { return ok_; }

    // The box's rounded fill, from `box`'s paint event: this frame's, and that of the plain frame
    // the default layout puts around any content, so the two read as one kind of dialog.
    static void paintFill(QWidget* box);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    QLabel* message_;
    LinearButton* ok_;
};
