/*
 * Builds the sign-up form and carries a submission through to the home page. The constructor
 * creates the fields and the button, gives them their texts through retranslate(), then starts
 * fillReferral() to supply the referral code. A submission goes from submit() to the form, whose
 * controller gathers the values with read() and sends them with runSubmit(). Both coroutines can
 * outlast the dialog, so what follows an await has to allow for the dialog being gone.
 */
#include "malaysia_app/widget/register_dialog.h"

#include "engine/localization.h"
#include "engine/navigator.h"
#include "engine/network_image.h"
#include "flows/site.h"
#include "kit/form.h"
#include "kit/guarded.h"
#include "kit/submit.h"
#include "kit/paint.h"
#include "kit/widgets/gradient_button.h"
#include "kit/widgets/outlined_text.h"
#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/my_dialog.h"
#include "malaysia_app/widget/session_column.h"
#include "services/auth_manager.h"
#include "services/session_flow.h"
#include "services/settings.h"
#include "util/failure_text.h"
#include "util/settled_task.h"
#include "util/used_exception.h"
#include "util/user.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

using text_rules::CharSet;

RegisterDialog::RegisterDialog(std::optional<QString> referralCode, QWidget* parent)
    : QWidget(parent), m_code(std::move(referralCode))
{
    const auto& su = myStyles().signup;
    const App& app = AuthManager::instance().app();
    // As wide as the frame it is shown in allows.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    QVBoxLayout* column = startSessionColumn(this, app.loadingLogoUrl);

    kit::OutlinedText::Options titleOptions;
    titleOptions.outlineColor = su.titleOutline;
    titleOptions.fillGradient = kit::verticalGradient(su.titleFill);
    titleOptions.style.fontSize = su.titleSize;
    titleOptions.style.weight = QFont::Bold;
    titleOptions.alignment = Qt::AlignHCenter;
    m_title = new kit::OutlinedText(QStringLiteral("REGISTER"), titleOptions, this);
    column->addWidget(m_title, 0, Qt::AlignHCenter);

    // Wraps a key in a function, so the text is looked up whenever the hint is asked for and
    // follows a language change. Only the pointer is captured, so the key must outlive the field.
    const auto hintOf = [](const char* key) { return [key] { return i18n(key); }; };
    const kit::FieldStyle& fieldStyle = my_style::styleSet().field;
    m_form = new kit::Form(this);
    // Files the field under its enum value and appends it to the column. Each value below
    // FieldCount needs a call, because retranslate() dereferences every slot; the order of the
    // calls is the order on screen.
    const auto add = [&](Field which, kit::FormField::Options options) {
        m_fields[which] = m_form->add(new kit::FormField(std::move(options), fieldStyle, this));
        column->addWidget(m_fields[which]);
    };
    add(Account, {.labelKey = tk("usernameHint"),
                  .hint = hintOf(tk("usernameRegHint")),
                  .emptyMessageKey = tk("accControllerChekNull"),
                  .chars = CharSet::Alnum,
                  .maxLength = 12});
    // The nickname's hint follows the account as it is typed.
    add(Nickname, {.labelKey = tk("nicknameTitle"),
                   .hint = [this] {
                       // Account is added before this field, so its pointer is already set. With
                       // "john88" typed as the account, the hint reads "john88". It is a hint
                       // only: runSubmit() passes the nickname on as it was read, with no fallback
                       // to the account.
                       const QString account = m_fields[Account]->text();
                       return account.isEmpty() ? i18n("nicknameRegHint") : account;
                   },
                   .chars = CharSet::Nickname,
                   .maxLength = 45});
    add(Password, {.labelKey = tk("pwdHint"),
                   .hint = hintOf(tk("pwdRegHint")),
                   .emptyMessageKey = tk("passwordControllerChekNull"),
                   .chars = CharSet::Password,
                   .maxLength = 12,
                   .obscured = true});
    // Takes the same characters and length as the password, so any password that can be typed can
    // also be repeated here.
    add(Confirmation, {.labelKey = tk("pwdCheckHint"),
                       .hint = hintOf(tk("pwdCheckRegHint")),
                       .emptyMessageKey = tk("passwordcheckControllerChekNull"),
                       .chars = CharSet::Password,
                       .maxLength = 12,
                       .obscured = true});
    add(Mobile, {.labelKey = tk("mobileHint"),
                 .hint = hintOf(tk("mobileRegHint")),
                 .emptyMessageKey = tk("mobileControllerChekNull"),
                 .chars = CharSet::Digits,
                 .maxLength = 15,
                 .inputHints = Qt::ImhDigitsOnly});
    add(Referral, {.labelKey = tk("referralCodeTitle"),
                   .hint = hintOf(tk("referralCodeRegHint")),
                   .emptyMessageKey = tk("emtyError"),
                   .chars = CharSet::Alnum,
                   .maxLength = 16});
    m_form->setController<Input>([this] { return read(); }, [this](Input input) { return runSubmit(std::move(input)); });
    // textChanged also fires when the text is set from code, which textEdited would not, so the
    // nickname's hint keeps up in both cases.
    connect(m_fields[Account]->edit(), &QLineEdit::textChanged, m_fields[Nickname], &kit::FormField::refreshHint);

    // Starts without a label; retranslate() sets it.
    m_registerButton = new kit::GradientButton(QString(), [this] { submit(); }, su.buttonHeight, su.buttonWidth,
                                        su.buttonTextSize, QFont::Bold, 0, CustomButtonType::green, this);
    column->addWidget(m_registerButton, 0, Qt::AlignHCenter);

    // Must come after the fields and the button exist, since it uses them all.
    retranslate();
    // Texts come from Localization and the label width from Settings, so a change in either
    // repeats the work. Running it twice for one change does no harm, as it sets everything anew.
    connect(&engine::Localization::instance(), &engine::Localization::localeChanged, this,
            &RegisterDialog::retranslate);
    connect(&Settings::instance(), &Settings::languageChanged, this, &RegisterDialog::retranslate);
    // Starts running here and goes on until its first real wait: with a code from the link or site
    // information already held, the field is filled before the constructor returns.
    kit::detach(fillReferral(), "referral code");
}

