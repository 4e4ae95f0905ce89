#include "malaysia_app/lobby/ss_slider.h"

#include "engine/localization.h"
#include "engine/network_image.h"
#include "kit/game_launcher.h"
#include "kit/slide_link.h"
#include "malaysia_app/lobby/lobby_style.h"
#include "malaysia_app/lobby/my_launch.h"
#include "malaysia_app/widget/my_dialog.h"
#include "util/constants.h"
#include "util/layout_util.h"
#include "util/theme/theme_manager.h"

#include <QApplication>
#include <QEasingCurve>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace sl = lobby_style::slider;

SSSlider::SSSlider(QList<Slideshow> slides, QWidget* parent) : SSSlider(std::move(slides), engine::Clock::system(), parent)
{
}

SSSlider::SSSlider(QList<Slideshow> slides, engine::Clock& clock, QWidget* parent)
    : QWidget(parent),
      slides_(std::move(slides)),
      carousel_(new QWidget(this)),
      turn_(new QVariantAnimation(this)),
      launcher_(new kit::GameLauncher(this, my_launch::policy(my_launch::Control::slider)))
{
    carousel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (const Slideshow& slide : slides_) {
        auto* picture = new engine::NetworkImage(carousel_);
        picture->setFit(BoxFit::fitWidth);
        // A slide without a picture address shows nothing (the failed state).
        if (slide.imageUrl)
            picture->setUrl(QUrl(Constants::imgDomain() + *slide.imageUrl));
        else
            picture->setUrl(QUrl());
        pictures_.append(picture);
    }

    turn_->setStartValue(0.0);
    turn_->setEndValue(1.0);
    turn_->setDuration(sl::transitionMs);
    QEasingCurve fastOutSlowIn(QEasingCurve::BezierSpline);
    fastOutSlowIn.addCubicBezierSegment(QPointF(0.4, 0.0), QPointF(0.2, 1.0), QPointF(1.0, 1.0));
    turn_->setEasingCurve(fastOutSlowIn);
    connect(turn_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        progress_ = value.toReal();
        placePictures();
    });
    connect(turn_, &QVariantAnimation::finished, this, [this] {
        if (incoming_ >= 0)
            settle(incoming_);
    });

    autoPlay_ = clock.makeTimer([this] { next(); });
    setCursor(Qt::PointingHandCursor);
}

SSSlider::~SSSlider() = default;

int SSSlider::slideHeightFor(int screenWidth, double ratio)
{
    return qMin(sl::maxHeight, int(screenWidth * ratio));
}

int SSSlider::slideHeight() const
{
    return slideHeightFor(layout_util::screenWidth(this), ThemeManager::instance().mySSSliderRatio());
}

QSize SSSlider::sizeHint() const
{
    return QSize(layout_util::screenWidth(this), slideHeight() + sl::bottomGap);
}

QVariantAnimation* SSSlider::transition() const
{
    return turn_->state() == QAbstractAnimation::Running ? turn_ : nullptr;
}

QRect SSSlider::carouselRect() const
{
    return QRect(0, 0, qMax(0, width() - sl::dotColumn), qMin(height(), slideHeight()));
}

void SSSlider::next()
{
    if (slides_.isEmpty())
        return;
    if (slides_.size() == 1) {
        // One slide loops on itself: nothing moves.
        restartAutoPlay();
        return;
    }
    turnTo((current_ + 1) % int(slides_.size()), 1);
}

void SSSlider::turnTo(int index, int direction)
{
    autoPlay_->stop();
    incoming_ = index;
    direction_ = direction;
    turn_->stop();
    turn_->setStartValue(progress_);
    turn_->start();
}

void SSSlider::settle(int index)
{
    const bool changed = index != current_;
    current_ = index;
    incoming_ = -1;
    progress_ = 0;
    placePictures();
    update();
    restartAutoPlay();
    if (changed)
        emit slideChanged(current_);
}

void SSSlider::restartAutoPlay()
{
    if (isVisible() && !slides_.isEmpty())
        autoPlay_->start(sl::autoPlayMs);
}

void SSSlider::placePictures()
{
    const QRect box = carouselRect();
    carousel_->setGeometry(box);
    const int h = box.height();
    for (int i = 0; i < pictures_.size(); ++i) {
        engine::NetworkImage* picture = pictures_[i];
        int top = 0;
        if (i == current_) {
            top = -qRound(progress_ * h * direction_);
        } else if (i == incoming_) {
            top = qRound((1.0 - progress_) * h * direction_);
        } else {
            picture->hide();
            continue;
        }
        picture->setGeometry(0, top, box.width(), h);
        picture->show();
    }
}

void SSSlider::resizeEvent(QResizeEvent*)
{
    placePictures();
}

void SSSlider::showEvent(QShowEvent*)
{
    restartAutoPlay();
}

void SSSlider::hideEvent(QHideEvent*)
{
    autoPlay_->stop();
    turn_->stop();
}

void SSSlider::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect box = carouselRect();
    const int n = int(slides_.size());
    const int column = box.right() + 1;
    const int total = n * sl::dot + qMax(0, n - 1) * sl::dotGap;
    int top = box.top() + (box.height() - total) / 2;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
        p.setBrush(QColor::fromRgba(i == current_ ? sl::dotCurrent : sl::dotOther));
        p.drawEllipse(QRectF(column + (sl::dotColumn - sl::dot) / 2.0, top, sl::dot, sl::dot));
        top += sl::dot + sl::dotGap;
    }
}

void SSSlider::mousePressEvent(QMouseEvent* event)
{
    if (!carouselRect().contains(event->position().toPoint()))
        return;
    pressed_ = true;
    dragged_ = false;
    pressPos_ = event->position().toPoint();
    autoPlay_->stop();
}

void SSSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed_ || slides_.size() < 2)
        return;
    const int dy = event->position().toPoint().y() - pressPos_.y();
    if (!dragged_ && qAbs(dy) < QApplication::startDragDistance())
        return;
    dragged_ = true;
    turn_->stop();
    const int n = int(slides_.size());
    // Up brings the next slide from below, down the one before from above.
    direction_ = dy < 0 ? 1 : -1;
    incoming_ = (current_ + direction_ + n) % n;
    progress_ = qBound(0.0, qAbs(dy) / qreal(qMax(1, carouselRect().height())), 1.0);
    placePictures();
}

void SSSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressed_)
        return;
    pressed_ = false;
    if (!dragged_) {
        restartAutoPlay();
        if (carouselRect().contains(event->position().toPoint()))
            runAction(current_);
        return;
    }
    dragged_ = false;
    // Dragged a quarter of the way, the slide coming in takes the place; less, it goes back.
    if (progress_ >= 0.25 && incoming_ >= 0)
        turnTo(incoming_, direction_);
    else
        settle(current_);
}

void SSSlider::runAction(int index)
{
    if (index < 0 || index >= slides_.size())
        return;
    if (kit::followSlide(this, slides_.at(index), *launcher_, url_policy::Schemes::WebAndApps) == kit::SlideLink::refused)
        MyDialog::bunnyGirl(this, i18n("deviceNotSupport"));
}
