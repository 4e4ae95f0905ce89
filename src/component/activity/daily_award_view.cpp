/*
 * Lays out the panel of a daily sign-in promotion and keeps its changing parts in step with a
 * kit::DailySignIn flow that the view owns as a child. The constructor places the fixed texts from
 * the promotion once; the day count, the amount, the day tiles and the sign-in button's colour are
 * filled by rebuild(), which runs once at construction and again on every change the flow signals.
 * Taps on the sign-in button go to the flow, and the flow's loaded and sign-in-ended signals are
 * passed on as the view's own.
 */
#include "component/activity/daily_award_view.h"

#include "component/activity/daily_bonus_card.h"
#include "engine/assets.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/flow_layout.h"
#include "flows/promotions.h"
#include "kit/style.h"
#include "kit/widgets/gradient_button.h"
#include "util/route_util.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Plain text is forced because QLabel otherwise guesses the format, and a promotion's text that
// looks like markup would be rendered as such.
QLabel* label(const QString& text, kit::TextStyle style)
{
    auto* out = new QLabel(text);
    out->setTextFormat(Qt::PlainText);
    out->setWordWrap(true);
    kit::applyText(out, style);
    return out;
}

}  // namespace

// The style is read only while the constructor runs; maxWidth_ is copied out because sizeHint()
// needs it later. The button callbacks therefore capture this and never st, which may be gone by
// the time of a tap.
DailyAwardView::DailyAwardView(Promotion promotion, const DailyAwardStyle& st, QWidget* parent)
    : QWidget(parent), maxWidth_(st.maxWidth), flow_(new kit::DailySignIn(promotion, this))
{
    const auto plain = [&st](qreal size, QFont::Weight weight = QFont::Normal) {
        return kit::TextStyle{.fontSize = size, .weight = weight, .color = st.text};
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
    titles->addWidget(label(promotion.title.value_or(QString()), plain(st.titleSize, QFont::Medium)));
    titles->addWidget(label(promotion.subtitle.value_or(QString()), plain(st.subtitleSize)));
    head->addLayout(titles, 1);
    auto* times = new QVBoxLayout;
    times->setSpacing(2);
    for (const QString& time : kit::promotionTimes(promotion))
        times->addWidget(label(time, plain(st.textSize)), 0, Qt::AlignRight);
    head->addLayout(times);
    column->addLayout(head);

    column->addSpacing(st.gap);
    loginDays_ = label(QString(), plain(st.textSize));
    loginDays_->setAlignment(Qt::AlignCenter);
    column->addWidget(loginDays_);

    column->addSpacing(st.gap);
    auto* daily = new QHBoxLayout;
    daily->setSpacing(0);
    daily->addSpacing(st.coinLeft);
    auto* coin = new QLabel;
    coin->setFixedSize(st.coinSize, st.coinSize);
    coin->setPixmap(engine::assets::pixmap(QString::fromLatin1(st.coinPath), coin->size(), devicePixelRatioF()));
    daily->addWidget(coin);
    daily->addSpacing(st.coinGap);
    dailyAmount_ = label(QString(), plain(st.textSize));
    daily->addWidget(dailyAmount_, 1);
    column->addLayout(daily);

    column->addSpacing(st.sectionGap);
    auto* tiles = new QWidget;
    tiles_ = new kit::FlowLayout(st.tileSpacing, tiles);
    column->addWidget(tiles);

    column->addSpacing(st.sectionGap);
    column->addWidget(label(i18n("activityContentTitle") + QStringLiteral(" \n"),
                            {.fontSize = st.contentTitleSize, .weight = QFont::Bold, .color = st.contentTitle}));
    column->addWidget(label(promotion.content.value_or(QString()), plain(st.textSize)));

    column->addSpacing(st.buttonsGap);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(st.gap);
    buttons->addStretch(1);
    // The route is looked up at the tap, not at construction, when the view need not be in a route
    // yet. Without a route the tap does nothing.
    close_ = new kit::GradientButton(i18n("closeTitle"), [this] {
        if (engine::Route* route = route_util::routeOf(this))
            route->close();
    }, st.button.height(), st.button.width(), st.buttonTextSize, QFont::Normal, 0, CustomButtonType::red);
    signIn_ = new kit::GradientButton(i18n("signinTitle"), [this] {
        signInTapped();
    }, st.button.height(), st.button.width(), st.buttonTextSize, QFont::Normal, 0, CustomButtonType::green);
    buttons->addWidget(close_);
    buttons->addWidget(signIn_);
    buttons->addStretch(1);
    column->addLayout(buttons);

    // Connected before load(), so that a signal sent during that call is not missed. The rebuild()
    // in between fills the labels, created empty above, from the flow's initial state.
    connect(flow_, &kit::DailySignIn::changed, this, &DailyAwardView::rebuild);
    connect(flow_, &kit::DailySignIn::loaded, this, &DailyAwardView::loaded);
    connect(flow_, &kit::DailySignIn::signInEnded, this, &DailyAwardView::signInEnded);
    rebuild();
    flow_->load();
}

const std::optional<DailyLoginInfo>& DailyAwardView::info() const
{
    return flow_->info();
}

// Wrapped labels and flowing tiles make the height depend on the width, so it is worked out for
// the widest the view may get.
QSize DailyAwardView::sizeHint() const
{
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

void DailyAwardView::signInTapped()
{
    flow_->signIn();
}

void DailyAwardView::rebuild()
{
    loginDays_->setText(i18n("currentLoginDays") + QLatin1Char(' ') + QString::number(flow_->loginDays()));
    dailyAmount_->setText(i18n("dailyPickUp") + QLatin1Char(' ') + flow_->dailyAmount());
    // Every tile is replaced, not updated: after two runs with 7 days, cards_ holds 7 cards, not
    // 14. A card leaves the layout at once but is deleted only when control returns to the event
    // loop, and the list is cleared so that the next run does not touch deleted cards.
    for (DailyBonusCard* card : std::as_const(cards_)) {
        tiles_->removeWidget(card);
        card->deleteLater();
    }
    cards_.clear();
    for (const kit::DailySignIn::Day& day : flow_->days()) {
        auto* card = new DailyBonusCard(day.bonus, day.special, day.isSigned);
        tiles_->addWidget(card);
        cards_.append(card);
    }
    signIn_->setType(flow_->canSignIn() ? CustomButtonType::green : CustomButtonType::gray);
    // Another number of tiles can change the height, so the parent layout has to ask for the size
    // hint again.
    updateGeometry();
}
