#include "malaysia_app/widget/my_daily_award_page.h"

#include "component/activity/daily_bonus_card.h"
#include "engine/assets.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/failure_handler.h"
#include "kit/flow_layout.h"
#include "kit/guarded.h"
#include "kit/layout_kit.h"
#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/custom_button.h"
#include "networking/http_connect.h"
#include "util/route_util.h"
#include "util/type_util.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace st = my_style::daily_award;

namespace {

QLabel* label(const QString& text, kit::TextStyle style)
{
    auto* out = new QLabel(text);
    out->setTextFormat(Qt::PlainText);
    out->setWordWrap(true);
    kit::applyText(out, style);
    return out;
}

kit::TextStyle white(qreal size, QFont::Weight weight = QFont::Normal)
{
    return {.fontSize = size, .weight = weight, .color = QColor::fromRgba(st::text)};
}

// "all_days" as a count of days: a whole number of 0 to 366; anything else gives none.
int dayCount(const std::optional<QString>& allDays)
{
    if (!allDays)
        return 0;
    bool ok = false;
    const int days = allDays->trimmed().toInt(&ok);
    return ok && days >= 0 && days <= st::maxDays ? days : 0;
}

}  // namespace

QList<MyDailyAwardPage::Day> MyDailyAwardPage::daysOf(const std::optional<DailyLoginInfo>& info)
{
    QList<Day> days;
    if (!info)
        return days;
    const int count = dayCount(info->allDays);
    const qint64 loginDays = info->loginDays.value_or(0);
    for (int d = 1; d <= count; ++d) {
        const QString number = QString::number(d);
        Day day;
        day.isSigned = loginDays >= d;
        const auto own = std::find_if(info->bonus.cbegin(), info->bonus.cend(),
                                      [&number](const DailyBonus& bonus) { return bonus.days == number; });
        if (own != info->bonus.cend()) {
            day.bonus = *own;
            day.special = true;
        } else {
            day.bonus.days = number;
            day.bonus.amount = info->dailyAmount;
        }
        days.append(day);
    }
    return days;
}

bool MyDailyAwardPage::canSignIn(const std::optional<DailyLoginInfo>& info)
{
    if (!info)
        return true;
    return info->loginDate != type_util::intToDayStr(QDateTime::currentSecsSinceEpoch());
}

