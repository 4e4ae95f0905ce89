#include "pages/game_point_center/account_bind_page.h"

#include "component/game_point_center/game_point_button.h"
#include "component/game_point_center/game_point_text.h"
#include "component/game_point_center/game_point_textfield.h"
#include "component/origin_style.h"
#include "dialog/change_pwd_dialog.h"
#include "engine/assets.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/clip_box.h"
#include "kit/dashed_line.h"
#include "kit/layout_kit.h"
#include "kit/page_scaffold.h"
#include "kit/records/order_card.h"
#include "kit/tappable.h"
#include "pages/origin_routes.h"
#include "util/route_util.h"
#include "util/theme/theme_manager.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace pc = origin_style::point_centre;
namespace op = origin_palette;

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

namespace {

kit::ProfileView::Look profileLook()
{
    return {
        .field = [](kit::FormField::Options options, QWidget* parent) -> kit::FormField* {
            return new GamePointTextFeild(std::move(options), parent);
        },
        .hintMargins = QMargins(5, 5, 5, 5),
        .hintSize = pc::hintSize,
        .hintFirst = pc::colour(pc::hintFirst),
        .hintSecond = pc::colour(pc::hintSecond),
        .arrowUp = QStringLiteral("assets/game_point/arrow_up.png"),
        .arrowDown = QStringLiteral("assets/game_point/arrow_down.png"),
        .arrowSize = pc::arrowSize,
        .othersClosed = pc::othersClosed,
        .othersOpen = pc::othersOpen,
        .othersMs = pc::othersMs,
        .pickerHighlight = [] { return ThemeManager::instance().indexContentBgColor(); },
        .showSave = [](QAbstractButton* save, bool live) { save->setEnabled(live); },
    };
}

}  // namespace

AccountBindPage::AccountBindPage(const Look& look, QWidget* parent) : kit::ProfileView(profileLook(), parent)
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
    column->addWidget(makeField(Field::birthday, tk("dateOfbirth"), tk("dateOfbirthHint"), body));
    column->addWidget(hintLines(tk("dateOfbirthHint1"), tk("bindHint"), body));

    // The PIN: a field until the site holds one, then the mark that it is set.
    auto* pinBlock = new QWidget(body);
    auto* pinColumn = new QVBoxLayout(pinBlock);
    pinColumn->setContentsMargins(5, pc::sectionGap, 5, pc::sectionGap);
    pinColumn->setSpacing(0);
    kit::FormField* pin = makePin(pinBlock);
    pin->setContentsMargins(0, 0, 0, 0);
    pinColumn->addWidget(pin);
    auto* pinSet = new QWidget(pinBlock);
    auto* pinSetColumn = new QVBoxLayout(pinSet);
    pinSetColumn->setContentsMargins(0, 0, 0, 0);
    pinSetColumn->setSpacing(pc::sectionGap);
    pinSetColumn->addWidget(textLabel(i18n("withdrawalPassword"), pc::labelSize, op::white, pinSet));
    pinSetColumn->addWidget(formButton(i18n("alreadySet"), {}, pinSet), 0, Qt::AlignLeft);
    pinSet->hide();
    pinColumn->addWidget(pinSet);
    setPinSetMark(pinSet);
    column->addWidget(pinBlock);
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
    dividerRow->addWidget(makeArrow(divider));
    dividerRow->addWidget(new kit::DashedLine(pc::colour(op::white), pc::dashHeight, divider), 2);
    column->addWidget(divider);

    // The further contacts: closed, only the top of the first shows.
    column->addWidget(makeOthers(0, look.emailField ? tk("brulEmailTitle") : nullptr, body));

    column->addSpacing(pc::submitGap);
    auto* save = formButton(i18n("submitTitle"), [this] { submit(); }, body);
    column->addWidget(save, 0, Qt::AlignHCenter);
    setSaveButton(save);
    column->addSpacing(pc::submitGap);
    column->addStretch(1);
    page_->setBody(body);
    start();
}

AccountBindPage::~AccountBindPage() = default;

void AccountBindPage::openChangePwd()
{
    origin_dialog::ChangePwdDialog::show(this);
}

void AccountBindPage::copy()
{
    kit::copyWithNote(this, form().text(Field::account), kit::layoutKit().styles().snackBar);
}

void AccountBindPage::saved(kit::money_requests::Sent sent, engine::Navigator* navigator)
{
    emit saveSettled();
    if (sent != kit::money_requests::Sent::done)
        return;  // shown; every entry stays for another try
    // Done: the page closes and the message stands over the page below.
    if (engine::Route* route = route_util::routeOf(this))
        route->close();
    if (navigator)
        kit::layoutKit().message(navigator, i18n("successHint"));
}
