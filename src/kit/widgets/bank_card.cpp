/*
 * Turns a Details record into a fixed-width scrolling card. A maker copies the fields its source
 * record has, the caller may add colours, and the constructor then builds the rows once, top to
 * bottom, inside a Frame that paints the gradient. Details pass through addRow, which drops empty
 * ones and notes the label and copy button of those it shows; the logo, order heading and range
 * hint are built directly. The size hints measure the finished frame, so scrolling starts only
 * where the parent gives the card less height than that.
 */
#include "kit/widgets/bank_card.h"

#include "engine/localization.h"
#include "engine/network_image.h"
#include "kit/dashed_line.h"
#include "kit/paint.h"
#include "kit/scroll_bars.h"
#include "kit/snack_bar.h"
#include "kit/widgets/outlined_text.h"
#include "kit/widgets/soft_button.h"
#include "model/money/p_apply.h"
#include "model/money/p_bind.h"
#include "model/money/p_type.h"
#include "util/money_text.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace kit {

namespace {

// Outlined, so that it reads on whatever gradient the screen gives the card.
kit::OutlinedText* cardText(const BankCardStyle& st, const QString& text, qreal size, QRgb colour,
                           Qt::Alignment alignment = Qt::AlignLeft)
{
    kit::OutlinedText::Options options;
    options.style.fontSize = size;
    options.style.color = QColor::fromRgba(colour);
    options.outlineColor = QColor::fromRgba(st.textOutline);
    options.alignment = alignment;
    return new kit::OutlinedText(text, options);
}

// The white pill with the bank's logo in it; empty while the logo loads or when it cannot.
class LogoPill : public QWidget {
public:
    LogoPill(const BankCardStyle& st, const QString& address, QWidget* parent = nullptr)
        : QWidget(parent), ground_(QColor::fromRgba(st.logoGround))
    {
        // The size has to be fixed first, because the logo's geometry below is worked out from
        // width() and height().
        setFixedSize(st.logoBox);
        auto* logo = new engine::NetworkImage(QUrl(address), BoxFit::contain, this);
        const int inset = st.logoInset;
        // Keeps the logo clear of the rounded ends, which are each half the height wide. A 130 by
        // 36 pill with inset 4 gives the logo x 18, y 4, width 94 and height 28.
        logo->setGeometry(height() / 2, inset, width() - height(), height() - 2 * inset);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // A radius of half the height makes both ends full half circles.
        fillRounded(p, rect(), height() / 2.0, ground_);
    }

private:
    QColor ground_;
};

}  // namespace

// The card's face: the gradient box holding the rows.
class BankCard::Frame : public QWidget {
public:
    Frame(QList<QColor> colors, const BankCardStyle& st, QWidget* parent)
        : QWidget(parent), colors_(std::move(colors)), radius_(st.cornerRadius)
    {
        setFixedWidth(st.width);
        column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, st.bottomGap);
        column->setSpacing(0);
    }

    // Public so that the card's constructor and addRow can append to it; the rows stand in the
    // order they are added.
    QVBoxLayout* column;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Without colours no ground is painted, and whatever lies behind the card shows between
        // the rows.
        if (colors_.isEmpty())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        fillRounded(p, rect(), radius_, kit::onBox(kit::verticalGradient(colors_), QRectF(rect())));
    }

private:
    QList<QColor> colors_;
    qreal radius_;
};

// An order brings no bank code and no limits, so its card has neither the logo row nor the range
// row and hint. Colours are left for the caller to fill in, as in the other makers.
BankCard::Details BankCard::fromOrder(const ApplyData& order)
{
    Details d;
    d.orderNumber = order.orderId;
    d.payee = order.bankAccount;
    d.amount = order.amount;
    d.bankName = order.bankName;
    d.accountNumber = order.bankNo;
    return d;
}

