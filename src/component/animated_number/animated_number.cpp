#include "component/animated_number/animated_number.h"

#include "component/jplist_view.h"
#include "component/origin_style.h"
#include "engine/navigator.h"
#include "kit/fit_text.h"
#include "kit/on_screen.h"
#include "kit/picture_button.h"
#include "util/layout_util.h"

#include <QAbstractButton>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>

namespace animated_number {

namespace {

QFont figureFont(bool bannerMode, qreal fontSize)
{
    QFont font;
    font.setPixelSize(qMax(1, qRound(fontSize)));
    font.setBold(true);
    font.setItalic(bannerMode);
    return font;
}

QFont digitsFontOf(const QFont& font)
{
    const auto& jp = originStyles().jackpot;
    QFont digits = font;
    digits.setFamilies({QString::fromLatin1(jp.figureFamily), font.family()});
    return digits;
}

qreal ascentOf(const QFont& font)
{
    return qMax(QFontMetricsF(font).ascent(), QFontMetricsF(digitsFontOf(font)).ascent());
}

// The baseline's distance from the line's top for a figure written in `font` on the line of
// `line`: a smaller figure keeps the middle of the line a full-size one stands on.
qreal baselineOf(const QFont& line, const QFont& font)
{
    return (ascentOf(line) + ascentOf(font)) / 2;
}

}  // namespace

void paintFigure(QPainter& painter, const QRectF& area, const QString& prefix, const QString& digits,
                 bool bannerMode, qreal fontSize, qreal drawnSize)
{
    const auto& jp = originStyles().jackpot;
    const QFont line = figureFont(bannerMode, fontSize);
    const QFont font = drawnSize > 0 ? figureFont(bannerMode, drawnSize) : line;
    const QFont digitsFont = digitsFontOf(font);
    painter.save();
    painter.setPen(jp.figure);
    qreal x = area.left();
    const QFontMetricsF prefixMetrics(font);
    const qreal ascent = baselineOf(line, font);
    if (!prefix.isEmpty()) {
        painter.setFont(font);
        painter.drawText(QPointF(x, area.top() + ascent), prefix);
        x += prefixMetrics.horizontalAdvance(prefix);
    }
    painter.setFont(digitsFont);
    painter.drawText(QPointF(x, area.top() + ascent), digits);
    painter.restore();
}

qreal textSize(bool bannerMode, int screenWidth)
{
    const auto& jp = originStyles().jackpot;
    if (!bannerMode)
        return jp.counterSize;
    return screenWidth > jp.bigBannerAbove ? jp.bannerSizeBig : jp.bannerSize;
}

qreal fittedSize(const QString& digits, bool bannerMode, qreal fontSize, qreal width)
{
    const auto& jp = originStyles().jackpot;
    // Measured with the font made for each size as the painter makes it.
    return kit::fittedFigureSize(digits, qRound(fontSize), width, [bannerMode](int size) {
        return digitsFontOf(figureFont(bannerMode, size));
    }, jp.leastFittedSize);
}

}  // namespace animated_number

namespace {

// The figure's own area: repainted at every frame of the count, nothing else is.
class FigureArea : public QWidget {
public:
    FigureArea(AnimatedNumber* number, QWidget* parent) : QWidget(parent), number_(number)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        kit::JackpotCounter* counter = number_->counter();
        if (!counter->hasFigure())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        animated_number::paintFigure(p, QRectF(rect()), counter->prefix(), counter->digits(), number_->bannerMode(),
                                     number_->textSize(), number_->shownTextSize());
    }

private:
    AnimatedNumber* number_;
};

QAbstractButton* newCrown(QWidget* parent)
{
    const auto& jp = originStyles().jackpot;
    auto* crown = new kit::PictureButton(QString::fromLatin1(jp.crownAsset), QSize(jp.crownSize, jp.crownSize), parent);
    crown->setAccessibleName(QStringLiteral("crown"));
    return crown;
}

}  // namespace

