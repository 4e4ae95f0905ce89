#include "kit/marquee_text.h"

#include "kit/on_screen.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>
#include <cmath>

namespace kit {

MarqueeText::MarqueeText(TextStyle style, Settings settings, QWidget* parent)
    : QWidget(parent), style_(std::move(style)), settings_(settings), frames_(new QTimer(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    frames_->setInterval(settings_.frameMs);
    frames_->setTimerType(Qt::PreciseTimer);
    connect(frames_, &QTimer::timeout, this, [this] { advanceTo(elapsed_.elapsed()); });
    // It moves only while the player can see it: not in a hidden tab, under a page or a dialog,
    // nor in a minimised window.
    new OnScreen(this, [this](bool onScreen) { run(onScreen); });
}

MarqueeText::~MarqueeText() = default;

void MarqueeText::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    width_ = QFontMetricsF(style_.font()).horizontalAdvance(text_);
    makeStrip();
    // A new text starts a new round.
    elapsed_.restart();
    offset_ = 0;
    update();
}

qreal MarqueeText::offsetAt(qint64 elapsedMs, const Settings& settings)
{
    const qreal t = elapsedMs / 1000.0;
    const qreal ramp = settings.rampMs / 1000.0;
    const qreal v = settings.velocity;
    if (ramp <= 0)
        return v * t;
    if (t < ramp)
        return v * t * t / (2 * ramp);
    return v * (ramp / 2 + (t - ramp));
}

qint64 MarqueeText::roundMs(qreal roundLength, const Settings& settings)
{
    const qreal v = settings.velocity;
    if (roundLength <= 0 || v <= 0)
        return 0;
    const qreal ramp = settings.rampMs / 1000.0;
    qreal seconds = 0;
    if (ramp > 0 && roundLength <= v * ramp / 2)
        seconds = std::sqrt(2 * roundLength * ramp / v);
    else
        seconds = ramp / 2 + roundLength / v;
    return qMax<qint64>(1, qint64(std::ceil(seconds * 1000)));
}

qreal MarqueeText::textWidth() const
{
    return width_;
}

bool MarqueeText::isRunning() const
{
    return frames_->isActive();
}

void MarqueeText::advanceTo(qint64 elapsedMs)
{
    const qreal length = textWidth() + settings_.gap;
    const qint64 period = roundMs(length, settings_);
    const qreal offset = period > 0 ? offsetAt(elapsedMs % period, settings_) : 0;
    // At 30 pixels a second most frames would draw the text where it already stands: only a
    // move to another device pixel is drawn.
    const qreal dpr = devicePixelRatioF();
    const bool moved = qRound(offset * dpr) != qRound(offset_ * dpr);
    offset_ = offset;
    if (moved)
        update();
}

QSize MarqueeText::sizeHint() const
{
    const QFontMetricsF metrics(style_.font());
    return QSize(qCeil(textWidth()), qCeil(metrics.height()));
}

void MarqueeText::makeStrip()
{
    const qreal dpr = devicePixelRatioF();
    const QFont font = style_.font();
    const QFontMetricsF metrics(font);
    const QSizeF size(qMax<qreal>(1, metrics.horizontalAdvance(text_)), qMax<qreal>(1, metrics.height()));
    QPixmap strip((size * dpr).toSize());
    strip.setDevicePixelRatio(dpr);
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(style_.color);
    p.drawText(QPointF(0, metrics.ascent()), text_);
    strip_ = strip;
}

void MarqueeText::paintEvent(QPaintEvent*)
{
    if (text_.isEmpty() || width() <= 0 || height() <= 0)
        return;
    const qreal dpr = devicePixelRatioF();
    // A move to a screen of another density draws the text anew at its density.
    if (!qFuzzyCompare(strip_.devicePixelRatio(), dpr))
        makeStrip();
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    if (frame_.size() != pixels) {
        frame_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        frame_.setDevicePixelRatio(dpr);
    }
    frame_.fill(Qt::transparent);
    const QSizeF strip = QSizeF(strip_.size()) / strip_.devicePixelRatio();
    const qreal length = strip.width() + settings_.gap;
    const qreal top = (height() - strip.height()) / 2;
    {
        QPainter f(&frame_);
        for (qreal x = -offset_; x < width(); x += length)
            if (x + strip.width() > 0)
                f.drawPixmap(QPointF(x, top), strip_);
        // The edges fade while the row is shown, also while it rests under a page: a row that
        // comes back into sight looks as it did.
        if (isVisible() && settings_.fadeShare > 0) {
            // Both edges fade to nothing over their share of the width.
            const qreal share = qBound(0.0, settings_.fadeShare, 0.5);
            QLinearGradient fade(0, 0, width(), 0);
            fade.setColorAt(0, Qt::transparent);
            fade.setColorAt(share, Qt::black);
            fade.setColorAt(1 - share, Qt::black);
            fade.setColorAt(1, Qt::transparent);
            f.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            f.fillRect(QRectF(0, 0, width(), height()), fade);
        }
    }
    QPainter p(this);
    p.drawImage(QPointF(0, 0), frame_);
}

void MarqueeText::showEvent(QShowEvent*)
{
    if (strip_.isNull() || !qFuzzyCompare(strip_.devicePixelRatio(), devicePixelRatioF()))
        makeStrip();
}

void MarqueeText::run(bool on)
{
    if (on == frames_->isActive())
        return;
    if (on) {
        // A round starts again when the text comes back into sight.
        elapsed_.restart();
        offset_ = 0;
        frames_->start();
    } else {
        frames_->stop();
    }
    update();
}

void MarqueeText::resizeEvent(QResizeEvent*)
{
    update();
}


}  // namespace kit