// Here the channel's title is the payee and bankAccount gets a row of its own, whereas the other
// two makers put bankAccount in the payee row.
BankCard::Details BankCard::fromChannel(const MyPChannel& channel)
{
    Details d;
    d.payee = channel.title;
    d.imageUrl = channel.imgUrl;
    d.bankAccountName = channel.bankAccount;
    d.accountNumber = channel.bankNumber;
    d.minAmount = channel.minAmount;
    d.maxAmount = channel.maxAmount;
    d.bankCode = channel.bankCode;
    return d;
}

// The bank code is copied either way, and the constructor goes by the code alone for the logo row.
// So withLogo decides only whether the pill gets an image address, not whether the pill is there.
BankCard::Details BankCard::fromAccount(const UserBank& account, bool withLogo)
{
    Details d;
    d.payee = account.bankAccount;
    d.bankBranch = account.bankBranch;
    d.accountNumber = account.bankNo;
    d.bankCode = account.bankCode;
    if (withLogo)
        d.imageUrl = account.imgUrl;
    return d;
}

// The currency function is called once, here, and may be null, which leaves the currency empty. A
// later change of currency does not reach a card already built.
BankCard::BankCard(Details details, Currency currency, QWidget* parent, const BankCardStyle& style)
    : QScrollArea(parent), m_details(std::move(details)), m_style(style), m_currency(currency ? currency() : QString())
{
    const BankCardStyle& st = m_style;
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    kit::styleScrollBars(this, st.scrollBar);
    setWidgetResizable(true);
    // Neither the viewport nor the card fills its ground, so the parent shows through outside the
    // frame's rounded corners.
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setFixedWidth(m_style.width);

    // Must exist before the first addRow, which appends to this frame's column.
    m_frame = new Frame(m_details.colors, st, this);
    QVBoxLayout* column = m_frame->column;

    if (m_details.bankCode) {
        // Made without a parent, like most widgets here; adding it to a layout that belongs to a
        // widget hands over the ownership.
        m_logo = new LogoPill(st, m_details.imageUrl.value_or(QString()));
        auto* row = new QWidget;
        row->setFixedHeight(m_style.headingHeight);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(m_logo, 0, Qt::AlignCenter);
        column->addWidget(row);
    }
    if (m_details.orderNumber) {
        m_orderHeading = true;
        auto* heading = new QWidget;
        heading->setFixedHeight(m_style.headingHeight);
        auto* lines = new QVBoxLayout(heading);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(0);
        // This stretch and its twin below centre the two lines within the fixed heading height.
        lines->addStretch();
        lines->addWidget(cardText(st, i18n("orderNumber"), m_style.labelSize, m_style.label, Qt::AlignCenter));
        lines->addWidget(cardText(st, *m_details.orderNumber, m_style.valueSize, m_style.value, Qt::AlignCenter));
        lines->addStretch();
        column->addWidget(heading);
    }

    // The order of these calls is the order on the card and in rowLabels(). A missing detail
    // becomes an empty string, which addRow leaves out.
    addRow(QStringLiteral("bankBranch"), m_details.bankBranch.value_or(QString()));
    addRow(QStringLiteral("payee"), m_details.payee.value_or(QString()));
    addRow(QStringLiteral("bankAccountName"), m_details.bankAccountName.value_or(QString()));
    addRow(QStringLiteral("bankName"), m_details.bankName.value_or(QString()));
    addRow(QStringLiteral("accountNumber"), m_details.accountNumber.value_or(QString()));
    // Kept in a variable because it decides both the range row and, further down, the hint.
    const QString range = getAmountRange();
    addRow(QStringLiteral("creditLimitRange"), range, false);
    addRow(QStringLiteral("requestedDepositAmount"), getAmount(), false);

    // The hint goes with the range, so a card without limits has neither.
    if (!range.isEmpty()) {
        m_rangeHint = true;
        auto* hint = cardText(st, QStringLiteral("# ") + i18n("bankAmountHint"), m_style.hintSize, m_style.hint);
        hint->setObjectName(QStringLiteral("rangeHint"));
        auto* holder = new QWidget;
        auto* line = new QHBoxLayout(holder);
        line->setContentsMargins(m_style.sideInset, m_style.rowTopGap, m_style.sideInset, 0);
        line->addWidget(hint);
        column->addWidget(holder);
    }
    // Moves the frame from the card into the viewport, with the scroll area as its owner, once all
    // rows are in place.
    setWidget(m_frame);
    // setWidget() turns the frame's fill on, which shows past its rounded corners.
    m_frame->setAutoFillBackground(false);
}

