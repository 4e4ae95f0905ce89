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

#include "engine/clock.h"
#include "kit/jackpot_counter.h"

#include <QWidget>

class QAbstractButton;

namespace animated_number {

// The figure as the counter's painter writes it: the prefix, then the figure rounded to two
// decimals and grouped; gold, bold, italic in banner mode.
void paintFigure(QPainter& painter, const QRectF& area, const QString& prefix, const QString& digits,
                 bool bannerMode, qreal fontSize);
// The figure's size: 30; in banner mode 54 on a screen wider than 500, else 34.
qreal textSize(bool bannerMode, int screenWidth);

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
    // The crown, shown beside the figure outside banner mode.
    QAbstractButton* crownButton() const { return crown_; }
    // The crown's tap: the winners of the platform (no type) in a dialog a tap outside closes.
    void openWinners();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    bool bannerMode_;
    kit::JackpotCounter* counter_;
    QWidget* figure_;
    QAbstractButton* crown_;
};
