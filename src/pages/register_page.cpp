/*
 * Builds the sign-up form and carries a sign-up from the button to the message at its end. A Look
 * decides whether the form stands in a page frame or under a plain heading, which fields may be
 * missing, and which buttons and boxes are used; the steps are shared. submit() goes through the
 * kit::Form, whose controller gathers the trimmed texts into an Input and starts runSubmit(),
 * which checks them with firstFailure() before it sends anything. Apart from that, the referral
 * field gets its start value from the code passed in or from fillSiteReferral(). The site
 * information both this and the heading read is shared through AuthManager.
 */
#include "pages/register_page.h"

#include "component/icon_button.h"
#include "component/linear_button.h"
#include "component/origin_style.h"
#include "component/outline_button.h"
#include "dialog/model_dialog.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "flows/failure_handler.h"
#include "flows/site.h"
#include "kit/form.h"
#include "kit/guarded.h"
#include "kit/submit.h"
#include "kit/layout_kit.h"
#include "kit/page_scaffold.h"
#include "pages/welcome_logo.h"
#include "services/auth_manager.h"
#include "services/session_flow.h"
#include "util/failure_text.h"
#include "util/route_util.h"
#include "util/theme/theme_manager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Empty while the site information hasn't come or carries no title, so the heading can be built at
// any time.
QString siteTitle()
{
    const std::optional<SiteInfo>& site = AuthManager::instance().siteInfo();
    return site ? site->title.value_or(QString()) : QString();
}

}  // namespace

// Returns a translation key, not a text to show. The order of the checks decides what the player
// is told first: with passwords "abc" and "abd" and a required code left empty, the missing code
// is named, and the mismatch after the next try.
std::optional<const char*> RegisterPage::firstFailure(const Entries& e)
{
    if (e.account.isEmpty())
        return "accControllerChekNull";
    if (e.password.isEmpty())
        return "passwordControllerChekNull";
    if (e.passwordAgain.isEmpty())
        return "passwordcheckControllerChekNull";
    // A page without the mobile field could never satisfy this check, so a hidden mobile passes
    // it.
    if (e.mobile.isEmpty() && !e.mobileHidden)
        return "mobileControllerChekNull";
    if (e.code.isEmpty() && e.codeRequired)
        return "codeControllerChekNull";
    // Reached only when both passwords are filled in, so a mismatch here is a real difference and
    // not an empty repeat.
    if (e.password != e.passwordAgain)
        return "passwordcheckControllerChek";
    return std::nullopt;
}

RegisterPage::Look RegisterPage::pageLook()
{
    const auto& rp = originStyles().registerPage;
    // Members not named here keep the defaults of Look: no heading gap, the build's flags may hide
    // fields, and the referral code isn't required.
    return {.pageFrame = true,
            .heading = {.fontSize = rp.titleSize, .color = rp.titleText},
            .siteTitle = {.fontSize = rp.titleSize, .weight = QFont::Bold, .color = rp.siteTitle},
            .field = rp.field,
            .fieldWidth = rp.fieldSize.width(),
            .cancelButton = [](const QString& text, std::function<void()> onTap) -> QAbstractButton* {
                return new OutlineButton(text, std::move(onTap));
            },
            .submitButton = [](const QString& text, std::function<void()> onTap) -> QAbstractButton* {
                // Looked up again because the lambda captures nothing and runs after pageLook()
                // has returned.
                const auto& rp = originStyles().registerPage;
                return new LinearButton(rp.submitSize.width(), rp.submitSize.height(), text, rp.submitTextSize,
                                        Qt::white, std::move(onTap), {}, LinearButton::centerLeft,
                                        LinearButton::centerRight);
            },
            .buttonGap = rp.buttonGap,
            .showError = [](QWidget* context, const QString& text) {
                // OK only closes it.
                ModelDialog::show(context, ModelDialog::closeMessage(text, i18n("registerErrorTitle")));
            },
            .showSuccess = [](QWidget* context, const QString& text) {
                // OK returns to "/" alone, logged in; a tap beside it leaves the page as it is.
                ModelDialog::show(context, new ModelDialog(text, i18n("regSucessTitle"), false, false, true));
            }};
}

RegisterPage::RegisterPage(std::optional<QString> code, QWidget* parent) : RegisterPage(std::move(code), pageLook(), parent)
{
}

