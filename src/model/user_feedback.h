#pragma once
// One feedback message as the feedback screens build it; HttpConnect::sendFeedback sends it.

#include "util/type_util.h"

#include <QString>

struct UserFeedback {
    FeedbackType kind = FeedbackType::other;
    QString remark;
    QString phone;     // may be empty
    QString telegram;  // may be empty
    QString whatsapp;  // may be empty

    // The number the site uses for the kind: game 1, agentFraud 2, login 3, dealerComplaint 4, other 5.
    static int typeNumber(FeedbackType kind);
};
