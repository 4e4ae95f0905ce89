/*
 * Turns a set of optional bank details into a scrollable card. One of three makers maps a model
 * record to Details, the caller can add colours, and the constructor then builds the whole card
 * once: logo or order heading first, then the labelled rows, then the range hint. Rows go through
 * addRow(), which drops empty values and records the labels and copy buttons that the accessors
 * later report. The details are not read again to update the rows, so other details need a new
 * card.
 */
#include "malaysia_app/components/report/widget/report_bank_card.h"

#include "engine/localization.h"
#include "engine/network_image.h"
#include "kit/dashed_line.h"
#include "kit/paint.h"
#include "kit/scroll_bars.h"
#include "kit/widgets/outlined_text.h"
#include "malaysia_app/components/report/report_kit.h"
#include "malaysia_app/components/report/report_style.h"
#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/custom_button2.h"
#include "model/money/p_apply.h"
#include "model/money/p_bind.h"
#include "model/money/p_type.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace st = report_style::bank_card;

namespace {

// Outlined, so that it reads on whatever gradient the screen gives the card.
kit::OutlinedText* cardText(const QString& text, qreal size, QRgb colour, Qt::Alignment alignment = Qt::AlignLeft)
{
    // The text is made without a parent; it gets one through the layout the caller adds it to.
    kit::OutlinedText::Options options;
    options.style.fontSize = size;
    options.style.color = QColor::fromRgba(colour);
    options.outlineColor = QColor::fromRgba(st::textOutline);
    options.alignment = alignment;
    return new kit::OutlinedText(text, options);
}

// The white pill with the bank's logo in it; empty while the logo loads or when it cannot.
class LogoPill : public QWidget {
public:
    explicit LogoPill(const QString& address, QWidget* parent = nullptr) : QWidget(parent)
    {
        setFixedSize(st::logoBox);
        auto* logo = new engine::NetworkImage(QUrl(address), BoxFit::contain, this);
        const int inset = st::logoInset;
        // Leaves half the pill's height free at each end, so the logo keeps clear of the round
        // ends: a pill of 100 by 40 with an inset of 4 gives the logo x 20, y 4, width 60 and
        // height 32.
        logo->setGeometry(height() / 2, inset, width() - height(), height() - 2 * inset);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath pill;
        pill.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
        p.fillPath(pill, QColor::fromRgba(st::logoGround));
    }
};

}  // namespace

// The card's face: the gradient box holding the rows.
class ReportBankCard::Frame : public QWidget {
public:
    Frame(QList<QColor> colors, QWidget* parent) : QWidget(parent), colors_(std::move(colors))
    {
        setFixedWidth(st::width);
        column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, st::bottomGap);
        column->setSpacing(0);
    }

    // Public because the card's constructor and addRow() append their rows to it directly.
    QVBoxLayout* column;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Without colours no face is drawn and the rows stand on whatever lies behind. None of the
        // three makers sets colours, so that is up to the caller.
        if (colors_.isEmpty())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath box;
        box.addRoundedRect(QRectF(rect()), st::cornerRadius, st::cornerRadius);
        p.fillPath(box, kit::onBox(kit::verticalGradient(colors_), QRectF(rect())));
    }

private:
    QList<QColor> colors_;
};

// The account goes in as the payee. No bank code is set, so an order's card has no logo row.
ReportBankCard::Details ReportBankCard::fromOrder(const ApplyData& order)
{
    Details d;
    d.orderNumber = order.orderId;
    d.payee = order.bankAccount;
    d.amount = order.amount;
    d.bankName = order.bankName;
    d.accountNumber = order.bankNo;
    return d;
}

// Here the payee row shows the channel's title, and bankAccount goes to the bankAccountName row,
// unlike in the other two makers, which put bankAccount in the payee row.
ReportBankCard::Details ReportBankCard::fromChannel(const MyPChannel& channel)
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

// The bank's name is not filled in. The logo row depends on the bank code alone, so without
// `withLogo` an account with a code still gets the row, with an empty pill.
ReportBankCard::Details ReportBankCard::fromAccount(const UserBank& account, bool withLogo)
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