MyDailyAwardPage::MyDailyAwardPage(Promotion promotion, QWidget* parent)
    : QWidget(parent), promotion_(std::move(promotion))
{
    setMaximumWidth(st::maxWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(st::padding);
    column->setSpacing(0);

    // The title over the subtitle, the start over the end time beside them.
    auto* head = new QHBoxLayout;
    head->setSpacing(st::gap);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(label(promotion_.title.value_or(QString()), white(st::titleSize, QFont::Medium)));
    titles->addWidget(label(promotion_.subtitle.value_or(QString()), white(st::subtitleSize)));
    head->addLayout(titles, 1);
    auto* times = new QVBoxLayout;
    times->setSpacing(2);
    for (const std::optional<qint64>& time : {promotion_.startTime, promotion_.endTime})
        if (time.value_or(0) >= 1)
            times->addWidget(label(type_util::intToDateStr(*time), white(st::textSize)), 0, Qt::AlignRight);
    head->addLayout(times);
    column->addLayout(head);

    column->addSpacing(st::gap);
    loginDays_ = label(QString(), white(st::textSize));
    loginDays_->setAlignment(Qt::AlignCenter);
    column->addWidget(loginDays_);

    column->addSpacing(st::gap);
    auto* daily = new QHBoxLayout;
    daily->setSpacing(0);
    daily->addSpacing(st::coinLeft);
    auto* coin = new QLabel;
    coin->setFixedSize(st::coinSize, st::coinSize);
    coin->setPixmap(engine::assets::pixmap(QString::fromLatin1(st::coinPath), coin->size(), devicePixelRatioF()));
    daily->addWidget(coin);
    daily->addSpacing(st::coinGap);
    dailyAmount_ = label(QString(), white(st::textSize));
    daily->addWidget(dailyAmount_, 1);
    column->addLayout(daily);

    column->addSpacing(st::sectionGap);
    auto* cards = new QWidget;
    cardsLayout_ = new kit::FlowLayout(st::cardSpacing, cards);
    column->addWidget(cards);

    column->addSpacing(st::sectionGap);
    column->addWidget(label(i18n("activityContentTitle") + QStringLiteral(" \n"),
                            {.fontSize = st::contentTitleSize, .weight = QFont::Bold,
                             .color = QColor::fromRgba(st::contentTitle)}));
    column->addWidget(label(promotion_.content.value_or(QString()), white(st::textSize)));

    column->addSpacing(st::buttonsGap);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(st::gap);
    buttons->addStretch(1);
    QPointer<MyDailyAwardPage> self = this;
    close_ = new CustomButton(i18n("closeTitle"), [self] {
        if (engine::Route* route = self ? route_util::routeOf(self) : nullptr)
            route->close();
    }, st::buttonHeight, st::buttonWidth, st::buttonTextSize, QFont::Normal, 0, CustomButtonType::red);
    signIn_ = new CustomButton(i18n("signinTitle"), [self] {
        if (self)
            self->signInTapped();
    }, st::buttonHeight, st::buttonWidth, st::buttonTextSize, QFont::Normal, 0, CustomButtonType::green);
    buttons->addWidget(close_);
    buttons->addWidget(signIn_);
    buttons->addStretch(1);
    column->addLayout(buttons);

    rebuild();
    kit::detach(fetchData(), "daily award load");
}

QSize MyDailyAwardPage::sizeHint() const
{
    return {st::maxWidth, heightForWidth(st::maxWidth)};
}

QString MyDailyAwardPage::loginDaysText() const
{
    return loginDays_->text();
}

QString MyDailyAwardPage::dailyAmountText() const
{
    return dailyAmount_->text();
}

void MyDailyAwardPage::rebuild()
{
    loginDays_->setText(i18n("currentLoginDays") + QLatin1Char(' ')
                        + QString::number(info_ ? info_->loginDays.value_or(0) : 0));
    dailyAmount_->setText(i18n("dailyPickUp") + QLatin1Char(' ')
                          + (info_ ? info_->dailyAmount.value_or(QString()) : QString()));
    for (DailyBonusCard* card : std::as_const(cards_)) {
        cardsLayout_->removeWidget(card);
        card->deleteLater();
    }
    cards_.clear();
    for (const Day& day : daysOf(info_)) {
        auto* card = new DailyBonusCard(day.bonus, day.special, day.isSigned);
        cardsLayout_->addWidget(card);
        cards_.append(card);
    }
    signIn_->setType(canSignIn(info_) ? CustomButtonType::green : CustomButtonType::gray);
    updateGeometry();
}

QCoro::Task<void> MyDailyAwardPage::fetchData()
{
    const auto answer = co_await kit::guarded(this, HttpConnect::instance().loginInfo());
    if (answer.dropped)
        co_return;
    // A failed load keeps what the panel shows.
    if (answer.value) {
        info_ = *answer.value;
        rebuild();
    }
    emit loaded();
}

void MyDailyAwardPage::signInTapped()
{
    kit::detach(signInRun(), "daily sign-in");
}

QCoro::Task<void> MyDailyAwardPage::signInRun()
{
    if (!canSignIn(info_))
        co_return;  // today is taken: the grey button does nothing
    std::optional<kit::InFlight::Hold> hold = signInGuard_.tryHold();
    if (!hold)
        co_return;  // one runs: this tap sends nothing
    const auto answer = co_await kit::guarded(this, HttpConnect::instance().dailyBonusLogin(promotion_));
    if (answer.dropped)
        co_return;
    if (answer.error) {
        hold.reset();
        kit::handleFailure(this, answer.error);
        emit signInEnded();
        co_return;
    }
    const QString message = answer.value->value_or(QString());
    if (message.isEmpty()) {
        emit signInEnded();
        co_return;
    }
    // The server's answer first; once the player has closed it, the state again, so the button
    // greys when the server counts today.
    QPointer<engine::Route> box = kit::layoutKit().message(this, message);
    QPointer<MyDailyAwardPage> self = this;
    if (box)
        co_await box->result();
    if (!self)
        co_return;
    hold.reset();
    co_await fetchData();
    if (self)
        emit signInEnded();
}