RegisterDialog::~RegisterDialog() = default;

engine::Route* RegisterDialog::open(QWidget* context, std::optional<QString> referralCode, qreal width)
{
    return MyDialog::square(new RegisterDialog(std::move(referralCode)), context, std::nullopt, width);
}

QLineEdit* RegisterDialog::field(Field which) const { return m_fields[which]->edit(); }
QString RegisterDialog::errorOf(Field which) const { return m_fields[which]->error(); }

// Sets the label boxes and all texts except the title, which is a fixed literal. "zh" and "zh_CN"
// take the Chinese width, "en" the English one, and any other language, such as "ms", the third.
void RegisterDialog::retranslate()
{
    const auto& su = myStyles().signup;
    const QString language = Settings::instance().currentLocale();
    const bool chinese = language == QLatin1String("zh") || language == QLatin1String("zh_CN");
    const int width = chinese                               ? su.labelWidthChinese
                      : language == QLatin1String("en")     ? su.labelWidthEnglish
                                                            : su.labelWidthOther;
    for (kit::FormField* field : m_fields) {
        field->setLabelBox(width, chinese);
        field->retranslate();
    }
    m_registerButton->setLabelText(i18n("registerBtnTitle"));
}

// Tries three sources in order: the code given to the dialog, the default code in the site
// information already held, then the same from a fresh request. Every path that still has a dialog
// ends with referralReady, even when no code was found.
QCoro::Task<void> RegisterDialog::fillReferral()
{
    QLineEdit* referral = m_fields[Referral]->edit();
    if (m_code) {
        // A code that came with a link is the one used; the player cannot change it. A link
        // whose code is empty gives none to keep: the player types one (the form asks for it).
        referral->setText(*m_code);
        referral->setEnabled(m_code->isEmpty());
        emit referralReady();
        co_return;
    }
    AuthManager& auth = AuthManager::instance();
    // A site default is only a suggestion: unlike a link's code it leaves the field enabled, so
    // the player can replace it.
    if (auth.siteInfo()) {
        if (const auto& code = auth.siteInfo()->referralDefaultCode; code && !code->isEmpty())
            referral->setText(*code);
        emit referralReady();
        co_return;
    }
    const auto answer = co_await kit::guarded(this, kit::site::info());
    // A dropped answer leaves at once, before any member is touched and without a signal.
    if (answer.dropped)
        co_return;
    // A failed request is only logged. The field stays open for typing and referralReady still
    // follows.
    if (answer.error)
        qWarning().noquote() << "sign-up: the site information could not be fetched:" << failure_text::of(answer.error);
    if (const std::optional<SiteInfo>& info = answer.value) {
        // Kept for the whole client, so the next sign-up dialog takes the branch above without a
        // request.
        auth.setSiteInfo(*info);
        if (const auto& code = info->referralDefaultCode; code && !code->isEmpty())
            m_fields[Referral]->edit()->setText(*code);
    }
    emit referralReady();
}

// Goes through the form, not straight to runSubmit(), so the button and outside callers take the
// same path.
void RegisterDialog::submit() { m_form->submit(); }

