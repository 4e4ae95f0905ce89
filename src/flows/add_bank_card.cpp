/*
 * Builds the card from the layout's Look and keeps its widgets in step with form_. Typing and
 * choosing a bank write into form_ through signals; showBanks, showFields and showLine copy the
 * other way once the form itself has changed. A tap, a cancel and a completed add end in runShape,
 * which animates shape_, and the card's height and corner radius are worked out from that value.
 * The bank list and the add run as coroutines started with detach.
 */
#include "flows/add_bank_card.h"

#include "engine/localization.h"
#include "kit/choice_picker.h"
#include "flows/failure_handler.h"
#include "kit/form.h"
#include "flows/money/money_requests.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace kit {

AddBankCard::AddBankCard(Look look, std::function<void()> bankAddedCallback, QWidget* parent)
    : QWidget(parent), look_(std::move(look)), bankAddedCallback_(std::move(bankAddedCallback)),
      change_(new QVariantAnimation(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(look_.measures.collapsedHeight);
    setCursor(Qt::PointingHandCursor);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(look_.measures.gap);
    // The card's height is set by setFixedHeight, so the layout must not derive size limits from
    // its contents, which need more room than the closed card has.
    column->setSizeConstraint(QLayout::SetNoConstraint);

    // The line that shows while the card is closed.
    auto* line = new QWidget(this);
    line->setFixedHeight(look_.measures.collapsedHeight);
    // Presses on the line fall through to the card, whose own mouse handlers do the toggling.
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* lineRow = new QHBoxLayout(line);
    lineRow->setContentsMargins(look_.measures.sideInset, 0, look_.measures.sideInset, 0);
    lineRow->setSpacing(8);
    plus_ = new QLabel(line);
    lineRow->addWidget(plus_);
    title_ = new QLabel(i18n("addBankAccountTitle"), line);
    lineRow->addWidget(title_, 1);
    column->addWidget(line);

    // The bank drop-down: only while the site has banks.
    bankRow_ = new QWidget(this);
    auto* bankColumn = new QVBoxLayout(bankRow_);
    bankColumn->setContentsMargins(look_.measures.sideInset, 0, look_.measures.sideInset, 0);
    bankColumn->setSpacing(look_.measures.gap);
    auto* bankLabel = new QLabel(i18n("bankTitle"), bankRow_);
    bankLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    applyText(bankLabel, look_.bankLabel);
    bankColumn->addWidget(bankLabel);
    dropDown_ = new ChoiceBox(look_.dropDown, bankRow_);
    dropDown_->setTitle(i18n("bankTitle"));
    dropDown_->setFixedHeight(look_.measures.dropDownHeight);
    connect(dropDown_, &ChoiceBox::activated, this, [this](int index) {
        // An index outside the bank list, such as -1, chooses nothing.
        if (index >= 0 && index < form_.banks().size())
            form_.chooseBank(form_.banks().at(index).title);
    });
    bankColumn->addWidget(dropDown_);
    bankRow_->hide();
    column->addWidget(bankRow_);

    // Makes one field and ties it to an entry of form_: each edit overwrites *target, which points
    // into the card's own member.
    const auto field = [this, column](FormField::Options options, QString* target) {
        FormField* f = look_.field(std::move(options), this);
        connect(f, &FormField::edited, this, [target](const QString& text) { *target = text; });
        column->addWidget(f);
        return f;
    };
    payee_ = field({.labelKey = tk("payee")}, &form_.payee);
    branch_ = field({.labelKey = tk("bankBranch")}, &form_.branch);
    // The player checks the number as it is typed, so it stays shown; but no keyboard is to
    // suggest it elsewhere or keep it.
    number_ = field({.labelKey = tk("accountNumber"), .sensitive = true}, &form_.accountNumber);

    column->addSpacing(look_.measures.buttonsTop);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(look_.measures.buttonGap);
    buttons->addStretch();
    cancel_ = look_.button(i18n("cancelTitle"), [this] { cancel(); }, false, this);
    add_ = look_.button(i18n("addBtn"), [this] { create(); }, true, this);
    buttons->addWidget(cancel_);
    buttons->addWidget(add_);
    buttons->addStretch();
    column->addLayout(buttons);
    column->addStretch(1);

    // A request that runs marks the add button; a tap then sends nothing.
    adding_.setOnBusyChanged([this](bool busy) {
        // The hook is optional: a Look without it leaves the button's appearance alone during an
        // add.
        if (look_.showBusy)
            look_.showBusy(add_, busy);
    });

    change_->setDuration(look_.measures.changeMs);
    change_->setEasingCurve(look_.measures.curve);
    connect(change_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        shape_ = value.toReal();
        const Measures& m = look_.measures;
        // With the default measures, shape_ 0.5 gives 40 + (415 - 40) * 0.5 = 227.5, rounded to
        // 228.
        setFixedHeight(qRound(m.collapsedHeight + (m.expandedHeight - m.collapsedHeight) * shape_));
        update();
    });

    showLine();
    // The coroutine runs at once up to its first suspension, so it starts last, when dropDown_ and
    // bankRow_ exist.
    detach(getBank(), "bank list");
}

