#pragma once
// The account binding page of the default point centre: the member account (with a copy
// button), the password change, the site currency, and the profile the site binds to the
// account. Real name, date of birth, withdrawal PIN and mobile are entered once and locked when
// the site reports the account bound (the PIN then shows as already set); the further contacts
// are editable while their section is open. The password button opens the password sheet.
//
// The profile loads when the page opens. Save is off until it has loaded (a save before would
// write empty texts over the player's data) and while a typed PIN is not the four digits the
// withdrawal page asks for; a save runs one at a time. A save the site accepted closes the page
// and says so; a refused or failed one is shown and keeps every entry.
//
// The look of the page and whether it has an e-mail field are the layout's: the template-5 page
// has none, and its save sends back the e-mail the site holds, as the Facebook contact always is.
//
// Partners: kit::ProfileForm and kit::money_requests (what is shown and sent), kit::InFlight,
// kit::PageScaffold, GamePointTextFeild, GamePointButton, GamePointText, kit::DashedLine,
// origin_dialog::ChangePwdDialog.

#include "kit/in_flight.h"
#include "kit/money/profile_form.h"
#include "kit/style.h"

#include <QCoroTask>
#include <QDate>
#include <QHash>
#include <QWidget>
#include <functional>

class GamePointButton;
class GamePointTextFeild;
class QLabel;
namespace kit {
class ClipBox;
class PageScaffold;
}

class AccountBindPage : public QWidget {
    Q_OBJECT
public:
    using Field = kit::ProfileForm::Field;

    struct Look {
        kit::PageStyle page;
        bool emailField = true;

        // The default layout's.
        static Look origin();
    };

    explicit AccountBindPage(QWidget* parent = nullptr) : AccountBindPage(Look::origin(), parent) {}
    explicit AccountBindPage(const Look& look, QWidget* parent = nullptr);
    ~AccountBindPage() override;

    const kit::ProfileForm& form() const { return form_; }
    bool saving() const { return saving_.busy(); }

    // The actions of the page's controls.
    void openOther();
    void setBirthday();
    // The date picker answered a day.
    void birthdayPicked(QDate day);
    void openChangePwd();
    void copy();
    void submit();

    // nullptr for a field the page does not show.
    GamePointTextFeild* field(Field field) const { return fields_.value(field); }
    GamePointTextFeild* pinField() const { return pin_; }
    // The "already set" mark that stands for the PIN once bound.
    QWidget* pinSetMark() const { return pinSet_; }
    // The "# ..." hint blocks, shown only while not bound.
    const QList<QWidget*>& hintBlocks() const { return bindHints_; }
    GamePointButton* saveButton() const { return save_; }
    GamePointButton* passwordButton() const { return changePwd_; }
    GamePointButton* copyButton() const { return copy_; }
    kit::ClipBox* othersBox() const { return others_; }
    // Whether the switch's arrow points up (the further contacts open).
    bool arrowUp() const { return arrowUp_; }
    kit::PageScaffold* scaffold() const { return page_; }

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
    QWidget* hintLines(const char* first, const char* second, QWidget* parent);

    kit::ProfileForm form_;
    kit::InFlight saving_;

    kit::PageScaffold* page_;
    QHash<Field, GamePointTextFeild*> fields_;
    GamePointTextFeild* pin_;
    QWidget* pinBlock_;
    QWidget* pinSet_;
    QList<QWidget*> bindHints_;
    kit::ClipBox* others_;
    QLabel* othersArrow_;
    bool arrowUp_ = false;
    GamePointButton* copy_;
    GamePointButton* changePwd_;
    GamePointButton* save_;
};