// A code of nullopt and an empty code differ: the first has the site's default looked up, the
// second leaves the field empty and open. The steps below depend on their order: fields, buttons,
// arrangement, heading, then the referral value.
RegisterPage::RegisterPage(std::optional<QString> code, Look look, QWidget* parent)
    : QWidget(parent), code_(std::move(code)), look_(std::move(look))
{
    const auto& lp = originStyles().loginPage;
    const auto& rp = originStyles().registerPage;
    const App& app = AuthManager::instance().app();
    // As the page a start link opens, it lies over the home page, which closing it returns to.
    if (look_.pageFrame)
        setProperty(engine::Route::kOverRoot, true);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(rp.spacing);
    // Only the plain form gets a heading label of its own. In the page frame heading_ stays null
    // and the scaffold's title label takes its part.
    if (look_.pageFrame)
        column->addWidget(welcome::siteLogo(body), 0, Qt::AlignHCenter);
    else
        column->addWidget(heading_ = new QLabel(body));

    form_ = new kit::Form(this);
    // Registers each field with the form and puts it in the column, so the order of the calls
    // below is the order on screen. It refers to locals of the constructor and must not be kept
    // beyond it.
    const auto add = [&](kit::FormField::Options options) {
        kit::FormField* field = form_->add(new kit::FormField(std::move(options), look_.field, body));
        if (look_.fieldWidth > 0) {
            field->setFixedWidth(look_.fieldWidth);
            column->addWidget(field, 0, Qt::AlignHCenter);
        } else {
            column->addWidget(field);
        }
        return field;
    };
    // Gives a function instead of a text, so the hint is translated when it is asked for. It keeps
    // the bare pointer, so the key has to be a string literal or live as long as the field.
    const auto hintOf = [](const char* key) { return [key] { return i18n(key); }; };
    // Made before the nickname, whose hint reads this field and whose connection needs its edit.
    acc_ = add({.labelKey = tk("usernameHint"), .hint = hintOf("usernameRegHint"),
                .chars = text_rules::CharSet::Alnum, .maxLength = rp.accountMax});
    // Left out only if the look allows it and the build asks for it. nickname_ then stays null,
    // which later readers must allow for.
    if (!(look_.buildHidesFields && app.hideNickname)) {
        // The account stands in for an empty nickname, and the hint says so while it is typed.
        nickname_ = add({.labelKey = tk("nicknameHint"),
                         .hint = [this] {
                             // With "anna7" typed as the account the nickname's hint is "anna7";
                             // with the account cleared it is the usual hint again.
                             const QString account = acc_ ? acc_->text().trimmed() : QString();
                             return account.isEmpty() ? i18n("nicknameRegHint") : account;
                         },
                         .chars = text_rules::CharSet::Nickname, .maxLength = rp.nicknameMax});
        // The hint depends on another field's text, so each change there has to renew it. With
        // nickname_ as the receiver, the connection ends with that field.
        connect(acc_->edit(), &QLineEdit::textChanged, nickname_, &kit::FormField::refreshHint);
    }
    const kit::FormField::Options::Reveal eye{QString::fromLatin1(lp.eyeWhileHidden),
                                              QString::fromLatin1(lp.eyeWhileShown)};
    pwd_ = add({.labelKey = tk("pwdHint"), .hint = hintOf("pwdRegHint"), .chars = text_rules::CharSet::Password,
                .maxLength = rp.passwordMax, .obscured = true, .reveal = eye});
    confirm_ = add({.labelKey = tk("pwdCheckHint"), .hint = hintOf("pwdCheckRegHint"),
                    .chars = text_rules::CharSet::Password, .maxLength = rp.passwordMax, .obscured = true,
                    .reveal = eye});
    // A null mobile_ is also what tells runSubmit() to skip the check for an empty mobile.
    if (!(look_.buildHidesFields && app.hideMobile))
        mobile_ = add({.labelKey = tk("mobileHint"), .hint = hintOf("mobileRegHint"),
                       .chars = text_rules::CharSet::Digits, .maxLength = rp.mobileMax,
                       .inputHints = Qt::ImhDialableCharactersOnly});
    referral_ = add({.labelKey = tk("referralCodeTitle"), .hint = hintOf("referralCodeRegHint"),
                     .chars = text_rules::CharSet::Alnum, .maxLength = rp.codeMax});
    form_->setController<Input>(
        [this] {
            // A field that was left out counts as empty text, so the hidden nickname and mobile
            // need no case of their own.
            const auto text = [](kit::FormField* f) { return f ? f->text().trimmed() : QString(); };
            // Filled by position: the order must match the members of Input. All six are strings,
            // so two swapped entries would still compile.
            return Input{text(acc_), text(nickname_), text(pwd_), text(confirm_), text(mobile_), text(referral_)};
        },
        [this](Input input) { return runSubmit(std::move(input)); });

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(look_.buttonGap);
    buttons->addStretch(1);
    // The look's factories return a button without being told a parent; setting it here makes the
    // body own the button whichever factory made it.
    cancel_ = look_.cancelButton(i18n("cancelTitle"), [this] { close(); });
    cancel_->setParent(body);
    buttons->addWidget(cancel_);
    submit_ = look_.submitButton(i18n("registerBtnTitle"), [this] { submit(); });
    submit_->setParent(body);
    buttons->addWidget(submit_);
    buttons->addStretch(1);
    column->addSpacing(rp.spacing);
    column->addLayout(buttons);
    column->addStretch(1);

    if (look_.pageFrame)
        arrangeAsPage(body);
    else
        arrangeAsForm(body);
    // Needs the arrangement done first: in the page frame scaffold_ is set there, and without it
    // the null heading_ would be used.
    refreshHead();

    // A code that came with the page is used as it is and cannot be changed. An empty one (a
    // link whose "code" is blank) gives nothing to keep: the player types one, and where a code
    // is required a locked empty field would stop the form for good.
    if (code_) {
        referral_->edit()->setText(*code_);
        // "AB12" is shown and locked; an empty code leaves the field enabled.
        referral_->edit()->setEnabled(code_->isEmpty());
        // On this path referralLookedUp is not emitted, so code that waits for the start value has
        // to look at referralReady() first.
        referralReady_ = true;
    } else {
        // Nobody waits for the lookup. With the site information already there it can finish
        // within this call, before a caller could connect to referralLookedUp; referralReady()
        // tells that case.
        kit::detach(fillSiteReferral(), "site referral code");
    }
}

