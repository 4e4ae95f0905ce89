/*
 * Builds the profile screen from the layout's Look and keeps its widgets in step with form_, which
 * holds the values. Edits flow from a field into the form; a load flows back through
 * showProfile(), which ends in showBound() and showSave(), so locks, hints, PIN mark and save
 * button are worked out from the form in one place. The subclass calls addParts() before start(),
 * since start() already uses the PIN block, the arrow and the save button made there. Loading and
 * saving are coroutines that can outlive the screen, so what they touch afterwards depends on the
 * result they get.
 */
#include "flows/money/profile_view.h"

#include "engine/assets.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/birthday_picker.h"
#include "kit/clip_box.h"
#include "kit/dashed_line.h"
#include "flows/failure_handler.h"
#include "kit/form.h"
#include "kit/money/money_fields.h"
#include "kit/tappable.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace kit {

// Builds no parts: the pointers to them stay null until addParts() has run.
ProfileView::ProfileView(Look look, QWidget* parent) : QWidget(parent), look_(std::move(look)) {}

ProfileView::~ProfileView() = default;

FormField* ProfileView::makeField(Field which, const char* label, const char* hint, QWidget* parent)
{
    FormField::Options options;
    options.labelKey = label;
    // The key is captured, not its translation, so the hint is looked up each time the field asks
    // for it.
    if (hint)
        options.hint = [hint] { return i18n(hint); };
    // A first state only, taken before the profile has loaded; showBound() sets it again from the
    // bind flag and the open section.
    options.readOnly = !form_.editable(which);
    FormField* field = look_.field(std::move(options), parent);
    connect(field, &FormField::edited, this, [this, which](const QString& text) { form_.setText(which, text); });
    // Being in this table is what lets showProfile() fill the field and showBound() lock it.
    fields_.insert(which, field);
    // A tap on the birthday goes to the picker; setBirthday() checks for itself whether the date
    // may still change.
    if (which == Field::birthday)
        coverForTaps(field, [this] { setBirthday(); });
    return field;
}

QWidget* ProfileView::hintLines(const char* first, const char* second, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* lines = new QVBoxLayout(box);
    lines->setContentsMargins(look_.style.hintMargins);
    lines->setSpacing(2);
    const auto line = [this, box](const char* key, const QColor& colour) {
        auto* label = new QLabel(QStringLiteral("# ") + i18n(key), box);
        applyText(label, {.fontSize = look_.style.hintSize, .color = colour});
        label->setWordWrap(true);
        return label;
    };
    lines->addWidget(line(first, look_.style.hintFirst));
    lines->addWidget(line(second, look_.style.hintSecond));
    // Registered so that showBound() can hide the block once the account is bound.
    hintBlocks_.append(box);
    return box;
}

QLabel* ProfileView::makeLabel(const QString& text, QWidget* parent) const
{
    auto* label = new QLabel(text, parent);
    applyText(label, look_.style.label);
    label->setWordWrap(true);
    return label;
}

// The layout comes back without a parent, and the caller must add it to a column or set it on a
// widget. The label is made in `owner` because a layout cannot be a widget's parent.
QBoxLayout* ProfileView::labelled(const Labelled& look, const QString& text, QAbstractButton* button, QWidget* owner) const
{
    QBoxLayout* layout = look.inRow ? static_cast<QBoxLayout*>(new QHBoxLayout) : new QVBoxLayout;
    layout->setContentsMargins(look.margins);
    layout->setSpacing(look.gap);
    layout->addWidget(makeLabel(text, owner));
    if (look.inRow) {
        layout->addWidget(button);
        layout->addStretch();
    } else {
        layout->addWidget(button, 0, Qt::AlignLeft);
    }
    return layout;
}

