#pragma once
// A success message of the default layout (a new password was taken) in a sheet along the bottom
// edge: a grab handle, the success picture, the message in green and one "OK". The handle and OK
// close it, as do a tap above it and a back request.

#include <QWidget>

class QAbstractButton;
class QLabel;
namespace engine {
class Route;
}

class SuccessDialog : public QWidget {
    Q_OBJECT
public:
    explicit SuccessDialog(const QString& message, QWidget* parent = nullptr);

    // Pushes the sheet on the navigator of `context`, as wide as the window, at its bottom.
    static engine::Route* show(QWidget* context, const QString& message);

    QString message() const;
    QAbstractButton* handle() const { return handle_; }
    QAbstractButton* okButton() const { return ok_; }
    QLabel* picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void dismiss();

    QAbstractButton* handle_;
    QLabel* picture_;
    QLabel* message_;
    QAbstractButton* ok_;
};
