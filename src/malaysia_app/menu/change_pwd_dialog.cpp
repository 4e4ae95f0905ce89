/*
 * Builds the password form and carries one submit from the tap to its outcome. submit() checks the
 * fields, then hands the typed text to change_ through takeTyped(); change_ reports when sending
 * starts and stops, which swaps the button for the spinner. A successful change closes the dialog
 * and shows a message, while a refusal keeps it open with the reason either in the red line or in
 * a popup. Labels and their widths are set by retranslate(), once at construction and again at
 * each locale change.
 */
#include "malaysia_app/menu/change_pwd_dialog.h"

#include "engine/localization.h"
#include "engine/navigator.h"
#include "flows/failure_handler.h"
#include "flows/form_outcome.h"
#include "kit/form.h"
#include "kit/form_field.h"
#include "kit/spinner.h"
#include "kit/widgets/gradient_button.h"
#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/dialog_parts.h"
#include "malaysia_app/widget/my_dialog.h"
#include "malaysia_app/widget/session_column.h"
#include "services/auth_manager.h"
#include "services/settings.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// The menu's variant of the common field style. It is built on the first call and kept for the
// rest of the run, so style values that change later do not reach it.
const kit::FieldStyle& fieldStyle()
{
    static const kit::FieldStyle style = kit::variant(my_style::styleSet().field, [](kit::FieldStyle& s) {
        const auto& pw = myStyles().menu.password;
        s.fill = pw.fieldFill;
        s.border = pw.fieldBorder;
        s.label.color = pw.label;
        s.divider = pw.labelDivider;
    });
    return style;
}

}  // namespace

ChangePwdDialog::ChangePwdDialog(kit::PasswordChange::Send send, QWidget* parent)
    : QWidget(parent), change_(std::move(send))
{
    const auto& pw = myStyles().menu.password;
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    QVBoxLayout* column = startSessionColumn(this, AuthManager::instance().app().loadingLogoUrl);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(pw.fieldGap);

    form_ = new kit::Form(this);
    // field() and fieldError() use int(which) as an index into fields_, so kFields has to list the
    // fields in the order of their enum values, starting at zero.
    for (const Field which : kit::PasswordChange::kFields) {
        auto* field = form_->add(new kit::FormField(
            {.labelKey = kit::PasswordChange::labelKey(which),
             .check = [which](const QString& text) { return kit::PasswordChange::fieldError(which, text); },
             .chars = kit::PasswordChange::fieldRule.chars,
             .maxLength = kit::PasswordChange::fieldRule.maxLength,
             .obscured = true},
            fieldStyle(), this));
        fields_ << field;
        column->addWidget(field);
    }

    // The layout already puts fieldGap between the last field and the next visible widget, so only
    // the difference is added. With gaps of 12 and 20, the spacer is 8 and the whole distance 20.
    // The spacer stays when the red line is hidden, so the button then sits at that same distance.
    column->addSpacing(pw.errorGap - pw.fieldGap);
    error_ = new QLabel(this);
    error_->setObjectName(QStringLiteral("pwdError"));
    error_->setWordWrap(true);
    error_->setAlignment(Qt::AlignCenter);
    kit::applyText(error_, {.fontSize = pw.errorSize, .color = pw.error});
    error_->hide();
    column->addWidget(error_);

    // Created without a label; the retranslate() call at the end of the constructor supplies it.
    // The button and the spinner follow each other in the column, and since a hidden widget takes
    // no room there, the visible one holds the place.
    button_ = new kit::GradientButton(QString(), [this] { submit(); }, pw.buttonHeight, pw.buttonWidth, pw.buttonText,
                               QFont::Bold, 0, CustomButtonType::green, this);
    column->addWidget(button_, 0, Qt::AlignHCenter);
    spinner_ = new kit::Spinner(pw.spinnerColour, pw.spinner, pw.spinnerStroke, this);
    spinner_->hide();
    column->addWidget(spinner_, 0, Qt::AlignHCenter);

    change_.setOnSendingChanged([this](bool sending) { showBusy(sending); });
    retranslate();
    connect(&engine::Localization::instance(), &engine::Localization::localeChanged, this,
            &ChangePwdDialog::retranslate);
}

ChangePwdDialog::~ChangePwdDialog() = default;

engine::Route* ChangePwdDialog::open(QWidget* context)
{
    const auto& pw = myStyles().menu.password;
    return MyDialog::square(new ChangePwdDialog, context, std::nullopt, pw.dialogWidth);
}

int ChangePwdDialog::labelWidthFor(const QString& languageText)
{
    const auto& pw = myStyles().menu.password;
    // Codes are compared whole, so "zh" and "zh_CN" take the Chinese width, while a longer form
    // such as "en_US" would get the width for other languages. retranslate() repeats the Chinese
    // test to choose the spreading of the characters; keep the two in step.
    if (languageText == QLatin1String("zh") || languageText == QLatin1String("zh_CN"))
        return pw.labelWidthChinese;
    if (languageText == QLatin1String("en"))
        return pw.labelWidthEnglish;
    return pw.labelWidthOther;
}

void ChangePwdDialog::retranslate()
{
    const QString language = Settings::instance().currentLocale();
    const bool chinese = language == QLatin1String("zh") || language == QLatin1String("zh_CN");
    for (kit::FormField* field : std::as_const(fields_)) {
        field->setLabelBox(labelWidthFor(language), chinese);
        field->retranslate();
    }
    button_->setLabelText(i18n("brulCheckTitle"));
}

QLineEdit* ChangePwdDialog::field(Field which) const
{
    return fields_.at(int(which))->edit();
}

QString ChangePwdDialog::fieldError(Field which) const
{
    return fields_.at(int(which))->error();
}

QString ChangePwdDialog::errorText() const
{
    // isHidden() reflects the explicit hide() and show() calls on the label, so the text is
    // reported even while the dialog itself is not on screen.
    return error_->isHidden() ? QString() : error_->text();
}

bool ChangePwdDialog::busy() const
{
    return change_.sending();
}

void ChangePwdDialog::showBusy(bool busy)
{
    button_->setVisible(!busy);
    spinner_->setVisible(busy);
}

void ChangePwdDialog::takeTyped()
{
    change_.take([this](Field which) { return field(which)->text(); });
    // A mismatch stops before anything is sent; a resubmission clears the line while it runs.
    error_->hide();
}

void ChangePwdDialog::submit()
{
    kit::dropFocus(this);
    // Failing fields stop the submit here, before takeTyped() runs, so change_ keeps what it had
    // and a red line from an earlier attempt stays.
    if (!form_->validate())
        return;
    // Closed while the site was asked: the player still learns how it ended.
    kit::submitTapped(
        this, change_, [this] { takeTyped(); },
        kit::FormOutcomeLook<ChangePwdDialog>{
            .close = [](ChangePwdDialog& dialog) { my_dialog::closeRouteOf(&dialog); },
            .tellSent = [](QWidget* navigator) { MyDialog::bunnyGirl(navigator, i18n("chpwdSuccess")); },
            .tellNotSent =
                [](ChangePwdDialog& dialog, const kit::SubmitResult& result) {
                    // An invalid result is written in the red line over the button, where it stays
                    // until the next takeTyped(). Any other unsuccessful result goes to a popup
                    // and leaves that line hidden.
                    if (result.status == kit::SubmitResult::Status::invalid) {
                        dialog.error_->setText(result.text);
                        dialog.error_->show();
                        return;
                    }
                    // The player corrects and sends again: an expired session is not ended from here.
                    MyDialog::bunnyGirl(&dialog, result.text);
                }},
        "password change");
}
