/*
 * Builds the log-in form and runs its submission, in one of two arrangements picked by the Look it
 * is given: a framed page with a close control, or a bare form to sit inside something else. The
 * constructor makes the fields, switch and buttons once, and the chosen arrangement then only
 * re-parents and places them. After that, two independent reads of stored settings fill in what
 * they find. A tap on the log-in button goes through the form, which collects the input and hands
 * it to the shared log-in flow; the outcome comes back as an error shown through the Look or as
 * the submitted signal.
 */
#include "pages/login_page.h"

#include "component/icon_button.h"
#include "component/origin_style.h"
#include "component/toggle_switch.h"
#include "dialog/err_msg_dialog.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/button.h"
#include "flows/failure_handler.h"
#include "kit/form.h"
#include "flows/form_log_in.h"
#include "kit/guarded.h"
#include "kit/layout_kit.h"
#include "kit/page_scaffold.h"
#include "pages/origin_page_table.h"
#include "pages/welcome_logo.h"
#include "services/auth_manager.h"
#include "services/settings.h"
#include "util/failure_text.h"
#include "util/route_util.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

LoginPage::Look LoginPage::pageLook()
{
    const auto& lp = originStyles().loginPage;
    // The radius is half the button's height, which makes the ends full half circles: a button 40
    // high would get a radius of 20.
    const kit::ButtonStyle outlined = {.size = lp.buttonSize,
                                       .radius = lp.buttonSize.height() / 2.0,
                                       .fill = Qt::NoBrush,
                                       .border = Qt::white,
                                       .borderWidth = lp.buttonBorder,
                                       .text = {.fontSize = lp.buttonTextSize, .color = Qt::white}};
    // The callbacks are kept in the Look and run after this function has returned, so the button
    // style is captured by value.
    return {.pageFrame = true,
            .field = lp.field,
            .switchOn = lp.switchOn,
            .switchOff = lp.switchOff,
            .button = [outlined](const QString& text, std::function<void()> onTap) -> QAbstractButton* {
                // Made without a parent; the constructor gives it one as soon as it has the
                // button.
                return new kit::Button(text, outlined, std::move(onTap));
            },
            .footer = {.fontSize = lp.footerSize, .color = Qt::white},
            .link = {.fontSize = lp.footerSize, .color = lp.link, .underline = true},
            .showError = [](QWidget* context, const QString& text) { ErrMsgDialog::show(context, text); },
            .openRegister = [](LoginPage* page) {
                // Without a navigator around the page the tap does nothing.
                if (engine::Navigator* navigator = engine::Navigator::of(page))
                    navigator->openNamed(QStringLiteral("/register"));
            }};
}

LoginPage::LoginPage(QWidget* parent) : LoginPage(pageLook(), parent) {}

// Every widget has to exist before an arrangement runs, because both arrangements place them
// without checking for null.
LoginPage::LoginPage(Look look, QWidget* parent) : QWidget(parent), look_(std::move(look))
{
    const auto& lp = originStyles().loginPage;
    form_ = new kit::Form(this);
    acc_ = form_->add(new kit::FormField({.hint = [] { return i18n("usernameHint"); },
                                          .emptyMessageKey = tk("accEmptyWarning"),
                                          .chars = text_rules::CharSet::Alnum,
                                          .maxLength = lp.maxLength,
                                          .leadingIcon = QString::fromLatin1(lp.userIcon)},
                                         look_.field, this));
    // The password keeps the characters sign-up gave it, symbols included.
    pwd_ = form_->add(new kit::FormField({.hint = [] { return i18n("pwdHint"); },
                                          .emptyMessageKey = tk("pwdEmptyWarning"),
                                          .chars = text_rules::CharSet::Password,
                                          .maxLength = lp.maxLength,
                                          .obscured = true,
                                          .leadingIcon = QString::fromLatin1(lp.passIcon),
                                          .reveal = kit::FormField::Options::Reveal{
                                              QString::fromLatin1(lp.eyeWhileHidden),
                                              QString::fromLatin1(lp.eyeWhileShown)}},
                                         look_.field, this));
    // Read at submission, not while typing. Both texts lose their outer spaces, so " abc " is sent
    // as "abc", while spaces inside stay. The three values are given by position and must follow
    // the order of Input's members.
    form_->setController<Input>([this] { return Input{acc_->text().trimmed(), pwd_->text().trimmed(), keepMe()}; },
                                [this](Input input) { return runSubmit(std::move(input)); });
    keepMe_ = new ToggleSwitch(true, look_.switchOn, look_.switchOff, lp.switchSize, this);
    keepMe_->setAccessibleName(QStringLiteral("keep me signed in"));
    loginButton_ = look_.button(i18n("loginBtnTitle"), [this] { submit(); });
    loginButton_->setParent(this);
    notMember_ = new QLabel(i18n("notAMemberTitle"), this);
    kit::applyText(notMember_, look_.footer);
    // With neither a fill nor a pressed shade, the button looks like plain underlined or coloured
    // text, as the Look's link style says.
    const kit::ButtonStyle link = {.fill = Qt::NoBrush, .text = look_.link, .pressedShade = Qt::transparent};
    registerLink_ = new kit::Button(i18n("createNewTitle"), link, [this] { openRegister(); }, this);

    if (look_.pageFrame)
        arrangeAsPage();
    else
        arrangeAsForm();

    // Started last, since the reads write into the switch and the fields. Neither waits for the
    // other, so they may finish in either order.
    kit::detach(readStoredToken(), "stored session of the log-in page");
    kit::detach(readRemembered(), "remembered account of the log-in page");
}

