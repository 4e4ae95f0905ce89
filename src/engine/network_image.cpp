/*
 * Shows a picture from a web address in two stages, with a progress ring or an error state in its
 * place. start() asks the cache for the source, and takeSource() learns its natural size, from
 * which point hasSource() is true. requestDrawn() then gets a copy at the view's size from
 * DrawnPictures, which setDrawn() stores and paintEvent() paints. drawTimer_ stands between the
 * stages so that layout and resizing settle first. generation_ numbers the loads: answers that
 * carry an older number are dropped.
 */
#include "engine/network_image.h"

#include "engine/image_decode.h"

#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace engine {

// One scale for both axes keeps the proportions, except for fill, and the result is centred on the
// box. A 400x200 source in a 100x100 box has sx 0.25 and sy 0.5: contain gives 100x50 starting at
// y 25, cover gives 200x100 starting at x -50.
QRectF fittedRect(BoxFit fit, const QSizeF& source, const QRectF& box)
{
    // Keeps the divisions below from meeting a zero width or height.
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
    // A relative path is looked up in the Qt resources: "assets/a.png" becomes ":/assets/a.png".
    // Resource and absolute paths stay as they are.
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
    // Rounded corners and the space around a contained picture are left unpainted, so Qt must
    // still fill what lies behind the view.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Starting a running timer restarts it, so a burst of resizes ends in one requestDrawn().
    drawTimer_.setSingleShot(true);
    connect(&drawTimer_, &QTimer::timeout, this, &NetworkImage::requestDrawn);
}

// The request goes out from here, so a setCache() or setDiskCache() called afterwards comes too
// late for it.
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
    // Setting the same address again does nothing, even after a failure. The Empty test lets a
    // fresh view, whose url_ is empty too, go on to start() with an empty address.
    if (url == url_ && state_ != State::Empty)
        return;
    // The picture it showed is no longer waited for here.
    if (state_ == State::Loading && !hasSource())
        cache().withdraw(url_, this);
    url_ = url;
    start();
}

void NetworkImage::setFit(BoxFit fit)
{
    // The fit is part of the drawn copy's key, so a change needs another copy; it also decides
    // hasHeightForWidth(), hence updateGeometry().
    fit_ = fit;
    updateGeometry();
    scheduleDrawn();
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
    // Raised before anything is asked for, so that callbacks of the previous load no longer match.
    // The resets below also clear natural_, which makes hasSource() false until the new source
    // comes.
    ++generation_;
    sourceFile_.clear();
    sourceImage_ = QImage();
    natural_ = QSize();
    drawn_ = QImage();
    drawnKey_ = {};
    wanted_ = {};
    drawTimer_.stop();
    announced_ = false;
    retried_ = false;
    errorText_.clear();
    progress_ = -1;
    stopSpinner();
    state_ = State::Loading;
    update();
    askForSource();
}

void NetworkImage::askForSource()
{
    const quint64 generation = generation_;
    cache().requestSource(
        url_, this,
        [this, generation](const ImageResult& result) {
            if (generation == generation_)
                takeSource(result);
        },
        [this, generation](qint64 received, qint64 total) {
            if (generation == generation_)
                setProgress(received, total);
        },
        diskCache_);
    // A kept picture answers in the next turn of the event loop; the ring turns only for one
    // that takes longer (a download, a cache still opening).
    if (placeholder_ == Placeholder::Progress) {
        // By the time this runs the view may have its source, have failed or have moved to another
        // address; each of these must keep the ring from starting.
        QTimer::singleShot(0, this, [this, generation] {
            if (generation == generation_ && state_ == State::Loading && !hasSource())
                startSpinner();
        });
    }
}

