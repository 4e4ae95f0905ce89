#pragma once
// The daily log-in bonus panel of a promotion as every layout shows it: kit::DailyAwardView in
// the layout's measures, its state loaded as it opens and drawn again as it changes, and its
// sign-in button handed to the sign-in (which does nothing while today is taken or one runs).
//
// Partners: kit::DailySignIn (the loads and the sign-in), kit::promotionTimes.

#include "kit/daily_award_view.h"
#include "model/promotion.h"

#include <optional>

namespace kit {
class DailySignIn;
}

class DailyAwardPage : public kit::DailyAwardView {
    Q_OBJECT
public:
    DailyAwardPage(Promotion promotion, const kit::DailyAwardStyle& style, QWidget* parent = nullptr);

    kit::DailySignIn* flow() const { return flow_; }
    const std::optional<DailyLoginInfo>& info() const;

    // What a tap on the sign-in button does.
    void signInTapped();

signals:
    // A load of the sign-in state has ended (whatever its outcome).
    void loaded();
    // A sign-in has ended (whatever its outcome).
    void signInEnded();

private:
    void rebuild();

    kit::DailySignIn* flow_;
};
