/*
 * Shows a promotion's daily award: the constructor lays out the fixed texts, the coin and the two
 * buttons, and showState fills in what depends on the player. Until its first call the login-day
 * line and the amount are empty and there are no day tiles; each later call replaces the tiles of
 * the one before. The view does no signing in itself: one button emits signInRequested for its
 * owner to act on, the other closes the route the view stands in.
 */
#include "kit/daily_award_view.h"

#include "engine/assets.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/flow_layout.h"
#include "kit/style.h"
#include "kit/text_label.h"
#include "kit/widgets/gradient_button.h"
#include "util/route_util.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kit {

DailyAwardView::DailyAwardView(const Promotion& promotion, const QStringList& times, const DailyAwardStyle& st,
                               QWidget* parent)
    : QWidget(parent), maxWidth_(st.maxWidth), tileStyle_(st.tile)
{
    // Holds `st` by reference, so it is for use inside the constructor only; the button lambdas,
    // which live on, capture just `this`.
    const auto plain = [&st](qreal size, QFont::Weight weight = QFont::Normal) {
        return TextStyle{.fontSize = size, .weight = weight, .color = st.text};
    };
    setMaximumWidth(st.maxWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(st.padding);
    column->setSpacing(0);

    // The title over the subtitle, the start over the end time beside them.
    auto* head = new QHBoxLayout;
    head->setSpacing(st.gap);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    // A promotion without a title or subtitle still gets the label, with an empty text.
    titles->addWidget(wrappedLabel(promotion.title.value_or(QString()), plain(st.titleSize, QFont::Medium)));
    titles->addWidget(wrappedLabel(promotion.subtitle.value_or(QString()), plain(st.subtitleSize)));
    head->addLayout(titles, 1);
    auto* timeColumn = new QVBoxLayout;
    timeColumn->setSpacing(2);
    for (const QString& time : times)
        timeColumn->addWidget(wrappedLabel(time, plain(st.textSize)), 0, Qt::AlignRight);
    head->addLayout(timeColumn);
    column->addLayout(head);

    column->addSpacing(st.gap);
    loginDays_ = wrappedLabel(QString(), plain(st.textSize));
    loginDays_->setAlignment(Qt::AlignCenter);
    column->addWidget(loginDays_);

    column->addSpacing(st.gap);
    auto* daily = new QHBoxLayout;
    daily->setSpacing(0);
    daily->addSpacing(st.coinLeft);
    auto* coin = new QLabel;
    // Fixed before the pixmap is loaded, because coin->size() is the size asked for there.
    coin->setFixedSize(st.coinSize, st.coinSize);
    coin->setPixmap(engine::assets::pixmap(QString::fromLatin1(st.coinPath), coin->size(), devicePixelRatioF()));
    daily->addWidget(coin);
    daily->addSpacing(st.coinGap);
    dailyAmount_ = wrappedLabel(QString(), plain(st.textSize));
    daily->addWidget(dailyAmount_, 1);
    column->addLayout(daily);

    column->addSpacing(st.sectionGap);
    auto* tiles = new QWidget;
    tiles_ = new FlowLayout(st.tileSpacing, tiles);
    column->addWidget(tiles);

    column->addSpacing(st.sectionGap);
    column->addWidget(wrappedLabel(i18n("activityContentTitle") + QStringLiteral(" \n"),
                                   {.fontSize = st.contentTitleSize, .weight = QFont::Bold, .color = st.contentTitle}));
    column->addWidget(wrappedLabel(promotion.content.value_or(QString()), plain(st.textSize)));

    column->addSpacing(st.buttonsGap);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(st.gap);
    buttons->addStretch(1);
    close_ = new GradientButton(i18n("closeTitle"), [this] {
        // Looked up at the tap, since the view need not be in a route yet when it is built;
        // without one the tap does nothing.
        if (engine::Route* route = route_util::routeOf(this))
            route->close();
    }, st.button.height(), st.button.width(), st.buttonTextSize, QFont::Normal, 0, CustomButtonType::red);
    signIn_ = new GradientButton(i18n("signinTitle"), [this] {
        emit signInRequested();
    }, st.button.height(), st.button.width(), st.buttonTextSize, QFont::Normal, 0, CustomButtonType::green);
    buttons->addWidget(close_);
    buttons->addWidget(signIn_);
    buttons->addStretch(1);
    column->addLayout(buttons);
}

QSize DailyAwardView::sizeHint() const
{
    // The height is the one the layout needs at the greatest width, so it follows the texts and
    // tiles shown at the moment.
    return {maxWidth_, heightForWidth(maxWidth_)};
}

QString DailyAwardView::loginDaysText() const
{
    return loginDays_->text();
}

QString DailyAwardView::dailyAmountText() const
{
    return dailyAmount_->text();
}

void DailyAwardView::showState(qint64 loginDays, const QString& dailyAmount, const QList<DailyBonusDay>& days,
                               bool canSignIn)
{
    loginDays_->setText(i18n("currentLoginDays") + QLatin1Char(' ') + QString::number(loginDays));
    dailyAmount_->setText(i18n("dailyPickUp") + QLatin1Char(' ') + dailyAmount);
    for (DailyBonusCard* card : std::as_const(cards_)) {
        // deleteLater keeps the old card alive until control is back in the event loop; taking it
        // out of the layout now stops it from being placed among the new ones.
        tiles_->removeWidget(card);
        card->deleteLater();
    }
    // Cleared before the new cards go in, so that the next call does not meet pointers to deleted
    // ones.
    cards_.clear();
    for (const DailyBonusDay& day : days) {
        auto* card = new DailyBonusCard(day.bonus, day.special, day.isSigned, tileStyle_);
        tiles_->addWidget(card);
        cards_.append(card);
    }
    signIn_->setType(canSignIn ? CustomButtonType::green : CustomButtonType::gray);
    // Other tiles and texts can change the height, so the parent layout is made to ask for the
    // size hint again.
    updateGeometry();
}

}  // namespace kit
