#include "component/game_point_center/point_panel.h"

#include "component/amt_level_progress.h"
#include "kit/money/currency.h"
#include "kit/tappable.h"
#include "networking/socket_io_connect.h"
#include "services/auth_manager.h"
#include "util/formatter.h"
#include "util/theme/theme_manager.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr qreal levelSize = 30;
constexpr int levelGap = 10;
constexpr int infoHeight = 60;
constexpr qreal nicknameSize = 18;
constexpr qreal amountSize = 20;
constexpr qreal reconnectSize = 14;

}  // namespace

PointPanel::PointPanel(const Look& look, std::function<void()> onTap, QWidget* parent)
    : QWidget(parent), look_(look), onTap_(std::move(onTap))
{
    setContentsMargins(look_.box.padding);
    auto* glow = new QGraphicsDropShadowEffect(this);
    glow->setColor(look_.glow);
    glow->setOffset(0, 1);
    glow->setBlurRadius(2);
    setGraphicsEffect(glow);
    if (onTap_)
        setCursor(Qt::PointingHandCursor);
}

void PointPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const kit::CardStyle& box = look_.box;
    const bool edged = box.borderWidth > 0 && box.border.alpha() > 0;
    const qreal half = edged ? box.borderWidth / 2 : 0;
    p.setPen(edged ? QPen(box.border, box.borderWidth) : QPen(Qt::NoPen));
    p.setBrush(box.fill);
    p.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), box.radius, box.radius);
}

void PointPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (onTap_ && rect().contains(event->position().toPoint()))
        onTap_();
}

BalancePanel::BalancePanel(const Look& look, QWidget* parent) : PointPanel(look, {}, parent)
{
    const ThemeManager& theme = ThemeManager::instance();
    auto* column = new QVBoxLayout(this);
    column->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setSpacing(levelGap);
    row->addStretch(1);
    row->addWidget(new AmtLevelProgress(levelSize, this), 0, Qt::AlignVCenter);

    auto* info = new QWidget(this);
    info->setFixedHeight(infoHeight);
    auto* lines = new QVBoxLayout(info);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    nickname_ = new QLabel(info);
    nickname_->setTextFormat(Qt::PlainText);
    kit::applyText(nickname_, {.fontSize = nicknameSize, .color = look.nickname});
    lines->addWidget(nickname_, 0, Qt::AlignLeft);
    // Both lines are made; the one that fits the balance the push channel keeps shows.
    amountRow_ = new QWidget(info);
    auto* amountRow = new QHBoxLayout(amountRow_);
    amountRow->setContentsMargins(0, 0, 0, 0);
    amountRow->setSpacing(0);
    amountRow->addStretch(1);
    currency_ = new QLabel(amountRow_);
    currency_->setTextFormat(Qt::PlainText);
    kit::applyText(currency_, {.fontSize = amountSize, .color = theme.amtAmtColor()});
    amount_ = new QLabel(amountRow_);
    kit::applyText(amount_, {.fontSize = amountSize, .weight = QFont::Bold, .color = theme.amtAmtColor()});
    amountRow->addWidget(currency_, 0, Qt::AlignBaseline);
    amountRow->addWidget(amount_, 0, Qt::AlignBaseline);
    lines->addWidget(amountRow_);
    auto* link = new kit::Tappable<QLabel>([] { SocketIOConnect::instance().disconnectAndReconnect(true); },
                                           QStringLiteral("Tap to Reconnect"), info);
    kit::applyText(link, {.fontSize = reconnectSize, .weight = QFont::Bold, .color = theme.amtAmtColor(),
                          .underline = true});
    reconnect_ = link;
    lines->addWidget(link, 0, Qt::AlignLeft);
    lines->addStretch(1);
    row->addWidget(info, 0, Qt::AlignVCenter);
    row->addStretch(1);
    column->addStretch(1);
    column->addLayout(row);
    column->addStretch(1);
    below_ = new QVBoxLayout;
    below_->setSpacing(0);
    column->addLayout(below_);

    connect(&AuthManager::instance(), &AuthManager::balanceChanged, this, &BalancePanel::showBalance);
    connect(&AuthManager::instance(), &AuthManager::userChanged, this, &BalancePanel::showBalance);
    showBalance();
}

void BalancePanel::showBalance()
{
    const AuthManager& auth = AuthManager::instance();
    const std::optional<User>& user = auth.user();
    nickname_->setText(user && user->userInfo ? user->userInfo->nickname.value_or(QString()) : QString());
    const std::optional<double> balance = auth.balance();
    amountRow_->setVisible(balance.has_value());
    reconnect_->setVisible(!balance);
    currency_->setText(kit::siteCurrency() + QLatin1Char(' '));
    amount_->setText(balance ? formatter::formatAmountToStr(balance) : QString());
}

QString BalancePanel::nickname() const { return nickname_->text(); }

QString BalancePanel::balanceText() const
{
    return amountRow_->isHidden() ? QString() : currency_->text() + amount_->text();
}

QWidget* BalancePanel::reconnectLink() const { return reconnect_->isHidden() ? nullptr : reconnect_; }
