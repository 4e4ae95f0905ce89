#include "pages/game_point_center/account_bind_page.h"

#include "component/game_point_center/game_point_button.h"
#include "component/game_point_center/game_point_text.h"
#include "component/game_point_center/game_point_textfield.h"
#include "component/origin_style.h"
#include "dialog/change_pwd_dialog.h"
#include "engine/assets.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/birthday_picker.h"
#include "kit/clip_box.h"
#include "kit/failure_handler.h"
#include "kit/form.h"
#include "kit/layout_kit.h"
#include "kit/money/money_fields.h"
#include "kit/money/money_requests.h"
#include "kit/page_scaffold.h"
#include "kit/records/order_card.h"
#include "kit/tappable.h"
#include "kit/dashed_line.h"
#include "pages/origin_routes.h"
#include "util/route_util.h"
#include "util/theme/theme_manager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace pc = origin_style::point_centre;
namespace op = origin_palette;
using Field = kit::ProfileForm::Field;

namespace {

const bool plugged = (origin_routes::setPage(default_routes::Page::accountBinding, [] { return new AccountBindPage; }), true);

QLabel* textLabel(const QString& text, qreal size, QRgb colour, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    kit::applyText(label, {.fontSize = size, .color = pc::colour(colour)});
    label->setWordWrap(true);
    return label;
}

GamePointButton* formButton(const QString& text, std::function<void()> onTap, QWidget* parent)
{
    return new GamePointButton(text, std::move(onTap), pc::buttonHeight, pc::buttonWidth, pc::buttonTextSize,
                               QFont::Normal, 0, pc::buttonRadius, {}, parent);
}

// A section title: the icon in gold and the title beside it.
QWidget* sectionTitle(const char* iconPath, const QString& text, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 5, 0, 5);
    layout->setSpacing(0);
    auto* icon = new QLabel(row);
    icon->setPixmap(engine::assets::pixmap(QLatin1String(iconPath), QSize(pc::sectionIcon, pc::sectionIcon),
                                           row->devicePixelRatioF()));
    layout->addWidget(icon);
    layout->addWidget(new GamePointText(text, row), 1);
    return row;
}

}  // namespace

AccountBindPage::Look AccountBindPage::Look::origin()
{
    return {.page = kit::variant(kit::layoutKit().styles().page, [](kit::PageStyle& s) {
        s.background = ThemeManager::instance().indexContentBgColor();
        s.appBar.fill = pc::colour(pc::background);
        s.appBar.title = {.fontSize = pc::titleSize, .color = pc::colour(op::white)};
        s.bodyPadding = QMargins(pc::sideInset, pc::bodyTop, pc::sideInset, pc::bodyTop);
    })};
}