// The returned layout has no owner yet: the caller must add it to a layout of `parent`. The label
// takes all the spare width, which pushes the switch to the far end of the row.
QHBoxLayout* LoginPage::keepRow(QWidget* parent)
{
    const auto& lp = originStyles().loginPage;
    auto* row = new QHBoxLayout;
    auto* keepText = new QLabel(i18n("keepMeTitle"), parent);
    kit::applyText(keepText, {.fontSize = lp.keepMeSize, .color = look_.footer.color});
    row->addWidget(keepText, 1);
    keepMe_->setParent(parent);
    row->addWidget(keepMe_);
    return row;
}

void LoginPage::arrangeAsPage()
{
    const auto& lp = originStyles().loginPage;
    const kit::StyleSet& styles = origin_style::styleSet();
    // A changed copy for this page; the shared page style stays as it is for the other pages.
    const kit::PageStyle look = kit::variant(styles.page, [](kit::PageStyle& s) {
        const auto& lp = originStyles().loginPage;
        s.background = lp.background;
        s.appBar.fill = Qt::NoBrush;
        s.bodyPadding = QMargins(16, 0, 16, 24);
    });
    scaffold_ = kit::PageScaffold::filling(this, look);
    scaffold_->setBackdrop(QString::fromLatin1(lp.backdrop));
    scaffold_->hideBackControl();
    close_ = IconButton::picture(QString::fromLatin1(lp.close), QSize(lp.closeWidth, lp.closeWidth), [this] { close(); });
    scaffold_->setTrailing(close_);

    // Made without a parent and filled first, then handed to the scaffold as the last step.
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(lp.spacing);
    column->addWidget(welcome::siteLogo(body), 0, Qt::AlignHCenter);

    auto* inner = new QWidget(body);
    inner->setMaximumWidth(lp.columnWidth);
    auto* rows = new QVBoxLayout(inner);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(lp.spacing);
    acc_->setParent(inner);
    pwd_->setParent(inner);
    rows->addWidget(acc_);
    rows->addWidget(pwd_);
    rows->addLayout(keepRow(inner));
    loginButton_->setParent(inner);
    rows->addWidget(loginButton_, 0, Qt::AlignHCenter);
    column->addWidget(inner, 0, Qt::AlignHCenter);
    // The smaller of the two keeps the minimum from passing the maximum set above: a column width
    // of 420 gives 300, one of 280 gives 280. A centred widget is not stretched by its layout, so
    // without a minimum it could end up narrower.
    inner->setMinimumWidth(qMin(lp.columnWidth, 300));

    // The layout may have no such panel; the column then goes straight on to the footer.
    jackpot_ = origin_pages::makeJackpotPanel();
    if (jackpot_)
        column->addWidget(jackpot_);

    auto* footer = new QHBoxLayout;
    footer->setSpacing(4);
    footer->addStretch(1);
    notMember_->setParent(body);
    footer->addWidget(notMember_);
    registerLink_->setParent(body);
    footer->addWidget(registerLink_);
    footer->addStretch(1);
    column->addSpacing(lp.footerBottom);
    column->addLayout(footer);
    // Takes the height left over, so the rows stay together at the top.
    column->addStretch(1);
    scaffold_->setBody(body);
}