ReportBankCard::ReportBankCard(Details details, QWidget* parent) : QScrollArea(parent), m_details(std::move(details))
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    kit::styleScrollBars(this, my_style::styleSet().scrollBar);
    setWidgetResizable(true);
    // Neither the viewport nor the scroll area fills its background, so the parent shows through
    // outside the rounded corners.
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setFixedWidth(st::width);

    // Reads the colours from m_details, because the argument has already been moved from.
    m_frame = new Frame(m_details.colors, this);
    QVBoxLayout* column = m_frame->column;

    // Tests for presence, not content: a code that is set but empty still opens the row. A missing
    // address becomes an empty string.
    if (m_details.bankCode) {
        m_logo = new LogoPill(m_details.imageUrl.value_or(QString()));
        auto* row = new QWidget;
        row->setFixedHeight(st::headingHeight);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(m_logo, 0, Qt::AlignCenter);
        column->addWidget(row);
    }
    if (m_details.orderNumber) {
        m_orderHeading = true;
        auto* heading = new QWidget;
        heading->setFixedHeight(st::headingHeight);
        auto* lines = new QVBoxLayout(heading);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(0);
        lines->addStretch();
        lines->addWidget(cardText(i18n("orderNumber"), st::labelSize, st::label, Qt::AlignCenter));
        lines->addWidget(cardText(*m_details.orderNumber, st::valueSize, st::value, Qt::AlignCenter));
        lines->addStretch();
        column->addWidget(heading);
    }

    // The order of these calls is the order of the rows and of rowLabels(). A missing detail
    // becomes an empty string, which addRow() leaves out: an account with only a payee and a
    // number gives "payee", "accountNumber".
    addRow(QStringLiteral("bankBranch"), m_details.bankBranch.value_or(QString()));
    addRow(QStringLiteral("payee"), m_details.payee.value_or(QString()));
    addRow(QStringLiteral("bankAccountName"), m_details.bankAccountName.value_or(QString()));
    addRow(QStringLiteral("bankName"), m_details.bankName.value_or(QString()));
    addRow(QStringLiteral("accountNumber"), m_details.accountNumber.value_or(QString()));
    // Kept in a variable because it decides two things, the range row here and the hint below,
    // which must appear together or not at all.
    const QString range = getAmountRange();
    addRow(QStringLiteral("creditLimitRange"), range, false);
    addRow(QStringLiteral("requestedDepositAmount"), getAmount(), false);

    if (!range.isEmpty()) {
        m_rangeHint = true;
        auto* hint = cardText(QStringLiteral("# ") + i18n("bankAmountHint"), st::hintSize, st::hint);
        hint->setObjectName(QStringLiteral("rangeHint"));
        auto* holder = new QWidget;
        auto* line = new QHBoxLayout(holder);
        line->setContentsMargins(st::sideInset, st::rowTopGap, st::sideInset, 0);
        line->addWidget(hint);
        column->addWidget(holder);
    }
    setWidget(m_frame);
    // setWidget() turns the frame's fill on, which shows past its rounded corners.
    m_frame->setAutoFillBackground(false);
}

// Each row brings its own dashed line above it, so a row left out takes its separator along and no
// two lines ever meet. The first row's line also parts it from the heading, if there is one.
void ReportBankCard::addRow(const QString& labelKey, const QString& value, bool canCopy)
{
    if (value.isEmpty())
        return;  // no space and no separator either
    // Recorded only past the empty test, so rowLabels() lists just the rows that show.
    m_rowLabels.append(labelKey);
    QVBoxLayout* column = m_frame->column;
    auto* dashes = new kit::DashedLine(QColor::fromRgba(st::dashes), st::dashedHeight);
    auto* dashHolder = new QWidget;
    auto* dashLine = new QHBoxLayout(dashHolder);
    dashLine->setContentsMargins(st::sideInset, 0, st::sideInset, 0);
    dashLine->addWidget(dashes);
    column->addWidget(dashHolder);

    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(st::sideInset, st::rowTopGap, st::sideInset, st::rowBottomGap);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(cardText(i18n(labelKey), st::labelSize, st::label));
    texts->addWidget(cardText(value, st::valueSize, st::value));
    // `texts` belongs to no widget until this call, which is what makes the two labels children of
    // the row. The stretch of 1 gives them the width the copy button leaves.
    line->addLayout(texts, 1);
    if (canCopy) {
        // The handler runs long after addRow() has returned, so it holds its own copy of the
        // value, whose reference may be to a temporary. The card pointer is good for as long as
        // the button, which sits inside the card.
        auto* copy = new CustomButton2(i18n("copyBtnTitle"), [this, value] {
            report_kit::copy(this, value);
        }, st::copyButton.height(), st::copyButton.width(), st::copyTextSize, st::copyRadius, nullptr,
                                       m_details.copyButtonColors);
        line->addWidget(copy, 0, Qt::AlignVCenter);
        // Filed under the untranslated key, so copyButton() finds it in any language.
        m_copyButtons.append({labelKey, copy});
    }
    column->addWidget(row);
}

// The range and requested-amount rows are added without a copy button, so their keys give nullptr
// even while the rows show.
QAbstractButton* ReportBankCard::copyButton(const QString& labelKey) const
{
    for (const auto& [key, button] : m_copyButtons)
        if (key == labelKey)
            return button;
    return nullptr;
}

QString ReportBankCard::getAmount() const
{
    return report_kit::getAmount(m_details.amount);
}

QString ReportBankCard::getAmountRange() const
{
    return report_kit::getAmountRange(m_details.minAmount, m_details.maxAmount);
}

// The width is constant, so only the height depends on the content. When nothing in the frame's
// layout ties height to width, the plain size hint serves.
QSize ReportBankCard::sizeHint() const
{
    // Measured at the card's width: a long hint or value wraps.
    const int height = m_frame->hasHeightForWidth() ? m_frame->heightForWidth(st::width) : m_frame->sizeHint().height();
    return QSize(st::width, height);
}

QSize ReportBankCard::minimumSizeHint() const
{
    return sizeHint();
}
