#include "malaysia_app/components/report/report_account_binding.h"

#include "engine/assets.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/birthday_picker.h"
#include "kit/clip_box.h"
#include "kit/failure_handler.h"
#include "kit/form.h"
#include "kit/guarded.h"
#include "kit/layout_kit.h"
#include "kit/money/currency.h"
#include "kit/money/money_fields.h"
#include "kit/money/money_requests.h"
#include "malaysia_app/components/report/report_dialog.h"
#include "malaysia_app/components/report/report_form_style.h"
#include "malaysia_app/components/report/report_kit.h"
#include "kit/dashed_line.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_text.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_textfield.h"
#include "malaysia_app/widget/custom_button.h"
#include "malaysia_app/widget/my_dialog.h"
#include "malaysia_app/widget/tap_label.h"
#include "networking/http_connect.h"
#include "services/settings.h"
#include "util/money_input.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace fs = report_form_style;
namespace bs = report_form_style::binding;
using Field = kit::ProfileForm::Field;

namespace {

const ReportTabRegistrar registrar(report_tab::accountBinding, [](ReportDialog*) { return new ReportAccountBinding; });

ReportAccountBinding::PasswordChangeOpener& passwordChangeOpener()
{
    static ReportAccountBinding::PasswordChangeOpener open;
    return open;
}

QLabel* textLabel(const QString& text, qreal size, QRgb colour, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    kit::applyText(label, {.fontSize = size, .color = fs::colour(colour)});
    label->setWordWrap(true);
    return label;
}

QWidget* sectionTitle(const char* iconPath, const QString& text, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(fs::sideInset, 0, fs::sideInset, 0);
    layout->setSpacing(8);
    auto* icon = new QLabel(row);
    icon->setPixmap(engine::assets::pixmap(QLatin1String(iconPath), QSize(bs::sectionIcon, bs::sectionIcon),
                                           row->devicePixelRatioF()));
    layout->addWidget(icon);
    auto* title = new ReportDepositPointsTitleText(text, row);
    title->layout()->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title, 1);
    return row;
}

// A row that runs `onTap` when tapped.
using TapRow = Tappable<QWidget>;

}  // namespace