void NetworkImage::startSpinner()
{
    if (spinner_)
        return;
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

void NetworkImage::setProgress(qint64 received, qint64 total)
{
    // 50 of 200 bytes gives 0.25. A total of 0 or less gives -1, the turning ring, and more bytes
    // than declared stay at 1.
    progress_ = total > 0 ? qBound<qreal>(0.0, qreal(received) / qreal(total), 1.0) : -1;
    update();
}

void NetworkImage::stopSpinner()
{
    if (spinner_) {
        spinner_->stop();
        spinner_->deleteLater();
        // paintEvent() and startSpinner() both test this pointer, so it is cleared at once
        // although the object is deleted later.
        spinner_ = nullptr;
    }
}

namespace {

// The size a picture file shows at: from its header (turned by its EXIF orientation when a
// reader has to be asked).
QSize shownSizeOfFile(const QString& path)
{
    const QSize stored = imageSizeOfFile(path);
    // Other formats with a readable header need no reader; a JPEG may carry a rotation, so it goes
    // on to one.
    if (stored.isValid() && imageFormatOfFile(path) != "jpeg")
        return stored;
    QImageReader reader(path);
    setKnownFormat(reader, imageFormatOfFile(path));
    reader.setAutoTransform(true);
    QSize size = reader.size();
    // QImageReader::size() ignores the rotation. The Rotate90 bit is set in every quarter-turn
    // value, 270 degrees and the mirrored ones included, so a stored 4000x3000 becomes 3000x4000.
    if (size.isValid() && (reader.transformation() & QImageIOHandler::TransformationRotate90))
        size.transpose();
    return size.isValid() ? size : stored;
}

}  // namespace

void NetworkImage::takeSource(const ImageResult& result)
{
    stopSpinner();
    if (!result.ok()) {
        fail(result.error);
        return;
    }
    sourceFile_ = result.file;
    // A download's picture comes decoded: the copy to draw is scaled from it, nothing is read
    // again. It is let go once that copy is asked for, unless there is no kept file.
    sourceImage_ = result.image;
    natural_ = !result.image.isNull() ? result.image.size() : shownSizeOfFile(result.file);
    if (natural_.isEmpty()) {
        fail(QStringLiteral("the picture could not be read"));
        return;
    }
    // natural_ is set before the signal so that a slot can read pictureSize() and resize the view.
    // The state stays Loading until announce().
    emit sized();
    updateGeometry();
    update();
    // The view takes its size from the picture's: the copy is asked for once it is placed.
    drawTimer_.start(0);
}

void NetworkImage::fail(const QString& error)
{
    stopSpinner();
    // The state and text are set before the signal, which comes last: a slot may call setUrl()
    // without its new state being overwritten here.
    state_ = State::Failed;
    errorText_ = error;
    update();
    emit failed(error);
}

void NetworkImage::announce()
{
    state_ = State::Loaded;
    // announce() runs again for each new size, but loaded() is sent once per start().
    if (!announced_) {
        announced_ = true;
        emit loaded();
    }
}

// The size is in device pixels: a 100x50 view at ratio 1.5 asks for 150x75. Moving to a screen
// with another ratio therefore changes the key.
DrawnPictures::Key NetworkImage::drawnKey() const
{
    const qreal ratio = devicePixelRatioF();
    return {url_.toString(QUrl::FullyEncoded), QSize(qRound(width() * ratio), qRound(height() * ratio)), fit_};
}

void NetworkImage::scheduleDrawn()
{
    if (!hasSource())
        return;
    // While a view is being resized (a slide that grows as it turns in), the copy it has is
    // drawn scaled; the one at its new size is asked for once the size holds.
    drawTimer_.start(drawn_.isNull() ? 0 : 150);
}

void NetworkImage::requestDrawn()
{
    if (!hasSource() || state_ == State::Failed)
        return;
    const DrawnPictures::Key key = drawnKey();
    if (!isVisible() || key.isEmpty()) {
        // Nothing to draw yet: the picture has come all the same.
        if (!sourceFile_.isEmpty())
            sourceImage_ = QImage();
        if (drawn_.isNull() && wanted_.isEmpty())
            announce();
        return;
    }
    // The view is back at, or still at, the size of the copy it holds.
    if (key == drawnKey_ && !drawn_.isNull()) {
        announce();
        return;
    }
    // The decode for this size is already under way.
    if (key == wanted_)
        return;
    DrawnPictures& pictures = DrawnPictures::shared();
    // Another view may have had this copy made already; it is then shown without a decode.
    if (const QImage ready = pictures.find(key); !ready.isNull()) {
        setDrawn(key, ready);
        return;
    }
    wanted_ = key;
    if (drawn_.isNull())
        state_ = State::Loading;
    const quint64 generation = generation_;
    pictures.request(key, sourceFile_, sourceImage_, this, [this, generation, key](const QImage& image) {
        // The generation rules out an earlier load, the key an earlier size or fit of the same
        // load.
        if (generation != generation_ || !(key == wanted_))
            return;
        wanted_ = {};
        if (!image.isNull()) {
            setDrawn(key, image);
            // The view may have been resized meanwhile.
            if (!(drawnKey() == key))
                scheduleDrawn();
            return;
        }
        if (!sourceFile_.isEmpty() && !retried_ && diskCache_) {
            // A damaged kept file: dropped, and the picture fetched again.
            cache().remove(url_);
            // start() clears retried_, so the flag is set after it. Set before, a picture that
            // never decodes would be fetched again without end.
            start();
            retried_ = true;
            return;
        }
        fail(QStringLiteral("the reply is not an image"));
    });
    // Without a kept file the image stays, since copies for later sizes have nothing else to be
    // scaled from.
    if (!sourceFile_.isEmpty())
        sourceImage_ = QImage();
}

void NetworkImage::setDrawn(const DrawnPictures::Key& key, const QImage& image)
{
    drawn_ = image;
    drawnKey_ = key;
    update();
    announce();
}

void NetworkImage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    scheduleDrawn();
}

