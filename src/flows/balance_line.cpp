/*
 * Fills a card with a nickname and, below it, either the balance or a link to reconnect. The
 * widgets are children of the card, and addTo places them in its column. refresh reads the user
 * and balance from AuthManager, once at construction and again at each change of either, so the
 * card pushes nothing in.
 */
#include "flows/balance_line.h"

#include "flows/money/currency.h"
#include "kit/style.h"
#include "flows/site_session.h"
#include "kit/tappable.h"
#include "services/auth_manager.h"
#include "util/formatter.h"
#include "util/theme/theme_manager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kit {

BalanceLine::BalanceLine(const Look& look, QWidget* card) : QObject(card), greeting_(look.greeting)
{
    const ThemeManager& theme = ThemeManager::instance();
    const QColor amountColor = theme.amtAmtColor();

    nickname_ = new QLabel(card);
    // Left to detect the format itself, QLabel could take markup in a nickname for formatting.
    nickname_->setTextFormat(Qt::PlainText);
    applyText(nickname_, {.fontSize = look.nicknameSize,
                          .color = look.nicknameColor.isValid() ? look.nicknameColor : theme.amtNickNameColor()});

    reconnect_ = new Tappable<QLabel>(&site_session::reconnectPush, QStringLiteral("Tap to Reconnect"), card);
    applyText(reconnect_, {.fontSize = look.reconnectSize, .weight = QFont::Bold, .color = amountColor,
                           .underline = true});

    amountRow_ = new QWidget(card);
    auto* row = new QHBoxLayout(amountRow_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch(1);
    currency_ = new QLabel(amountRow_);
    currency_->setTextFormat(Qt::PlainText);
    applyText(currency_, {.fontSize = look.currencySize, .color = amountColor});
    amount_ = new QLabel(amountRow_);
    amount_->setTextFormat(Qt::PlainText);
    applyText(amount_, {.fontSize = look.amountSize, .weight = QFont::Bold, .color = amountColor});
    // Aligned by baseline, the two labels stand on one line of text even at different font sizes.
    row->addWidget(currency_, 0, Qt::AlignBaseline);
    row->addWidget(amount_, 0, Qt::AlignBaseline);

    connect(&AuthManager::instance(), &AuthManager::balanceChanged, this, &BalanceLine::refresh);
    connect(&AuthManager::instance(), &AuthManager::userChanged, this, &BalanceLine::refresh);
    refresh();
}

void BalanceLine::addTo(QVBoxLayout* column) const
{
    column->addWidget(nickname_, 0, Qt::AlignLeft);
    column->addWidget(reconnect_, 0, Qt::AlignLeft);
    column->addWidget(amountRow_);
}

QString BalanceLine::nickname() const
{
    // The greeting is included, since refresh puts both into one label.
    return nickname_->text();
}

QString BalanceLine::balanceText() const
{
    // isHidden asks for the row's own state; isVisible would also be false while the card or its
    // window is not shown, and the balance would read as empty.
    return amountRow_->isHidden() ? QString() : currency_->text() + amount_->text();
}

QWidget* BalanceLine::reconnectLink() const
{
    return reconnect_;
}

void BalanceLine::refresh()
{
    const AuthManager& auth = AuthManager::instance();
    const std::optional<User>& user = auth.user();
    nickname_->setText(greeting_ + (user ? user->siteNickname() : QString()));
    const std::optional<double> balance = auth.balance();
    // The test is for a missing balance, not a zero one: a balance of 0 shows the amount, and just
    // one of link and row shows at a time.
    reconnect_->setVisible(!balance);
    amountRow_->setVisible(balance.has_value());
    currency_->setText(siteCurrency() + QLatin1Char(' '));
    amount_->setText(balance ? formatter::formatAmountToStr(balance) : QString());
    // The row's size follows its new figures (its layout does not tell the card while hidden).
    amountRow_->updateGeometry();
}

}  // namespace kit
