#include "malaysia_app/components/report/widget/add_user_bank_widget.h"

#include "engine/assets.h"
#include "engine/localization.h"
#include "kit/failure_handler.h"
#include "kit/form.h"
#include "kit/guarded.h"
#include "kit/layout_kit.h"
#include "malaysia_app/components/report/report_form_style.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_textfield.h"
#include "malaysia_app/widget/custom_button.h"
#include "networking/http_connect.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace fs = report_form_style;
namespace ab = report_form_style::add_bank;

namespace {

QEasingCurve changeCurve()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.4, 0.0), QPointF(0.2, 1.0), QPointF(1.0, 1.0));
    return curve;
}

QLabel* label(const QString& text, const kit::TextStyle& style, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    kit::applyText(l, style);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

// The drop-down in the forms' box look.
void styleDropDown(QComboBox* box)
{
    const kit::FieldStyle field = fs::field();
    box->setFrame(false);
    box->setFont(field.text.font());
    QPalette palette = box->palette();
    palette.setColor(QPalette::Button, fs::colour(my_palette::formFieldTop));
    palette.setColor(QPalette::ButtonText, field.text.color);
    palette.setColor(QPalette::Window, fs::colour(my_palette::formFieldBottom));
    palette.setColor(QPalette::WindowText, field.text.color);
    palette.setColor(QPalette::Base, fs::colour(my_palette::formFieldBottom));
    palette.setColor(QPalette::Text, field.text.color);
    palette.setColor(QPalette::Highlight, fs::colour(my_palette::addBankTop));
    palette.setColor(QPalette::HighlightedText, field.text.color);
    box->setPalette(palette);
    box->setFixedHeight(ab::dropDownHeight);
}

}  // namespace

AddUserBankWidget::AddUserBankWidget(std::function<void()> bankAddedCallback, QWidget* parent)
    : QWidget(parent), bankAddedCallback_(std::move(bankAddedCallback)), change_(new QVariantAnimation(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(ab::collapsedHeight);
    setCursor(Qt::PointingHandCursor);

    const kit::TextStyle labelText{.fontSize = 14, .color = fs::colour(my_palette::lilac)};
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(fs::sectionGap);
    column->setSizeConstraint(QLayout::SetNoConstraint);

    // The line that shows while the card is closed.
    auto* line = new QWidget(this);
    line->setFixedHeight(ab::collapsedHeight);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* lineRow = new QHBoxLayout(line);
    lineRow->setContentsMargins(fs::sideInset, 0, fs::sideInset, 0);
    lineRow->setSpacing(8);
    auto* plus = new QLabel(line);
    plus->setPixmap(engine::assets::pixmap(QStringLiteral("assets/brul/report/add_bank.png"), QSize(ab::plusSize, ab::plusSize),
                                           devicePixelRatioF()));
    lineRow->addWidget(plus);
    lineRow->addWidget(label(i18n("addBankAccountTitle"), {.fontSize = ab::titleSize, .weight = QFont::DemiBold,
                                                           .color = fs::colour(my_palette::goldTop)}, line), 1);
    column->addWidget(line);

    // The bank drop-down: only while the site has banks.
    bankRow_ = new QWidget(this);
    auto* bankColumn = new QVBoxLayout(bankRow_);
    bankColumn->setContentsMargins(fs::sideInset, 0, fs::sideInset, 0);
    bankColumn->setSpacing(fs::sectionGap);
    bankColumn->addWidget(label(i18n("bankTitle"), labelText, bankRow_));
    dropDown_ = new QComboBox(bankRow_);
    styleDropDown(dropDown_);
    connect(dropDown_, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < form_.banks().size())
            form_.chooseBank(form_.banks().at(index).title);
    });
    bankColumn->addWidget(dropDown_);
    bankRow_->hide();
    column->addWidget(bankRow_);

    const auto field = [this, column](const char* key, QString* target) {
        auto* f = new ReportDepositPointsTextFeild({.labelKey = key}, this);
        connect(f, &kit::FormField::edited, this, [target](const QString& text) { *target = text; });
        column->addWidget(f);
        return f;
    };
    payee_ = field(tk("payee"), &form_.payee);
    branch_ = field(tk("bankBranch"), &form_.branch);
    number_ = field(tk("accountNumber"), &form_.accountNumber);

    column->addSpacing(fs::sectionGap);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(ab::buttonGap);
    buttons->addStretch();
    cancel_ = new CustomButton(i18n("cancelTitle"), [this] { cancel(); }, ab::buttonHeight, ab::buttonWidth,
                               fs::buttonTextSize, QFont::Normal, ab::buttonSpacing, CustomButtonType::red, this);
    add_ = new CustomButton(i18n("addBtn"), [this] { create(); }, ab::buttonHeight, ab::buttonWidth,
                            fs::buttonTextSize, QFont::Normal, ab::buttonSpacing, CustomButtonType::green, this);
    buttons->addWidget(cancel_);
    buttons->addWidget(add_);
    buttons->addStretch();
    column->addLayout(buttons);
    column->addStretch(1);

    // A request that runs greys the add button; a tap then sends nothing.
    adding_.setOnBusyChanged([this](bool busy) { add_->setType(busy ? CustomButtonType::gray : CustomButtonType::green); });

    change_->setDuration(ab::changeMs);
    change_->setEasingCurve(changeCurve());
    connect(change_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        shape_ = value.toReal();
        setFixedHeight(qRound(ab::collapsedHeight + (ab::expandedHeight - ab::collapsedHeight) * shape_));
        update();
    });

    kit::detach(getBank(), "bank list");
}

