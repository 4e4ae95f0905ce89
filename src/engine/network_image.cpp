#include "engine/network_image.h"

#include "engine/image_decode.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace engine {

QRectF fittedRect(BoxFit fit, const QSizeF& source, const QRectF& box)
{
    if (source.isEmpty() || box.isEmpty())
        return box;
    const qreal sx = box.width() / source.width();
    const qreal sy = box.height() / source.height();
    qreal scale = 1.0;
    switch (fit) {
    case BoxFit::fill: return box;
    case BoxFit::contain: scale = qMin(sx, sy); break;
    case BoxFit::cover: scale = qMax(sx, sy); break;
    case BoxFit::fitWidth: scale = sx; break;
    case BoxFit::fitHeight: scale = sy; break;
    case BoxFit::none: scale = 1.0; break;
    case BoxFit::scaleDown: scale = qMin<qreal>(1.0, qMin(sx, sy)); break;
    }
    QRectF out(QPointF(0, 0), source * scale);
    out.moveCenter(box.center());
    return out;
}

NetworkImage::ErrorState NetworkImage::ErrorState::fallbackPicture(const QString& assetPath)
{
    const QString path = assetPath.startsWith(u':') || assetPath.startsWith(u'/')
                             ? assetPath
                             : QStringLiteral(":/") + assetPath;
    return fallbackPicture(QPixmap::fromImage(readImageFile(path)));
}

NetworkImage::ErrorState NetworkImage::ErrorState::fallbackPicture(const QPixmap& pixmap)
{
    ErrorState s;
    s.kind = Kind::Picture;
    s.picture = pixmap;
    return s;
}

NetworkImage::ErrorState NetworkImage::ErrorState::message(const QString& text, QColor textColor, QColor background)
{
    ErrorState s;
    s.kind = Kind::Text;
    s.text = text;
    s.textColor = textColor;
    s.background = background;
    return s;
}

NetworkImage::NetworkImage(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

NetworkImage::NetworkImage(const QUrl& url, BoxFit fit, QWidget* parent) : NetworkImage(parent)
{
    fit_ = fit;
    setUrl(url);
}

NetworkImage::~NetworkImage() = default;

ImageCache& NetworkImage::cache() const
{
    return cache_ ? *cache_ : ImageCache::shared();
}

void NetworkImage::setUrl(const QUrl& url)
{
    if (url == url_ && state_ != State::Empty)
        return;
    url_ = url;
    start();
}

void NetworkImage::setFit(BoxFit fit)
{
    fit_ = fit;
    updateGeometry();
    update();
}

void NetworkImage::setErrorState(ErrorState state)
{
    error_ = std::move(state);
    update();
}

void NetworkImage::setPlaceholder(Placeholder placeholder, QColor color, qreal strokeWidth)
{
    placeholder_ = placeholder;
    placeholderColor_ = color;
    strokeWidth_ = strokeWidth;
    update();
}

void NetworkImage::setCornerRadius(qreal radius)
{
    cornerRadius_ = radius;
    update();
}

void NetworkImage::start()
{
    ++generation_;
    image_ = QImage();
    pixmap_ = QPixmap();
    errorText_.clear();
    progress_ = -1;
    stopSpinner();

    // A cached picture shows in the very first paint, without a placeholder flash.
    if (diskCache_ && url_.isValid() && !url_.isEmpty()) {
        if (auto image = cache().cachedImage(url_)) {
            finish(url_, {*image, {}});
            return;
        }
    }
    state_ = State::Loading;
    if (placeholder_ == Placeholder::Progress) {
        spinner_ = new QVariantAnimation(this);
        spinner_->setStartValue(0.0);
        spinner_->setEndValue(360.0);
        spinner_->setDuration(1000);
        spinner_->setLoopCount(-1);
        connect(spinner_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            spinAngle_ = v.toReal();
            update();
        });
        spinner_->start();
    }
    update();

    const quint64 generation = generation_;
    const QUrl requested = url_;
    cache().request(
        url_, this,
        [this, generation, requested](const ImageResult& result) {
            if (generation == generation_)
                finish(requested, result);
        },
        [this, generation](qint64 received, qint64 total) {
            if (generation == generation_)
                setProgress(received, total);
        },
        diskCache_);
}

void NetworkImage::setProgress(qint64 received, qint64 total)
{
    progress_ = total > 0 ? qBound<qreal>(0.0, qreal(received) / qreal(total), 1.0) : -1;
    update();
}

void NetworkImage::stopSpinner()
{
    if (spinner_) {
        spinner_->stop();
        spinner_->deleteLater();
        spinner_ = nullptr;
    }
}

void NetworkImage::finish(const QUrl& forUrl, const ImageResult& result)
{
    Q_UNUSED(forUrl);
    stopSpinner();
    if (result.ok()) {
        image_ = result.image;
        pixmap_ = QPixmap::fromImage(image_);
        state_ = State::Loaded;
        updateGeometry();
        update();
        emit loaded();
    } else {
        state_ = State::Failed;
        errorText_ = result.error;
        update();
        emit failed(result.error);
    }
}

QSize NetworkImage::sizeHint() const
{
    if (!pixmap_.isNull())
        return (QSizeF(pixmap_.size()) / pixmap_.devicePixelRatio()).toSize();
    return QSize(0, 0);
}

bool NetworkImage::hasHeightForWidth() const
{
    return fit_ == BoxFit::fitWidth && !pixmap_.isNull();
}

int NetworkImage::heightForWidth(int width) const
{
    if (pixmap_.isNull() || pixmap_.width() == 0)
        return QWidget::heightForWidth(width);
    return qRound(qreal(width) * pixmap_.height() / pixmap_.width());
}

void NetworkImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF box = rect();
    if (cornerRadius_ > 0) {
        QPainterPath clip;
        clip.addRoundedRect(box, cornerRadius_, cornerRadius_);
        p.setClipPath(clip);
    } else {
        p.setClipRect(box);
    }

    auto drawPicture = [&](const QPixmap& pm) {
        const QSizeF natural = QSizeF(pm.size()) / pm.devicePixelRatio();
        p.drawPixmap(fittedRect(fit_, natural, box), pm, QRectF(pm.rect()));
    };

    switch (state_) {
    case State::Loaded:
        drawPicture(pixmap_);
        break;
    case State::Loading:
        if (placeholder_ == Placeholder::Progress) {
            const qreal side = qMax<qreal>(8, qMin<qreal>(36, qMin(box.width(), box.height()) - strokeWidth_ * 2));
            QRectF ring(0, 0, side, side);
            ring.moveCenter(box.center());
            p.setPen(QPen(placeholderColor_, strokeWidth_, Qt::SolidLine, Qt::RoundCap));
            if (progress_ >= 0)
                p.drawArc(ring, 90 * 16, -int(progress_ * 360 * 16));
            else
                p.drawArc(ring, int(-spinAngle_ * 16), 100 * 16);
        }
        break;
    case State::Failed:
        if (error_.background.alpha() > 0)
            p.fillRect(box, error_.background);
        if (error_.kind == ErrorState::Kind::Picture && !error_.picture.isNull()) {
            drawPicture(error_.picture);
        } else if (error_.kind == ErrorState::Kind::Text) {
            p.setPen(error_.textColor);
            p.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, error_.text);
        }
        break;
    case State::Empty:
        break;
    }
}

}  // namespace engine
