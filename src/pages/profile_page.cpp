/*
 * Lays out a fixed card in the middle of a page and keeps it square as the page changes width. The
 * constructor puts the scaffold together, with a tappable picture as its trailing control, and
 * centres the card between two stretches. Each resize then takes the card's side from cardSide,
 * and a tap on the picture goes through closePage to the route the page stands in. Card and bar
 * paint themselves from the origin style set.
 */
#include "pages/profile_page.h"

#include "component/origin_style.h"
#include "engine/assets.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "engine/network_image.h"
#include "kit/avatar_address.h"
#include "kit/layout_kit.h"
#include "kit/page_scaffold.h"
#include "kit/paint.h"
#include "kit/tappable.h"
#include "util/route_util.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

namespace {

kit::PageStyle pageStyle()
{
    return kit::variant(kit::layoutKit().styles().page, [](kit::PageStyle& s) {
        const auto& pp = originStyles().profilePage;
        // In ObjectMode the points are fractions of the painted area, so (0, 0) to (0, 1) runs
        // from its top to its bottom at any size.
        QLinearGradient ground(0, 0, 0, 1);
        ground.setCoordinateMode(QGradient::ObjectMode);
        ground.setColorAt(0, pp.groundTop);
        ground.setColorAt(1, pp.groundBottom);
        s.background = QBrush(ground);
        s.bodyPadding = QMargins();
    });
}

// The empty rounded bar under the avatar.
class EmptyBar : public QWidget {
public:
    explicit EmptyBar(QWidget* parent) : QWidget(parent) {
        const auto& pp = originStyles().profilePage; setFixedSize(pp.barSize); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& pp = originStyles().profilePage;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Half the height as the radius makes both ends fully round.
        kit::fillRounded(p, rect(), height() / 2.0, pp.bar);
    }
};

}  // namespace

// The square card with its two decorations at opposite corners.
class ProfilePage::Card : public QWidget {
public:
    explicit Card(QWidget* parent) : QWidget(parent)
    {
        const auto& pp = originStyles().profilePage;
        auto* column = new QVBoxLayout(this);
        column->setSpacing(pp.columnGap);
        // This stretch and the equal one at the end keep the avatar, bar and label together in the
        // middle of the card's height.
        column->addStretch(1);
        auto* avatar = new engine::NetworkImage(kit::avatarUrl(QString::fromLatin1(pp.avatarCode)), BoxFit::contain, this);
        avatar->setFixedSize(pp.avatarSize, pp.avatarSize);
        column->addWidget(avatar, 0, Qt::AlignHCenter);
        column->addWidget(new EmptyBar(this), 0, Qt::AlignHCenter);
        auto* id = new QLabel(QStringLiteral("Player ID: "), this);
        kit::applyText(id, {.fontSize = pp.idSize, .color = pp.id});
        column->addWidget(id, 0, Qt::AlignHCenter);
        column->addStretch(1);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& pp = originStyles().profilePage;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        kit::fillRounded(p, rect(), pp.cardRadius, pp.card);
        const QSize deco(pp.decorationSize, pp.decorationSize);
        const qreal ratio = devicePixelRatioF();
        // Blue goes to the top right and yellow to the bottom left. Taking the decoration's size
        // off the card's keeps each one flush with its corner, whatever side the card has.
        p.drawPixmap(QPoint(width() - deco.width(), 0), engine::assets::pixmap(QStringLiteral("assets/profile/dec_blue.png"), deco, ratio));
        p.drawPixmap(QPoint(0, height() - deco.height()), engine::assets::pixmap(QStringLiteral("assets/profile/dec_yellow.png"), deco, ratio));
    }
};

ProfilePage::ProfilePage(QWidget* parent) : QWidget(parent)
{
    const auto& pp = originStyles().profilePage;
    page_ = kit::PageScaffold::filling(this, pageStyle());
    page_->setTitle(i18n("myAccountTitle"));
    page_->hideBackControl();
    auto* closePicture = new kit::Tappable<QLabel>([this] { closePage(); });
    closePicture->setPixmap(engine::assets::pixmap(QStringLiteral("assets/menu/close.png"),
                                                   QSize(pp.closeSize, pp.closeSize), devicePixelRatioF()));
    closePicture->setAlignment(Qt::AlignCenter);
    close_ = closePicture;
    page_->setTrailing(closePicture);

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, pp.cardTop, 0, pp.cardTop);
    card_ = new Card(body);
    column->addStretch(1);
    column->addWidget(card_, 0, Qt::AlignHCenter);
    column->addStretch(1);
    page_->setBody(body);
}

QWidget* ProfilePage::card() const
{
    return card_;
}

int ProfilePage::cardSide(int screenWidth)
{
    const auto& pp = originStyles().profilePage;
    // Rounded down, then capped. With a share of 3/4 and a cap of 500, a screen 390 wide gives
    // 292.5 and so 292, while one 800 wide gives 600 and so 500.
    return qMin(pp.cardMax, int(std::floor(screenWidth * pp.cardShare)));
}

void ProfilePage::closePage()
{
    // While the page stands in no route, a tap does nothing.
    if (engine::Route* route = route_util::routeOf(this))
        route->close();
}

void ProfilePage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The side follows the width alone; the height is not looked at.
    const int side = cardSide(width());
    card_->setFixedSize(side, side);
}