AddUserBankWidget::~AddUserBankWidget() = default;

QSize AddUserBankWidget::sizeHint() const
{
    return {300, height()};
}

QCoro::Task<void> AddUserBankWidget::getBank()
{
    const auto answer = co_await kit::guarded(this, HttpConnect::instance().getBank());
    if (answer.dropped)
        co_return;
    if (answer.error) {
        kit::handleFailure(this, answer.error);
    } else {
        form_.setBanks(*answer.value);
        showBanks();
    }
    emit banksSettled();
}

void AddUserBankWidget::showBanks()
{
    dropDown_->clear();
    for (const BankData& bank : form_.banks())
        dropDown_->addItem(bank.title);
    bankRow_->setVisible(form_.offersBanks());
    if (form_.chosenBank())
        dropDown_->setCurrentIndex(dropDown_->findText(*form_.chosenBank()));
}

void AddUserBankWidget::showFields()
{
    payee_->edit()->setText(form_.payee);
    branch_->edit()->setText(form_.branch);
    number_->edit()->setText(form_.accountNumber);
}

void AddUserBankWidget::runShape()
{
    change_->stop();
    change_->setStartValue(shape_);
    change_->setEndValue(form_.expanded() ? 1.0 : 0.0);
    change_->start();
}

void AddUserBankWidget::tapCard()
{
    kit::dropFocus(this);
    form_.toggle();
    runShape();
}

void AddUserBankWidget::cancel()
{
    kit::dropFocus(this);
    form_.cancel();
    showFields();
    runShape();
}

void AddUserBankWidget::create()
{
    kit::dropFocus(this);
    kit::detach(addBank(), "add bank");
}

QCoro::Task<void> AddUserBankWidget::addBank()
{
    const std::optional<kit::BankBindingForm::Request> request = form_.request();
    if (!request)
        co_return;  // a bank and three filled fields first; nothing is shown
    const auto answer = co_await kit::guardedSubmit(adding_, this, [&request] {
        return HttpConnect::instance().addBank(request->account, request->branch, request->bankId, request->accountNumber);
    });
    if (!answer || answer->dropped)
        co_return;  // one is on its way, or the card has gone
    if (answer->error) {
        kit::handleFailure(this, answer->error);
    } else if (!*answer->value) {
        kit::layoutKit().message(this, i18n(kit::BankBindingForm::refusedKey()));
    } else {
        form_.answered(true);
        showFields();
        runShape();
        if (bankAddedCallback_)
            bankAddedCallback_();
    }
    emit addSettled();
}

void AddUserBankWidget::mousePressEvent(QMouseEvent* event)
{
    // The card takes the taps its fields, drop-down and buttons leave (labels, gaps, the line).
    tapping_ = event->button() == Qt::LeftButton;
    for (QWidget* w = childAt(event->position().toPoint()); w && w != this; w = w->parentWidget())
        if (qobject_cast<kit::FormField*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w))
            tapping_ = false;
    event->setAccepted(tapping_);
}

void AddUserBankWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const bool tap = tapping_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    tapping_ = false;
    if (tap)
        tapCard();
}

void AddUserBankWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(rect());
    const qreal radius = ab::collapsedRadius + (ab::expandedRadius - ab::collapsedRadius) * shape_;
    p.setOpacity(1.0 + (ab::expandedOpacity - 1.0) * shape_);
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(my_paint::onBox(my_paint::vertical(ab::fill()), box)));
    p.drawRoundedRect(box, qMin(radius, box.height() / 2), qMin(radius, box.height() / 2));
}
