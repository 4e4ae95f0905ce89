#pragma once
// The promotion slides the Malaysia home page opens once a session exists: the site's slides,
// one at a time, moving up to the next every 5 seconds (and round again after the last), or
// dragged; a column of dots tells which one shows. A tap runs the slide's action: its address in
// the browser or the default opener (when the address policy allows it), an in-app path, or a
// game launched in the slider's way. The dialog stays open whatever a tap opens. The slides turn
// on the kit's carousel (a single slide stays still).

#include "engine/clock.h"
#include "model/slideshow.h"

#include <QList>
#include <QWidget>

class QVariantAnimation;
namespace kit {
class Carousel;
class GameLauncher;
}  // namespace kit
namespace engine {
class NetworkImage;
}

class SSSlider : public QWidget {
    Q_OBJECT
public:
    explicit SSSlider(QList<Slideshow> slides, QWidget* parent = nullptr);
    // Tests: the clock of the automatic turn.
    SSSlider(QList<Slideshow> slides, engine::Clock& clock, QWidget* parent = nullptr);
    ~SSSlider() override;

    const QList<Slideshow>& slides() const { return slides_; }
    int current() const;
    // The height of a slide for the window the slider is in: its width times the theme's ratio,
    // at most 650.
    int slideHeight() const;
    static int slideHeightFor(int screenWidth, double ratio);

    // Moves on to the next slide (the first after the last), as the automatic turn does.
    void next();
    // The slide's action, as a tap on it runs it.
    void runAction(int index);

    engine::NetworkImage* picture(int index) const { return pictures_.value(index); }
    // The running turn from one slide to the next (nullptr between turns); tests finish it.
    QVariantAnimation* transition() const;

    QSize sizeHint() const override;

signals:
    void slideChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect carouselRect() const;

    QList<Slideshow> slides_;
    QList<engine::NetworkImage*> pictures_;
    kit::Carousel* carousel_;
    kit::GameLauncher* launcher_;
};
