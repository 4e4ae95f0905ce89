#include "malaysia_app/lobby/ani_number.h"

#include "kit/fit_text.h"
#include "kit/on_screen.h"
#include "kit/paint.h"
#include "malaysia_app/style/my_style.h"
#include "util/type_util.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {

QFont figureFont(int size = myStyles().lobby.ticker.textSize)
{
    const auto& tk = myStyles().lobby.ticker;
    QFont font(QString::fromLatin1(tk.family));
    font.setPixelSize(size);
    font.setWeight(QFont::Bold);
    font.setItalic(false);
    return font;
}

}  // namespace

// Where the text's pen starts: centred in `box` on a line of 1.2 times the size.
QPointF NumPainter::penOf(const QRectF& box, const QString& text, int size)
{
    const auto& tk = myStyles().lobby.ticker;
    const QFontMetricsF metrics(figureFont(size));
    const qreal lineHeight = size * tk.lineHeight;
    const qreal baseline = box.top() + (box.height() - lineHeight) / 2 + (lineHeight - metrics.height()) / 2
                           + metrics.ascent();
    return QPointF(box.center().x() - metrics.horizontalAdvance(text) / 2, baseline);
}

QPainterPath NumPainter::textPath(const QRectF& box, const QString& text, int size)
{
    QPainterPath path;
    path.addText(penOf(box, text, size), figureFont(size), text);
    return path;
}

int NumPainter::widthFor(const QString& text, int textSize)
{
    const auto& tk = myStyles().lobby.ticker;
    const QFontMetricsF metrics(figureFont(textSize));
    return qBound(tk.figureWidth, qCeil(metrics.horizontalAdvance(text) + 2 * tk.strokeWidth), tk.figureMaxWidth);
}

int NumPainter::fittedSize(const QString& text, int width)
{
    const auto& tk = myStyles().lobby.ticker;
    // Measured with the font made for each size as the painter makes it.
    return kit::fittedFigureSize(text, tk.textSize, width - 2 * tk.strokeWidth, &figureFont, tk.leastTextSize);
}

NumPainter::Ink NumPainter::inkOf(QChar c, int textSize, qreal dpr, QPoint fraction)
{
    const auto& tk = myStyles().lobby.ticker;
    const quint64 key = (quint64(c.unicode()) << 32) | (quint64(textSize & 0xff) << 24) | (quint64(fraction.x()) << 8)
                        | quint64(fraction.y());
    if (!qFuzzyCompare(inkDpr_, dpr)) {
        inks_.clear();
        inkDpr_ = dpr;
    }
    const auto found = inks_.constFind(key);
    if (found != inks_.cend())
        return *found;
    // The character's path with its pen that fraction of a device pixel past a whole one.
    QPainterPath path;
    path.addText(QPointF(fraction.x(), fraction.y()) / (kFractions * dpr), figureFont(textSize), QString(c));
    QPainterPathStroker stroker;
    stroker.setWidth(tk.strokeWidth);
    stroker.setJoinStyle(Qt::RoundJoin);
    const QList<QPainterPath> outline{stroker.createStroke(path), path};
    Ink ink;
    QPointF at;
    ink.outline = kit::blurredShadow(outline, Qt::black, 0, &at, dpr);
    ink.outline.setDevicePixelRatio(1);
    ink.outlineAt = (at * dpr).toPoint();
    // A shadow this soft is laid on whole pixels: the one from a pen on a whole pixel serves.
    if (fraction.isNull()) {
        ink.shadow = kit::blurredShadow(outline, Qt::black, tk.shadowBlur, &at, dpr);
        ink.shadow.setDevicePixelRatio(1);
        ink.shadowAt = (at * dpr).toPoint();
    }
    if (inks_.size() >= kMostInks)
        inks_.clear();  // the texts of another size: the next frames make what they need again
    inks_.insert(key, ink);
    return ink;
}