AnimatedNumber::AnimatedNumber(kit::JackpotCounter::Settings settings, bool bannerMode, QWidget* parent,
                               kit::JackpotCounter::Request request, engine::Clock& clock)
    : QWidget(parent),
      bannerMode_(bannerMode),
      counter_(new kit::JackpotCounter(std::move(settings), std::move(request), clock, this)),
      figure_(new FigureArea(this, this)),
      crown_(newCrown(this))
{
    crown_->hide();
    connect(crown_, &QAbstractButton::clicked, this, &AnimatedNumber::openWinners);
    connect(counter_, &kit::JackpotCounter::figureChanged, this, [this] {
        // The title gives way to the figure once: only then does the whole control change.
        const bool crown = !bannerMode_ && counter_->hasFigure();
        if (crown != crown_->isVisibleTo(this) || !counter_->isCounting()) {
            crown_->setVisible(crown);
            place();
            update();
        }
        // A figure that gained a place asks its row for more room.
        if (!fitted_) {
            const QSize room = sizeHint();
            if (room != room_) {
                room_ = room;
                updateGeometry();
                place();
            }
        }
        figure_->update();
    });
    // Out of sight (a hidden tab, a page or a dialog over it, a minimised window) the count
    // draws nothing.
    auto* onScreen = new kit::OnScreen(this, [this](bool shown) { counter_->setShown(shown); });
    counter_->setShown(onScreen->isOnScreen());
    place();
}

AnimatedNumber::~AnimatedNumber() = default;

QString AnimatedNumber::shownText() const
{
    return counter_->hasFigure() ? counter_->text() : QString();
}

bool AnimatedNumber::showsTitle() const
{
    return !bannerMode_ && !counter_->hasFigure();
}

qreal AnimatedNumber::textSize() const
{
    return animated_number::textSize(bannerMode_, layout_util::screenWidth(this));
}

void AnimatedNumber::setFitted(bool fitted)
{
    if (fitted == fitted_)
        return;
    fitted_ = fitted;
    place();
    figure_->update();
}

qreal AnimatedNumber::shownTextSize() const
{
    const qreal size = textSize();
    // A prefix ("JACKPOT ") is written outside banner mode only, where nothing is fitted.
    if (!fitted_ || !bannerMode_ || !counter_->hasFigure())
        return size;
    // The room from the counter's own width: the figure's area follows it only at the resize
    // event, which a hidden counter gets later.
    return animated_number::fittedSize(counter_->digits(), bannerMode_, size, qMax(0, width() - figureLeft()));
}

QRectF AnimatedNumber::figureBox() const
{
    if (!counter_->hasFigure())
        return {};
    const QFont font = animated_number::figureFont(bannerMode_, shownTextSize());
    const QFontMetricsF prefixMetrics(font);
    const QFontMetricsF digitsMetrics(animated_number::digitsFontOf(font));
    const qreal width = prefixMetrics.horizontalAdvance(counter_->prefix())
                        + digitsMetrics.horizontalAdvance(counter_->digits());
    const qreal baseline =
        figureTop() + animated_number::baselineOf(animated_number::figureFont(bannerMode_, textSize()), font);
    const qreal ascent = qMax(prefixMetrics.ascent(), digitsMetrics.ascent());
    const qreal descent = qMax(prefixMetrics.descent(), digitsMetrics.descent());
    return QRectF(figureLeft(), baseline - ascent, width, ascent + descent);
}

void AnimatedNumber::openWinners()
{
    engine::Navigator* navigator = engine::Navigator::of(this);
    if (!navigator)
        return;
    engine::Route::ModalOptions options;
    options.barrierDismissible = true;
    navigator->openModal(new JpListView(counter_->settings().platformId.value_or(0), std::nullopt), options,
                         QStringLiteral("jackpotWinners"));
}