void RegisterPage::arrangeAsPage(QWidget* body)
{
    const auto& lp = originStyles().loginPage;
    const auto& rp = originStyles().registerPage;
    const kit::PageStyle look = kit::variant(origin_style::styleSet().page, [](kit::PageStyle& s) {
        const auto& rp = originStyles().registerPage;
        s.background = ThemeManager::instance().backgroundColor();
        s.appBar.height = rp.headHeight;
        s.appBar.fill = ThemeManager::instance().backgroundColor();
        s.appBar.title = {.fontSize = rp.titleSize, .color = rp.titleText};
        s.bodyPadding = QMargins(16, 8, 16, 24);
    });
    scaffold_ = kit::PageScaffold::filling(this, look);
    // The close picture set as the trailing control below takes the place of the back control.
    scaffold_->hideBackControl();
    close_ = IconButton::picture(QString::fromLatin1(lp.close), QSize(rp.closeWidth, rp.closeWidth), [this] { close(); });
    scaffold_->setTrailing(close_);
    // headText() returns HTML, so the label must read it as such; arrangeAsForm() does the same
    // for its heading.
    scaffold_->titleLabel()->setTextFormat(Qt::RichText);
    // The fields and the rows under them lie on the welcome backdrop, in a column of the
    // fields' width.
    scaffold_->setBackdrop(QString::fromLatin1(lp.backdrop));
    scaffold_->setBody(body);
}

// The counterpart of arrangeAsPage() for a look without the frame: scaffold_ and close_ stay null,
// and the body fills the widget without margins.
void RegisterPage::arrangeAsForm(QWidget* body)
{
    // At least that high; a taller content (larger text) grows it rather than being cut.
    setMinimumHeight(look_.formHeight);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    body->setParent(this);
    fill->addWidget(body);
    heading_->setTextFormat(Qt::RichText);
    kit::applyText(heading_, look_.heading);
}

RegisterPage::~RegisterPage() = default;

// The same words as headText() without the markup, for callers that want the bare title.
QString RegisterPage::headTitle() const { return i18n("registerTitle") + look_.headingGap + siteTitle(); }

// The texts are escaped because the label reads rich text: a site called "A&B" goes in as
// "A&amp;B". The site's title is filled in last, so that a "%1" within it isn't taken for a place
// marker by a later arg().
QString RegisterPage::headText() const
{
    const kit::TextStyle& site = look_.siteTitle;
    return QStringLiteral("%1%2<span style=\"color:%3;font-size:%4px;font-weight:%5\">%6</span>")
        .arg(i18n("registerTitle").toHtmlEscaped(), look_.headingGap.toHtmlEscaped(), site.color.name())
        .arg(site.effectiveSize())
        .arg(site.weight == QFont::Bold ? QStringLiteral("bold") : QStringLiteral("normal"))
        .arg(siteTitle().toHtmlEscaped());
}

