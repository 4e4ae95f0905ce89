#pragma once
// The banner over a game grid while the selected platform has a jackpot: the jackpot picture, the
// platform's logo (bouncing in the animated menu style) and a fast banner counter that counts
// from the figure the grid already has, written smaller when it would run past the banner's right
// edge. A banner without a figure, or with 0, takes no room.
// The template-5 banner is this one on its own picture, with the logo and the figure placed its
// way (a subclass giving its Look and place()).

#include "engine/clock.h"
#include "flows/jackpot_counter.h"
#include "model/game_catagory.h"

#include <QWidget>
#include <optional>

class AnimatedNumber;
class QVariantAnimation;
namespace engine {
class NetworkImage;
}

class JpBanner : public QWidget {
    Q_OBJECT
public:
    JpBanner(qint64 platformId, GameCatagory catagory, std::optional<double> jackpot, QWidget* parent = nullptr,
             kit::JackpotCounter::Request request = kit::JackpotCounter::siteRequest(),
             engine::Clock& clock = engine::Clock::system());
    ~JpBanner() override;

    // The picture behind it and its proportions.
    struct Look {
        QString asset;
        int maxWidth = 0;
        qreal aspect = 1;  // width / height
        // The share of the width at the picture's right end (its frame) that the figure keeps
        // clear of.
        qreal frameShare = 0;
    };

    // Whether it shows at all: a figure other than 0.
    static bool showsFor(std::optional<double> jackpot);

    qint64 platformId() const { return platformId_; }
    AnimatedNumber* number() const { return number_; }
    engine::NetworkImage* logo() const { return logo_; }
    bool logoBounces() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    JpBanner(Look look, qint64 platformId, GameCatagory catagory, std::optional<double> jackpot, QWidget* parent,
             kit::JackpotCounter::Request request, engine::Clock& clock);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Puts the logo (moved by the bounce) and the figure in their places.
    virtual void place();
    qreal bounceOffset() const { return bounceOffset_; }
    // Where the figure's room ends, from the left edge: short of the picture's frame.
    int figureRight() const;

private:
    Look look_;
    qint64 platformId_;
    GameCatagory catagory_;
    engine::NetworkImage* logo_ = nullptr;
    AnimatedNumber* number_ = nullptr;
    QVariantAnimation* bounce_ = nullptr;
    qreal bounceOffset_ = 0;
};
