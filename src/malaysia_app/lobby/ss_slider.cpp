/*
 * Shows a list of slides in a vertical kit carousel and paints, in a strip at its right, one dot
 * per slide with the current one in its own colour. The carousel does the turning, and its signals
 * drive this widget: a tap goes to runAction, and a change of slide repaints the dots and is
 * passed on as slideChanged. The height follows the window's width and the theme's ratio, and
 * carouselRect applies it to both the carousel and the dots.
 */
#include "malaysia_app/lobby/ss_slider.h"

#include "engine/localization.h"
#include "engine/network_image.h"
#include "kit/carousel.h"
#include "flows/game_launcher.h"
#include "flows/slide_link.h"
#include "malaysia_app/lobby/my_launch.h"
#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/my_dialog.h"
#include "util/constants.h"
#include "util/layout_util.h"
#include "util/theme/theme_manager.h"

#include <QPainter>

SSSlider::SSSlider(QList<Slideshow> slides, QWidget* parent) : SSSlider(std::move(slides), engine::Clock::system(), parent)
{
}

SSSlider::SSSlider(QList<Slideshow> slides, engine::Clock& clock, QWidget* parent)
    : QWidget(parent),
      slides_(std::move(slides)),
      carousel_(new kit::Carousel({.orientation = Qt::Vertical, .intervalMs = myStyles().lobby.slider.autoPlayMs,
                                   .transitionMs = myStyles().lobby.slider.transitionMs},
                                  clock, this)),
      launcher_(new kit::GameLauncher(this, my_launch::policy(my_launch::Control::slider)))
{
    QList<QWidget*> pages;
    // Reads slides_, since the constructor's parameter has already been moved from. One picture is
    // appended per slide, even without an address, so one index serves slides_, pictures_ and the
    // pages.
    for (const Slideshow& slide : slides_) {
        auto* picture = new engine::NetworkImage;
        picture->setFit(BoxFit::fitWidth);
        // A slide without a picture address shows nothing (the failed state).
        if (slide.imageUrl)
            picture->setUrl(QUrl(Constants::imgDomain() + *slide.imageUrl));
        else
            picture->setUrl(QUrl());
        pictures_.append(picture);
        pages.append(picture);
    }
    carousel_->setPages(pages);
    connect(carousel_, &kit::Carousel::tapped, this, &SSSlider::runAction);
    connect(carousel_, &kit::Carousel::currentChanged, this, [this](int index) {
        update();
        emit slideChanged(index);
    });
}

SSSlider::~SSSlider() = default;

int SSSlider::slideHeightFor(int screenWidth, double ratio)
{
    const auto& sl = myStyles().lobby.slider;
    // The product is cut to whole pixels before the cap: at a ratio of 0.5, a width of 375 gives
    // 187, while 1400 gives 700 and is held to the maximum.
    return qMin(sl.maxHeight, int(screenWidth * ratio));
}

int SSSlider::slideHeight() const
{
    return slideHeightFor(layout_util::screenWidth(this), ThemeManager::instance().mySSSliderRatio());
}

QSize SSSlider::sizeHint() const
{
    const auto& sl = myStyles().lobby.slider;
    return QSize(layout_util::screenWidth(this), slideHeight() + sl.bottomGap);
}

int SSSlider::current() const
{
    return carousel_->current();
}

QVariantAnimation* SSSlider::transition() const
{
    return carousel_->transition();
}

QRect SSSlider::carouselRect() const
{
    const auto& sl = myStyles().lobby.slider;
    return QRect(0, 0, qMax(0, width() - sl.dotColumn), qMin(height(), slideHeight()));
}

void SSSlider::next()
{
    carousel_->advance();
}

void SSSlider::resizeEvent(QResizeEvent*)
{
    carousel_->setGeometry(carouselRect());
}

void SSSlider::paintEvent(QPaintEvent*)
{
    const auto& sl = myStyles().lobby.slider;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect box = carouselRect();
    const int n = int(slides_.size());
    // QRect::right() is the last column inside the box, so the dot strip starts one pixel further.
    const int column = box.right() + 1;
    // Three dots of 8 with gaps of 6 would take 3 * 8 + 2 * 6 = 36. The qMax keeps an empty list
    // from yielding a negative gap.
    const int total = n * sl.dot + qMax(0, n - 1) * sl.dotGap;
    int top = box.top() + (box.height() - total) / 2;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
        p.setBrush(i == current() ? sl.dotCurrent : sl.dotOther);
        p.drawEllipse(QRectF(column + (sl.dotColumn - sl.dot) / 2.0, top, sl.dot, sl.dot));
        top += sl.dot + sl.dotGap;
    }
}

void SSSlider::runAction(int index)
{
    if (index < 0 || index >= slides_.size())
        return;
    if (kit::followSlide(this, slides_.at(index), *launcher_, url_policy::Schemes::WebAndApps) == kit::SlideLink::refused)
        MyDialog::bunnyGirl(this, i18n("deviceNotSupport"));
}