AccountBindPage::AccountBindPage(const Look& look, QWidget* parent) : QWidget(parent)
{
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    page_ = new kit::PageScaffold(look.page, this);
    page_->setTitle(i18n("accountBindingTitle"));
    fill->addWidget(page_);

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    const auto makeField = [this](Field which, const char* label, const char* hint, QWidget* parent) {
        kit::FormField::Options options;
        options.labelKey = label;
        if (hint)
            options.hint = [hint] { return i18n(hint); };
        options.readOnly = !form_.editable(which);
        auto* field = new GamePointTextFeild(std::move(options), parent);
        connect(field, &kit::FormField::edited, this, [this, which](const QString& text) { form_.setText(which, text); });
        fields_.insert(which, field);
        return field;
    };

    // The account.
    column->addWidget(sectionTitle("assets/game_point/account_card.png", i18n("accountInformationTitle"), body));
    auto* accountRow = new QHBoxLayout;
    accountRow->setContentsMargins(0, 0, 0, 0);
    accountRow->setSpacing(15);
    accountRow->addWidget(makeField(Field::account, tk("memberAccount"), nullptr, body), 1);
    copy_ = formButton(i18n("copyBtnTitle"), [this] { copy(); }, body);
    auto* copyColumn = new QVBoxLayout;
    copyColumn->setContentsMargins(0, 8, 0, 8);
    copyColumn->addStretch(1);
    copyColumn->addWidget(copy_);
    accountRow->addLayout(copyColumn);
    column->addLayout(accountRow);

    auto* password = new QVBoxLayout;
    password->setContentsMargins(5, 5, 5, 5);
    password->setSpacing(pc::sectionGap);
    password->addWidget(textLabel(i18n("accountPassword"), pc::labelSize, op::white, body));
    changePwd_ = formButton(i18n("editBtn"), [this] { openChangePwd(); }, body);
    password->addWidget(changePwd_, 0, Qt::AlignLeft);
    column->addLayout(password);
    column->addWidget(makeField(Field::currency, tk("currency"), nullptr, body));

    // What the site binds to the account.
    column->addWidget(sectionTitle("assets/game_point/person_gear.png", i18n("personalInfoTitle"), body));
    column->addWidget(makeField(Field::realName, tk("name"), tk("nameHint"), body));
    column->addWidget(hintLines(tk("nameHint"), tk("bindHint"), body));
    auto* birthday = makeField(Field::birthday, tk("dateOfbirth"), tk("dateOfbirthHint"), body);
    kit::coverForTaps(birthday, [this] { setBirthday(); });
    column->addWidget(birthday);
    column->addWidget(hintLines(tk("dateOfbirthHint1"), tk("bindHint"), body));

    // The PIN: a field until the site holds one, then the mark that it is set.
    pinBlock_ = new QWidget(body);
    auto* pinColumn = new QVBoxLayout(pinBlock_);
    pinColumn->setContentsMargins(5, pc::sectionGap, 5, pc::sectionGap);
    pinColumn->setSpacing(0);
    // Typed, it must be the four digits the withdrawal page asks for; left empty, it is not sent.
    kit::FormField::Options pin = kit::money_fields::pin(true);
    pin.required = true;
    pin_ = new GamePointTextFeild(std::move(pin), pinBlock_);
    pin_->setContentsMargins(0, 0, 0, 0);
    connect(pin_, &kit::FormField::edited, this, [this](const QString& text) {
        form_.setPin(text);
        showSave();
    });
    pinColumn->addWidget(pin_);
    pinSet_ = new QWidget(pinBlock_);
    auto* pinSetColumn = new QVBoxLayout(pinSet_);
    pinSetColumn->setContentsMargins(0, 0, 0, 0);
    pinSetColumn->setSpacing(pc::sectionGap);
    pinSetColumn->addWidget(textLabel(i18n("withdrawalPassword"), pc::labelSize, op::white, pinSet_));
    pinSetColumn->addWidget(formButton(i18n("alreadySet"), {}, pinSet_), 0, Qt::AlignLeft);
    pinSet_->hide();
    pinColumn->addWidget(pinSet_);
    column->addWidget(pinBlock_);
    column->addWidget(hintLines(tk("withdrawalPasswordHint1"), tk("withdrawalPasswordHint2"), body));

    // Contacts.
    column->addWidget(sectionTitle("assets/game_point/contact_phone.png", i18n("contactInformation"), body));
    column->addWidget(makeField(Field::mobile, tk("mobilePhone"), tk("mobilePhoneHint1"), body));
    column->addWidget(hintLines(tk("mobilePhoneHint1"), tk("bindHint"), body));

    // The switch of the further contacts.
    auto* divider = new kit::Tappable<QWidget>([this] { openOther(); }, body);
    auto* dividerRow = new QHBoxLayout(divider);
    dividerRow->setContentsMargins(15, 15, 15, 15);
    dividerRow->setSpacing(0);
    dividerRow->addWidget(new kit::DashedLine(pc::colour(op::white), pc::dashHeight, divider), 2);
    dividerRow->addWidget(textLabel(QLatin1Char(' ') + i18n("others") + QLatin1Char(' '), pc::labelSize, op::white, divider));
    othersArrow_ = new QLabel(divider);
    othersArrow_->setFixedSize(pc::arrowSize, pc::arrowSize);
    dividerRow->addWidget(othersArrow_);
    dividerRow->addWidget(new kit::DashedLine(pc::colour(op::white), pc::dashHeight, divider), 2);
    column->addWidget(divider);

    // The further contacts: closed, only the top of the first shows.
    auto* inner = new QWidget;
    auto* otherColumn = new QVBoxLayout(inner);
    otherColumn->setContentsMargins(0, 0, 0, 0);
    otherColumn->setSpacing(0);
    otherColumn->addWidget(makeField(Field::wechat, tk("wechat"), tk("wechatHint"), inner));
    otherColumn->addWidget(makeField(Field::qq, tk("qq"), tk("qqHint"), inner));
    otherColumn->addWidget(makeField(Field::skype, tk("skype"), tk("skypeHint"), inner));
    otherColumn->addWidget(makeField(Field::zalo, tk("zalo"), tk("zaloHint"), inner));
    otherColumn->addWidget(makeField(Field::whatsapp, tk("whatsapp"), tk("whatsappHint"), inner));
    otherColumn->addWidget(makeField(Field::telegram, tk("telegram"), tk("telegramHint"), inner));
    if (look.emailField)
        otherColumn->addWidget(makeField(Field::email, tk("brulEmailTitle"), tk("brulEmailHint"), inner));
    otherColumn->addWidget(makeField(Field::other, tk("others"), tk("othersHint"), inner));
    others_ = new kit::ClipBox(inner, pc::othersClosed, body);
    column->addWidget(others_);

    column->addSpacing(pc::submitGap);
    save_ = formButton(i18n("submitTitle"), [this] { submit(); }, body);
    column->addWidget(save_, 0, Qt::AlignHCenter);
    column->addSpacing(pc::submitGap);
    column->addStretch(1);
    saving_.setOnBusyChanged([this](bool) { showSave(); });
    page_->setBody(body);

    showBound();
    kit::detach(getMeView(), "profile");
}

