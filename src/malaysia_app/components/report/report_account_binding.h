#pragma once
// The account binding tab of the report centre: the member account (with a copy button), the
// password change, the site currency, and the profile the site binds to the account. Real name,
// date of birth, withdrawal PIN and mobile are entered once and locked when the site reports the
// account bound; the further contacts stay editable while their section is open.
//
// The profile loads when the tab is made. Save is off until it has loaded (a save before would
// write empty texts over the player's data) and while a typed PIN is not the four digits the
// withdrawal form asks for; a save runs one at a time. A save the site refused (it answered
// false) or that failed is shown and keeps every entry; a save it accepted loads the profile again
// and says so.
//
// Partners: kit::ProfileForm (what is shown and sent), HttpConnect::meView and ::setUserInfo,
// kit::InFlight, kit::handleFailure, report_kit::copy, ReportDepositPointsTextFeild, kit::DashedLine.

#include "kit/clip_box.h"
#include "kit/in_flight.h"
#include "kit/money/profile_form.h"

#include <QCoroTask>
#include <QDate>
#include <QHash>
#include <QWidget>
#include <functional>

class CustomButton;
class QLabel;
class ReportDepositPointsTextFeild;

class ReportAccountBinding : public QWidget {
    Q_OBJECT
public:
    using Field = kit::ProfileForm::Field;

    // Opens the layout's password-change dialog over `context` (in the square frame, 280 wide).
    // The dialog belongs to the pop menu's dialogs, which plug it in here; until then the tab's
    // password button opens nothing.
    using PasswordChangeOpener = std::function<void(QWidget* context)>;
    static void setPasswordChangeOpener(PasswordChangeOpener open);

    explicit ReportAccountBinding(QWidget* parent = nullptr);
    ~ReportAccountBinding() override;

    const kit::ProfileForm& form() const { return form_; }
    bool saving() const { return saving_.busy(); }

    // The actions of the tab's controls.
    void openOther();
    void setBirthday();
    // The date picker answered a day.
    void birthdayPicked(QDate day);
    void openChangePwd();
    void copy();
    void submit();

    ReportDepositPointsTextFeild* field(Field field) const { return fields_.value(field); }
    ReportDepositPointsTextFeild* pinField() const { return pin_; }
    // The "already set" mark that stands for the PIN once bound.
    QWidget* pinSetMark() const;
    CustomButton* saveButton() const { return save_; }
    CustomButton* passwordButton() const { return changePwd_; }
    // The box of the further contacts; its height opens and closes.
    kit::ClipBox* othersBox() const { return others_; }

signals:
    // The profile has been answered (or has failed); a save has ended.
    void loaded();
    void saveSettled();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QCoro::Task<void> getMeView();
    QCoro::Task<void> save();
    void showProfile();
    void showBound();
    void showSave();
    QWidget* hintLines(const char* first, const char* second);

    kit::ProfileForm form_;
    kit::InFlight saving_;

    QHash<Field, ReportDepositPointsTextFeild*> fields_;
    ReportDepositPointsTextFeild* pin_;
    QWidget* pinSet_;
    QList<QWidget*> bindHints_;  // shown only while not bound
    kit::ClipBox* others_;
    QLabel* othersArrow_;
    CustomButton* changePwd_;
    CustomButton* save_;
};
