#include "malaysia_app/pages/malaysia_home_app_bar.h"

#include "engine/assets.h"
#include "engine/network_image.h"
#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/login_dialog.h"
#include "malaysia_app/widget/my_amount_card.h"
#include "malaysia_app/widget/tap_label.h"
#include "malaysia_app/widget/user_info.h"
#include "services/auth_manager.h"
#include "util/theme/theme_manager.h"

#include <QPainter>

namespace home_app_bar {

// A picture from the assets, scaled to a height, that runs an action when tapped.
class IconButton : public TapLabel {
public:
    IconButton(const QString& assetPath, int height, std::function<void()> onTap, QWidget* parent = nullptr)
        : TapLabel(std::move(onTap), parent)
    {
        const QPixmap source = engine::assets::pixmap(assetPath);
        const int width = source.isNull() || source.height() == 0 ? height
                                                                   : qRound(source.width() * qreal(height) / source.height());
        setPixmap(engine::assets::pixmap(assetPath, QSize(width, height), devicePixelRatioF()));
        setFixedSize(width, height);
        setAccessibleName(assetPath);
    }
};

// The themed jackpot banner: its picture as wide as the room allows without passing the bar's
// height (fitted to the width alone, a wide window cut its frame), centred, the ticker over its
// bottom edge.
class JackpotBanner : public QWidget {
public:
    explicit JackpotBanner(QWidget* parent = nullptr) : QWidget(parent)
    {
        if (const auto& ticker = MalaysiaHomePage::parts().jackpotTicker)
            ticker_ = ticker();
        if (ticker_)
            ticker_->setParent(this);
    }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        const auto& ab = myStyles().homeAppBar;
        if (!ticker_)
            return;
        const QRectF picture = pictureRect();
        const int height = qMin(ticker_->sizeHint().height(), int(picture.height()));
        ticker_->setGeometry(QRect(int(picture.left()), int(picture.bottom()) - ab.tickerBottomInset - height,
                                   int(picture.width()), height));
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QPixmap picture = engine::assets::pixmap(ThemeManager::instance().jpbgPath());
        if (!picture.isNull())
            p.drawPixmap(pictureRect(), picture, QRectF(picture.rect()));
    }

public:
    // Where the picture stands when the banner is given `box`.
    static QRectF pictureRect(const QRectF& box)
    {
        // Its size only: the picture itself is decoded ahead for the first frame (preparePictures).
        const QSize picture = engine::assets::storedSize(ThemeManager::instance().jpbgPath());
        if (picture.isEmpty())
            return box;
        QRectF fitted = engine::fittedRect(BoxFit::contain, QSizeF(picture), box);
        fitted.moveCenter(box.center());
        return fitted;
    }

private:
    QRectF pictureRect() const { return pictureRect(QRectF(rect())); }

    QWidget* ticker_ = nullptr;
};

}  // namespace home_app_bar

MalaysiaHomePage::AppBar::AppBar(MalaysiaHomePage* page, bool loggedIn) : QWidget(page)
{
    const auto& ab = myStyles().homeAppBar;
    const App& app = AuthManager::instance().app();
    if (app.showBannerLogo) {
        // The slot ends where the banner's margin begins: a logo wider than the slot is shown
        // whole and smaller rather than cut.
        const BoxFit fit = app.logoFit == BoxFit::fitHeight || app.logoFit == BoxFit::cover ? BoxFit::contain
                                                                                        : app.logoFit;
        auto* logo = new engine::NetworkImage(QUrl(app.bannerUrl), fit, this);
        logo->setFixedSize(ab.logoWidth, ab.logoHeight);
        left_ = logo;
    } else if (loggedIn) {
        user_ = new UserInfoButton(this);
        left_ = user_;
    } else {
        left_ = new LoginButton(this);
    }

    if (loggedIn)
        news_ = new home_app_bar::IconButton(ThemeManager::instance().newsIconPath(), ab.newsIconHeight,
                                             [page] { page->openNews(); }, this);
    menu_ = new home_app_bar::IconButton(ThemeManager::instance().menuIconPath(), ab.menuIconHeight,
                                         [page] { page->openMenu(); }, this);
    if (loggedIn)
        card_ = new MyAmountCard(this);
    else if (app.showBannerLogo)
        smallLogin_ = new SmallLoginButton(this);

    if (app.showJpBanner) {
        if (app.jpBannerUsesLogo)
            banner_ = new engine::NetworkImage(QUrl(app.loadingLogoUrl), BoxFit::contain, this);
        else
            banner_ = new home_app_bar::JackpotBanner(this);
    }
    setFixedHeight(ab.height);
}

