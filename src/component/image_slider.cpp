/*
 * Shows a hall's slides in a carousel and follows the link of the one tapped. The constructor
 * makes the carousel without pages, fixes the height and starts load(), which filters and sorts
 * the site's answer into slides_; showSlides() then turns that list into pages. Page numbers and
 * positions in slides_ must agree, because openSlide() looks the slide up by the tapped page's
 * index.
 */
#include "component/image_slider.h"

#include "component/launch_policy.h"
#include "component/origin_style.h"
#include "engine/network_image.h"
#include "flows/site_notices.h"
#include "kit/asset_picture.h"
#include "kit/carousel.h"
#include "flows/failure_handler.h"
#include "flows/game_launcher.h"
#include "kit/guarded.h"
#include "kit/window_follow.h"
#include "flows/slide_link.h"
#include "services/auth_manager.h"
#include "util/constants.h"
#include "util/layout_util.h"

#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

kit::Carousel::Settings carouselSettings(const ImageSlider::Options& options)
{
    const auto& st = originStyles().imageSlider;
    // Ready-made settings replace the whole set, so direction, reverse and enlargeCentre then have
    // no effect.
    if (options.carousel)
        return *options.carousel;
    return {.orientation = options.direction,
            .reverse = options.reverse,
            .enlargeFactor = options.enlargeCentre ? st.enlargeFactor : 0.0,
            .intervalMs = st.intervalMs,
            .transitionMs = st.transitionMs};
}

QWidget* slidePicture(const Slideshow& slide)
{
    const auto& st = originStyles().imageSlider;
    const QString path = slide.imageUrl.value_or(QString());
    // A slide without a picture still gets a blank page: leaving it out would shift the later
    // pages against slides_, and a tap would follow another slide's link.
    if (path.isEmpty())
        return new QWidget;
    const QString address = Constants::imgDomain() + path;
    auto* picture = new engine::NetworkImage(QUrl(address), BoxFit::fitWidth);
    picture->setPlaceholder(engine::NetworkImage::Placeholder::Progress, st.missingText,
                            st.progressStroke);
    picture->setErrorState(engine::NetworkImage::ErrorState::message(
        address + QStringLiteral(" NOT FOUND"), st.missingText, st.missingFill));
    return picture;
}

}  // namespace

ImageSlider::ImageSlider(qint64 hallId, Options options, QWidget* parent)
    : ImageSlider(hallId, options, engine::Clock::system(), parent)
{
}

ImageSlider::ImageSlider(qint64 hallId, Options options, engine::Clock& clock, QWidget* parent)
    : QWidget(parent),
      hallId_(hallId),
      options_(options),
      carousel_(new kit::Carousel(carouselSettings(options), clock, this)),
      launcher_(new kit::GameLauncher(this, launch_policy::slider()))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(carousel_);
    connect(carousel_, &kit::Carousel::tapped, this, &ImageSlider::openSlide);
    followScreen();
    // The height follows the window's width (a tablet turned, a desktop window resized).
    kit::followWindowSize(this, [this] { followScreen(); });
    kit::detach(load(), "slideshow");
}

ImageSlider::~ImageSlider() = default;

QList<Slideshow> ImageSlider::hallSlides(const QList<Slideshow>& all, qint64 hallId)
{
    QList<Slideshow> shown;
    for (const Slideshow& slide : all)
        if (slide.shouldShow(hallId))
            shown.append(slide);
    // The sort is stable, so slides with equal keys keep the site's order: 2, none, 1, none
    // becomes none, none, 1, 2, the two without a key staying as they came.
    std::stable_sort(shown.begin(), shown.end(), [](const Slideshow& a, const Slideshow& b) {
        return a.sort.value_or(0) < b.sort.value_or(0);
    });
    return shown;
}

QString ImageSlider::fallbackAsset(const QString& appName)
{
    const auto& st = originStyles().imageSlider;
    // Only the app name is lowered here, so the style's site name has to be in lower case to
    // match.
    return appName.toLower() == QLatin1String(st.animatedFallbackSite) ? QString::fromLatin1(st.fallbackAnimatedAsset)
                                                                         : QString::fromLatin1(st.fallbackAsset);
}

double ImageSlider::heightFor(std::optional<double> height, int screenWidth, bool wide)
{
    const auto& st = originStyles().imageSlider;
    if (height)
        return *height;
    // With the share of 420 / 1280, a narrow screen of 400 gives 131.25, and one of 1280 with
    // `wide` set gives 420.
    if (!layout_util::isLayWidBig(screenWidth) || wide)
        return screenWidth * st.widthShare;
    return st.wideLayoutHeight;
}

double ImageSlider::sliderHeight() const
{
    const int screen = layout_util::screenWidth(this);
    // The share wins over `height`: 0.5 on a screen of 400 gives 200, whatever `height` holds.
    if (options_.screenShare)
        return screen * *options_.screenShare;
    return heightFor(options_.height, screen, options_.wide);
}

QSize ImageSlider::sizeHint() const
{
    return QSize(layout_util::screenWidth(this), int(std::ceil(sliderHeight())));
}

void ImageSlider::followScreen()
{
    // Rounded up as in sizeHint(), so 131.25 takes 132 pixels and no part of a row is lost.
    setFixedHeight(int(std::ceil(sliderHeight())));
}

QCoro::Task<void> ImageSlider::load()
{
    // The site's list answers empty on any failure: the built-in banner then shows.
    const auto answer = co_await kit::guarded(this, kit::notices::slides());
    if (answer.dropped)
        co_return;
    slides_ = hallSlides(answer.value.value_or(QList<Slideshow>()), hallId_);
    // Set before the signal goes out, so a listener finds isLoaded() true and the pages in place.
    loaded_ = true;
    showSlides();
    emit loaded();
}

void ImageSlider::showSlides()
{
    QList<QWidget*> pages;
    if (slides_.isEmpty()) {
        pages.append(new kit::AssetPicture(fallbackAsset(AuthManager::instance().app().appName), BoxFit::fitWidth));
    } else {
        for (const Slideshow& slide : slides_)
            pages.append(slidePicture(slide));
    }
    carousel_->setPages(pages);
}

// Until slides arrive, and while the banner shows, slides_ is empty, so any index, the banner's
// own 0 included, fails the range check.
void ImageSlider::openSlide(int index)
{
    // The built-in banner does nothing.
    if (index < 0 || index >= slides_.size())
        return;
    // An address the policy refuses opens nothing, as one the device cannot open.
    kit::followSlide(this, slides_.at(index), *launcher_, url_policy::Schemes::WebOnly);
}
