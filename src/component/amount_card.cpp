/*
 * Shows the player's nickname and balance in a fixed-size row, with a refresh button and, in the
 * full look, a pulsing gift and a level group. The balance texts belong to a kit::BalanceLine, and
 * the card's getters pass its values on. A tap on refresh goes through reloadTapped() to the
 * wallet collector, whose busy signal then switches the button between arrows and ring. The gift
 * and the deposit picture open named pages through the navigator.
 */
#include "component/amount_card.h"

#include "component/origin_style.h"
#include "engine/assets.h"
#include "engine/navigator.h"
#include "engine/svg_view.h"
#include "kit/asset_picture.h"
#include "flows/balance_line.h"
#include "kit/level_mark.h"
#include "kit/on_screen.h"
#include "kit/spinner.h"
#include "kit/tappable.h"
#include "flows/wallet_card.h"
#include "services/auth_manager.h"
#include "util/theme/theme_manager.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVariantAnimation>
#include <QVBoxLayout>

namespace {

void openNamed(QWidget* context, const QString& name)
{
    // Without a navigator around `context` the tap does nothing.
    if (engine::Navigator* nav = engine::Navigator::of(context))
        nav->openNamed(name);
}

// A picture that runs an action on a tap.
class TapPicture : public kit::Tappable<kit::AssetPicture> {
public:
    TapPicture(const QString& asset, int width, std::function<void()> onTap, QWidget* parent)
        : kit::Tappable<kit::AssetPicture>(std::move(onTap), asset, BoxFit::fitWidth, parent)
    {
        setFixedWidth(width);
        // At least as high as it is wide, so a flat picture keeps a good tap area: 40 wide and 24
        // high still gets 40 by 40.
        setFixedHeight(qMax(width, heightForWidth(width)));
    }
};

}  // namespace

// The gift: it grows a little and back, slowly, without end.
class AmountCard::Gift : public kit::Tappable<QWidget> {
public:
    // `this` is captured before the object is complete, which is fine because the lambda runs only
    // on a tap.
    explicit Gift(QWidget* parent)
        : kit::Tappable<QWidget>([this] { openNamed(this, QStringLiteral("/promotion")); }, parent)
    {
        const auto& st = originStyles().amountCard;
        // Sized for the peak of the pulse, so the growing picture is neither cut off nor moves its
        // neighbours: a width of 40 with a pulse of 1.25 needs 50.
        setFixedSize(qCeil(st.giftWidth * st.giftPulse), qCeil(st.giftWidth * st.giftPulse));
        pulse_.setStartValue(1.0);
        // The peak lies half-way and both ends are 1.0, so one round runs into the next without a
        // jump.
        pulse_.setKeyValueAt(0.5, st.giftPulse);
        pulse_.setEndValue(1.0);
        pulse_.setDuration(st.giftPulseMs);
        pulse_.setLoopCount(-1);
        // A new value only asks for a repaint; paintEvent reads the current scale itself.
        connect(&pulse_, &QVariantAnimation::valueChanged, this, [this] { update(); });
        // Nothing here calls start(); running the animation is left to this helper.
        kit::playWhileOnScreen(this, &pulse_);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& st = originStyles().amountCard;
        const QPixmap gift = engine::assets::pixmap(QString::fromLatin1(st.giftAsset));
        if (gift.isNull())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // A stopped animation draws the gift at its plain size, whatever value it last held.
        const qreal scale = pulse_.state() != QAbstractAnimation::Stopped ? pulse_.currentValue().toReal() : 1.0;
        const QSizeF own = QSizeF(gift.size()) / gift.devicePixelRatio();
        const qreal w = st.giftWidth * scale;
        // The height follows the picture's own proportions; an empty size falls back to a square,
        // which avoids dividing by zero.
        const qreal h = own.isEmpty() ? w : w * own.height() / own.width();
        p.drawPixmap(QRectF((width() - w) / 2, (height() - h) / 2, w, h), gift, QRectF(gift.rect()));
    }

private:
    QVariantAnimation pulse_;
};

// The refresh button: the arrows, or a small ring while a collection runs.
class AmountCard::Refresh : public kit::Tappable<QWidget> {
public:
    // The card is both the target of the tap and the parent, so it outlives the button that holds
    // the pointer.
    explicit Refresh(AmountCard* card) : kit::Tappable<QWidget>([card] { card->reloadTapped(); }, card)
    {
        const auto& st = originStyles().amountCard;
        setFixedSize(st.refreshSize, st.refreshSize);
        const QColor colour = ThemeManager::instance().refreshBtnColor();
        icon_ = new engine::SvgView(QString::fromLatin1(st.refreshAsset), this);
        icon_->setTint(colour);
        // The icon and the ring let the mouse through, or they would take the taps meant for the
        // button beneath them.
        icon_->setAttribute(Qt::WA_TransparentForMouseEvents);
        icon_->setGeometry((st.refreshSize - st.refreshIcon) / 2, (st.refreshSize - st.refreshIcon) / 2,
                           st.refreshIcon, st.refreshIcon);
        spinner_ = new kit::Spinner(colour, st.spinnerSize, st.spinnerStroke, this);
        spinner_->setAttribute(Qt::WA_TransparentForMouseEvents);
        spinner_->setGeometry((st.refreshSize - st.spinnerSize) / 2, (st.refreshSize - st.spinnerSize) / 2,
                              st.spinnerSize, st.spinnerSize);
        // Icon and ring share the same centre, so one of them has to be hidden from the start.
        setReloading(false);
    }

