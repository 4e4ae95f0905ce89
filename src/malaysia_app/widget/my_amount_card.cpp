#include "malaysia_app/widget/my_amount_card.h"

#include "engine/assets.h"
#include "engine/navigator.h"
#include "flows/wallet_card.h"
#include "kit/scroll_bars.h"
#include "kit/style.h"
#include "kit/tappable.h"
#include "malaysia_app/style/my_style.h"
#include "services/auth_manager.h"
#include "util/formatter.h"
#include "util/theme/theme_manager.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVariantAnimation>

// The tappable coin over the bar's left end; it turns while a collect runs.
class MyAmountCard::Coin : public kit::Tappable<QWidget> {
public:
    explicit Coin(MyAmountCard* card) : kit::Tappable<QWidget>([card] { card->recycleTapped(); }, card)
    {
        const auto& st = myStyles().amountCard;
        spin_.setStartValue(0.0);
        spin_.setEndValue(360.0);
        spin_.setDuration(st.spinPeriodMs);
        spin_.setLoopCount(-1);
        connect(&spin_, &QVariantAnimation::valueChanged, this, [this] { update(); });
    }

    void setSpinning(bool on)
    {
        if (on)
            spin_.start();
        else
            spin_.stop();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& st = myStyles().amountCard;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const bool boxed = ThemeManager::instance().newCoinGif();
        if (boxed) {
            p.setPen(Qt::NoPen);
            p.setBrush(ThemeManager::instance().amtBgColor());
            p.drawRoundedRect(rect(), st.newCoinBox / 2.0, st.newCoinBox / 2.0);
        }
        const int side = boxed ? st.newCoinHeight : st.coinHeight;
        const QPixmap coin = engine::assets::pixmap(QStringLiteral("assets/coin/coin.png"), QSize(side, side),
                                                    devicePixelRatioF());
        p.translate(width() / 2.0, height() / 2.0);
        if (spin_.state() == QAbstractAnimation::Running)
            p.rotate(spin_.currentValue().toDouble());
        p.drawPixmap(QRectF(-side / 2.0, -side / 2.0, side, side), coin, QRectF(coin.rect()));
    }

private:
    QVariantAnimation spin_;
};

MyAmountCard::MyAmountCard(QWidget* parent)
    : QWidget(parent), scroller_(kit::barlessScroller(this)), amount_(new QLabel), coin_(new Coin(this))
{
    const auto& st = myStyles().amountCard;
    // A long figure scrolls sideways inside the bar instead of being cut; the bar painted under
    // it shows through.
    kit::applyText(amount_, {.fontSize = st.textSize, .color = st.text});
    amount_->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    amount_->setContentsMargins(st.textLeftPadding, 0, 4, 0);
    scroller_->setWidget(amount_);
    // setWidget() turns the label's fill on.
    amount_->setAutoFillBackground(false);

    AuthManager& auth = AuthManager::instance();
    connect(&auth, &AuthManager::balanceChanged, this, &MyAmountCard::showBalance);
    showBalance(auth.balance());

    // The handler belongs to this card: it is removed with it and never runs afterwards.
    kit::takeSessionChannel(this);
    // A stopped coin would read as done: a refused or failed collect says why.
    collector_ = new kit::WalletCollect(this, {.showFailures = true});
    connect(collector_, &kit::WalletCollect::busyChanged, this, [this](bool busy) {
        coin_->setSpinning(busy);
        emit busyChanged(busy);
    });
}

MyAmountCard::~MyAmountCard() = default;

QSize MyAmountCard::sizeHint() const
{
    const auto& st = myStyles().amountCard;
    return QSize(st.width, st.height);
}

QWidget* MyAmountCard::coin() const
{
    return coin_;
}

QString MyAmountCard::balanceText() const
{
    return amount_->text();
}

void MyAmountCard::showBalance(std::optional<double> balance)
{
    amount_->setText(formatter::formatAmountToStr(balance));
}

bool MyAmountCard::busy() const
{
    return collector_->busy();
}

void MyAmountCard::recycleTapped()
{
    collector_->collect();
}

QRectF MyAmountCard::barRect() const
{
    const auto& st = myStyles().amountCard;
    return QRectF(st.barLeft, st.barVertical, width() - st.barLeft, st.barHeight);
}

void MyAmountCard::resizeEvent(QResizeEvent*)
{
    const auto& st = myStyles().amountCard;
    // The figure keeps to the bar's straight part, clear of its round right end.
    scroller_->setGeometry(st.barLeft, st.barVertical, qMax(0, width() - st.barLeft - st.barHeight / 2),
                           st.barHeight);
    if (ThemeManager::instance().newCoinGif())
        coin_->setGeometry(st.coinLeft, 0, st.newCoinBox, st.newCoinBox);
    else
        coin_->setGeometry(st.coinLeft, st.coinTop, st.coinHeight, st.coinHeight);
    coin_->raise();
}

void MyAmountCard::paintEvent(QPaintEvent*)
{
    const auto& st = myStyles().amountCard;
    // A bar with round ends: it visibly ends inside the window instead of running off its edge.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ThemeManager::instance().amtBgColor());
    p.drawRoundedRect(barRect(), st.barHeight / 2.0, st.barHeight / 2.0);
}
