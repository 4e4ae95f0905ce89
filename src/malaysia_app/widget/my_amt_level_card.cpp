#include "malaysia_app/widget/my_amt_level_card.h"

#include "component/amt_level_progress.h"
#include "kit/money/currency.h"
#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/tap_label.h"
#include "networking/socket_io_connect.h"
#include "services/auth_manager.h"
#include "util/formatter.h"
#include "util/theme/theme_manager.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace st = my_style::amt_level_card;

MyAmtLevelCard::MyAmtLevelCard(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(st::height + st::bottomGap);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, st::bottomGap);
    row->setSpacing(0);
    row->addStretch(1);
    row->addWidget(new AmtLevelProgress(st::levelSize), 0, Qt::AlignVCenter);
    row->addSpacing(st::gap);

    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addStretch(1);
    const ThemeManager& theme = ThemeManager::instance();
    nickname_ = new QLabel;
    nickname_->setTextFormat(Qt::PlainText);
    kit::applyText(nickname_, {.fontSize = st::textSize, .color = theme.amtNickNameColor()});
    column->addWidget(nickname_, 0, Qt::AlignLeft);

    reconnect_ = new TapLabel([] { SocketIOConnect::instance().disconnectAndReconnect(true); });
    reconnect_->setText(QStringLiteral("Tap to Reconnect"));
    kit::applyText(reconnect_, {.fontSize = st::textSize, .weight = QFont::Bold, .color = theme.amtAmtColor(),
                                .underline = true});
    column->addWidget(reconnect_, 0, Qt::AlignLeft);

    amountRow_ = new QWidget;
    auto* amount = new QHBoxLayout(amountRow_);
    amount->setContentsMargins(0, 0, 0, 0);
    amount->setSpacing(0);
    amount->addStretch(1);
    currency_ = new QLabel;
    currency_->setTextFormat(Qt::PlainText);
    kit::applyText(currency_, {.fontSize = st::textSize, .color = theme.amtAmtColor()});
    amount_ = new QLabel;
    kit::applyText(amount_, {.fontSize = st::textSize, .weight = QFont::Bold, .color = theme.amtAmtColor()});
    amount->addWidget(currency_);
    amount->addWidget(amount_);
    column->addWidget(amountRow_);
    column->addStretch(1);
    row->addLayout(column);
    row->addStretch(1);

    connect(&AuthManager::instance(), &AuthManager::balanceChanged, this, &MyAmtLevelCard::rebuild);
    connect(&AuthManager::instance(), &AuthManager::userChanged, this, &MyAmtLevelCard::rebuild);
    rebuild();
}

QString MyAmtLevelCard::nickname() const
{
    return nickname_->text();
}

QString MyAmtLevelCard::balanceText() const
{
    return amountRow_->isHidden() ? QString() : currency_->text() + amount_->text();
}

QWidget* MyAmtLevelCard::reconnectLink() const
{
    return reconnect_;
}

void MyAmtLevelCard::rebuild()
{
    const AuthManager& auth = AuthManager::instance();
    const std::optional<User>& user = auth.user();
    nickname_->setText(user && user->userInfo ? user->userInfo->nickname.value_or(QString()) : QString());
    const std::optional<double> balance = auth.balance();
    reconnect_->setVisible(!balance);
    amountRow_->setVisible(balance.has_value());
    currency_->setText(kit::siteCurrency() + QLatin1Char(' '));
    amount_->setText(formatter::formatAmountToStr(balance));
    // The row's size follows its new figures (its layout does not tell the card while hidden).
    amountRow_->updateGeometry();
}

void MyAmtLevelCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(0, 0, width(), st::height), st::radius, st::radius);
    p.fillPath(box, QColor::fromRgba(st::fill));
}