// Serves both looks and may be called again; the constructor does so once, and the lookup does
// when the site information may have come.
void RegisterPage::refreshHead()
{
    QLabel* head = scaffold_ ? scaffold_->titleLabel() : heading_;
    head->setText(headText());
}

QCoro::Task<void> RegisterPage::fillSiteReferral()
{
    AuthManager& auth = AuthManager::instance();
    if (!auth.siteInfo()) {
        // A failure leaves the field empty and says nothing.
        const auto answer = co_await kit::guarded(this, kit::site::info());
        // A dropped answer ends the lookup before any member is touched: no heading is set and no
        // signal is sent.
        if (answer.dropped)
            co_return;
        // Stored before refreshHead(), which reads the title back from AuthManager.
        if (answer.value)
            auth.setSiteInfo(*answer.value);
        refreshHead();
    }
    // Read from AuthManager and not from the answer, so that information known beforehand and
    // information just fetched take the same path.
    const std::optional<SiteInfo>& site = auth.siteInfo();
    const QString fallback = site ? site->referralDefaultCode.value_or(QString()) : QString();
    // The player may have typed during the fetch: with "X1" in the field a default of "A9" is not
    // put in. The default, unlike a code passed in, leaves the field editable.
    if (!fallback.isEmpty() && referral_->edit()->text().isEmpty())
        referral_->edit()->setText(fallback);
    // Set even when no default was found: it says that the lookup is over, not that the field has
    // text.
    referralReady_ = true;
    emit referralLookedUp();
}

void RegisterPage::submit() { form_->submit(); }

void RegisterPage::close()
{
    // A page that isn't on a route, such as one embedded in another widget, has nothing to close,
    // and the call does nothing.
    if (engine::Route* route = route_util::routeOf(this))
        route->close();
}

// Takes the input by value, since the coroutine goes on after its caller has returned and a
// reference could dangle.
QCoro::Task<void> RegisterPage::runSubmit(Input input)
{
    const std::optional<const char*> failing = firstFailure({.account = input.account,
                                                             .password = input.password,
                                                             .passwordAgain = input.passwordAgain,
                                                             .mobile = input.mobile,
                                                             .mobileHidden = mobile_ == nullptr,
                                                             .code = input.code,
                                                             .codeRequired = look_.codeRequired});
    // A failed check ends here, before the waiting box opens and before any request;
    // submitted(false) still tells listeners that the try is over.
    if (failing) {
        look_.showError(this, i18n(*failing));
        emit submitted(false);
        co_return;
    }
    // A QPointer, as the box may be destroyed while the request runs; the pointer is then null
    // instead of dangling.
    QPointer<engine::Route> waitingBox = kit::layoutKit().waiting(this);
    session_flow::SignUpForm form{.account = input.account,
                                  .nickname = input.nickname,
                                  .password = input.password,
                                  .passwordAgain = input.passwordAgain,
                                  .referralCode = input.code,
                                  .mobile = input.mobile};
    // Told over the page, or over its navigator once the page has gone; the look is kept apart
    // from the page.
    const auto tell = [look = look_](QWidget* where, const Settled<QString>& answer) {
        // Without an error the value is read unchecked, so an answer has to carry one of the two.
        if (answer.error)
            look.showError(where, failure_text::of(answer.error));
        else
            look.showSuccess(where, *answer.value);
    };
    // Made before it is awaited: GCC 12 destroys the argument temporaries of a call inside a
    // co_await expression twice.
    QCoro::Task<bool> sending = kit::submit(this, [&form] { return session_flow::signUp(std::move(form)); },
                                            kit::SubmitTold<RegisterPage, Settled<QString>>{
                                                .settled = [&waitingBox](const Settled<QString>&) { kit::closeWaiting(waitingBox); },
                                                .onScreen =
                                                    [tell](RegisterPage& page, const Settled<QString>& answer) {
                                                        // Works on the page handed in, not on a captured
                                                        // one. The message is shown first and submitted
                                                        // follows; the branch for a page that has gone shows
                                                        // the message alone.
                                                        tell(&page, answer);
                                                        emit page.submitted(!answer.error);
                                                    },
                                                .onGone = [tell](engine::Navigator* navigator, const Settled<QString>& answer) { tell(navigator, answer); }});
    // Waiting here keeps this coroutine's frame alive. The callbacks refer to form and waitingBox
    // by reference, and both would be gone if it returned earlier.
    co_await std::move(sending);
}