QSize AnimatedNumber::sizeHint() const
{
    const auto& jp = originStyles().jackpot;
    const QString key = QString::number(int(fitted_)) + QString::number(int(bannerMode_))
                        + QString::number(int(counter_->hasFigure())) + QLatin1Char('|') + QString::number(textSize())
                        + QLatin1Char('|') + counter_->prefix() + QLatin1Char('|') + kit::figureShape(counter_->digits());
    if (key == measuredFor_)
        return measured_;
    int height = jp.areaHeight;
    if (!fitted_ && counter_->hasFigure()) {
        // A large figure (banner mode's 34 and 54) reaches below the area: down to its lowest
        // stroke, a comma's tail.
        const QFont font = animated_number::figureFont(bannerMode_, textSize());
        const QFontMetricsF digits(animated_number::digitsFontOf(font));
        const qreal below = qMax(QFontMetricsF(font).descent(), digits.descent());
        height = qMax(height, figureTop() + qCeil(animated_number::baselineOf(font, font) + below));
    }
    measured_ = {(bannerMode_ ? 0 : jp.crownSize) + figureRoom(), height};
    measuredFor_ = key;
    return measured_;
}

QSize AnimatedNumber::minimumSizeHint() const
{
    return {0, fitted_ ? 0 : sizeHint().height()};
}

int AnimatedNumber::figureRoom() const
{
    const auto& jp = originStyles().jackpot;
    const QSize area = bannerMode_ ? jp.bannerArea : jp.counterArea;
    if (fitted_ || !counter_->hasFigure())
        return area.width();
    const QFont font = animated_number::figureFont(bannerMode_, textSize());
    const QFont digits = animated_number::digitsFontOf(font);
    // An italic figure leans past its advance by a part of its height.
    const qreal lean = bannerMode_ ? QFontMetricsF(digits).ascent() / 4 : 0;
    const qreal width = QFontMetricsF(font).horizontalAdvance(counter_->prefix())
                        + QFontMetricsF(digits).horizontalAdvance(kit::widestFigure(digits, counter_->digits())) + lean;
    return qBound(area.width(), qCeil(width), jp.figureMaxWidth);
}

int AnimatedNumber::figureLeft() const
{
    const auto& jp = originStyles().jackpot;
    return crown_->isVisibleTo(this) ? jp.crownSize : 0;
}

int AnimatedNumber::figureTop() const
{
    const auto& jp = originStyles().jackpot;
    const QSize area = bannerMode_ ? jp.bannerArea : jp.counterArea;
    return (jp.areaHeight - area.height()) / 2;
}

void AnimatedNumber::place()
{
    const auto& jp = originStyles().jackpot;
    const QSize area = bannerMode_ ? jp.bannerArea : jp.counterArea;
    const int left = figureLeft();
    crown_->move(0, (height() - jp.crownSize) / 2);
    // A figure may run past its area (the painter lays it out up to 500 wide); a fitted one has
    // the room the banner gives the counter.
    const int room = fitted_ ? qMax(0, width() - left) : qMax(figureRoom(), width() - left);
    figure_->setGeometry(left, figureTop(), room, qMax(area.height(), height()));
}

void AnimatedNumber::resizeEvent(QResizeEvent*)
{
    place();
}

void AnimatedNumber::paintEvent(QPaintEvent*)
{
    const auto& jp = originStyles().jackpot;
    if (!showsTitle())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font;
    font.setPixelSize(jp.titleSize);
    font.setBold(true);
    p.setFont(font);
    const QRectF box(rect());
    QLinearGradient gold(box.topLeft(), box.bottomLeft());
    gold.setColorAt(0, QColor::fromRgba(origin_palette::jackpotGoldLight));
    gold.setColorAt(1, QColor::fromRgba(origin_palette::jackpotGoldDeep));
    p.setPen(QPen(QBrush(gold), 1));
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("JACKPOT"));
}
