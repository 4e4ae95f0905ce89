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

// The text as a path, centred in `box` on a line of 1.2 times the size.
QPainterPath textPath(const QRectF& box, const QString& text, int size)
{
    const auto& tk = myStyles().lobby.ticker;
    const QFont font = figureFont(size);
    const QFontMetricsF metrics(font);
    const qreal lineHeight = size * tk.lineHeight;
    const qreal baseline = box.top() + (box.height() - lineHeight) / 2 + (lineHeight - metrics.height()) / 2
                           + metrics.ascent();
    QPainterPath path;
    path.addText(QPointF(box.center().x() - metrics.horizontalAdvance(text) / 2, baseline), font, text);
    return path;
}

}  // namespace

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

void NumPainter::paint(QPainter& painter, const QRectF& box, const QString& text, int textSize, qreal devicePixelRatio)
{
    const auto& tk = myStyles().lobby.ticker;
    if (text.isEmpty())
        return;
    const QPainterPath path = textPath(box, text, textSize);
    QPainterPathStroker stroker;
    stroker.setWidth(tk.strokeWidth);
    stroker.setJoinStyle(Qt::RoundJoin);
    const QPainterPath outline = stroker.createStroke(path).united(path);

    const QString key = QStringLiteral("%1|%2|%3|%4|%5")
                            .arg(text)
                            .arg(box.left())
                            .arg(box.top())
                            .arg(devicePixelRatio)
                            .arg(textSize);
    if (key != shadowKey_) {
        shadow_ = kit::blurredShadow(outline.translated(tk.shadowOffset, tk.shadowOffset),
                                          tk.shadow, tk.shadowBlur, &shadowOrigin_, devicePixelRatio);
        shadowKey_ = key;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(shadowOrigin_, shadow_);
    painter.fillPath(outline, tk.outline);
    painter.fillPath(path, tk.fill);
    painter.restore();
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
        place();
        update();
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
