/*
 * Fetches the player's referral code and turns it into a link to show, copy or share. load()
 * starts fetch(), which moves the state through loading to ready or failed and signals each step;
 * showReferral() sets a page's controls from that state. link(), copy() and share() all depend on
 * ready().
 */
#include "flows/referral.h"

#include "engine/localization.h"
#include "kit/guarded.h"
#include "networking/http_connect.h"
#include "platform/registry.h"
#include "util/constants.h"
#include "util/deep_link.h"
#include "util/failure_text.h"

#include "engine/qr_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

namespace kit {

ReferralModel::ReferralModel(Request request, QObject* parent)
    : QObject(parent), request_(request ? std::move(request) : siteRequest())
{
}

ReferralModel::Request ReferralModel::siteRequest()
{
    return [] { return HttpConnect::instance().referral(); };
}

QString ReferralModel::linkOf(const QString& origin, const QString& code)
{
    return deep_link::addressWith(origin, QStringLiteral("code"), code);
}

void ReferralModel::load()
{
    if (fetching_)
        return;
    // Set before fetch() runs, because the coroutine signals the loading state at once and a slot
    // calling load() from there must be turned away.
    fetching_ = true;
    QCoro::connect(fetch(), this, [] {});
}

QCoro::Task<void> ReferralModel::fetch()
{
    failureText_.clear();
    failure_ = nullptr;
    setState(State::loading);
    const auto answer = co_await guarded(this, request_());
    if (answer.dropped)
        co_return;
    // Cleared ahead of the state changes below, so a slot that reacts to a failure can call load()
    // again.
    fetching_ = false;
    if (answer.error) {
        failure_ = answer.error;
        failureText_ = failure_text::of(answer.error);
        setState(State::failed);
        co_return;
    }
    // A missing code and an empty one are treated alike. failure_ stays null in that case, as the
    // request itself succeeded, and failureText_ alone carries the reason.
    const QString code = answer.value->code.value_or(QString());
    if (code.isEmpty()) {
        // A link without a code would invite nobody to this player.
        failureText_ = i18n("unexpectedError");
        setState(State::failed);
        co_return;
    }
    // Stored before the signal, so slots reading link() get the new code.
    code_ = code;
    setState(State::ready);
}

void ReferralModel::setState(State state)
{
    state_ = state;
    emit stateChanged(state);
}

QString ReferralModel::link() const
{
    return ready() ? linkOf(Constants::domain(), code_) : QString();
}

bool ReferralModel::copy()
{
    if (!ready())
        return false;
    QGuiApplication::clipboard()->setText(link());
    return true;
}

bool ReferralModel::share(const QWidget* from)
{
    if (!ready())
        return false;
    platform::services().shareSheet().share(link(), {}, from);
    return true;
}

QString ReferralModel::copiedText() const
{
    return i18n("copiedTitle") + QLatin1Char(' ') + link();
}

void showReferral(const ReferralModel& model, const ReferralControls& controls)
{
    using State = ReferralModel::State;
    const State state = model.state();
    const QString link = model.link();
    controls.link->setText(link);
    // setText() leaves the cursor at the end, which would scroll a long link to its tail; position
    // 0 shows its beginning.
    controls.link->setCursorPosition(0);
    controls.qr->setData(link);
    controls.qr->setVisible(state == State::ready);
    for (QWidget* offer : controls.offers)
        offer->setEnabled(state == State::ready);
    // In the ready state this sets the loading text too, but the next line hides the label.
    controls.status->setText(state == State::failed ? model.failureText() : i18n("loading"));
    controls.status->setVisible(state != State::ready);
    QPalette palette = controls.status->palette();
    palette.setColor(QPalette::WindowText, state == State::failed ? controls.failureColour : controls.statusColour);
    controls.status->setPalette(palette);
    controls.retry->setVisible(state == State::failed);
}

}  // namespace kit