    void setReloading(bool on)
    {
        icon_->setVisible(!on);
        spinner_->setVisible(on);
    }
    // isVisible() also depends on the parents, so this is false while the card itself is hidden,
    // even during a collection.
    bool spinning() const { return spinner_->isVisible(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& st = originStyles().amountCard;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ThemeManager::instance().refreshBtnColor(), st.refreshBorder));
        p.setBrush(Qt::NoBrush);
        // A pen is centred on its path; pulling the path in by half the border keeps the whole
        // stroke inside the widget. A border of 2 moves it in by 1.
        const qreal half = st.refreshBorder / 2;
        p.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), st.refreshRadius, st.refreshRadius);
    }

private:
    engine::SvgView* icon_;
    kit::Spinner* spinner_;
};

// The full look: gift and level group allowed, amount size and refresh gap from the layout's
// style.
AmountCard::AmountCard(QWidget* parent)
    : AmountCard({.extras = true, .amountSize = originStyles().amountCard.amountSize, .refreshGap = originStyles().amountCard.refreshGap}, parent)
{
}

AmountCard::AmountCard(Look look, QWidget* parent) : QWidget(parent)
{
    const auto& st = originStyles().amountCard;
    setFixedSize(st.size);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The leading stretch takes up the spare width, so the parts sit against the right edge.
    row->addStretch(1);

    if (look.extras) {
        gift_ = new Gift(this);
        row->addWidget(gift_, 0, Qt::AlignVCenter);
        row->addSpacing(st.giftGap);
    }

    // The level mark and the deposit picture need both the full look and a site of version 2;
    // otherwise the group is not built at all.
    if (look.extras && AuthManager::instance().app().siteVersion == SiteVersion::version2) {
        levelGroup_ = new QWidget(this);
        auto* group = new QHBoxLayout(levelGroup_);
        group->setContentsMargins(0, 0, 0, 0);
        group->setSpacing(st.levelGap);
        group->addWidget(new kit::LevelMark(st.levelSize, levelGroup_), 0, Qt::AlignVCenter);
        deposit_ = new TapPicture(QString::fromLatin1(st.depositAsset), st.depositWidth,
                                  [this] { openNamed(this, QStringLiteral("/depositPoints")); }, levelGroup_);
        group->addWidget(deposit_, 0, Qt::AlignVCenter);
        group->addSpacing(st.levelGap);
        row->addWidget(levelGroup_, 0, Qt::AlignVCenter);
    }

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // This stretch and the one after the balance line centre the texts vertically.
    column->addStretch(1);
    line_ = new kit::BalanceLine({.nicknameSize = st.nicknameSize,
                                  .currencySize = st.currencySize,
                                  .amountSize = look.amountSize,
                                  .reconnectSize = st.reconnectSize,
                                  .greeting = QStringLiteral("Hi ")},
                                 this);
    line_->addTo(column);
    column->addStretch(1);
    row->addLayout(column);

    row->addSpacing(look.refreshGap);
    refresh_ = new Refresh(this);
    row->addWidget(refresh_, 0, Qt::AlignVCenter);

    collector_ = new kit::WalletCollect(this, {.showFailures = false, .reconnectAfter = true});
    // The button follows the collector's state, not the tap, so a collection started in another
    // way through collector_ shows the ring too. With refresh_ as context the connection ends with
    // the button.
    connect(collector_, &kit::WalletCollect::busyChanged, refresh_, [this](bool busy) { refresh_->setReloading(busy); });

    kit::takeSessionChannel(this);
}

AmountCard::~AmountCard() = default;

QSize AmountCard::sizeHint() const
{
    const auto& st = originStyles().amountCard;
    return st.size;
}

void AmountCard::reloadTapped()
{
    collector_->collect();
}

// Asks the collector rather than the ring, so the answer holds while the card is hidden.
bool AmountCard::isReloading() const
{
    return collector_->busy();
}

QString AmountCard::greeting() const
{
    return line_->nickname();
}

QString AmountCard::balanceText() const
{
    return line_->balanceText();
}

QWidget* AmountCard::reconnectLink() const
{
    return line_->reconnectLink();
}

// Gift and Refresh are defined only in this source file, so their conversion to QWidget* has to
// happen here and not inline in the header.
QWidget* AmountCard::giftButton() const
{
    return gift_;
}

QWidget* AmountCard::refreshButton() const
{
    return refresh_;
}
