#pragma once
// The template-5 full-screen frame around a form: the dialog box holding the content, scrolling,
// 35 points under the box's top and 8 around it, and the close mark at the top right. On a window
// wider than 800 the frame is at most 900 wide and as high as its content (within the window);
// on a narrower one it fills the window but for the dialog margin. A tap on the frame that no
// control takes puts the keyboard away.

#include <QWidget>

class QAbstractButton;
class QScrollArea;

class DialogFull : public QWidget {
    Q_OBJECT
public:
    explicit DialogFull(QWidget* content, QWidget* parent = nullptr);

    QWidget* content() const { return content_; }
    QAbstractButton* closeButton() const { return close_; }
    QScrollArea* scrollArea() const { return scroll_; }

    // Where the frame stands in a window of that size.
    QRect placeIn(QSize window) const;
    // The frame's height when it is `width` wide and nothing limits it.
    int naturalHeight(int width) const;

    static constexpr int wideAbove = 800;
    static constexpr int wideMaxWidth = 900;
    static constexpr int contentTop = 35;
    static constexpr int contentPadding = 8;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class CloseMark;
    QWidget* content_;
    QScrollArea* scroll_ = nullptr;
    QWidget* holder_ = nullptr;
    QAbstractButton* close_ = nullptr;
};