QRect MalaysiaHomePage::AppBar::bannerPicture() const
{
    if (!banner_)
        return {};
    return bannerPicture(banner_->geometry()).toAlignedRect();
}

void MalaysiaHomePage::AppBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QList<QColor>& colours = ThemeManager::instance().myAppBarColor();
    // The gradient runs from the right edge to the left one.
    QLinearGradient gradient(QPointF(width(), 0), QPointF(0, 0));
    for (int i = 0; i < colours.size(); ++i)
        gradient.setColorAt(colours.size() == 1 ? 0.0 : qreal(i) / (colours.size() - 1), colours[i]);
    p.fillRect(rect(), colours.isEmpty() ? QBrush(Qt::black) : QBrush(gradient));
}

void MalaysiaHomePage::AppBar::resizeEvent(QResizeEvent*)
{
    const auto& ab = myStyles().homeAppBar;
    const int w = width();
    const int h = height();
    const QSize leftSize = left_->sizeHint().isValid() ? left_->sizeHint() : left_->size();
    const QSize leftBox(left_->minimumWidth() > 0 ? left_->minimumWidth() : leftSize.width(),
                        qMin(h, left_->minimumHeight() > 0 ? left_->minimumHeight() : leftSize.height()));
    left_->setGeometry(ab.leftInset, (h - leftBox.height()) / 2, leftBox.width(), leftBox.height());

    // The right column, bottom up: the gap, the card (or the small log-in button, or an empty
    // strip), then the icon row.
    const int columnLeft = w - ab.rightColumnWidth;
    int bottom = h - ab.bottomGap;
    int bottomRightLeft = w;  // left edge of what stands at the column's foot
    if (card_) {
        // Inside the bar's right edge, like the icons above it.
        const QSize size = card_->sizeHint();
        card_->setGeometry(w - ab.iconRowRightInset - size.width(), bottom - size.height(), size.width(),
                           size.height());
        bottomRightLeft = card_->x();
        bottom -= size.height();
    } else if (smallLogin_) {
        const QSize size = smallLogin_->sizeHint();
        smallLogin_->setGeometry(w - ab.smallLoginGap - size.width(), bottom - size.height(), size.width(),
                                 size.height());
        bottomRightLeft = smallLogin_->x();
        bottom -= size.height();
    } else {
        bottom -= ab.emptyCardHeight;
    }
    int right = w - ab.iconRowRightInset;
    const int rowBottom = bottom - ab.iconRowBottomInset;
    menu_->move(right - menu_->width(), rowBottom - menu_->height());
    right -= menu_->width() + ab.iconGap;
    if (news_)
        news_->move(qMax(columnLeft, right - news_->width()), rowBottom - news_->height());

    if (banner_) {
        const int bannerHeight = qMin(ab.bannerMaxHeight, h);
        QRect box(ab.bannerSideMargin, (h - bannerHeight) / 2, qMax(0, w - 2 * ab.bannerSideMargin),
                  bannerHeight);
        // Centred on the bar while its picture keeps clear of the right column; on a narrow
        // bar it ends where that column begins (the wallet card's coin and the small log-in
        // button stood on the picture's frame).
        const int clearOf = qMin(columnLeft, bottomRightLeft) - ab.bannerGap;
        if (bannerPicture(box).right() > clearOf)
            box.setRight(qMax(box.left(), clearOf));
        banner_->setGeometry(box);
        banner_->lower();
    }
}

QRectF MalaysiaHomePage::AppBar::bannerPicture(const QRect& box) const
{
    if (dynamic_cast<home_app_bar::JackpotBanner*>(banner_))
        return home_app_bar::JackpotBanner::pictureRect(QRectF(box));
    if (auto* logo = qobject_cast<engine::NetworkImage*>(banner_); logo && !logo->pictureSize().isEmpty()) {
        QRectF fitted = engine::fittedRect(BoxFit::contain, QSizeF(logo->pictureSize()), QRectF(box));
        fitted.moveCenter(QRectF(box).center());
        return fitted;
    }
    return QRectF(box);
}