AddBankCard::~AddBankCard() = default;

QSize AddBankCard::sizeHint() const
{
    return {300, height()};
}

QCoro::Task<void> AddBankCard::getBank()
{
    // Turns null if the card is destroyed during the wait; banksSettled is then not emitted.
    QPointer<AddBankCard> self(this);
    if (co_await money_requests::loadBanks(this, form_))
        showBanks();
    if (self)
        emit banksSettled();
}

void AddBankCard::showBanks()
{
    dropDown_->clear();
    // Items keep the order of form_.banks(), because the activated handler turns an index back
    // into a bank by position.
    for (const BankData& bank : form_.banks())
        dropDown_->addItem(bank.title);
    bankRow_->setVisible(form_.offersBanks());
    // The form names its choice by title, so the matching item has to be looked up.
    if (form_.chosenBank())
        dropDown_->setCurrentIndex(dropDown_->findText(*form_.chosenBank()));
}

// Needed after a cancel or an accepted add, which change form_ directly: the fields would
// otherwise go on showing the old entries.
void AddBankCard::showFields()
{
    payee_->edit()->setText(form_.payee);
    branch_->edit()->setText(form_.branch);
    number_->edit()->setText(form_.accountNumber);
}

void AddBankCard::showLine()
{
    const bool open = form_.expanded();
    if (look_.plus) {
        const int size = look_.measures.plusSize;
        plus_->setPixmap(look_.plus(open, QSize(size, size), devicePixelRatioF()));
    }
    if (look_.title)
        applyText(title_, look_.title(open));
}

void AddBankCard::runShape()
{
    // The plus and title switch at once, while the height and corners follow over changeMs.
    showLine();
    change_->stop();
    // Starting from the present shape_ lets a tap during the change turn the card round without a
    // jump: reversed at 0.6, it runs from 0.6 to 0.
    change_->setStartValue(shape_);
    change_->setEndValue(form_.expanded() ? 1.0 : 0.0);
    change_->start();
}

void AddBankCard::tapCard()
{
    dropFocus(this);
    form_.toggle();
    runShape();
}

void AddBankCard::cancel()
{
    dropFocus(this);
    form_.cancel();
    showFields();
    runShape();
}

void AddBankCard::create()
{
    dropFocus(this);
    detach(addBank(), "add bank");
}

QCoro::Task<void> AddBankCard::addBank()
{
    using money_requests::Sent;
    // adding_ goes along as the mark of a running add; its busy changes also drive the look of the
    // add button.
    const Sent sent = co_await money_requests::addBank(adding_, this, form_);
    if (sent == Sent::none)
        co_return;  // a bank and three filled fields first, one at a time; or the card has gone
    // Any other outcome that reaches this point leaves the widgets as they are but still emits
    // addSettled. The owner's callback comes after the card has taken over the form's new state.
    if (sent == Sent::done) {
        showFields();
        runShape();
        if (bankAddedCallback_)
            bankAddedCallback_();
    }
    emit addSettled();
}

void AddBankCard::mousePressEvent(QMouseEvent* event)
{
    // The card takes the taps its fields, drop-down and buttons leave (labels, gaps, the line).
    tapping_ = event->button() == Qt::LeftButton && !controlAt(this, event->position().toPoint());
    // An ignored press goes on to the parent widget, and tapping_ stays false for the release.
    event->setAccepted(tapping_);
}

void AddBankCard::mouseReleaseEvent(QMouseEvent* event)
{
    // A tap needs a left press accepted by the card and a left release inside it; sliding off
    // before letting go cancels it.
    const bool tap = tapping_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    tapping_ = false;
    if (tap)
        tapCard();
}

void AddBankCard::paintEvent(QPaintEvent*)
{
    if (!look_.paint)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(rect());
    const Measures& m = look_.measures;
    // The radius is held to half the height: with the default measures the closed card's 25
    // becomes 20 at height 40, while the open card keeps its 10.
    const qreal radius = qMin(m.collapsedRadius + (m.expandedRadius - m.collapsedRadius) * shape_, box.height() / 2);
    look_.paint(p, box, radius, shape_);
}

}  // namespace kit
