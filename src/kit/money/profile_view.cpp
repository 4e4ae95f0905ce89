/*
 * Joins the fields a layout builds to one ProfileForm, which holds the values and decides what may
 * be edited. Typing flows from the fields into the form, while a loaded profile flows back through
 * showProfile(). showBound() then derives locks, visibility and the arrow from the form's state,
 * and ends in showSave(). Loading and saving are coroutines started by start(), reload() and
 * submit(). The PIN field, its mark and the arrow must exist before start(), because showBound()
 * uses them without a null check.
 */
#include "kit/money/profile_view.h"

#include "engine/assets.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/birthday_picker.h"
#include "kit/clip_box.h"
#include "kit/failure_handler.h"
#include "kit/form.h"
#include "kit/money/money_fields.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace kit {

ProfileView::ProfileView(Look look, QWidget* parent) : QWidget(parent), look_(std::move(look)) {}

ProfileView::~ProfileView() = default;

FormField* ProfileView::makeField(Field which, const char* label, const char* hint, QWidget* parent)
{
    FormField::Options options;
    options.labelKey = label;
    if (hint)
        options.hint = [hint] { return i18n(hint); };
    // The lock at creation is provisional: showBound() sets it again from the form whenever the
    // state changes.
    options.readOnly = !form_.editable(which);
    FormField* field = look_.field(std::move(options), parent);
    connect(field, &FormField::edited, this, [this, which](const QString& text) { form_.setText(which, text); });
    // One field per key: building the same Field twice would leave only the later one in reach of
    // showProfile() and showBound().
    fields_.insert(which, field);
    if (which == Field::birthday)
        coverForTaps(field, [this] { setBirthday(); });
    return field;
}

QWidget* ProfileView::hintLines(const char* first, const char* second, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* lines = new QVBoxLayout(box);
    lines->setContentsMargins(look_.hintMargins);
    lines->setSpacing(2);
    const auto line = [this, box](const char* key, const QColor& colour) {
        auto* label = new QLabel(QStringLiteral("# ") + i18n(key), box);
        applyText(label, {.fontSize = look_.hintSize, .color = colour});
        label->setWordWrap(true);
        return label;
    };
    lines->addWidget(line(first, look_.hintFirst));
    lines->addWidget(line(second, look_.hintSecond));
    // Remembered so that showBound() can hide the block once the account is bound.
    hintBlocks_.append(box);
    return box;
}

FormField* ProfileView::makePin(QWidget* parent)
{
    FormField::Options options = money_fields::pin(true);
    options.required = true;
    pin_ = look_.field(std::move(options), parent);
    // Unlike the other fields, the PIN refreshes the save button at each edit, since its text
    // helps decide whether a save is allowed.
    connect(pin_, &FormField::edited, this, [this](const QString& text) {
        form_.setPin(text);
        showSave();
    });
    return pin_;
}

QLabel* ProfileView::makeArrow(QWidget* parent)
{
    othersArrow_ = new QLabel(parent);
    othersArrow_->setFixedSize(look_.arrowSize, look_.arrowSize);
    return othersArrow_;
}

ClipBox* ProfileView::makeOthers(int spacing, const char* emailLabel, QWidget* parent)
{
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    column->addWidget(makeField(Field::wechat, tk("wechat"), tk("wechatHint"), inner));
    column->addWidget(makeField(Field::qq, tk("qq"), tk("qqHint"), inner));
    column->addWidget(makeField(Field::skype, tk("skype"), tk("skypeHint"), inner));
    column->addWidget(makeField(Field::zalo, tk("zalo"), tk("zaloHint"), inner));
    column->addWidget(makeField(Field::whatsapp, tk("whatsapp"), tk("whatsappHint"), inner));
    column->addWidget(makeField(Field::telegram, tk("telegram"), tk("telegramHint"), inner));
    // Without a label no e-mail field enters fields_, so the loops over fields_ simply pass it by.
    if (emailLabel)
        column->addWidget(makeField(Field::email, emailLabel, tk("brulEmailHint"), inner));
    column->addWidget(makeField(Field::other, tk("others"), tk("othersHint"), inner));
    others_ = new ClipBox(inner, look_.othersClosed, parent);
    return others_;
}

