#include "platform/launch_frame.h"

#include "platform/raw_picture.h"
#include "platform/waiting_arc.h"

#include <QImageReader>
#include <QPainter>
#include <QResizeEvent>

namespace platform {

namespace {
LaunchFrame* current = nullptr;

// The built-in logo is plain pixels (raw_picture), drawn without decoding; another picture is
// read as a PNG.
QImage readLogo(const QString& path)
{
    if (path.endsWith(QStringLiteral(".rgba")))
        return raw_picture::read(path);
    // Even told the format, a reader that may detect formats loads every image plugin to ask
    // whether one would rather read it: the frame would wait for the SVG and JPEG libraries.
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

constexpr int kTurnStepDegrees = 6;  // one turn a second at the tick below
constexpr int kTickMs = 16;
constexpr qreal kArcWidth = 3;
// The logo's box, in logical pixels; the indicator sits under it.
constexpr int kLogoSize = 96;
constexpr int kIndicatorGap = 40;
}  // namespace

WaitingIndicator::WaitingIndicator(QColor color, QWidget* parent) : QWidget(parent), color_(std::move(color))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(kDiameter, kDiameter);
    timer_.setInterval(kTickMs);
    connect(&timer_, &QTimer::timeout, this, [this] {
        angle_ = (angle_ + kTurnStepDegrees) % 360;
        update();
    });
}

void WaitingIndicator::setColor(QColor color)
{
    color_ = std::move(color);
    update();
}

void WaitingIndicator::showEvent(QShowEvent*)
{
    timer_.start();
}

void WaitingIndicator::hideEvent(QHideEvent*)
{
    timer_.stop();
}

void WaitingIndicator::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const qreal inset = kArcWidth / 2 + 1;
    drawWaitingArc(p, QRectF(rect()).adjusted(inset, inset, -inset, -inset), color_, kArcWidth, angle_ * 16);
}

LaunchFrame::LaunchFrame(LaunchLook look, QWidget* parent)
    : QWidget(parent), look_(std::move(look)), indicator_(new WaitingIndicator(look_.indicator, this))
{
    current = this;
    setObjectName(QStringLiteral("launchFrame"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (!look_.logo.isEmpty()) {
        logo_ = QPixmap::fromImage(readLogo(look_.logo));
        logo_.setDevicePixelRatio(look_.logoScale);
    }
    resize(kDefaultSize);
}

LaunchFrame::~LaunchFrame()
{
    if (current == this)
        current = nullptr;
}

LaunchFrame* LaunchFrame::instance()
{
    return current;
}

void LaunchFrame::setContent(QWidget* content)
{
    if (content_ == content)
        return;
    content_ = content;
    if (content_) {
        content_->setParent(this);
        content_->setGeometry(rect());
        content_->show();
        content_->raise();
    }
    indicator_->setVisible(!content_);
}

bool LaunchFrame::isWaiting() const
{
    return indicator_->isVisibleTo(this);
}

void LaunchFrame::place()
{
    const QPoint centre = rect().center();
    const int logoBottom = centre.y() + kLogoSize / 2;
    indicator_->move(centre.x() - indicator_->width() / 2, logoBottom + kIndicatorGap);
    if (content_)
        content_->setGeometry(rect());
}

void LaunchFrame::resizeEvent(QResizeEvent*)
{
    place();
}

void LaunchFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), look_.background);
    if (!logo_.isNull() && !content_) {
        const QSizeF size = logo_.deviceIndependentSize();
        const QPointF at = QPointF(rect().center()) - QPointF(size.width() / 2, size.height() / 2);
        p.drawPixmap(at, logo_);
    }
    if (!painted_) {
        painted_ = true;
        // Told once the paint event has been handled, i.e. the frame is drawn.
        QTimer::singleShot(0, this, &LaunchFrame::firstFramePainted);
    }
}

}  // namespace platform
