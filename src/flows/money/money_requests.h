#pragma once
// The requests of the money screens of every layout, each awaited for a widget (`owner`) and
// settled the same way wherever it is shown: an answer after the owner has gone changes nothing
// and shows nothing, but that of a money order, which is told over the owner's navigator; a submit runs one at a time (a tap while one runs sends nothing); a failure
// is shown in the layout's message box (an expired session ends the session); a refusal is never
// reported as done, and an order without an answer it can read is never taken for refused. What a
// screen does next with a done request (reload, close, clear fields) is its own and follows from
// the answer these give.
//
// Partners: the forms of kit/money (what is shown and sent), kit::guarded and kit::InFlight,
// kit::handleFailure, HttpConnect.

#include "kit/in_flight.h"
#include "kit/money/bank_binding_form.h"
#include "flows/money/profile_form.h"
#include "flows/money/withdraw_form.h"

#include <QCoroTask>
#include <optional>

class QWidget;

namespace kit::money_requests {

// How a submit ended.
enum class Sent {
    none,     // nothing was sent (incomplete form, one already running), or the owner has gone
    refused,  // the site answered no: shown, every entry kept
    failed,   // the request failed: shown, every entry kept
    // No answer that can be read (none in time, a gateway gave up, a reply cut short): the site
    // may have taken it. The player is told to check the records before trying again, and the
    // form is reset as on done, so that a second order is not one tap away.
    unsure,
    done,
};

// ---- The profile of the account-binding screens
// The member view into `form`; true once it has loaded it (a failure is shown and leaves the form).
QCoro::Task<bool> loadProfile(QWidget* owner, ProfileForm& form);
// Saves `form` as it stands when called, unless it cannot be saved yet.
QCoro::Task<Sent> saveProfile(InFlight& saving, QWidget* owner, const ProfileForm& form);

// ---- The one guard of each money order for the whole process
// The screens' guards of an order are made over these: a screen closed while its order is on its
// way, and opened again, sends none until the first has its answer (which, the screen gone, is
// told over the navigator it was on), however the answer ends.
const InFlight::Shared& withdrawalOrders();
const InFlight::Shared& depositOrders();

// ---- The withdrawal set-up and the withdrawal
struct BindLoad {
    bool dropped = false;  // the owner has gone: touch nothing
    bool loaded = false;   // `form` holds the answer
    // The player the site has not bound yet ("code" 1), with the site's message, for the screen
    // to send where it binds accounts. Every other failure has been shown already.
    std::optional<QString> notBound;
};
// The cards, limits and turnover into `form`; on failure `form` keeps what it had.
QCoro::Task<BindLoad> loadWithdrawal(QWidget* owner, WithdrawForm& form);
// Sends the withdrawal `form` holds once it is complete; the form is told the answer (the PIN is
// dropped either way). A done one is said done ("successHint"); one that got no answer it can read is
// `unsure`. When `owner` has gone meanwhile, the outcome is told all the same over the navigator
// it was on (nothing once that has gone too), `form` is not touched, and the result is `none`.
QCoro::Task<Sent> applyWithdrawal(InFlight& applying, QWidget* owner, WithdrawForm& form);

// ---- Binding a new bank account
// The banks the site accepts into `form`; true once answered (a failure is shown).
QCoro::Task<bool> loadBanks(QWidget* owner, BankBindingForm& form);
// Adds the account `form` holds once it is complete; the form is told an accepted one (fields
// emptied, card closed). No message for a done add: the owner reloads its cards.
QCoro::Task<Sent> addBank(InFlight& adding, QWidget* owner, BankBindingForm& form);

// ---- What every money request that may have gone through tells the player
// The message box of an order that got no answer it can read ("mayHaveGoneThroughHint").
void tellMayHaveGoneThrough(QWidget* owner);

}  // namespace kit::money_requests