void ProfileView::start()
{
    // Set before any save can begin, so the button is redrawn both when a save starts and when it
    // ends.
    saving_.setOnBusyChanged([this](bool) { showSave(); });
    showBound();
    detach(getMeView(), "profile");
}

void ProfileView::reload()
{
    detach(getMeView(), "profile");
}

QCoro::Task<void> ProfileView::getMeView()
{
    // The view may be deleted during the wait; the guarded pointer then turns null and loaded() is
    // not emitted on a dead object.
    QPointer<ProfileView> self(this);
    if (co_await money_requests::loadProfile(this, form_))
        showProfile();
    if (self)
        emit loaded();
}

void ProfileView::showProfile()
{
    for (auto it = fields_.cbegin(); it != fields_.cend(); ++it)
        it.value()->edit()->setText(form_.text(it.key()));
    // Runs after the texts are filled in, because the loaded profile may also have changed whether
    // the account is bound.
    showBound();
}

void ProfileView::showBound()
{
    const bool bound = form_.bound();
    for (auto it = fields_.cbegin(); it != fields_.cend(); ++it) {
        it.value()->setReadOnly(!form_.editable(it.key()));
        // These three are demanded only while the account is not bound; afterwards they are
        // locked, so there is nothing left to ask for.
        if (it.key() == Field::realName || it.key() == Field::birthday || it.key() == Field::mobile)
            it.value()->setRequired(!bound);
    }
    // The PIN is not shown again once the site holds one.
    pin_->setVisible(!bound);
    pinSet_->setVisible(bound);
    for (QWidget* hints : std::as_const(hintBlocks_))
        hints->setVisible(!bound);
    othersArrow_->setPixmap(engine::assets::pixmap(form_.othersOpen() ? look_.arrowUp : look_.arrowDown,
                                                   QSize(look_.arrowSize, look_.arrowSize), devicePixelRatioF()));
    showSave();
}

void ProfileView::showSave()
{
    look_.showSave(save_, form_.canSave() && !saving_.busy());
}

void ProfileView::openOther()
{
    form_.toggleOthers();
    // The form is toggled first, so the box heads for the height of the new state: from closed,
    // othersOpen() is now true and it grows to look_.othersOpen over look_.othersMs milliseconds.
    others_->moveTo(form_.othersOpen() ? look_.othersOpen : look_.othersClosed, look_.othersMs);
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
    // Editability is checked again here because a profile that arrives while the picker is open
    // can lock the birthday.
    if (!day.isValid() || !form_.editable(Field::birthday))
        return;
    const QString text = ProfileForm::birthdayText(day);
    // Form and field receive the same text, so what is shown is also what a save would send.
    form_.setText(Field::birthday, text);
    fields_.value(Field::birthday)->edit()->setText(text);
}

void ProfileView::submit()
{
    dropFocus(this);
    detach(save(), "profile save");
}

QCoro::Task<void> ProfileView::save()
{
    // Looked up before the wait, while the view is still in its navigator; the guarded pointer
    // reads null if the navigator is destroyed meanwhile.
    QPointer<engine::Navigator> navigator = engine::Navigator::of(this);
    const money_requests::Sent sent = co_await money_requests::saveProfile(saving_, this, form_);
    if (sent == money_requests::Sent::none)
        co_return;  // one is on its way, the profile has not loaded, or the screen has gone
    saved(sent, navigator);
}

void ProfileView::mousePressEvent(QMouseEvent* event)
{
    // A tap beside the controls puts the keyboard away.
    dropFocus(this);
    // Accepting the press keeps it from travelling on to the parent widget.
    event->accept();
}

}  // namespace kit
