#include "malaysia_app/components/report/report_account_binding.h"

#include "engine/assets.h"
#include "engine/localization.h"
#include "kit/clip_box.h"
#include "kit/dashed_line.h"
#include "kit/layout_kit.h"
#include "malaysia_app/components/report/report_dialog.h"
#include "malaysia_app/components/report/report_form_style.h"
#include "malaysia_app/components/report/report_kit.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_text.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_textfield.h"
#include "malaysia_app/widget/custom_button.h"
#include "malaysia_app/widget/my_dialog.h"
#include "malaysia_app/widget/tap_label.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace fs = report_form_style;
namespace bs = report_form_style::binding;

namespace {

const ReportTabRegistrar registrar(report_tab::accountBinding, [](ReportDialog*) { return new ReportAccountBinding; });

ReportAccountBinding::PasswordChangeOpener& passwordChangeOpener()
{
    static ReportAccountBinding::PasswordChangeOpener open;
    return open;
}

QLabel* textLabel(const QString& text, qreal size, QRgb colour, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    kit::applyText(label, {.fontSize = size, .color = fs::colour(colour)});
    label->setWordWrap(true);
    return label;
}

QWidget* sectionTitle(const char* iconPath, const QString& text, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(fs::sideInset, 0, fs::sideInset, 0);
    layout->setSpacing(8);
    auto* icon = new QLabel(row);
    icon->setPixmap(engine::assets::pixmap(QLatin1String(iconPath), QSize(bs::sectionIcon, bs::sectionIcon),
                                           row->devicePixelRatioF()));
    layout->addWidget(icon);
    auto* title = new ReportDepositPointsTitleText(text, row);
    title->layout()->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title, 1);
    return row;
}

// A row that runs `onTap` when tapped.
using TapRow = Tappable<QWidget>;

}  // namespace

namespace {

const kit::ProfileView::Look& profileLook()
{
    static const kit::ProfileView::Look look{
        .field = [](kit::FormField::Options options, QWidget* parent) -> kit::FormField* {
            return new ReportDepositPointsTextFeild(std::move(options), parent);
        },
        .hintMargins = QMargins(fs::sideInset, 0, fs::sideInset, 0),
        .hintSize = bs::hintSize,
        .hintFirst = fs::colour(bs::hintFirst),
        .hintSecond = fs::colour(bs::hintSecond),
        .arrowUp = QStringLiteral("assets/brul/report/others_up.png"),
        .arrowDown = QStringLiteral("assets/brul/report/others_down.png"),
        .arrowSize = bs::arrowSize,
        .othersClosed = bs::othersClosed,
        .othersOpen = bs::othersOpen,
        .othersMs = bs::othersMs,
        .pickerHighlight = [] { return fs::colour(bs::label); },
        .showSave = [](QAbstractButton* save, bool live) {
            static_cast<CustomButton*>(save)->setType(live ? CustomButtonType::green : CustomButtonType::gray);
        },
    };
    return look;
}

}  // namespace

