#pragma once
// The detail of one promotion, shown over the activity tab in the square frame: its title and
// times, subtitle, content and picture, a close button and, unless the promotion is distributed
// without joining, a join button.
//
// A join runs one at a time. The server's answer is shown in the message box, whose OK closes the
// detail too; a failure is shown there and the detail stays open to join again; an expired
// session ends the session.
//
// Partners: HttpConnect::promotionApply, kit::InFlight, kit::handleFailure, the layout kit's
// message box, CustomButton, engine::NetworkImage.

#include "kit/in_flight.h"
#include "model/promotion.h"

#include <QCoroTask>
#include <QWidget>

class CustomButton;

class ReportPromotionDetail : public QWidget {
    Q_OBJECT
public:
    explicit ReportPromotionDetail(Promotion promotion, QWidget* parent = nullptr);

    const Promotion& promotion() const { return promotion_; }
    // The times shown beside the title, top down.
    QStringList timeTexts() const { return times_; }
    CustomButton* joinButton() const { return join_; }
    CustomButton* closeButton() const { return close_; }

    // What a tap on the join button does.
    void joinTapped();

signals:
    // A join has ended (whatever its outcome).
    void joinEnded();

private:
    QCoro::Task<void> join();
    void closeDetail();

    Promotion promotion_;
    QStringList times_;
    kit::InFlight joinGuard_;
    CustomButton* join_ = nullptr;
    CustomButton* close_;
};