ReportAccountBinding::ReportAccountBinding(QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, fs::sectionGap, 0, fs::bottomGap);
    column->setSpacing(fs::sectionGap);

    const auto makeField = [this](Field which, const char* label, const char* hint, QWidget* parent) {
        kit::FormField::Options options;
        options.labelKey = label;
        if (hint)
            options.hint = [hint] { return i18n(hint); };
        options.readOnly = !form_.editable(which);
        auto* field = new ReportDepositPointsTextFeild(std::move(options), parent);
        connect(field, &kit::FormField::edited, this, [this, which](const QString& text) { form_.setText(which, text); });
        fields_.insert(which, field);
        return field;
    };
    const auto inset = [](QLayout* layout) { layout->setContentsMargins(0, 0, 0, 0); };

    // The account.
    column->addWidget(sectionTitle("assets/brul/report/binding_account.png", i18n("accountInformationTitle"), this));
    auto* accountRow = new QHBoxLayout;
    inset(accountRow);
    accountRow->setSpacing(0);
    accountRow->addWidget(makeField(Field::account, tk("memberAccount"), nullptr, this), 1);
    auto* copyButton = new CustomButton(i18n("copyBtnTitle"), [this] { copy(); }, bs::copyHeight, bs::copyWidth,
                                        fs::buttonTextSize, QFont::Normal, 0, CustomButtonType::purple, this);
    // Beside the box, centred on it.
    auto* copyColumn = new QVBoxLayout;
    copyColumn->setContentsMargins(0, 0, 0, (fs::field().height - qRound(bs::copyHeight)) / 2);
    copyColumn->addStretch(1);
    copyColumn->addWidget(copyButton);
    accountRow->addLayout(copyColumn);
    accountRow->addSpacing(fs::sideInset);
    column->addLayout(accountRow);

    auto* password = new QVBoxLayout;
    password->setContentsMargins(fs::sideInset, 0, fs::sideInset, 0);
    password->setSpacing(fs::sectionGap);
    password->addWidget(textLabel(i18n("accountPassword"), 14, bs::label, this));
    changePwd_ = new CustomButton(i18n("editBtn"), [this] { openChangePwd(); }, bs::editHeight, bs::editWidth,
                                  fs::buttonTextSize, QFont::Normal, 0, CustomButtonType::purple, this);
    password->addWidget(changePwd_, 0, Qt::AlignLeft);
    column->addLayout(password);
    column->addWidget(makeField(Field::currency, tk("currency"), nullptr, this));

    // What the site binds to the account.
    column->addWidget(sectionTitle("assets/brul/report/binding_personal.png", i18n("personalInfoTitle"), this));
    column->addWidget(makeField(Field::realName, tk("name"), tk("nameHint"), this));
    column->addWidget(hintLines(tk("nameHint"), tk("bindHint")));
    auto* birthday = makeField(Field::birthday, tk("dateOfbirth"), tk("dateOfbirthHint"), this);
    kit::coverForTaps(birthday, [this] { setBirthday(); });
    column->addWidget(birthday);
    column->addWidget(hintLines(tk("dateOfbirthHint1"), tk("bindHint")));

    // Typed, it must be the four digits the withdrawal form asks for; left empty, it is not sent.
    kit::FormField::Options pin = kit::money_fields::pin(true);
    pin.required = true;
    pin_ = new ReportDepositPointsTextFeild(std::move(pin), this);
    connect(pin_, &kit::FormField::edited, this, [this](const QString& text) {
        form_.setPin(text);
        showSave();
    });
    column->addWidget(pin_);
    pinSet_ = new QWidget(this);
    auto* pinSetRow = new QHBoxLayout(pinSet_);
    pinSetRow->setContentsMargins(fs::sideInset, 0, fs::sideInset, 0);
    pinSetRow->setSpacing(10);
    pinSetRow->addWidget(textLabel(i18n("withdrawalPassword"), 14, bs::label, pinSet_));
    pinSetRow->addWidget(new CustomButton(i18n("alreadySet"), {}, bs::editHeight, bs::editWidth, fs::buttonTextSize,
                                          QFont::Normal, 0, CustomButtonType::purple, pinSet_));
    pinSetRow->addStretch();
    pinSet_->hide();
    column->addWidget(pinSet_);
    column->addWidget(hintLines(tk("withdrawalPasswordHint1"), tk("withdrawalPasswordHint2")));

    // Contacts.
    column->addWidget(sectionTitle("assets/brul/report/binding_contact.png", i18n("contactInformation"), this));
    column->addWidget(makeField(Field::mobile, tk("mobilePhone"), tk("mobilePhoneHint1"), this));
    column->addWidget(hintLines(tk("mobilePhoneHint1"), tk("bindHint")));

    auto* divider = new TapRow([this] { openOther(); }, this);
    auto* dividerRow = new QHBoxLayout(divider);
    dividerRow->setContentsMargins(fs::sideInset, 0, fs::sideInset, 0);
    dividerRow->setSpacing(0);
    dividerRow->addWidget(new kit::DashedLine(fs::colour(bs::label), bs::dashHeight, divider), 1);
    dividerRow->addWidget(textLabel(QLatin1Char(' ') + i18n("others") + QLatin1Char(' '), 14, bs::label, divider));
    othersArrow_ = new QLabel(divider);
    othersArrow_->setFixedSize(bs::arrowSize, bs::arrowSize);
    dividerRow->addWidget(othersArrow_);
    dividerRow->addWidget(new kit::DashedLine(fs::colour(bs::label), bs::dashHeight, divider), 1);
    column->addWidget(divider);

    // The further contacts: closed, only the first shows.
    auto* inner = new QWidget;
    auto* otherColumn = new QVBoxLayout(inner);
    otherColumn->setContentsMargins(0, 0, 0, 0);
    otherColumn->setSpacing(fs::sectionGap);
    otherColumn->addWidget(makeField(Field::wechat, tk("wechat"), tk("wechatHint"), inner));
    otherColumn->addWidget(makeField(Field::qq, tk("qq"), tk("qqHint"), inner));
    otherColumn->addWidget(makeField(Field::skype, tk("skype"), tk("skypeHint"), inner));
    otherColumn->addWidget(makeField(Field::zalo, tk("zalo"), tk("zaloHint"), inner));
    otherColumn->addWidget(makeField(Field::whatsapp, tk("whatsapp"), tk("whatsappHint"), inner));
    otherColumn->addWidget(makeField(Field::telegram, tk("telegram"), tk("telegramHint"), inner));
    otherColumn->addWidget(makeField(Field::email, tk("brulEmailHint"), tk("brulEmailHint"), inner));
    otherColumn->addWidget(makeField(Field::other, tk("others"), tk("othersHint"), inner));
    others_ = new kit::ClipBox(inner, bs::othersClosed, this);
    column->addWidget(others_);

    save_ = new CustomButton(i18n("submitTitle"), [this] { submit(); }, fs::submitHeight, bs::saveWidth,
                             fs::buttonTextSize, QFont::Normal, 0, CustomButtonType::gray, this);
    column->addWidget(save_, 0, Qt::AlignHCenter);
    column->addStretch(1);
    saving_.setOnBusyChanged([this](bool) { showSave(); });

    showBound();
    kit::detach(getMeView(), "profile");
}

