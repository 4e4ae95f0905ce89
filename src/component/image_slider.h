#pragma once
// The banner carousel of one game hall in the default layout (the template-5 slider is the same
// carousel with its own timings): the site's slides for the hall, lowest "sort" first (a slide
// without one counts as 0), one at a time, turning every 5 s and round again, held while
// pressed. A tap follows the slide's link: an address inside or outside the client (web
// addresses only; another one opens nothing), an in-app path, the slide's game or its
// provider's lobby. A site without slides for the hall (or whose slides could not be had) shows
// the built-in banner, which does nothing on a tap.
//
// Partners: kit::notices::slides (once, at creation), kit::Carousel, kit::followSlide,
// the slider's launch policy.

#include "engine/clock.h"
#include "kit/carousel.h"
#include "model/slideshow.h"

#include <QCoroTask>
#include <QList>
#include <QWidget>
#include <optional>

namespace kit {
class GameLauncher;
}  // namespace kit

struct ImageSliderOptions {
    // The carousel's height; without one it follows the screen (heightFor).
    std::optional<double> height;
    // A height that follows the screen: its width times this (in place of `height`).
    std::optional<double> screenShare;
    Qt::Orientation direction = Qt::Horizontal;
    // On the wide layout, the screen-derived height instead of the fixed one.
    bool wide = false;
    bool enlargeCentre = false;
    bool reverse = false;
    // The carousel's own settings, in place of those the options above make (the template-5
    // slider's timings, arrows and dots).
    std::optional<kit::Carousel::Settings> carousel;
};

class ImageSlider : public QWidget {
    Q_OBJECT
public:
    using Options = ImageSliderOptions;

    explicit ImageSlider(qint64 hallId, Options options = {}, QWidget* parent = nullptr);
    // Tests: the clock of the automatic turns.
    ImageSlider(qint64 hallId, Options options, engine::Clock& clock, QWidget* parent = nullptr);
    ~ImageSlider() override;

    // The slides of `hallId` among the site's, in the order shown.
    static QList<Slideshow> hallSlides(const QList<Slideshow>& all, qint64 hallId);
    // The built-in banner for a site (the build's app name).
    static QString fallbackAsset(const QString& appName);
    // The height: the given one; else the screen's width × 420 / 1280 when the layout is narrow
    // or `wide` is set, and 229.6875 on the wide layout.
    static double heightFor(std::optional<double> height, int screenWidth, bool wide);

    qint64 hallId() const { return hallId_; }
    double sliderHeight() const;
    // The slideshow's answer has been handled (the slides or the built-in banner show).
    bool isLoaded() const { return loaded_; }
    const QList<Slideshow>& slides() const { return slides_; }
    kit::Carousel* carousel() const { return carousel_; }

    // What a tap on the slide at `index` does.
    void openSlide(int index);

    QSize sizeHint() const override;

signals:
    void loaded();

private:
    QCoro::Task<void> load();
    void showSlides();
    void followScreen();

    qint64 hallId_;
    Options options_;
    QList<Slideshow> slides_;
    bool loaded_ = false;
    kit::Carousel* carousel_;
    kit::GameLauncher* launcher_;
};
