#pragma once
// The deposit of every layout's deposit screen, without its look: the site's payment types
// (asked for once, when the screen opens), the form of the chosen type (kit::DepositForm), and
// the deposit request, one at a time: a tap while one runs (also one sent from a screen closed
// since), or while the form is not complete, sends nothing.
//
// The flow shows what every layout shows alike, over its screen: an expired session ends the
// session; a refused deposit is shown with its text and keeps the chosen type and every entry for
// another try; a payment page the site answers is opened outside the app (only a web address: any
// other is refused and said so) and, once it has opened, the player told "forwardingHint" (a
// device that opens nothing says "deviceNotSupport"). A placed deposit ends the form (the next
// type chosen starts afresh) and is handed to the screen, which shows its order. A deposit that
// got no answer it can read may have been placed: it ends the form the same way (handed to the
// screen as `unanswered`) and the player is told to check the records before trying again; so is
// one the site placed without an order that can be read ("depositOrderNotOpenedHint": no page
// opened, no order shown).
//
// A deposit whose screen has closed while it was on its way is told all the same, over the
// navigator the screen was on (kit::submit): a refusal with its text, a payment page opened
// as above, an order in a box with its details, the unsure outcomes as above; nothing once that
// navigator has gone too.
// What a screen does when the payment types cannot be loaded is its own (typesFailed).
//
// Partners: the screen that owns it (its boxes stand over that screen), DepositForm and
// DepositAnswer, HttpConnect::depositChannel and ::depositApply, kit::InFlight, kit::guarded,
// kit::submit, kit::handleFailure, kit::openOutside.

#include "kit/in_flight.h"
#include "flows/money/deposit_form.h"
#include "util/settled_task.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QWidget>
#include <exception>

namespace kit {

class DepositFlow : public QObject {
    Q_OBJECT
public:
    // The flow is a child of `screen`, over which its boxes are shown.
    DepositFlow(DepositFormRules rules, QWidget* screen);

    DepositForm& form() { return form_; }
    const DepositForm& form() const { return form_; }
    const QList<PTypeData>& paymentTypes() const { return paymentTypes_; }
    // From load() until the types have come; a failed load leaves it set.
    bool isLoading() const { return isLoading_; }
    bool submitting() const { return applying_.busy(); }
    // The form is complete and no deposit is on its way: a tap on submit would send one.
    bool canSubmit() const { return form_.isComplete() && !applying_.busy(); }

    // Asks the site for the payment types.
    void load();
    // The type at `index` chosen. True when the screen shows another form now (another type, or
    // the first); the type on show keeps its form and entries.
    bool chooseType(int index);
    // Whether the type at `index` is the chosen one.
    bool isChosen(int index) const;
    // Sends the deposit (see above).
    void submit();

signals:
    void typesLoaded();
    // The types could not be loaded, for another reason than an expired session (which the flow
    // has ended already).
    void typesFailed(std::exception_ptr error);
    // A deposit started or ended (the submit button follows canSubmit()).
    void busyChanged(bool busy);
    // The site took the deposit (or, `unanswered`, may have); the form has been reset. An order is
    // the screen's to show.
    void placed(const kit::DepositAnswer& answer);
    // The load and a deposit have ended, whatever their outcome.
    void channelsSettled();
    void submitSettled();

private:
    QCoro::Task<void> getChannel();
    QCoro::Task<void> apply();
    void answered(const std::optional<ApplyData>& answer);
    void unanswered();
    // What the flow tells of an answer, over `where` (the screen, or the navigator it was on).
    static void tellAnswer(QWidget* where, const DepositAnswer& answer);
    static void tellLate(QWidget* where, const Settled<std::optional<ApplyData>>& outcome);
    static QString notOpenedKey();
    static QString orderText(const ApplyData& order);

    QWidget* screen_;  // the parent: it outlives the flow
    DepositForm form_;
    QList<PTypeData> paymentTypes_;
    bool isLoading_ = false;
    InFlight applying_;
};

}  // namespace kit