ReportAccountBinding::~ReportAccountBinding() = default;

QWidget* ReportAccountBinding::hintLines(const char* first, const char* second)
{
    auto* box = new QWidget(this);
    auto* lines = new QVBoxLayout(box);
    lines->setContentsMargins(fs::sideInset, 0, fs::sideInset, 0);
    lines->setSpacing(2);
    lines->addWidget(textLabel(QStringLiteral("# ") + i18n(first), bs::hintSize, bs::hintFirst, box));
    lines->addWidget(textLabel(QStringLiteral("# ") + i18n(second), bs::hintSize, bs::hintSecond, box));
    bindHints_.append(box);
    return box;
}

QWidget* ReportAccountBinding::pinSetMark() const { return pinSet_; }

QCoro::Task<void> ReportAccountBinding::getMeView()
{
    QPointer<ReportAccountBinding> self(this);
    if (co_await kit::money_requests::loadProfile(this, form_))
        showProfile();
    if (self)
        emit loaded();
}

void ReportAccountBinding::showProfile()
{
    for (auto it = fields_.cbegin(); it != fields_.cend(); ++it)
        it.value()->edit()->setText(form_.text(it.key()));
    showBound();
}

void ReportAccountBinding::showBound()
{
    const bool bound = form_.bound();
    for (auto it = fields_.cbegin(); it != fields_.cend(); ++it) {
        it.value()->setReadOnly(!form_.editable(it.key()));
        if (it.key() == Field::realName || it.key() == Field::birthday || it.key() == Field::mobile)
            it.value()->setRequired(!bound);
    }
    // The PIN is not shown again once the site holds one.
    pin_->setVisible(!bound);
    pinSet_->setVisible(bound);
    for (QWidget* hints : std::as_const(bindHints_))
        hints->setVisible(!bound);
    othersArrow_->setPixmap(engine::assets::pixmap(form_.othersOpen() ? QStringLiteral("assets/brul/report/others_up.png")
                                                                     : QStringLiteral("assets/brul/report/others_down.png"),
                                                   QSize(bs::arrowSize, bs::arrowSize), devicePixelRatioF()));
    showSave();
}

void ReportAccountBinding::showSave()
{
    save_->setType(form_.canSave() && !saving_.busy() ? CustomButtonType::green : CustomButtonType::gray);
}

void ReportAccountBinding::openOther()
{
    form_.toggleOthers();
    others_->moveTo(form_.othersOpen() ? bs::othersOpen : bs::othersClosed, bs::othersMs);
    showBound();
}

void ReportAccountBinding::setBirthday()
{
    if (!form_.editable(Field::birthday))
        return;
    kit::pickBirthday(this, fs::colour(bs::label), [this](QDate day) { birthdayPicked(day); });
}

void ReportAccountBinding::birthdayPicked(QDate day)
{
    if (!day.isValid() || !form_.editable(Field::birthday))
        return;
    const QString text = kit::ProfileForm::birthdayText(day);
    form_.setText(Field::birthday, text);
    fields_.value(Field::birthday)->edit()->setText(text);
}

void ReportAccountBinding::setPasswordChangeOpener(PasswordChangeOpener open)
{
    passwordChangeOpener() = std::move(open);
}

void ReportAccountBinding::openChangePwd()
{
    if (const PasswordChangeOpener& open = passwordChangeOpener())
        open(this);
}

void ReportAccountBinding::copy()
{
    report_kit::copy(this, form_.text(Field::account));
}

void ReportAccountBinding::submit()
{
    kit::dropFocus(this);
    kit::detach(save(), "profile save");
}

QCoro::Task<void> ReportAccountBinding::save()
{
    using kit::money_requests::Sent;
    const Sent sent = co_await kit::money_requests::saveProfile(saving_, this, form_);
    if (sent == Sent::none)
        co_return;  // one is on its way, the profile has not loaded, or the tab has gone
    if (sent == Sent::done) {
        kit::detach(getMeView(), "profile");
        kit::layoutKit().message(this, i18n("successHint"));
    }
    emit saveSettled();
}

void ReportAccountBinding::mousePressEvent(QMouseEvent* event)
{
    // A tap beside the controls puts the keyboard away.
    kit::dropFocus(this);
    event->accept();
}
