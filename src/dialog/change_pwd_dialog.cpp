/*
 * Builds one password form from a Look and drives it through a kit::PasswordChange. The
 * constructor lays out the title, the fields, the error line and the button once; after that only
 * texts and visibility change. A tap runs submit, which hands the typed texts to change_ and gets
 * the outcome back through callbacks, while change_ reports the start and end of sending to
 * showBusy. The form and the spinner share the same space and take turns in it.
 */
#include "dialog/change_pwd_dialog.h"

#include "component/icon_button.h"
#include "component/origin_style.h"
#include "dialog/origin_layout_kit.h"
#include "dialog/success_dialog.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/button.h"
#include "flows/failure_handler.h"
#include "flows/form_outcome.h"
#include "kit/form.h"
#include "kit/form_field.h"
#include "kit/shapes.h"
#include "kit/spinner.h"
#include "util/route_util.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

namespace origin_dialog {

ChangePwdDialog::Look ChangePwdDialog::sheetLook()
{
    const auto& cp = originStyles().changePwd;
    kit::FieldStyle field = cp.field;
    // The label's line and the box share the row.
    field.height = cp.rowHeight - cp.labelGap - qRound(field.label.lineAdvance());
    return {
        .sheet = true,
        .centred = false,
        .columnWidth = cp.columnWidth,
        .title = {.fontSize = cp.titleSize, .weight = QFont::Bold, .color = Qt::white},
        .titleGap = cp.titleGap,
        .field = field,
        .rowHeight = cp.rowHeight,
        .maxLength = cp.maxLength,
        .eyeWhileHidden = QString::fromLatin1(originStyles().loginPage.eyeWhileHidden),
        .eyeWhileShown = QString::fromLatin1(originStyles().loginPage.eyeWhileShown),
        .error = {.fontSize = cp.errorSize, .color = cp.error},
        .button =
            [](std::function<void()> onTap) -> QAbstractButton* {
                // The inner function captures nothing, so it looks the styles up itself. A radius
                // of half the height gives the button fully round ends.
                const kit::ButtonStyle look = kit::variant(origin_style::styleSet().button, [](kit::ButtonStyle& s) {
                    const auto& cp = originStyles().changePwd;
                    s.size = cp.buttonSize;
                    s.radius = cp.buttonSize.height() / 2.0;
                    s.text.fontSize = cp.buttonTextSize;
                });
                // Made without text or parent: the constructor gives it form_ as parent, and
                // retranslate sets its text.
                return new kit::Button(QString(), look, std::move(onTap));
            },
        .spinner = Qt::white,
        .spinnerSize = cp.spinner,
        .spinnerStroke = cp.spinnerStroke,
    };
}

ChangePwdDialog::ChangePwdDialog(kit::PasswordChange::Send send, QWidget* parent)
    : ChangePwdDialog(sheetLook(), std::move(send), parent)
{
}

// The order of the steps matters: the sending callback and retranslate use the widgets directly,
// so they come after the last widget is made.
ChangePwdDialog::ChangePwdDialog(Look look, kit::PasswordChange::Send send, QWidget* parent)
    : QWidget(parent), look_(std::move(look)), change_(std::move(send))
{
    const auto& cp = originStyles().changePwd;
    setAttribute(Qt::WA_TranslucentBackground);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(look_.sheet ? cp.inset : 0, 0, look_.sheet ? cp.inset : 0, 0);
    fill->setSpacing(0);

    if (look_.sheet) {
        // Without the sheet handle_ stays null, and handle() passes that null on to its caller.
        handle_ = IconButton::grabHandle([this] { dismiss(); }, this);
        fill->addWidget(handle_, 0, Qt::AlignHCenter);
    }

    form_ = new QWidget(this);
    if (look_.columnWidth > 0)
        form_->setMaximumWidth(look_.columnWidth);
    auto* column = new QVBoxLayout(form_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // This stretch balances the one under the button, which puts the form in the middle. Without
    // it the lower stretch alone pushes the form to the top.
    if (look_.centred)
        column->addStretch(1);
    title_ = new QLabel(form_);
    title_->setAlignment(Qt::AlignCenter);
    kit::applyText(title_, look_.title);
    column->addWidget(title_);
    column->addSpacing(look_.titleGap);

    // field() and revealButton() use int(which) as the index into fields_, so kFields must list
    // the fields in the order of their enum values, starting at 0.
    for (const Field which : kit::PasswordChange::kFields) {
        auto* field = new kit::FormField({.labelKey = kit::PasswordChange::labelKey(which),
                                          .chars = kit::PasswordChange::fieldRule.chars,
                                          .maxLength = look_.maxLength,
                                          .obscured = true,
                                          .reveal = kit::FormField::Options::Reveal{look_.eyeWhileHidden,
                                                                                    look_.eyeWhileShown}},
                                         look_.field, form_);
        field->setFixedHeight(look_.rowHeight);
        fields_ << field;
        column->addWidget(field);
    }

    error_ = new QLabel(form_);
    error_->setObjectName(QStringLiteral("pwdError"));
    // Markup in a reason is shown as plain characters and is not interpreted.
    error_->setTextFormat(Qt::PlainText);
    error_->setWordWrap(true);
    error_->setAlignment(Qt::AlignCenter);
    kit::applyText(error_, look_.error);
    error_->hide();
    // A hidden label takes no room in the layout, but the two gaps of 8 around it stay, so 16
    // remain between the last field and the button.
    column->addSpacing(8);
    column->addWidget(error_);
    column->addSpacing(8);

    button_ = look_.button([this] { submit(); });
    button_->setParent(form_);
    // A button with a width limit is centred at its own width. One without a limit gets the empty
    // alignment, which lets the layout stretch it across the column.
    column->addWidget(button_, 0, button_->maximumWidth() < QWIDGETSIZE_MAX ? Qt::AlignHCenter : Qt::Alignment());
    column->addStretch(1);
    fill->addWidget(form_, 1, look_.columnWidth > 0 ? Qt::AlignHCenter : Qt::Alignment());

    spinner_ = new kit::Spinner(look_.spinner, look_.spinnerSize, look_.spinnerStroke, this);
    spinner_->hide();
    // Has the same stretch as form_. As a hidden widget takes no part in the layout, the visible
    // one of the two gets the whole height.
    fill->addWidget(spinner_, 1, Qt::AlignCenter);

    change_.setOnSendingChanged([this](bool sending) { showBusy(sending); });
    retranslate();
    connect(&engine::Localization::instance(), &engine::Localization::localeChanged, this,
            &ChangePwdDialog::retranslate);
}

ChangePwdDialog::~ChangePwdDialog() = default;

engine::Route* ChangePwdDialog::show(QWidget* context, kit::PasswordChange::Send send)
{
    // The sheet's height is a fixed measure, so the window's size passed to the function goes
    // unused.
    return origin_layout::openSheet(new ChangePwdDialog(std::move(send)), context, [](QSize) { return originStyles().changePwd.height; });
}

QLineEdit* ChangePwdDialog::field(Field which) const
{
    return fields_.at(int(which))->edit();
}

QAbstractButton* ChangePwdDialog::revealButton(Field which) const
{
    return fields_.at(int(which))->revealButton();
}

QString ChangePwdDialog::errorText() const
{
    // isHidden looks at the label's own flag, not at its parents. A reason is therefore still
    // reported while the dialog itself is not on screen, where isVisible would be false.
    return error_->isHidden() ? QString() : error_->text();
}

bool ChangePwdDialog::busy() const
{
    return change_.sending();
}

// Runs once at construction and again at each change of locale. The error line is left alone: a
// reason on show keeps the language it was set in.
void ChangePwdDialog::retranslate()
{
    title_->setText(i18n("chpwdTitle"));
    for (kit::FormField* field : std::as_const(fields_))
        field->retranslate();
    button_->setText(i18n("updatePwdTitle"));
}

void ChangePwdDialog::showBusy(bool busy)
{
    // Hiding the form also takes the button away, so it cannot be tapped again while a request is
    // out.
    form_->setVisible(!busy);
    spinner_->setVisible(busy);
}

void ChangePwdDialog::dismiss()
{
    // Outside a route there is nothing to close, and the call does nothing.
    if (engine::Route* route = route_util::routeOf(this))
        route->close();
}

// Reads all texts at the moment of the tap, so change_ works on a copy taken from the fields. The
// old reason goes at the same time and cannot stand beside a new attempt.
void ChangePwdDialog::takeTyped()
{
    change_.take([this](Field which) { return field(which)->text(); });
    error_->hide();
}

void ChangePwdDialog::submit()
{
    // The callbacks receive the dialog as an argument and do not capture it. tellSent gets a
    // navigator widget in its place, so the success message does not depend on this form still
    // being open.
    kit::submitTapped(
        this, change_, [this] { takeTyped(); },
        kit::FormOutcomeLook<ChangePwdDialog>{
            .close = [](ChangePwdDialog& dialog) { dialog.dismiss(); },
            .tellSent = [](QWidget* navigator) { SuccessDialog::show(navigator, i18n("chpwdSuccess")); },
            .tellNotSent =
                [](ChangePwdDialog& dialog, const kit::SubmitResult& result) {
                    // A check, a refusal or a failure: the reason stays until the next tap, what
                    // was typed stays too. An expired session is told like any other failure.
                    dialog.error_->setText(result.text);
                    dialog.error_->show();
                }},
        "password change");
}

void ChangePwdDialog::paintEvent(QPaintEvent*)
{
    const auto& cp = originStyles().changePwd;
    if (!look_.sheet)
        return;  // the caller's frame draws the ground
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Rounded upper corners; the lower edge meets the window's.
    p.fillPath(kit::roundedRect(rect(), cp.radius, kit::topCorners), cp.panel);
}

void ChangePwdDialog::mousePressEvent(QMouseEvent* event)
{
    // A tap beside the fields puts the keyboard away.
    kit::backgroundPressed(this, event);
    // The base handler leaves the press ignored, so Qt offers it to the parent widget as well.
    QWidget::mousePressEvent(event);
}

}  // namespace origin_dialog
