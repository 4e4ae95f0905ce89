#pragma once
// The default layout's jackpot counter: the figure of one game platform counting up to each new
// figure over 15 s, asked for again in the counter's slow cycle (kit::JackpotCounter: nothing
// runs after the counter is gone, and a tick while a game is open sends nothing and waits a
// whole cycle again). It stands in the banner over a game grid, the hot-games tab and the log-in
// jackpot rows, and in the template-5 banner.
//
// Banner mode: the first request goes out at once, the figure is written without the "JACKPOT "
// prefix, in italics, 54 high on a screen wider than 500 and 34 otherwise, and nothing shows
// before the first figure. Otherwise the first request waits 1 s, the gold "JACKPOT" title
// stands in until a figure comes, and the crown beside the figure opens the winners list.
//
// Only the figure's own area repaints while it counts.
//
// The banners keep their figure inside the counter (setFitted): a figure too long for the room
// the banner gives it is written smaller (kit::fittedPixelSize), on the same middle line, rather
// than past the banner's edge. The other counters write theirs at their size, past their area
// when it is long: such a counter asks for the width its figure takes (as its widest form, so it
// keeps one width while it counts), and its row makes room for it.

#include "engine/clock.h"
#include "flows/jackpot_counter.h"

#include <QWidget>

class QAbstractButton;

namespace animated_number {

// The figure as the counter's painter writes it: the prefix, then the figure rounded to two
// decimals and grouped; gold, bold, italic in banner mode. Written at `drawnSize` when one is
// given (a fitted banner figure), centred on the line a figure of `fontSize` stands on.
void paintFigure(QPainter& painter, const QRectF& area, const QString& prefix, const QString& digits,
                 bool bannerMode, qreal fontSize, qreal drawnSize = 0);
// The figure's size: 30; in banner mode 54 on a screen wider than 500, else 34.
qreal textSize(bool bannerMode, int screenWidth);
// The size at which `digits` (no prefix) of `fontSize` fit `width`: `fontSize` when they fit.
qreal fittedSize(const QString& digits, bool bannerMode, qreal fontSize, qreal width);

}  // namespace animated_number

class AnimatedNumber : public QWidget {
    Q_OBJECT
public:
    // `settings` from kit::JackpotCounter::Settings::counter (or ::banner).
    AnimatedNumber(kit::JackpotCounter::Settings settings, bool bannerMode, QWidget* parent = nullptr,
                   kit::JackpotCounter::Request request = kit::JackpotCounter::siteRequest(),
                   engine::Clock& clock = engine::Clock::system());
    ~AnimatedNumber() override;

    kit::JackpotCounter* counter() const { return counter_; }
    bool bannerMode() const { return bannerMode_; }
    // What the figure's area shows now: the prefix and the figure; "" before the first figure.
    QString shownText() const;
    // The "JACKPOT" title before the first figure (never in banner mode).
    bool showsTitle() const;
    qreal textSize() const;
    // Whether the figure is kept inside the counter's width (a banner's frame); off at first.
    void setFitted(bool fitted);
    // The size the figure is written at now: textSize(), or less for a fitted figure that would
    // not fit its room.
    qreal shownTextSize() const;
    // Where the figure's text stands now, in the counter's coordinates; empty before the first
    // figure.
    QRectF figureBox() const;
    // The crown, shown beside the figure outside banner mode.
    QAbstractButton* crownButton() const { return crown_; }
    // The crown's tap: the winners of the platform (no type) in a dialog a tap outside closes.
    void openWinners();

    QSize sizeHint() const override;
    // A figure written at its size, not fitted to a banner, is never cut at its foot: a row in a
    // scrolling column taller than the screen is laid out at its least height.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    // Where the figure's area starts in the counter (beside the crown when it shows).
    int figureLeft() const;
    int figureTop() const;
    // The width the figure's area asks for: its area, or the figure's when that is longer and
    // nothing fits it.
    int figureRoom() const;

    bool bannerMode_;
    bool fitted_ = false;
    QSize room_;  // sizeHint() when last asked for
    // sizeHint() as last measured, and what it was measured for: the counter asks at every frame
    // of its count, and the answer changes only with the figure's shape, its size or the mode.
    mutable QString measuredFor_;
    mutable QSize measured_;
    kit::JackpotCounter* counter_;
    QWidget* figure_;
    QAbstractButton* crown_;
};
