#pragma once
// The template-5 message: in the dialog box, a block at most 500 wide and at least 130 high with
// the title and the message, left-aligned and centred in its height, then OK. The box grows to
// hold its text, up to the window; only a message longer than the window scrolls, under the
// layout's thin bar. OK closes the dialog, then runs the caller's action on the screen below.

#include <QWidget>
#include <functional>

class QAbstractButton;
class QLabel;
class QScrollArea;

class DialogMsg : public QWidget {
    Q_OBJECT
public:
    DialogMsg(const QString& title, const QString& message, std::function<void()> onOk = {}, QWidget* parent = nullptr);

    QString title() const;
    QString message() const;
    QAbstractButton* okButton() const { return ok_; }
    QWidget* textBlock() const { return block_; }
    QScrollArea* scrollArea() const { return scroll_; }

    // What OK does.
    void ok();

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    static constexpr int blockMaxWidth = 500;
    static constexpr int blockMinHeight = 130;
    static constexpr int sideMargin = 10;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* title_ = nullptr;
    QLabel* message_ = nullptr;
    QWidget* block_ = nullptr;
    QWidget* holder_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QAbstractButton* ok_ = nullptr;
    std::function<void()> onOk_;
};
