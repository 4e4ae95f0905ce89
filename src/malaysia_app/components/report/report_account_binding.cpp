/*
 * Gives the shared profile view the look of the report forms. A table of style values and factory
 * functions tells kit::ProfileView how to make its fields, titles and buttons; the constructor
 * supplies the column, lets the base fill it and then starts the view. The overrides carry out the
 * copy and password actions and react to the outcome of a save.
 */
#include "malaysia_app/components/report/report_account_binding.h"

#include "engine/assets.h"
#include "engine/localization.h"
#include "kit/layout_kit.h"
#include "kit/widgets/gradient_button.h"
#include "malaysia_app/components/report/report_kit.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_text.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_textfield.h"
#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/my_dialog.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// One opener shared by all tabs, created on first use, so it can be set before a tab exists.
// Setting it again also affects tabs already open, since openChangePwd looks it up on each call.
ReportAccountBinding::PasswordChangeOpener& passwordChangeOpener()
{
    static ReportAccountBinding::PasswordChangeOpener open;
    return open;
}

QWidget* sectionTitle(const QString& iconPath, const QString& text, QWidget* parent)
{
    const auto& bs = myStyles().reportForm.binding;
    const auto& fs = myStyles().reportForm;
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(fs.sideInset, 0, fs.sideInset, 0);
    layout->setSpacing(8);
    auto* icon = new QLabel(row);
    icon->setPixmap(engine::assets::pixmap(iconPath, QSize(bs.sectionIcon, bs.sectionIcon),
                                           row->devicePixelRatioF()));
    layout->addWidget(icon);
    auto* title = new ReportDepositPointsTitleText(text, row);
    // The row already has the side insets; the title's own margins would indent the text a second
    // time. This needs the title to have its layout once constructed.
    title->layout()->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title, 1);
    return row;
}

// The purple buttons of the tab, and its save button, grey until a tap would save.
QAbstractButton* button(kit::ProfileView::Button which, const QString& text, std::function<void()> onTap, QWidget* parent)
{
    const auto& bs = myStyles().reportForm.binding;
    const auto& fs = myStyles().reportForm;
    using Button = kit::ProfileView::Button;
    // Any kind other than copy and save takes the edit size. GradientButton expects the height
    // before the width.
    const qreal height = which == Button::copy ? bs.copyHeight : which == Button::save ? fs.submitHeight : bs.editHeight;
    const qreal width = which == Button::copy ? bs.copyWidth : which == Button::save ? bs.saveWidth : bs.editWidth;
    return new kit::GradientButton(text, std::move(onTap), height, width, fs.buttonTextSize, QFont::Normal, 0,
                            which == Button::save ? CustomButtonType::gray : CustomButtonType::purple, parent);
}

// Built on first use and then shared by every tab. The factories must go on returning
// ReportDepositPointsTextFeild and kit::GradientButton, because showSave and the accessors in the
// header cast to those types without a check.
const kit::ProfileView::Look& profileLook()
{
    static const kit::ProfileView::Look look{
        .style = myStyles().reportForm.binding.profile,
        .field = [](kit::FormField::Options options, QWidget* parent) -> kit::FormField* {
            return new ReportDepositPointsTextFeild(std::move(options), parent);
        },
        .title = sectionTitle,
        .button = button,
        .emailLabel = tk("brulEmailHint"),
        .pickerHighlight = [] { return myStyles().reportForm.binding.profile.label.color; },
        .showSave = [](QAbstractButton* save, bool live) {
            // The save button is created gray and turns green only through this call.
            static_cast<kit::GradientButton*>(save)->setType(live ? CustomButtonType::green : CustomButtonType::gray);
        },
    };
    return look;
}

}  // namespace

ReportAccountBinding::ReportAccountBinding(QWidget* parent) : kit::ProfileView(profileLook(), parent)
{
    const auto& fs = myStyles().reportForm;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, fs.sectionGap, 0, fs.bottomGap);
    column->setSpacing(fs.sectionGap);
    addParts(column, this);
    // Called from this constructor rather than the base one, so virtual calls made during start
    // reach the overrides of this class.
    start();
}

ReportAccountBinding::~ReportAccountBinding() = default;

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
    report_kit::copy(this, form().text(Field::account));
}

// Only an outcome of done loads the profile again and shows the message. saveSettled is emitted
// for every outcome, so a listener cannot take it as a sign of success.
void ReportAccountBinding::saved(kit::money_requests::Sent sent, engine::Navigator*)
{
    if (sent == kit::money_requests::Sent::done) {
        reload();
        kit::layoutKit().message(this, i18n("successHint"));
    }
    emit saveSettled();
}
