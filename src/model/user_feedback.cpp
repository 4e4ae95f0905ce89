/*
 * Maps a feedback kind to its number; a value that matches no case also gives 5, like other.
 */
#include "model/user_feedback.h"

int UserFeedback::typeNumber(FeedbackType kind)
{
    switch (kind) {
    case FeedbackType::game:
        return 1;
    case FeedbackType::agentFraud:
        return 2;
    case FeedbackType::login:
        return 3;
    case FeedbackType::dealerComplaint:
        return 4;
    case FeedbackType::other:
        return 5;
    }
    return 5;
}
