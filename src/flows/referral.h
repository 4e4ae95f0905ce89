#pragma once
// The player's referral link as the share screens offer it (the Malaysia share dialog and
// referral page, the default and template-5 referral pages): the site origin with the player's
// referral code as the query value "code", shown as text and as a QR code, copied or handed to
// the share sheet. Nothing is offered before the code has arrived: copy and share do nothing
// until then, and a failure (or an answer without a code) is told, and can be tried again.
//
// Partners: HttpConnect::referral (GET "/Me/referral"), the clipboard, the platform share sheet.

#include "model/site_info.h"

#include <QColor>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <exception>
#include <functional>

class QLabel;
class QLineEdit;
namespace engine {
class QrView;
}

namespace kit {

class ReferralModel : public QObject {
    Q_OBJECT
public:
    // HttpConnect::referral or a double; may throw.
    using Request = std::function<QCoro::Task<Referral>()>;

    enum class State { loading, ready, failed };

    explicit ReferralModel(Request request = siteRequest(), QObject* parent = nullptr);
    static Request siteRequest();

    // The origin followed by "?code=" and the code, percent-encoded where the code holds what
    // would end it ("&", "=", "#", blanks, non-ASCII).
    static QString linkOf(const QString& origin, const QString& code);

    // Asks for the code (again after a failure); nothing while it is being asked for.
    void load();
    State state() const { return state_; }
    bool ready() const { return state_ == State::ready; }
    QString code() const { return code_; }
    // The link once the code has arrived; empty before.
    QString link() const;
    // What the player reads after a failure; the failure itself for the screen's handler.
    QString failureText() const { return failureText_; }
    std::exception_ptr failure() const { return failure_; }

    // Put the link on the clipboard / in the share sheet (`from`: the control that asked, whose
    // box the sheet keeps off). False, and nothing done, before the code has arrived.
    bool copy();
    bool share(const QWidget* from = nullptr);
    // The snack bar's text after a copy: the translated "copiedTitle", a blank and the link.
    QString copiedText() const;

signals:
    void stateChanged(State state);

private:
    QCoro::Task<void> fetch();
    void setState(State state);

    Request request_;
    State state_ = State::loading;
    bool fetching_ = false;
    QString code_;
    QString failureText_;
    std::exception_ptr failure_;
};

// The controls of a referral screen and what they show for the model's state: the link (empty
// before the code), its QR code and the offers (copy, share) only once it is there, a line that
// says it is loading or why it failed, in its colour, and a retry after a failure.
struct ReferralControls {
    QLineEdit* link = nullptr;
    engine::QrView* qr = nullptr;
    QLabel* status = nullptr;
    QWidget* retry = nullptr;
    QList<QWidget*> offers;
    QColor statusColour;
    QColor failureColour;
};
void showReferral(const ReferralModel& model, const ReferralControls& controls);

}  // namespace kit