void NetworkImage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A picture announced while the view was hidden has no copy yet, so it counts as loading again
    // until one is drawn.
    if (hasSource() && drawn_.isNull())
        state_ = State::Loading;
    scheduleDrawn();
}

QSize NetworkImage::sizeHint() const
{
    return hasSource() ? natural_ : QSize(0, 0);
}

bool NetworkImage::hasHeightForWidth() const
{
    return fit_ == BoxFit::fitWidth && hasSource();
}

int NetworkImage::heightForWidth(int width) const
{
    if (!hasSource())
        return QWidget::heightForWidth(width);
    // hasSource() guarantees a width above zero. A 400x200 picture at width 300 gives 150.
    return qRound(qreal(width) * natural_.height() / natural_.width());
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
        // A pixmap of 200x100 pixels at ratio 2 counts as 100x50 here, so none and scaleDown keep
        // its logical size.
        const QSizeF natural = QSizeF(pm.size()) / pm.devicePixelRatio();
        p.drawPixmap(fittedRect(fit_, natural, box), pm, QRectF(pm.rect()));
    };

    switch (state_) {
    case State::Loaded:
    case State::Loading:
        if (!drawn_.isNull()) {
            // The copy is made at the view's size, already fitted and cut to it.
            p.drawImage(fittedRect(fit_, QSizeF(natural_), box).intersected(box), drawn_);
            break;
        }
        if (state_ == State::Loading && !hasSource() && placeholder_ == Placeholder::Progress &&
            (spinner_ || progress_ >= 0)) {
            // The ring stays between 8 and 36 across: with a stroke of 4, a 30x30 box gives 22 and
            // a 100x100 box gives 36.
            const qreal side = qMax<qreal>(8, qMin<qreal>(36, qMin(box.width(), box.height()) - strokeWidth_ * 2));
            QRectF ring(0, 0, side, side);
            ring.moveCenter(box.center());
            p.setPen(QPen(placeholderColor_, strokeWidth_, Qt::SolidLine, Qt::RoundCap));
            // drawArc() counts in sixteenths of a degree, and negative spans run clockwise. From
            // the top, a progress of 0.25 spans -1440, a quarter turn.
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