// Adds a dashed separator and, below it, the row itself. The emptiness test comes before anything
// is recorded or built, so a dropped detail leaves no trace in rowLabels() or copyButton().
void BankCard::addRow(const QString& labelKey, const QString& shownValue, bool canCopy)
{
    // A lone dash is the site's way of saying there is no such detail (an order paid through a
    // channel has no account number): a row of it read "Account number -" with a copy button.
    const QString value = money_text::accountDetail(shownValue);
    if (value.isEmpty())
        return;  // no space and no separator either
    m_rowLabels.append(labelKey);
    const BankCardStyle& st = m_style;
    QVBoxLayout* column = m_frame->column;
    auto* dashes = new kit::DashedLine(QColor::fromRgba(m_style.dashes), m_style.dashedHeight);
    // The column has no side margins, so the separator needs a holder to be inset from the card's
    // edges.
    auto* dashHolder = new QWidget;
    auto* dashLine = new QHBoxLayout(dashHolder);
    dashLine->setContentsMargins(m_style.sideInset, 0, m_style.sideInset, 0);
    dashLine->addWidget(dashes);
    column->addWidget(dashHolder);

    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(m_style.sideInset, m_style.rowTopGap, m_style.sideInset, m_style.rowBottomGap);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(cardText(st, i18n(labelKey), m_style.labelSize, m_style.label));
    texts->addWidget(cardText(st, value, m_style.valueSize, m_style.value));
    // The stretch of 1 gives the texts the width the copy button leaves. This call also makes the
    // row the parent of both labels, as the layout had no widget until now.
    line->addLayout(texts, 1);
    if (canCopy) {
        // The lambda holds its own copy of the cleaned value, so the button copies exactly the
        // text shown. The height goes in before the width: a 50 by 25 button is passed as 25, 50.
        auto* copy = new SoftButton(i18n("copyBtnTitle"), [this, value] {
            copyWithNote(this, value, m_style.note);
        }, st.copyButton.height(), st.copyButton.width(), st.copyTextSize, st.copyRadius, nullptr,
                                    m_details.copyButtonColors);
        line->addWidget(copy, 0, Qt::AlignVCenter);
        m_copyButtons.append({labelKey, copy});
    }
    column->addWidget(row);
}

// A plain search is enough for a handful of rows, and each label key is added at most once.
QAbstractButton* BankCard::copyButton(const QString& labelKey) const
{
    for (const auto& [key, button] : m_copyButtons)
        if (key == labelKey)
            return button;
    return nullptr;
}

QString BankCard::getAmount() const
{
    return money_text::getAmount(m_details.amount, m_currency);
}

QString BankCard::getAmountRange() const
{
    return money_text::getAmountRange(m_details.minAmount, m_details.maxAmount, m_currency);
}

// Asks the frame rather than the scroll area, whose own hint is capped and could fall short of a
// tall card.
QSize BankCard::sizeHint() const
{
    // Measured at the card's width: a long hint or value wraps.
    const int height = m_frame->hasHeightForWidth() ? m_frame->heightForWidth(m_style.width) : m_frame->sizeHint().height();
    return QSize(m_style.width, height);
}

QSize BankCard::minimumSizeHint() const
{
    return sizeHint();
}

}  // namespace kit
