#pragma once
// What became of a form's submit, the same for the feedback and password forms of every layout:
// sent; not sent because the form holds something the site must not get; refused by the site
// (its answer false); failed (no answer, or the site's refusal with its message); or not sent
// because the form's request was still running. A refusal is never taken for success: the
// screen tells the player in every case but sent.
//
// FormSubmitter is the part such a form shares: one request at a time, and whether one runs.

#include "kit/in_flight.h"

#include <QCoroTask>
#include <QString>
#include <exception>
#include <functional>

namespace kit {

struct SubmitResult {
    enum class Status { sent, invalid, refused, failed, alreadySending };

    Status status = Status::sent;
    // What the player reads (invalid, refused, failed).
    QString text;
    // The failure, for the screen's failure handler (failed only).
    std::exception_ptr failure;

    bool sent() const { return status == Status::sent; }
};

class FormSubmitter {
public:
    bool sending() const { return guard_.busy(); }
    // Told true when a request starts and false when it ends (the button's spinner).
    void setOnSendingChanged(std::function<void(bool)> onSendingChanged)
    {
        guard_.setOnBusyChanged(std::move(onSendingChanged));
    }

protected:
    // Runs the request unless one runs already: true is sent, false refused, a failure failed
    // with the failure's text. The form is not touched once the request runs: it may close
    // meanwhile.
    QCoro::Task<SubmitResult> submitThrough(std::function<QCoro::Task<bool>()> request);

private:
    InFlight guard_;
};

}  // namespace kit
