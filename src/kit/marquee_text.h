#pragma once
// A line of text that runs sideways without end, as the announcement bars of the default and
// template-5 layouts show it: left to right text moving to the left at a steady speed, a blank
// gap before each repetition, a speed that rises from nothing at the start of each round, and
// both edges faded while it runs. Speed, gap, ramp and fade are settings. The text is drawn
// from a picture made once per text and look, so a frame costs one blit and a fade.
//
// It moves only while the player can see it (kit::OnScreen); its frame timer belongs to it and
// ends with it.

#include "kit/style.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QWidget>

class QTimer;

namespace kit {

class MarqueeText : public QWidget {
    Q_OBJECT
public:
    struct Settings {
        qreal velocity = 30;   // logical pixels a second, once up to speed
        qreal gap = 20;        // blank between the end of the text and its next start
        int rampMs = 1000;     // the speed rises linearly from 0 over this at each round's start
        qreal fadeShare = 0.1; // each edge fades over this share of the width
        int frameMs = 16;
    };

    MarqueeText(TextStyle style, Settings settings, QWidget* parent = nullptr);
    ~MarqueeText() override;

    void setText(const QString& text);
    QString text() const { return text_; }
    const Settings& settings() const { return settings_; }

    // How far the text has moved `elapsedMs` into a round of `roundLength` pixels (the text's
    // width and the gap): speeding up over the ramp, then steady.
    static qreal offsetAt(qint64 elapsedMs, const Settings& settings);
    // How long a round of that length takes.
    static qint64 roundMs(qreal roundLength, const Settings& settings);

    // Where the text stands now (0 at the start of a round).
    qreal offset() const { return offset_; }
    // Moves the text to `elapsedMs` since the marquee started; the frame timer calls it with the
    // time it has measured, benchmarks and tests with their own.
    void advanceTo(qint64 elapsedMs);
    bool isRunning() const;
    qreal textWidth() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void makeStrip();
    void run(bool on);

    TextStyle style_;
    Settings settings_;
    QString text_;
    qreal width_ = 0;  // the text's
    QPixmap strip_;  // the text once, at the device's pixel ratio
    QImage frame_;   // the row drawn before its edges fade
    qreal offset_ = 0;
    QTimer* frames_;
    QElapsedTimer elapsed_;
};

}  // namespace kit
