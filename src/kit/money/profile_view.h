#pragma once
// The account-binding screen of every layout, without its layout: the member account, the site
// currency and the profile the site binds to the account, as the layout's fields. Real name, date
// of birth, withdrawal PIN and mobile are entered once and locked when the site reports the
// account bound (the PIN then gives way to a mark that it is set, and the "# ..." hints go); the
// further contacts are editable while their section is open. The birthday is picked, not typed.
//
// The profile loads when the screen starts. Save is off until it has loaded (a save before would
// write empty texts over the player's data) and while a typed PIN is not the four digits the
// withdrawal form asks for; a save runs one at a time, and a refused or failed one is shown and
// keeps every entry. What follows a save the site accepted is the screen's (saved).
//
// A layout's screen builds its tree from these parts (makeField, hintLines, makePin, the arrow of
// the further contacts' switch and their box) and its own, gives its save button, and then starts.
//
// Partners: kit::ProfileForm and kit::money_requests (what is shown and sent), kit::InFlight,
// kit::ClipBox, kit::pickBirthday, the layout's Look.

#include "kit/form_field.h"
#include "kit/in_flight.h"
#include "kit/money/money_requests.h"
#include "kit/money/profile_form.h"

#include <QCoroTask>
#include <QDate>
#include <QHash>
#include <QList>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QLabel;
namespace engine {
class Navigator;
}

namespace kit {

class ClipBox;

class ProfileView : public QWidget {
    Q_OBJECT
public:
    using Field = ProfileForm::Field;

    struct Look {
        std::function<FormField*(FormField::Options options, QWidget* parent)> field;
        // The "# ..." hint blocks: two lines in two colours.
        QMargins hintMargins;
        qreal hintSize = 12;
        QColor hintFirst;
        QColor hintSecond;
        // The arrow of the further contacts' switch (pictures for open and closed), and their box's
        // heights and the time it takes between them.
        QString arrowUp;
        QString arrowDown;
        int arrowSize = 20;
        int othersClosed = 0;
        int othersOpen = 0;
        int othersMs = 300;
        // The birthday picker's mark of the chosen day, read when it opens.
        std::function<QColor()> pickerHighlight;
        // How the save button shows whether a tap would save.
        std::function<void(QAbstractButton* save, bool live)> showSave;
    };

    explicit ProfileView(Look look, QWidget* parent = nullptr);
    ~ProfileView() override;

    const ProfileForm& form() const { return form_; }
    bool saving() const { return saving_.busy(); }

    // The actions of the screen's controls.
    void openOther();
    void setBirthday();
    // The date picker answered a day.
    void birthdayPicked(QDate day);
    void submit();

    // The "already set" mark that stands for the PIN once bound.
    QWidget* pinSetMark() const { return pinSet_; }
    // The "# ..." hint blocks, shown only while not bound.
    const QList<QWidget*>& hintBlocks() const { return hintBlocks_; }
    // The box of the further contacts; its height opens and closes.
    ClipBox* othersBox() const { return others_; }
    // Whether the switch's arrow points up (the further contacts open).
    bool arrowUp() const { return form_.othersOpen(); }

signals:
    // The profile has been answered (or has failed); a save has ended.
    void loaded();
    void saveSettled();

protected:
    // A field of the profile, in `parent` (the birthday's opens the picker when tapped).
    FormField* makeField(Field which, const char* label, const char* hint, QWidget* parent);
    // A "# ..." hint block of two translated lines.
    QWidget* hintLines(const char* first, const char* second, QWidget* parent);
    // The PIN field: typed, it must be the four digits the withdrawal form asks for; left empty,
    // it is not sent.
    FormField* makePin(QWidget* parent);
    void setPinSetMark(QWidget* mark) { pinSet_ = mark; }
    QLabel* makeArrow(QWidget* parent);
    // The further contacts in a column of that spacing (the e-mail under `emailLabel`, none
    // without), in the box that shows their top.
    ClipBox* makeOthers(int spacing, const char* emailLabel, QWidget* parent);
    void setSaveButton(QAbstractButton* save) { save_ = save; }
    // Shows the parts and asks for the profile.
    void start();
    void reload();

    FormField* fieldInput(Field which) const { return fields_.value(which); }
    FormField* pinInput() const { return pin_; }
    QAbstractButton* saveControl() const { return save_; }

    // A save has been answered (neither refused before sending nor dropped); `navigator` is the
    // one the screen was in when it sent (nullptr once gone).
    virtual void saved(money_requests::Sent sent, engine::Navigator* navigator) = 0;

    void mousePressEvent(QMouseEvent* event) override;

private:
    QCoro::Task<void> getMeView();
    QCoro::Task<void> save();
    void showProfile();
    void showBound();
    void showSave();

    Look look_;
    ProfileForm form_;
    InFlight saving_;

    QHash<Field, FormField*> fields_;
    FormField* pin_ = nullptr;
    QWidget* pinSet_ = nullptr;
    QList<QWidget*> hintBlocks_;
    ClipBox* others_ = nullptr;
    QLabel* othersArrow_ = nullptr;
    QAbstractButton* save_ = nullptr;
};

}  // namespace kit
