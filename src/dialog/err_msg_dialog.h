#pragma once
// An error message of the default layout (a refused or failed log-in, an empty account or
// password): the title "errorTitle", the message in large white letters and one "OK" that closes
// it. Its callers show it so that only OK closes it (show()).

#include <QWidget>

class QAbstractButton;
class QLabel;
namespace engine {
class Route;
}

class ErrMsgDialog : public QWidget {
    Q_OBJECT
public:
    explicit ErrMsgDialog(const QString& message, QWidget* parent = nullptr);

    // Pushes the dialog on the navigator of `context`; neither a tap beside it nor a back
    // request closes it.
    static engine::Route* show(QWidget* context, const QString& message);

    QString message() const;
    QAbstractButton* okButton() const { return ok_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* message_;
    QAbstractButton* ok_;
};