void NumPainter::paint(QPainter& painter, const QRectF& box, const QString& text, int textSize, qreal devicePixelRatio)
{
    const auto& tk = myStyles().lobby.ticker;
    if (text.isEmpty())
        return;
    const QPainterPath path = textPath(box, text, textSize);
    const qreal dpr = devicePixelRatio;

    // A count draws a new text at every frame. The outline (the stroke and the glyph as one
    // shape) and its blurred shadow of each character are made once, for the fraction of a pixel
    // the character's pen stands at, and laid side by side: making them for the whole text at
    // each frame (a stroke of every curve, a blur) cost nearly all of a frame. The shadows are
    // added up, which is what blurring the text's outline as a whole gives; the outlines are laid
    // over each other, as filling their shapes in turn does.
    const QFont font = figureFont(textSize);
    const QFontMetricsF metrics(font);
    const QPointF pen = penOf(box, text, textSize);
    const QPointF shadowPen = pen + QPointF(tk.shadowOffset, tk.shadowOffset);
    struct Placed {
        Ink ink;
        QPoint outlineAt;  // device pixels
        QPoint shadowAt;
    };
    QList<Placed> placed;
    QRect outlineBounds;
    QRect shadowBounds;
    const auto split = [dpr](QPointF at, QPoint* whole) {
        const QPointF device = at * dpr;
        const QPoint steps(qFloor(device.x() * kFractions), qFloor(device.y() * kFractions));
        *whole = QPoint(qFloor(qreal(steps.x()) / kFractions), qFloor(qreal(steps.y()) / kFractions));
        return steps - *whole * kFractions;
    };
    for (int i = 0; i < text.size(); ++i) {
        const qreal advance = metrics.horizontalAdvance(text.left(i));
        QPoint whole;
        const QPoint fraction = split(pen + QPointF(advance, 0), &whole);
        Placed p{inkOf(text.at(i), textSize, dpr, fraction), {}, {}};
        p.outlineAt = whole + p.ink.outlineAt;
        const Ink onWhole = fraction.isNull() ? p.ink : inkOf(text.at(i), textSize, dpr, {});
        p.ink.shadow = onWhole.shadow;
        p.shadowAt = ((shadowPen + QPointF(advance, 0)) * dpr).toPoint() + onWhole.shadowAt;
        outlineBounds |= QRect(p.outlineAt, p.ink.outline.size());
        shadowBounds |= QRect(p.shadowAt, p.ink.shadow.size());
        placed.append(p);
    }
    const auto layer = [&placed](const QRect& bounds, bool shadow, const QColor& color) {
        QImage out(bounds.size(), QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::transparent);
        QPainter lp(&out);
        lp.setCompositionMode(shadow ? QPainter::CompositionMode_Plus : QPainter::CompositionMode_SourceOver);
        for (const Placed& p : placed) {
            if (shadow)
                lp.drawImage(p.shadowAt - bounds.topLeft(), p.ink.shadow);
            else
                lp.drawImage(p.outlineAt - bounds.topLeft(), p.ink.outline);
        }
        lp.setCompositionMode(QPainter::CompositionMode_SourceIn);
        lp.fillRect(out.rect(), color);
        return out;
    };
    QImage shadow = layer(shadowBounds, true, tk.shadow);
    QImage outline = layer(outlineBounds, false, tk.outline);
    shadow.setDevicePixelRatio(dpr);
    outline.setDevicePixelRatio(dpr);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(QPointF(shadowBounds.topLeft()) / dpr, shadow);
    painter.drawImage(QPointF(outlineBounds.topLeft()) / dpr, outline);
    painter.fillPath(path, tk.fill);
    painter.restore();
}

int NumPainter::inkMargin()
{
    const auto& tk = myStyles().lobby.ticker;
    return qCeil(kit::shadowReach(tk.shadowBlur) + tk.shadowOffset + tk.strokeWidth);
}

// ---------------------------------------------------------------------------------------------