void ProfileView::addParts(QVBoxLayout* column, QWidget* parent)
{
    // The account.
    column->addWidget(look_.title(look_.style.accountIcon, i18n("accountInformationTitle"), parent));
    auto* accountRow = new QHBoxLayout;
    accountRow->setContentsMargins(look_.style.accountMargins);
    accountRow->setSpacing(look_.style.accountGap);
    accountRow->addWidget(makeField(Field::account, tk("memberAccount"), nullptr, parent), 1);
    copy_ = look_.button(Button::copy, i18n("copyBtnTitle"), [this] { copy(); }, parent);
    auto* copyColumn = new QVBoxLayout;
    copyColumn->setContentsMargins(look_.style.copyMargins);
    // The stretch above pushes the button down, level with the foot of the account field.
    copyColumn->addStretch(1);
    copyColumn->addWidget(copy_);
    accountRow->addLayout(copyColumn);
    column->addLayout(accountRow);

    changePwd_ = look_.button(Button::password, i18n("editBtn"), [this] { openChangePwd(); }, parent);
    column->addLayout(labelled(look_.style.password, i18n("accountPassword"), changePwd_, parent));
    column->addWidget(makeField(Field::currency, tk("currency"), nullptr, parent));

    // What the site binds to the account.
    column->addWidget(look_.title(look_.style.personalIcon, i18n("personalInfoTitle"), parent));
    column->addWidget(makeField(Field::realName, tk("name"), tk("nameHint"), parent));
    column->addWidget(hintLines(tk("nameHint"), tk("bindHint"), parent));
    column->addWidget(makeField(Field::birthday, tk("dateOfbirth"), tk("dateOfbirthHint"), parent));
    column->addWidget(hintLines(tk("dateOfbirthHint1"), tk("bindHint"), parent));
    column->addWidget(makePinBlock(parent));
    column->addWidget(hintLines(tk("withdrawalPasswordHint1"), tk("withdrawalPasswordHint2"), parent));

    // Contacts.
    column->addWidget(look_.title(look_.style.contactIcon, i18n("contactInformation"), parent));
    column->addWidget(makeField(Field::mobile, tk("mobilePhone"), tk("mobilePhoneHint1"), parent));
    column->addWidget(hintLines(tk("mobilePhoneHint1"), tk("bindHint"), parent));
    column->addWidget(makeDivider(parent));
    column->addWidget(makeOthers(parent));

    // With a gap of 0 no spacing item is added, here or below the button.
    if (look_.style.submitGap)
        column->addSpacing(look_.style.submitGap);
    save_ = look_.button(Button::save, i18n("submitTitle"), [this] { submit(); }, parent);
    column->addWidget(save_, 0, Qt::AlignHCenter);
    if (look_.style.submitGap)
        column->addSpacing(look_.style.submitGap);
    column->addStretch(1);
}

// Both the field and its mark are made at once and share the block, so binding the account swaps
// their visibility and rebuilds nothing.
QWidget* ProfileView::makePinBlock(QWidget* parent)
{
    auto* block = new QWidget(parent);
    auto* blockColumn = new QVBoxLayout(block);
    blockColumn->setContentsMargins(look_.style.pinMargins);
    blockColumn->setSpacing(0);

    FormField::Options options = money_fields::pin(true);
    options.required = true;
    pin_ = look_.field(std::move(options), block);
    if (look_.style.pinFieldMargins)
        pin_->setContentsMargins(*look_.style.pinFieldMargins);
    // The save button depends on the PIN, so it is shown anew at each edit: after a load, "123"
    // turns it off and a fourth digit turns it on again, unless a save is running.
    connect(pin_, &FormField::edited, this, [this](const QString& text) {
        form_.setPin(text);
        showSave();
    });
    blockColumn->addWidget(pin_);

    // The PIN is not shown again once the site holds one: this stands for it.
    pinSet_ = new QWidget(block);
    // The mark is drawn as a button but is given an empty action.
    pinSet_->setLayout(labelled(look_.style.pinSet, i18n("withdrawalPassword"),
                                look_.button(Button::pinSet, i18n("alreadySet"), {}, pinSet_), pinSet_));
    // Hidden until showBound() finds the account bound.
    pinSet_->hide();
    blockColumn->addWidget(pinSet_);
    return block;
}

QWidget* ProfileView::makeDivider(QWidget* parent)
{
    // The whole strip takes the tap, dashes and label included, not just the arrow.
    auto* divider = new Tappable<QWidget>([this] { openOther(); }, parent);
    auto* row = new QHBoxLayout(divider);
    row->setContentsMargins(look_.style.dividerMargins);
    row->setSpacing(0);
    row->addWidget(new DashedLine(look_.style.label.color, look_.style.dashHeight, divider), 1);
    row->addWidget(makeLabel(QLatin1Char(' ') + i18n("others") + QLatin1Char(' '), divider));
    // It has no picture yet; showBound() sets the one that fits the section's state.
    othersArrow_ = new QLabel(divider);
    othersArrow_->setFixedSize(look_.style.arrowSize, look_.style.arrowSize);
    row->addWidget(othersArrow_);
    row->addWidget(new DashedLine(look_.style.label.color, look_.style.dashHeight, divider), 1);
    return divider;
}

// Facebook gets no field here, and e-mail gets one only when the look names a label. Their loaded
// texts stay in the form all the same and go back with a save, so a missing field does not blank
// the player's data.
ClipBox* ProfileView::makeOthers(QWidget* parent)
{
    // Made without a parent, as the clip box made below receives it.
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(look_.style.othersGap);
    column->addWidget(makeField(Field::wechat, tk("wechat"), tk("wechatHint"), inner));
    column->addWidget(makeField(Field::qq, tk("qq"), tk("qqHint"), inner));
    column->addWidget(makeField(Field::skype, tk("skype"), tk("skypeHint"), inner));
    column->addWidget(makeField(Field::zalo, tk("zalo"), tk("zaloHint"), inner));
    column->addWidget(makeField(Field::whatsapp, tk("whatsapp"), tk("whatsappHint"), inner));
    column->addWidget(makeField(Field::telegram, tk("telegram"), tk("telegramHint"), inner));
    if (look_.emailLabel)
        column->addWidget(makeField(Field::email, look_.emailLabel, tk("brulEmailHint"), inner));
    column->addWidget(makeField(Field::other, tk("others"), tk("othersHint"), inner));
    others_ = new ClipBox(inner, look_.style.othersClosed, parent);
    return others_;
}

