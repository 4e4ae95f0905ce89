#pragma once
// The jackpot ticker over the Malaysia home page's jackpot banner: the logo of one provider
// beside its jackpot figure, which counts up to each new figure over 15 seconds. The figures of
// every provider are asked for about every 30 seconds (kit::JackpotCounter, the ticker's
// settings: a tick while a game is open sends nothing and the cycle goes on, so the figures come
// back when the game closes); a tap moves on to the next provider. Nothing runs after the ticker
// is gone.
//
// NumPainter draws the figure: an outlined, shadowed gold number. The ticker's width is the
// banner's: a figure too long for the room beside the logo is written smaller, rather than past
// the banner's edges.

#include "engine/clock.h"
#include "flows/jackpot_counter.h"
#include "kit/tappable.h"

#include <QImage>
#include <QWidget>

class NumPainter {
public:
    // The width the figure takes at `textSize`: its text's, within the ticker's least and most.
    static int widthFor(const QString& text, int textSize);
    // The size at which `text` with its outline fits `width`: the ticker's own size when it does.
    static int fittedSize(const QString& text, int width);
    // Draws `text` of `textSize` centred in `box`.
    void paint(QPainter& painter, const QRectF& box, const QString& text, int textSize, qreal devicePixelRatio);

private:
    QImage shadow_;  // the blurred outline of the last text drawn
    QPointF shadowOrigin_;
    QString shadowKey_;
};

class AniNumber : public kit::Tappable<QWidget> {
    Q_OBJECT
public:
    explicit AniNumber(QWidget* parent = nullptr);
    // Tests: the requests and the clock to use.
    AniNumber(kit::JackpotCounter::Request request, engine::Clock& clock, QWidget* parent = nullptr);
    ~AniNumber() override;

    kit::JackpotCounter* counter() const { return counter_; }
    // The figure shown now ("" while there is none yet).
    QString shownText() const;
    // The logo of the provider shown.
    QWidget* logo() const { return logo_; }
    // The tap: the next provider.
    void changeType();
    // The size the figure is written at now: the ticker's own, or less when the logo and the
    // figure would not fit its width.
    int textSize() const;
    // Where the figure is drawn (its text centred in it), in the ticker's coordinates.
    QRect figureBox() const { return figureRect(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showProvider();
    QRect figureRect() const;
    // The width the figure may take beside the logo.
    int figureRoom() const;
    void place();

    kit::JackpotCounter* counter_;
    QWidget* logo_ = nullptr;
    NumPainter painter_;
};