// The layout sits directly on this widget, with a heading in place of the scaffold. The scaffold,
// the close control and the jackpot panel are not made here, so code using them must allow for
// this arrangement.
void LoginPage::arrangeAsForm()
{
    const auto& lp = originStyles().loginPage;
    // At least that high; a taller content (larger text) grows it rather than being cut.
    setMinimumHeight(look_.formHeight);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(lp.spacing);
    heading_ = new QLabel(i18n("loginBtnTitle"), this);
    kit::applyText(heading_, look_.heading);
    column->addWidget(heading_);
    acc_->setParent(this);
    pwd_->setParent(this);
    column->addWidget(acc_);
    column->addWidget(pwd_);
    column->addLayout(keepRow(this));
    loginButton_->setParent(this);
    column->addWidget(loginButton_);
    auto* footer = new QHBoxLayout;
    footer->setSpacing(4);
    notMember_->setParent(this);
    footer->addWidget(notMember_, 0, Qt::AlignVCenter);
    registerLink_->setParent(this);
    footer->addWidget(registerLink_, 0, Qt::AlignVCenter);
    footer->addStretch(1);
    column->addLayout(footer);
    column->addStretch(1);
}

LoginPage::~LoginPage() = default;

bool LoginPage::keepMe() const { return keepMe_->isChecked(); }

// Each read calls this once when it ends, having found something or not. The first call only
// counts, the second emits. A dropped read returns before reaching it, and then the signal is not
// sent.
void LoginPage::noteRead()
{
    if (++storedReads_ == 2)
        emit storedRead();
}

QCoro::Task<void> LoginPage::readStoredToken()
{
    // A token kept on the device: the switch stays on (it starts on). Failures show nothing.
    const auto answer = co_await kit::guarded(this, Settings::instance().readToken());
    if (answer.dropped)
        co_return;
    // Checks in turn that the read succeeded, that an entry exists and that its text is not empty.
    // In the other cases the switch is left alone; nothing here turns it off.
    if (answer.value && answer.value->found() && !answer.value->value.value_or(QString()).isEmpty())
        keepMe_->setChecked(true);
    noteRead();
}

QCoro::Task<void> LoginPage::readRemembered()
{
    const auto answer = co_await kit::guarded(this, Settings::instance().readMemberInfo());
    if (answer.dropped)
        co_return;
    // All three checks come before the double dereference below. A failed read or a missing entry
    // leaves both fields as they are.
    if (answer.value && answer.value->found() && answer.value->value) {
        acc_->edit()->setText(answer.value->value->account);
        pwd_->edit()->setText(answer.value->value->password);
    }
    noteRead();
}

// The button and outside callers share this path: the form calls the controller set in the
// constructor, which ends in runSubmit.
void LoginPage::submit() { form_->submit(); }

// Hides QWidget::close, which is not virtual: called on a LoginPage this leaves for the index,
// while a call through a QWidget pointer closes the widget itself.
void LoginPage::close() { route_util::toIndex(this); }

void LoginPage::openRegister() { look_.openRegister(this); }

QCoro::Task<void> LoginPage::runSubmit(Input input)
{
    // Not a coroutine itself: it returns the flow's task, and its own frame is gone while that
    // task still runs. The input is therefore copied into the callback and not captured by
    // reference.
    return kit::tellLogIn(
        this,
        [this, input] {
            return kit::logInFromForm(this,
                                      {.account = input.account, .password = input.password, .keepSession = input.keepSession});
        },
        kit::LogInLook<LoginPage>{
            // Kept apart from the page, which may be gone by the answer. A refusal reads as the
            // server's words, any other failure as its text.
            .tellFailed = [showError = look_.showError](QWidget* where,
                                                        const std::exception_ptr& error) { showError(where, failure_text::of(error)); },
            .ended = [](LoginPage& page, bool loggedIn) { emit page.submitted(loggedIn); }});
}
