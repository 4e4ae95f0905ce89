/*
 * Runs the log-in dialog and the buttons that open it. The button's tap goes through submit to the
 * form, whose controller gathers the fields and the tick into an Input and passes it to runSubmit;
 * that shows the loading box and hands the log-in to kit::tellLogIn. Texts are set only in
 * retranslate, which the constructor calls once and the language signals call again. A remembered
 * account is read in the background and filled in when it arrives. The opener buttons paint their
 * title themselves, at a size chosen to fit.
 */
#include "malaysia_app/widget/login_dialog.h"

#include "engine/assets.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "engine/network_image.h"
#include "flows/failure_handler.h"
#include "flows/form_log_in.h"
#include "kit/form.h"
#include "kit/guarded.h"
#include "kit/lines_label.h"
#include "kit/paint.h"
#include "kit/widgets/check_box.h"
#include "kit/widgets/gradient_button.h"
#include "kit/wrap_row.h"
#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/app_download.h"
#include "malaysia_app/widget/my_dialog.h"
#include "malaysia_app/widget/register_dialog.h"
#include "malaysia_app/widget/session_column.h"
#include "malaysia_app/widget/tap_label.h"
#include "services/auth_manager.h"
#include "services/language_switch.h"
#include "services/session_flow.h"
#include "services/settings.h"
#include "util/settled_task.h"
#include "util/theme/theme_manager.h"
#include "util/used_exception.h"
#include "util/user.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Makes a centred label with its own text size and colour. The text is left empty here, as
// retranslate fills it in.
QLabel* textLabel(QWidget* parent, int pixelSize, const QColor& color, bool underline = false)
{
    auto* label = new QLabel(parent);
    QFont f = label->font();
    f.setPixelSize(pixelSize);
    f.setUnderline(underline);
    label->setFont(f);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// One flag of the language row.
class Flag : public kit::Tappable<QWidget> {
public:
    // The label doubles as object name and picture name: "xx" loads assets/menu/xx.png. The tap
    // calls a static method, so the flag needs no pointer to the dialog.
    Flag(const QString& label, const QString& code, QWidget* parent)
        : kit::Tappable<QWidget>([code] { LoginDialog::chooseLanguage(code); }, parent)
    {
        const auto& ls = myStyles().login;
        setObjectName(label);
        setFixedSize(ls.flagWidth, ls.flagHeight);
        m_picture = engine::assets::pixmap(QStringLiteral("assets/menu/") + label + QStringLiteral(".png"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Stretched over the whole flag, whatever the picture's proportions.
        p.drawPixmap(rect(), m_picture);
    }

private:
    QPixmap m_picture;
};

}  // namespace

LoginDialog::LoginDialog(QWidget* parent) : QWidget(parent)
{
    const auto& ss = myStyles().session;
    const auto& ls = myStyles().login;
    const App& app = AuthManager::instance().app();
    // As wide as the frame it is shown in allows.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    QVBoxLayout* column = startSessionColumn(this, app.loadingLogoUrl);

    const kit::FieldStyle& fieldStyle = my_style::styleSet().field;
    m_form = new kit::Form(this);
    m_acc = m_form->add(new kit::FormField({.labelKey = tk("usernameHint"),
                                            .emptyMessageKey = tk("accEmptyWarning"),
                                            .chars = text_rules::CharSet::Alnum},
                                           fieldStyle, this));
    // The password field keeps the same characters as sign-up and password change, so a
    // password with a symbol can be typed here too.
    m_pwd = m_form->add(new kit::FormField({.labelKey = tk("pwdHint"),
                                            .emptyMessageKey = tk("pwdEmptyWarning"),
                                            .chars = text_rules::CharSet::Password,
                                            .obscured = true},
                                           fieldStyle, this));
    // The first function collects the input, the second sends it. The tick is read from
    // m_remember, which the check box's callback and loadRemembered keep up to date.
    m_form->setController<Input>([this] { return Input{m_acc->text(), m_pwd->text(), m_remember}; },
                                 [this](Input input) { return runSubmit(std::move(input)); });
    column->addWidget(m_acc);
    column->addWidget(m_pwd);

    auto* rememberRow = new QHBoxLayout;
    rememberRow->setSpacing(ss.columnGap);
    // The box starts from m_remember and writes later ticks back to it.
    m_rememberBox = new kit::CheckBox([this](bool checked) { m_remember = checked; }, ls.checkBoxSize,
                                       ls.checkBox, m_remember, this);
    rememberRow->addWidget(m_rememberBox);
    m_rememberText = textLabel(this, ls.rememberSize, ls.rememberText);
    // Replaces the centring of textLabel, so the words stand next to the box.
    m_rememberText->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    rememberRow->addWidget(m_rememberText, 1);
    column->addLayout(rememberRow);

    // The empty text is filled in by retranslate. The tap takes the same way through submit() as
    // other callers of it.
    m_loginButton = new kit::GradientButton(QString(), [this] { submit(); }, ls.buttonHeight, ls.buttonWidth,
                                     ls.buttonTextSize, QFont::Bold, 0, CustomButtonType::green, this);
    column->addWidget(m_loginButton, 0, Qt::AlignHCenter);

    // For one app name, compared without regard to case, the hint and the link to sign-up are not
    // made. They exist together or not at all, which is why retranslate tests only the hint.
    if (app.appName.toLower() != QLatin1String("nubrel")) {
        m_registerHint = textLabel(this, ls.hintSize, ls.hintText);
        m_registerHint->setWordWrap(true);
        column->addWidget(m_registerHint);
        m_registerLink = new TapLabel([this] { openRegisterDialog(); }, this);
        QFont f = m_registerLink->font();
        f.setPixelSize(ls.hintSize);
        f.setUnderline(true);
        m_registerLink->setFont(f);
        QPalette palette = m_registerLink->palette();
        palette.setColor(QPalette::WindowText, ls.link);
        m_registerLink->setPalette(palette);
        m_registerLink->setAlignment(Qt::AlignCenter);
        column->addWidget(m_registerLink);
    }

    m_languageTitle = textLabel(this, ls.languageTitleSize, ls.languageTitle);
    column->addWidget(m_languageTitle);
    auto* flags = new kit::WrapRow(ls.flagSpacing, this);
    // The flags follow the order of the app's language list; an empty list leaves an empty row.
    for (const auto& [label, code] : app.languageCodes) {
        auto* flag = new Flag(label, code, flags);
        flags->add(flag);
        m_flags.append(flag);
    }
    column->addWidget(flags, 0, Qt::AlignHCenter);

    column->addWidget(new AppDlWidget(this));

    // Has to come after the widgets are made, because it sets their texts without testing them,
    // apart from the register hint.
    retranslate();
    // Label widths depend on the locale in Settings and the texts on the loaded translation, so a
    // change reported by either one runs retranslate again.
    connect(&engine::Localization::instance(), &engine::Localization::localeChanged, this, &LoginDialog::retranslate);
    connect(&Settings::instance(), &Settings::languageChanged, this, &LoginDialog::retranslate);
    // Left to run without being awaited. A QCoro task starts at once, so the fields and the check
    // box it fills must already exist.
    kit::detach(loadRemembered(), "remembered account");
}

LoginDialog::~LoginDialog() = default;

engine::Route* LoginDialog::open(QWidget* context)
{
    return MyDialog::square(new LoginDialog, context, std::nullopt, kDialogWidth);
}

QLineEdit* LoginDialog::accountField() const { return m_acc->edit(); }
QLineEdit* LoginDialog::passwordField() const { return m_pwd->edit(); }
QString LoginDialog::accountError() const { return m_acc->error(); }
QString LoginDialog::passwordError() const { return m_pwd->error(); }

// Compares the whole locale text, so a variant such as "zh_TW" or "en_US" falls through to the
// width for other languages.
int LoginDialog::labelWidthFor(const QString& languageText)
{
    const auto& ls = myStyles().login;
    if (languageText == QLatin1String("zh") || languageText == QLatin1String("zh_CN"))
        return ls.labelWidthChinese;
    if (languageText == QLatin1String("en"))
        return ls.labelWidthEnglish;
    if (languageText == QLatin1String("ms_MY"))
        return ls.labelWidthMalay;
    return ls.labelWidthOther;
}

void LoginDialog::retranslate()
{
    const int labelWidth = labelWidthFor(Settings::instance().currentLocale());
    for (kit::FormField* field : {m_acc, m_pwd}) {
        // Both fields get the same label width, so their inputs line up.
        field->setLabelBox(labelWidth, true);
        field->retranslate();
    }
    m_rememberText->setText(i18n("brulRememberPwdTitle"));
    m_loginButton->setLabelText(i18n("loginBtnTitle"));
    if (m_registerHint) {
        m_registerHint->setText(i18n("brulRegisterHint1"));
        m_registerLink->setText(i18n("brulRegisterHint2"));
    }
    m_languageTitle->setText(i18n("brullanguageTitle"));
}

// Reads the stored account and, when there is one, fills in both fields and ticks the box. A
// failed read is logged and then treated like an account that was not found, so the dialog stays
// usable.
QCoro::Task<void> LoginDialog::loadRemembered()
{
    // A pair that arrives after the dialog has closed is dropped.
    const auto answer = co_await kit::guarded(this, Settings::instance().readMemberInfo());
    // After a drop the dialog's members must not be touched, so this test stands before the first
    // use of them.
    if (answer.dropped)
        co_return;
    if (answer.error)
        qWarning() << "log-in: the remembered account could not be read";
    // Without a value, as after an error, an empty SecureValue takes its place and the test below
    // needs no separate error case.
    const SecureValue<User> pair = answer.value.value_or(SecureValue<User>{});
    if (pair.found() && pair.value) {
        // The flag is set beside the box, so that it does not depend on setValue running the box's
        // callback.
        m_remember = true;
        m_rememberBox->setValue(true);
        m_acc->edit()->setText(pair.value->account);
        m_pwd->edit()->setText(pair.value->password);
    }
    // Reached with or without an account, and after a failed read too. Only a dropped answer skips
    // it, so the signal means that reading has ended, not that a pair was found.
    m_rememberedRead = true;
    emit rememberedLoaded();
}

void LoginDialog::submit() { m_form->submit(); }

// Not a coroutine itself: it returns the task of tellLogIn and its own locals are gone before that
// task ends. The functions passed on therefore hold copies of the input, the keep settings and the
// loading pointer.
QCoro::Task<void> LoginDialog::runSubmit(Input input)
{
    // Unticked, no pair is written and an earlier remembered one stays.
    const session_flow::Keep keep{.rememberPair = input.remember, .keepSession = true};
    // Opened before the log-in starts. The QPointer turns null if the route is deleted in the
    // meantime, so the later close never gets a dangling pointer.
    QPointer<engine::Route> loading = MyDialog::loading(this);
    return kit::tellLogIn(
        this, [input, keep] { return session_flow::logIn(input.account, input.password, keep); },
        kit::LogInLook<LoginDialog>{
            .settled = [loading]() mutable { MyDialog::closeLoading(loading); },
            // A refusal shows the server's own words (its text); the log-in asks no session test.
            .tellFailed = [](QWidget* where, const std::exception_ptr& error) { kit::handleFailure(where, error); },
            .ended = [](LoginDialog& dialog, bool loggedIn) { emit dialog.submitted(loggedIn); },
            // One home page: the new one replaces every route, this dialog included.
            .afterLogIn =
                [](engine::Navigator* navigator) {
                    navigator->pushNamedAndRemoveUntil(QStringLiteral("/"), engine::routes::none());
                }});
}

void LoginDialog::openRegisterDialog()
{
    RegisterDialog::open(this, std::nullopt, RegisterDialog::kWidthFromLogin);
}

void LoginDialog::chooseLanguage(const QString& code)
{
    // The dialog stays where it is: it redraws in the new language.
    language_switch::choose(code);
}

// QWidget then ignores the press, so it still travels up to the parents until one of them accepts
// it, as the dialog's panel does.
void LoginDialog::mousePressEvent(QMouseEvent* event)
{
    // A tap beside the fields puts the keyboard away.
    kit::backgroundPressed(this, event);
    QWidget::mousePressEvent(event);
}

// ---- LoginOpener ----------------------------------------------------------------------------

LoginOpener::LoginOpener(QSize size, QWidget* parent)
    : kit::Tappable<QWidget>([this] { LoginDialog::open(this); }, parent), size_(size)
{
    setFixedSize(size_);
    // The title is looked up while painting, so a repaint is enough to change its language.
    // qOverload picks the update() without arguments.
    connect(&engine::Localization::instance(), &engine::Localization::localeChanged, this,
            qOverload<>(&QWidget::update));
}

QSize LoginOpener::sizeHint() const
{
    return size_;
}

// Tries whole pixel sizes downwards from the wanted one and returns the first at which the wrapped
// lines fit the room in both directions. From 18 it tests 18 down to 9; if none fits it returns 8
// untested, and the same goes for a wanted size of 8 or less.
int LoginOpener::titleSize(const QString& title, QFont font, int wanted, QSizeF room)
{
    // Below this a title no longer reads; no language's title comes near it in these boxes.
    constexpr int kLeast = 8;
    for (int size = wanted; size > kLeast; --size) {
        font.setPixelSize(size);
        qreal height = 0;
        bool fits = true;
        for (const kit::TextLine& line : kit::textLines(title, font, room.width(), QTextOption::WordWrap)) {
            height += line.height;
            // Word wrapping does not break inside a word, so a single long word can be wider than
            // the room even when the height fits.
            fits = fits && line.width <= room.width();
        }
        if (fits && height <= room.height())
            return size;
    }
    return kLeast;
}

void LoginOpener::drawTitle(QPainter& p, const QRect& room, int wantedSize) const
{
    // "Đăng nhập" at 18 px is wider than either button: the large one writes it on two lines, the
    // small one, one line high, a little smaller; cut at both ends it read "ăng nhậ".
    const QString title = i18n("loginBtnTitle");
    QFont f = font();
    // Measured with the button's own font and the same word wrapping as the drawing below, or the
    // chosen size would not match what is painted.
    f.setPixelSize(titleSize(title, f, wantedSize, QSizeF(room.size())));
    p.setFont(f);
    p.drawText(room, Qt::AlignCenter | Qt::TextWordWrap, title);
}

// ---- LoginButton ----------------------------------------------------------------------------

LoginButton::LoginButton(QWidget* parent)
    : LoginOpener(QSize(myStyles().loginButton.width, myStyles().loginButton.height), parent)
{
}

void LoginButton::paintEvent(QPaintEvent*)
{
    const auto& lb = myStyles().loginButton;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    ThemeManager::instance().loginBtnColors().paint(p, size());
    // Set after the background is painted, so the title has the theme's colour whatever pen that
    // painting used.
    p.setPen(ThemeManager::instance().myLoginTitleColor());
    // Only the right side is cut, which moves the centred title left by half the inset: an inset
    // of 20 shifts it by 10.
    drawTitle(p, rect().adjusted(0, 0, -lb.textRightInset, 0), lb.textSize);
}

// ---- SmallLoginButton -----------------------------------------------------------------------

SmallLoginButton::SmallLoginButton(QWidget* parent)
    : LoginOpener(QSize(myStyles().smallLoginButton.width, myStyles().smallLoginButton.height), parent)
{
}

// Gives the font at the wanted size. drawTitle may still go smaller when the title in the current
// language does not fit.
QFont SmallLoginButton::textFont(QFont base)
{
    const auto& slb = myStyles().smallLoginButton;
    base.setPixelSize(slb.textSize);
    return base;
}

void SmallLoginButton::paintEvent(QPaintEvent*)
{
    const auto& slb = myStyles().smallLoginButton;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // No pen, so the rounded box gets no outline. The title needs one again, which is set after
    // the box is drawn.
    p.setPen(Qt::NoPen);
    // The gradient is fitted to this widget's rectangle before it is used as a brush.
    p.setBrush(kit::onBox(kit::verticalGradient(slb.fill), rect()));
    p.drawRoundedRect(rect(), slb.cornerRadius, slb.cornerRadius);
    p.setPen(ThemeManager::instance().myLoginTitleColor());
    // Cut by the same inset on both sides, so the title stays centred and keeps clear of the ends.
    drawTitle(p, rect().adjusted(slb.textSideInset, 0, -slb.textSideInset, 0), slb.textSize);
}
