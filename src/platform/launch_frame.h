#pragma once
// The client's one window, as it is from launch until the first page. A phone shows its launch
// screen at once, before the application has loaded; the desktop host does the same with this
// frame: it shows the frame as soon as the Qt application exists, waits for its first paint and
// only then loads App. The frame paints the layout's background, a logo already scaled to the
// size it is drawn at and a waiting indicator, and no text (text would set up the fonts first).
//
// App puts its root into the frame (setContent) once it has one, which covers the frame; the
// frame then stops its indicator. While the site is slow to answer at start-up the frame is what
// the player sees, so it is never a black window.
//
// There is at most one frame per process (instance()): the host's, or, where no host made one
// (tests), the one the application makes.

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace platform {

struct LaunchLook {
    QColor background;
    QColor indicator;
    // A picture at the size it is drawn, in device pixels for `logoScale` (2: a 2x picture drawn
    // at half its pixel size): plain pixels (raw_picture) when its name ends in ".rgba", else a
    // PNG; none when empty.
    QString logo = QStringLiteral(":/launch/logo.rgba");
    qreal logoScale = 2;
};

// An arc that turns while it is shown: the sign that something is on its way.
class WaitingIndicator : public QWidget {
    Q_OBJECT
public:
    explicit WaitingIndicator(QColor color, QWidget* parent = nullptr);
    void setColor(QColor color);
    QSize sizeHint() const override { return {kDiameter, kDiameter}; }

    static constexpr int kDiameter = 36;

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    QColor color_;
    QTimer timer_;
    int angle_ = 0;
};

class LaunchFrame : public QWidget {
    Q_OBJECT
public:
    // The window's size at launch: a phone's.
    static constexpr QSize kDefaultSize{390, 844};

    explicit LaunchFrame(LaunchLook look, QWidget* parent = nullptr);
    ~LaunchFrame() override;

    // The frame of this process, or null.
    static LaunchFrame* instance();

    const LaunchLook& look() const { return look_; }
    // Puts `content` (the application's root) into the frame, over all of it; the frame takes it.
    void setContent(QWidget* content);
    QWidget* content() const { return content_; }
    // Whether the waiting indicator shows: until there is content.
    bool isWaiting() const;
    bool hasPainted() const { return painted_; }

signals:
    // The first frame has been drawn (emitted once, after the paint).
    void firstFramePainted();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void place();

    LaunchLook look_;
    QPixmap logo_;
    WaitingIndicator* indicator_;
    QPointer<QWidget> content_;
    bool painted_ = false;
};

}  // namespace platform