AniNumber::AniNumber(QWidget* parent)
    : AniNumber(kit::JackpotCounter::siteRequest(), engine::Clock::system(), parent)
{
}

AniNumber::AniNumber(kit::JackpotCounter::Request request, engine::Clock& clock, QWidget* parent)
    : kit::Tappable<QWidget>([this] { changeType(); }, parent),
      counter_(new kit::JackpotCounter(kit::JackpotCounter::Settings::ticker(), std::move(request), clock, this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    connect(counter_, &kit::JackpotCounter::figureChanged, this, [this] {
        // Only the figure's box is drawn anew (and the one it leaves, when it moved): the banner
        // under the ticker is not.
        const QRect before = drawn_;
        place();
        drawn_ = inkRect();
        update(before.united(drawn_));
    });
    connect(counter_, &kit::JackpotCounter::providerChanged, this, &AniNumber::showProvider);
    // Out of sight the count draws nothing (a dialog over the home page, a page pushed over it,
    // a minimised window).
    auto* onScreen = new kit::OnScreen(this, [this](bool shown) { counter_->setShown(shown); });
    counter_->setShown(onScreen->isOnScreen());
    showProvider();
}

AniNumber::~AniNumber() = default;

QSize AniNumber::sizeHint() const
{
    const auto& tk = myStyles().lobby.ticker;
    return QSize(tk.logoHeight + tk.gap + tk.figureWidth, qMax(tk.logoHeight, tk.figureHeight));
}

QString AniNumber::shownText() const
{
    return counter_->hasFigure() ? counter_->digits() : QString();
}

void AniNumber::changeType()
{
    counter_->showNextProvider();
}

void AniNumber::showProvider()
{
    delete logo_;
    logo_ = type_util::gmToGameMakerLogo(counter_->provider(), this);
    logo_->setAttribute(Qt::WA_TransparentForMouseEvents);
    place();
}

int AniNumber::textSize() const
{
    const auto& tk = myStyles().lobby.ticker;
    const QString text = shownText();
    if (text.isEmpty())
        return tk.textSize;
    return NumPainter::fittedSize(text, figureRoom());
}

int AniNumber::figureRoom() const
{
    const auto& tk = myStyles().lobby.ticker;
    // The row keeps clear of the ornaments at both ends of the banner's picture.
    const int ends = 2 * qRound(width() * tk.endShare);
    const int logoWidth = logo_ ? logo_->width() : 0;
    return qMax(0, width() - ends - logoWidth - tk.gap);
}

QRect AniNumber::figureRect() const
{
    const auto& tk = myStyles().lobby.ticker;
    const int logoWidth = logo_ ? logo_->width() : 0;
    // The least width gives way too when the room beside the logo is narrower.
    const int figureWidth = qMin(NumPainter::widthFor(shownText(), textSize()), figureRoom());
    const int rowWidth = logoWidth + tk.gap + figureWidth;
    const int left = (width() - rowWidth) / 2 + logoWidth + tk.gap;
    return QRect(left, (height() - tk.figureHeight) / 2, figureWidth, tk.figureHeight);
}

QRect AniNumber::inkRect() const
{
    // The figure's outline and its shadow reach past its box.
    const int m = NumPainter::inkMargin();
    return figureRect().adjusted(-m, -m, m, m);
}

void AniNumber::place()
{
    const auto& tk = myStyles().lobby.ticker;
    if (!logo_)
        return;
    // Nothing shows until a figure has come.
    logo_->setVisible(counter_->hasFigure());
    const QRect figure = figureRect();
    logo_->move(figure.left() - tk.gap - logo_->width(), (height() - logo_->height()) / 2);
}

void AniNumber::resizeEvent(QResizeEvent*)
{
    place();
}

void AniNumber::paintEvent(QPaintEvent*)
{
    const QString text = shownText();
    if (text.isEmpty())
        return;
    QPainter p(this);
    painter_.paint(p, QRectF(figureRect()), text, textSize(), devicePixelRatioF());
}