void ProfileView::start()
{
    // A save starting or ending changes whether a tap would save, so the button follows the guard.
    saving_.setOnBusyChanged([this](bool) { showSave(); });
    // Shown once before the answer: the account counts as unbound and save is off, as nothing has
    // loaded.
    showBound();
    detach(getMeView(), "profile");
}

// The screen keeps its present values until the answer comes, and a failed load leaves them. A
// successful one overwrites unsaved entries in the fields, though not the PIN.
void ProfileView::reload()
{
    detach(getMeView(), "profile");
}

QCoro::Task<void> ProfileView::getMeView()
{
    // Tells after the wait whether the screen still exists. showProfile() needs no such test,
    // because loadProfile() gives false when its owner has gone.
    QPointer<ProfileView> self(this);
    if (co_await money_requests::loadProfile(this, form_))
        showProfile();
    // Emitted after a failed load too, so a listener cannot take it as proof that form_ holds a
    // profile.
    if (self)
        emit loaded();
}

void ProfileView::showProfile()
{
    for (auto it = fields_.cbegin(); it != fields_.cend(); ++it)
        it.value()->edit()->setText(form_.text(it.key()));
    showBound();
}

// Brings every part that depends on the bind flag or the open section up to date. It can be called
// repeatedly, as it sets each state outright instead of toggling it.
void ProfileView::showBound()
{
    const bool bound = form_.bound();
    for (auto it = fields_.cbegin(); it != fields_.cend(); ++it) {
        it.value()->setReadOnly(!form_.editable(it.key()));
        // These three and the PIN are what binding locks, so they stop being marked as required
        // once bound.
        if (it.key() == Field::realName || it.key() == Field::birthday || it.key() == Field::mobile)
            it.value()->setRequired(!bound);
    }
    // The PIN is not shown again once the site holds one.
    pin_->setVisible(!bound);
    pinSet_->setVisible(bound);
    for (QWidget* hints : std::as_const(hintBlocks_))
        hints->setVisible(!bound);
    // Drawn for the screen's pixel ratio, so the arrow stays sharp on a high-density display.
    othersArrow_->setPixmap(engine::assets::pixmap(form_.othersOpen() ? look_.style.arrowUp : look_.style.arrowDown,
                                                   QSize(look_.style.arrowSize, look_.style.arrowSize), devicePixelRatioF()));
    showSave();
}

// This is appearance only; submit() does not ask the button. saveProfile() repeats both conditions
// and gives Sent::none when a tap gets through anyway.
void ProfileView::showSave()
{
    look_.showSave(save_, form_.canSave() && !saving_.busy());
}

void ProfileView::openOther()
{
    form_.toggleOthers();
    // The box glides between its two heights over othersMs, 500 milliseconds unless the style says
    // otherwise.
    others_->moveTo(form_.othersOpen() ? look_.style.othersOpen : look_.style.othersClosed, look_.style.othersMs);
    // The contacts' fields are editable only while the section is open, so their locks must follow
    // the switch.
    showBound();
}

void ProfileView::setBirthday()
{
    if (!form_.editable(Field::birthday))
        return;
    pickBirthday(this, look_.pickerHighlight(), [this](QDate day) { birthdayPicked(day); });
}

void ProfileView::birthdayPicked(QDate day)
{
    // Checked again because a load may have reported the account bound while the picker was open;
    // an invalid date is ignored as well.
    if (!day.isValid() || !form_.editable(Field::birthday))
        return;
    const QString text = ProfileForm::birthdayText(day);
    // The form and the field are both set here, so the value to be saved does not depend on the
    // field reporting the change.
    form_.setText(Field::birthday, text);
    fields_.value(Field::birthday)->edit()->setText(text);
}

void ProfileView::submit()
{
    // Focus goes first, so the keyboard is put away before the request starts.
    dropFocus(this);
    detach(save(), "profile save");
}

QCoro::Task<void> ProfileView::save()
{
    // Looked up before the wait, while the screen is surely still in it; the guarded pointer turns
    // null if the navigator goes meanwhile.
    QPointer<engine::Navigator> navigator = engine::Navigator::of(this);
    const money_requests::Sent sent = co_await money_requests::saveProfile(saving_, this, form_);
    if (sent == money_requests::Sent::none)
        co_return;  // one is on its way, the profile has not loaded, or the screen has gone
    // Reached with refused and failed as well as done, so the layout must look at `sent` before it
    // moves on.
    saved(sent, navigator);
}

void ProfileView::mousePressEvent(QMouseEvent* event)
{
    // A tap beside the controls puts the keyboard away.
    backgroundPressed(this, event);
    // Accepting the press keeps it from travelling on to the parent widget.
    event->accept();
}

}  // namespace kit