ReportAccountBinding::ReportAccountBinding(QWidget* parent) : kit::ProfileView(profileLook(), parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, fs::sectionGap, 0, fs::bottomGap);
    column->setSpacing(fs::sectionGap);
    const auto inset = [](QLayout* layout) { layout->setContentsMargins(0, 0, 0, 0); };

    // The account.
    column->addWidget(sectionTitle("assets/brul/report/binding_account.png", i18n("accountInformationTitle"), this));
    auto* accountRow = new QHBoxLayout;
    inset(accountRow);
    accountRow->setSpacing(0);
    accountRow->addWidget(makeField(Field::account, tk("memberAccount"), nullptr, this), 1);
    auto* copyButton = new CustomButton(i18n("copyBtnTitle"), [this] { copy(); }, bs::copyHeight, bs::copyWidth,
                                        fs::buttonTextSize, QFont::Normal, 0, CustomButtonType::purple, this);
    // Beside the box, centred on it.
    auto* copyColumn = new QVBoxLayout;
    copyColumn->setContentsMargins(0, 0, 0, (fs::field().height - qRound(bs::copyHeight)) / 2);
    copyColumn->addStretch(1);
    copyColumn->addWidget(copyButton);
    accountRow->addLayout(copyColumn);
    accountRow->addSpacing(fs::sideInset);
    column->addLayout(accountRow);

    auto* password = new QVBoxLayout;
    password->setContentsMargins(fs::sideInset, 0, fs::sideInset, 0);
    password->setSpacing(fs::sectionGap);
    password->addWidget(textLabel(i18n("accountPassword"), 14, bs::label, this));
    changePwd_ = new CustomButton(i18n("editBtn"), [this] { openChangePwd(); }, bs::editHeight, bs::editWidth,
                                  fs::buttonTextSize, QFont::Normal, 0, CustomButtonType::purple, this);
    password->addWidget(changePwd_, 0, Qt::AlignLeft);
    column->addLayout(password);
    column->addWidget(makeField(Field::currency, tk("currency"), nullptr, this));

    // What the site binds to the account.
    column->addWidget(sectionTitle("assets/brul/report/binding_personal.png", i18n("personalInfoTitle"), this));
    column->addWidget(makeField(Field::realName, tk("name"), tk("nameHint"), this));
    column->addWidget(hintLines(tk("nameHint"), tk("bindHint"), this));
    column->addWidget(makeField(Field::birthday, tk("dateOfbirth"), tk("dateOfbirthHint"), this));
    column->addWidget(hintLines(tk("dateOfbirthHint1"), tk("bindHint"), this));

    column->addWidget(makePin(this));
    auto* pinSet = new QWidget(this);
    auto* pinSetRow = new QHBoxLayout(pinSet);
    pinSetRow->setContentsMargins(fs::sideInset, 0, fs::sideInset, 0);
    pinSetRow->setSpacing(10);
    pinSetRow->addWidget(textLabel(i18n("withdrawalPassword"), 14, bs::label, pinSet));
    pinSetRow->addWidget(new CustomButton(i18n("alreadySet"), {}, bs::editHeight, bs::editWidth, fs::buttonTextSize,
                                          QFont::Normal, 0, CustomButtonType::purple, pinSet));
    pinSetRow->addStretch();
    pinSet->hide();
    column->addWidget(pinSet);
    setPinSetMark(pinSet);
    column->addWidget(hintLines(tk("withdrawalPasswordHint1"), tk("withdrawalPasswordHint2"), this));

    // Contacts.
    column->addWidget(sectionTitle("assets/brul/report/binding_contact.png", i18n("contactInformation"), this));
    column->addWidget(makeField(Field::mobile, tk("mobilePhone"), tk("mobilePhoneHint1"), this));
    column->addWidget(hintLines(tk("mobilePhoneHint1"), tk("bindHint"), this));

    auto* divider = new TapRow([this] { openOther(); }, this);
    auto* dividerRow = new QHBoxLayout(divider);
    dividerRow->setContentsMargins(fs::sideInset, 0, fs::sideInset, 0);
    dividerRow->setSpacing(0);
    dividerRow->addWidget(new kit::DashedLine(fs::colour(bs::label), bs::dashHeight, divider), 1);
    dividerRow->addWidget(textLabel(QLatin1Char(' ') + i18n("others") + QLatin1Char(' '), 14, bs::label, divider));
    dividerRow->addWidget(makeArrow(divider));
    dividerRow->addWidget(new kit::DashedLine(fs::colour(bs::label), bs::dashHeight, divider), 1);
    column->addWidget(divider);

    // The further contacts: closed, only the first shows.
    column->addWidget(makeOthers(fs::sectionGap, tk("brulEmailHint"), this));

    auto* save = new CustomButton(i18n("submitTitle"), [this] { submit(); }, fs::submitHeight, bs::saveWidth,
                                  fs::buttonTextSize, QFont::Normal, 0, CustomButtonType::gray, this);
    column->addWidget(save, 0, Qt::AlignHCenter);
    setSaveButton(save);
    column->addStretch(1);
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

void ReportAccountBinding::saved(kit::money_requests::Sent sent, engine::Navigator*)
{
    if (sent == kit::money_requests::Sent::done) {
        reload();
        kit::layoutKit().message(this, i18n("successHint"));
    }
    emit saveSettled();
}