RegisterDialog::Input RegisterDialog::read() const
{
    // Outer spaces are cut from every value, the passwords included, so "abc " and "abc" compare
    // as equal in runSubmit().
    return {.account = m_fields[Account]->text().trimmed(),
            .nickname = m_fields[Nickname]->text().trimmed(),
            .password = m_fields[Password]->text().trimmed(),
            .confirmation = m_fields[Confirmation]->text().trimmed(),
            .mobile = m_fields[Mobile]->text().trimmed(),
            .code = m_fields[Referral]->text().trimmed()};
}

namespace {

// The server's message first, over `where`; the home page replaces every route once the player
// has seen it.
void welcomeAfterSignUp(QWidget* where, const QPointer<engine::Navigator>& navigator, const QString& message)
{
    // Null when neither the dialog nor its navigator is left; there is nothing to show the message
    // over.
    if (!where)
        return;
    engine::Route* box = MyDialog::bunnyGirl(where, message);
    // Without a box no finished signal will come, so the home page is opened right away. Without a
    // navigator the message stands alone and no route changes.
    if (!box || !navigator) {
        if (navigator)
            navigator->pushNamedAndRemoveUntil(QStringLiteral("/"), engine::routes::none());
        return;
    }
    // The navigator is the context object, so the connection ends with it. The lambda copies the
    // QPointer, because the reference passed in is no longer valid once this function returns.
    QObject::connect(box, &engine::Route::finished, navigator.data(), [navigator] {
        if (navigator)
            navigator->pushNamedAndRemoveUntil(QStringLiteral("/"), engine::routes::none());
    });
}

}  // namespace

QCoro::Task<void> RegisterDialog::runSubmit(Input input)
{
    // These locals live in the coroutine's frame, so the sign-up lambda below can hold them by
    // reference while it is awaited.
    const QString account = input.account;
    const QString nickname = input.nickname;
    const QString password = input.password;
    const QString confirmation = input.confirmation;
    const QString mobile = input.mobile;
    const QString code = input.code;
    // Checked before the loading box opens and before anything is sent. This path shows its
    // message and does not emit submitted.
    if (password != confirmation) {
        MyDialog::bunnyGirl(this, i18n("passwordcheckControllerChek"));
        co_return;
    }

    // Held weakly, since the route may be gone by the time the answer comes. The settled callback
    // refers to this local, which lasts until the await below is over.
    QPointer<engine::Route> loading = MyDialog::loading(this);
    // Messages go over this dialog while it is open, else over its navigator. A failed log-in
    // after the registration is a failure too: the account exists now but has no session, and
    // the form stays under the message so the player can see what went wrong and log in.
    // Made before it is awaited: GCC 12 destroys the argument temporaries of a call inside a
    // co_await expression twice.
    QCoro::Task<bool> sending = kit::submit(
        this, [&] { return session_flow::signUp({account, nickname, password, confirmation, code, mobile}); },
        kit::SubmitTold<RegisterDialog, Settled<QString>>{
            .settled = [&loading](const Settled<QString>&) { MyDialog::closeLoading(loading); },
            .onScreen =
                [](RegisterDialog& dialog, const Settled<QString>& outcome) {
                    if (outcome.error) {
                        MyDialog::bunnyGirl(&dialog, failure_text::of(outcome.error));
                        emit dialog.submitted(false);
                        return;
                    }
                    // Taken before the signal: a slot on submitted may destroy the dialog, after
                    // which its navigator could no longer be looked up.
                    const QPointer<engine::Navigator> navigator(engine::Navigator::of(&dialog));
                    const QPointer<RegisterDialog> open(&dialog);
                    emit dialog.submitted(true);
                    // If a slot did destroy the dialog, the message goes over the navigator
                    // instead.
                    welcomeAfterSignUp(open ? static_cast<QWidget*>(open.data()) : navigator.data(), navigator,
                                       *outcome.value);
                },
            .onGone =
                [](engine::Navigator* navigator, const Settled<QString>& outcome) {
                    // The dialog no longer exists here, so there is no submitted signal; the
                    // player still gets the result over the navigator.
                    if (outcome.error)
                        MyDialog::bunnyGirl(navigator, failure_text::of(outcome.error));
                    else
                        welcomeAfterSignUp(navigator, navigator, *outcome.value);
                }});
    co_await std::move(sending);
}

void RegisterDialog::mousePressEvent(QMouseEvent* event)
{
    // A tap beside the fields puts the keyboard away.
    kit::backgroundPressed(this, event);
    QWidget::mousePressEvent(event);
}
