/*
 * Adds the name fields and the serial to the channel form of kit::DepositTypeView, each only if
 * the DepositForm asks for it. An edit is stored in the form before `changed` is emitted, because
 * listeners read the form and not the fields. The fields go into the base's detail column in the
 * order they are made here.
 */
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_platform.h"

#include "engine/localization.h"
#include "flows/money/deposit_form.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_look.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_textfield.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_serial_textfield.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_tile.h"

#include <QVBoxLayout>

namespace {

constexpr int kNameLength = 60;

}  // namespace

ReportDepositPointsPlatform::ReportDepositPointsPlatform(kit::DepositForm& form, QWidget* parent)
    : kit::DepositTypeView(Kind::channels, report_deposit::depositLook(Kind::channels), form, parent)
{
    QWidget* details = this->details();
    // This test and the one for the serial are independent. A field that is not built stays null,
    // and its accessor returns nullptr.
    if (form.asksNames()) {
        // Builds either name field; `set` is the DepositForm member that stores its text, so the
        // two differ only in label, hint and setter.
        const auto nameField = [this, details](const char* label, const char* hint,
                                               void (kit::DepositForm::*set)(const QString&)) {
            kit::FormField::Options options;
            options.labelKey = label;
            options.hint = [hint] { return i18n(hint); };
            options.maxLength = kNameLength;
            auto* field = new ReportDepositPointsTextFeild(std::move(options), details);
            // `set` is captured by value because the connection outlives this helper's parameters.
            connect(field, &kit::FormField::edited, this, [this, set](const QString& text) {
                (this->form().*set)(text);
                emit changed();
            });
            return field;
        };
        firstName_ = nameField(tk("brulFirstNameTitle"), tk("brulFirstNameHint"), &kit::DepositForm::setFirstName);
        lastName_ = nameField(tk("brulLastNameTitle"), tk("brulLastNameHint"), &kit::DepositForm::setLastName);
        detailColumn()->addWidget(firstName_);
        detailColumn()->addWidget(lastName_);
    }
    if (form.asksSerial()) {
        serial_ = new ReportDepositSerialTextField(
            [this](const QString& digits) {
                this->form().setSerial(digits);
                emit changed();
            },
            details);
        detailColumn()->addWidget(serial_);
    }
}

QList<ReportDepositTile*> ReportDepositPointsPlatform::tiles() const
{
    QList<ReportDepositTile*> tiles;
    // The qualified call reaches the base's list; a plain `tiles` would name the local one above.
    // The cast holds because the tile factory in depositLook() makes ReportDepositTile objects.
    for (kit::ChoiceTile* tile : kit::DepositTypeView::tiles())
        tiles.append(static_cast<ReportDepositTile*>(tile));
    return tiles;
}