AccountBindPage::~AccountBindPage() = default;

QWidget* AccountBindPage::hintLines(const char* first, const char* second, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* lines = new QVBoxLayout(box);
    lines->setContentsMargins(5, 5, 5, 5);
    lines->setSpacing(2);
    lines->addWidget(textLabel(QStringLiteral("# ") + i18n(first), pc::hintSize, pc::hintFirst, box));
    lines->addWidget(textLabel(QStringLiteral("# ") + i18n(second), pc::hintSize, pc::hintSecond, box));
    bindHints_.append(box);
    return box;
}

QCoro::Task<void> AccountBindPage::getMeView()
{
    QPointer<AccountBindPage> self(this);
    if (co_await kit::money_requests::loadProfile(this, form_))
        showProfile();
    if (self)
        emit loaded();
}

void AccountBindPage::showProfile()
{
    for (auto it = fields_.cbegin(); it != fields_.cend(); ++it)
        it.value()->edit()->setText(form_.text(it.key()));
    showBound();
}

void AccountBindPage::showBound()
{
    const bool bound = form_.bound();
    for (auto it = fields_.cbegin(); it != fields_.cend(); ++it) {
        it.value()->setReadOnly(!form_.editable(it.key()));
        if (it.key() == Field::realName || it.key() == Field::birthday || it.key() == Field::mobile)
            it.value()->setRequired(!bound);
    }
    // The PIN is not shown again once the site holds one.
    pin_->setVisible(!bound);
    pinSet_->setVisible(bound);
    for (QWidget* hints : std::as_const(bindHints_))
        hints->setVisible(!bound);
    arrowUp_ = form_.othersOpen();
    othersArrow_->setPixmap(engine::assets::pixmap(arrowUp_ ? QStringLiteral("assets/game_point/arrow_up.png")
                                                            : QStringLiteral("assets/game_point/arrow_down.png"),
                                                   QSize(pc::arrowSize, pc::arrowSize), devicePixelRatioF()));
    showSave();
}

void AccountBindPage::showSave()
{
    save_->setEnabled(form_.canSave() && !saving_.busy());
}

void AccountBindPage::openOther()
{
    form_.toggleOthers();
    others_->moveTo(form_.othersOpen() ? pc::othersOpen : pc::othersClosed, pc::othersMs);
    showBound();
}

void AccountBindPage::setBirthday()
{
    if (!form_.editable(Field::birthday))
        return;
    kit::pickBirthday(this, ThemeManager::instance().indexContentBgColor(), [this](QDate day) { birthdayPicked(day); });
}

void AccountBindPage::birthdayPicked(QDate day)
{
    if (!day.isValid() || !form_.editable(Field::birthday))
        return;
    const QString text = kit::ProfileForm::birthdayText(day);
    form_.setText(Field::birthday, text);
    fields_.value(Field::birthday)->edit()->setText(text);
}

void AccountBindPage::openChangePwd()
{
    origin_dialog::ChangePwdDialog::show(this);
}

void AccountBindPage::copy()
{
    kit::copyWithNote(this, form_.text(Field::account), kit::layoutKit().styles().snackBar);
}

void AccountBindPage::submit()
{
    kit::dropFocus(this);
    kit::detach(save(), "profile save");
}

QCoro::Task<void> AccountBindPage::save()
{
    using kit::money_requests::Sent;
    QPointer<engine::Navigator> navigator = engine::Navigator::of(this);
    const Sent sent = co_await kit::money_requests::saveProfile(saving_, this, form_);
    if (sent == Sent::none)
        co_return;  // one is on its way, the profile has not loaded, or the page has gone
    emit saveSettled();
    if (sent != Sent::done)
        co_return;  // shown; every entry stays for another try
    // Done: the page closes and the message stands over the page below.
    if (engine::Route* route = route_util::routeOf(this))
        route->close();
    if (navigator)
        kit::layoutKit().message(navigator, i18n("successHint"));
}

void AccountBindPage::mousePressEvent(QMouseEvent* event)
{
    // A tap beside the controls puts the keyboard away.
    kit::dropFocus(this);
    event->accept();
}
