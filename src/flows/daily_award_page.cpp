/*
 * Joins the bonus view to its sign-in flow: a tap goes to the flow, a change in the flow redraws
 * the view from its values, and the ends of loads and sign-ins pass on as the page's own signals.
 */
#include "flows/daily_award_page.h"

#include "flows/promotions.h"

DailyAwardPage::DailyAwardPage(Promotion promotion, const kit::DailyAwardStyle& style, QWidget* parent)
    : kit::DailyAwardView(promotion, kit::promotionTimes(promotion), style, parent),
      flow_(new kit::DailySignIn(promotion, this))
{
    connect(this, &kit::DailyAwardView::signInRequested, this, &DailyAwardPage::signInTapped);
    connect(flow_, &kit::DailySignIn::changed, this, &DailyAwardPage::rebuild);
    connect(flow_, &kit::DailySignIn::loaded, this, &DailyAwardPage::loaded);
    connect(flow_, &kit::DailySignIn::signInEnded, this, &DailyAwardPage::signInEnded);
    // Drawn once from the flow's starting state, before the load brings an answer.
    rebuild();
    flow_->load();
}

const std::optional<DailyLoginInfo>& DailyAwardPage::info() const
{
    return flow_->info();
}

void DailyAwardPage::signInTapped()
{
    flow_->signIn();
}

void DailyAwardPage::rebuild()
{
    showState(flow_->loginDays(), flow_->dailyAmount(), flow_->days(), flow_->canSignIn());
}
