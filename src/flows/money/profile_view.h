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
// A layout's screen lays out its frame and puts the parts in its column (addParts), in the look
// the layout gives (its fields, titles, buttons and spacing), then starts; the copy and the
// password change are the layout's.
//
// Partners: kit::ProfileForm and kit::money_requests (what is shown and sent), kit::InFlight,
// kit::ClipBox, kit::DashedLine, kit::Tappable, kit::pickBirthday, the layout's Look.

#include "kit/form_field.h"
#include "kit/in_flight.h"
#include "flows/money/money_requests.h"
#include "flows/money/profile_form.h"

#include <QCoroTask>
#include <QDate>
#include <QHash>
#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

class QAbstractButton;
class QBoxLayout;
class QLabel;
class QVBoxLayout;
namespace engine {
class Navigator;
}

namespace kit {

class ClipBox;

class ProfileView : public QWidget {
    Q_OBJECT
public:
    using Field = ProfileForm::Field;

    // The layout's buttons, by what they do.
    enum class Button { copy, password, pinSet, save };

    // A label over or beside its button: the password change, and the mark that the PIN is set.
    struct Labelled {
        QMargins margins;
        int gap = 0;
        bool inRow = false;  // beside the button (the row then ends in a stretch), else over it
    };

    // The values a layout's style set holds for the screen: the sections' icons, the labels, the
    // parts' margins and gaps, the hints, the divider and the further contacts' box. The hint
    // size, the dashes, the arrow and the box's change time are every layout's as given here.
    struct Style {
        // The three sections' title icons.
        QString accountIcon;
        QString personalIcon;
        QString contactIcon;
        // The labels beside the buttons and in the divider; the divider's dashes take their colour.
        TextStyle label;
        // The account and its copy button: the row's margins and the gap between them, and the
        // margins of the button's column (it sits at the column's foot).
        QMargins accountMargins;
        int accountGap = 0;
        QMargins copyMargins;
        Labelled password;
        Labelled pinSet;
        // The block of the PIN field and its mark, and the PIN field's own margins where they are
        // not the other fields'.
        QMargins pinMargins;
        std::optional<QMargins> pinFieldMargins;
        // The "# ..." hint blocks: two lines in two colours.
        QMargins hintMargins;
        qreal hintSize = 12;
        QColor hintFirst;
        QColor hintSecond;
        // The divider that opens and closes the further contacts: its margins and dash height.
        QMargins dividerMargins;
        int dashHeight = 2;
        // The arrow of the further contacts' switch (pictures for open and closed), and their box's
        // heights and the time it takes between them.
        QString arrowUp;
        QString arrowDown;
        int arrowSize = 25;
        int othersClosed = 0;
        int othersOpen = 0;
        int othersMs = 500;
        // The further contacts' spacing.
        int othersGap = 0;
        int submitGap = 0;  // above and below the save button
    };

    struct Look {
        Style style;
        std::function<FormField*(FormField::Options options, QWidget* parent)> field;
        // A section title: the icon at that path and the text beside it.
        std::function<QWidget*(const QString& icon, const QString& text, QWidget* parent)> title;
        std::function<QAbstractButton*(Button which, const QString& text, std::function<void()> onTap, QWidget* parent)>
            button;
        // The e-mail's label (none: no e-mail field).
        const char* emailLabel = nullptr;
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
    // The layout's own: the copy button's and the password button's.
    virtual void copy() = 0;
    virtual void openChangePwd() = 0;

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
    // The screen's parts, top to bottom, in `column`, made in `parent`: the account with its copy
    // button, the password change and the currency; the name and the birthday, the PIN (or its
    // mark) and their hints; the mobile and its hints, the divider and the further contacts; the
    // save button; then a stretch that keeps them together at the top of a tall frame.
    void addParts(QVBoxLayout* column, QWidget* parent);
    // Shows the parts and asks for the profile.
    void start();
    void reload();

    FormField* fieldInput(Field which) const { return fields_.value(which); }
    FormField* pinInput() const { return pin_; }
    QAbstractButton* copyControl() const { return copy_; }
    QAbstractButton* passwordControl() const { return changePwd_; }
    QAbstractButton* saveControl() const { return save_; }

    // A save has been answered (neither refused before sending nor dropped); `navigator` is the
    // one the screen was in when it sent (nullptr once gone).
    virtual void saved(money_requests::Sent sent, engine::Navigator* navigator) = 0;

    void mousePressEvent(QMouseEvent* event) override;

private:
    // A field of the profile, in `parent` (the birthday's opens the picker when tapped).
    FormField* makeField(Field which, const char* label, const char* hint, QWidget* parent);
    // A "# ..." hint block of two translated lines.
    QWidget* hintLines(const char* first, const char* second, QWidget* parent);
    QLabel* makeLabel(const QString& text, QWidget* parent) const;
    // A label (made in `owner`) and its button, in a layout of that look.
    QBoxLayout* labelled(const Labelled& look, const QString& text, QAbstractButton* button, QWidget* owner) const;
    // The PIN field (typed, it must be the four digits the withdrawal form asks for; left empty,
    // it is not sent) over the mark that stands for it once bound; one of them shows.
    QWidget* makePinBlock(QWidget* parent);
    // The switch of the further contacts: a dashed line each side of "others" and the arrow.
    QWidget* makeDivider(QWidget* parent);
    // The further contacts in a column, in the box that shows their top.
    ClipBox* makeOthers(QWidget* parent);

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
    QAbstractButton* copy_ = nullptr;
    QAbstractButton* changePwd_ = nullptr;
    QAbstractButton* save_ = nullptr;
};

}  // namespace kit
