/*
 * Builds a banner from three layers: a picture painted by the widget itself, and above it a logo
 * and a jackpot counter as child widgets. The public constructor fills a Look from the shared
 * jackpot style and delegates to the protected one, which decides once whether the banner has
 * content. Each resize and each bounce step ends in the virtual place(), which sets both
 * children's geometry from the current size and bounceOffset_. A null number_ marks the collapsed
 * banner, and the sizing, placing and painting code tests it first.
 */
#include "component/animated_number/jp_banner.h"

#include "component/animated_number/animated_number.h"
#include "component/origin_style.h"
#include "engine/assets.h"
#include "engine/network_image.h"
#include "kit/on_screen.h"
#include "services/auth_manager.h"
#include "util/layout_util.h"

#include <QPainter>
#include <QVariantAnimation>

JpBanner::JpBanner(qint64 platformId, GameCatagory catagory, std::optional<double> jackpot, QWidget* parent,
                   kit::JackpotCounter::Request request, engine::Clock& clock)
    : JpBanner({QString::fromLatin1(originStyles().jackpot.bannerAsset), originStyles().jackpot.bannerMaxWidth,
                originStyles().jackpot.bannerAspect, originStyles().jackpot.bannerFrameShare},
               platformId, std::move(catagory), jackpot, parent, std::move(request), clock)
{
}

JpBanner::JpBanner(Look look, qint64 platformId, GameCatagory catagory, std::optional<double> jackpot, QWidget* parent,
                   kit::JackpotCounter::Request request, engine::Clock& clock)
    : QWidget(parent), look_(std::move(look)), platformId_(platformId), catagory_(std::move(catagory))
{
    const auto& jp = originStyles().jackpot;
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setMaximumWidth(look_.maxWidth);
    // Returning here leaves logo_, number_ and bounce_ null for the banner's whole life; a figure
    // that comes later does not bring it back.
    if (!showsFor(jackpot)) {
        setFixedHeight(0);
        hide();
        return;
    }
    logo_ = new engine::NetworkImage(QUrl(catagory_.img.value_or(QString())), BoxFit::fitWidth, this);
    logo_->setAttribute(Qt::WA_TransparentForMouseEvents);
    number_ = new AnimatedNumber(kit::JackpotCounter::Settings::banner(platformId_, jackpot), true, this,
                                 std::move(request), clock);
    // The figure stays on the picture: a long one is written smaller.
    number_->setFitted(true);
    if (AuthManager::instance().app().gameListStyle == GameListStyle::animated) {
        // A gentle bounce about the logo's resting place, without end.
        bounce_ = new QVariantAnimation(this);
        // Start and end are both 0, so the endless loop has no jump where it restarts; the
        // negative middle value lifts the logo, as y grows downwards.
        bounce_->setStartValue(0.0);
        bounce_->setKeyValueAt(0.5, -jp.bounceHeight);
        bounce_->setEndValue(0.0);
        bounce_->setEasingCurve(QEasingCurve::InOutSine);
        bounce_->setDuration(jp.bounceMs);
        bounce_->setLoopCount(-1);
        connect(bounce_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
            bounceOffset_ = value.toReal();
            place();
        });
        kit::playWhileOnScreen(this, bounce_);
    }
}

JpBanner::~JpBanner() = default;

bool JpBanner::showsFor(std::optional<double> jackpot)
{
    return jackpot && *jackpot != 0;
}

bool JpBanner::logoBounces() const
{
    return bounce_ != nullptr;
}

int JpBanner::heightForWidth(int width) const
{
    if (!number_)
        return 0;
    // Width beyond the maximum adds no height: with maxWidth 500 and aspect 4, a width of 400
    // gives 100, and 500 or 800 gives 125.
    return qRound(qMin(width, look_.maxWidth) / look_.aspect);
}

QSize JpBanner::sizeHint() const
{
    return {look_.maxWidth, heightForWidth(look_.maxWidth)};
}

void JpBanner::place()
{
    const auto& jp = originStyles().jackpot;
    if (!number_)
        return;
    const int w = width();
    const int logoWidth = jp.logoMaxWidth;
    const int logoHeight = logoWidth;
    const int left = w > jp.wideBannerAbove ? jp.logoLeftWide : jp.logoLeft;
    const int bottom = w > jp.tallBannerAbove ? jp.logoBottomTall : jp.logoBottom;
    logo_->setGeometry(left, height() - bottom - logoHeight + qRound(bounceOffset_), logoWidth, logoHeight);
    const int counterLeft = qRound(layout_util::isLayWidBig(this) ? w / 3.0 : w / 2.5);
    // The room is what lies between the counter's left edge and the frame: at width 600 with a
    // frameShare of 0.1, a left edge of 240 leaves 540 - 240 = 300. The lower bound of 0 keeps a
    // very small banner from passing a negative size.
    number_->setGeometry(counterLeft, jp.counterTop, qMax(0, figureRight() - counterLeft),
                         qMax(0, height() - jp.counterTop));
}

int JpBanner::figureRight() const
{
    return width() - qRound(width() * look_.frameShare);
}

void JpBanner::resizeEvent(QResizeEvent*)
{
    place();
}

void JpBanner::paintEvent(QPaintEvent*)
{
    if (!number_)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Requested for the current size and pixel ratio; if it is null, the logo and counter still
    // show without a picture behind them.
    const QPixmap ground = engine::assets::pixmap(look_.asset, size(), devicePixelRatioF());
    if (!ground.isNull())
        p.drawPixmap(rect(), ground);
}
