/*
 * Lays out a title, an amount field, an error line and a save button in a rounded panel, and turns
 * the typed text into a number. Each change of the text runs setValue(), which keeps the parsed
 * amount in parsed_ and shows or hides the error. Return and the button both run save(), which
 * parses once more, emits the amount and closes the surrounding route with it. The validator only
 * limits characters and decimals; TransSettings::readAmount decides what counts as an amount.
 */
#include "kit/transfer_amount_view.h"

#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/button.h"
#include "kit/form_field.h"
#include "kit/paint.h"
#include "util/route_util.h"
#include "util/trans_settings.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QValidator>
#include <QVBoxLayout>
#include <algorithm>

namespace kit {

namespace {

// Takes digits and points, at most two decimals: a typed character of another kind, or a third
// decimal, is not taken, and a pasted text holding one is refused whole (a pasted "1e-313" must
// not become 1313).
class AmountCharacters : public QValidator {
public:
    using QValidator::QValidator;
    // Never answers Intermediate: QLineEdit holds back returnPressed() unless the input is
    // Acceptable, so even an empty field lets Return reach save().
    State validate(QString& input, int&) const override
    {
        for (const QChar c : input) {
            if (!((c >= u'0' && c <= u'9') || c == u'.'))
                return Invalid;
        }
        // The digits after the first point (a second point is the parser's to refuse).
        const qsizetype point = input.indexOf(u'.');
        // Further points are not counted: with two decimals allowed, "1.2.3" counts 2 and passes
        // here, while "1.234" counts 3 and is refused.
        const auto isDigit = [](QChar c) { return c != u'.'; };
        if (point >= 0 && std::count_if(input.cbegin() + point + 1, input.cend(), isDigit) > TransferAmountView::maxDecimals)
            return Invalid;
        return Acceptable;
    }
};

}  // namespace

TransferAmountView::TransferAmountView(TransferAmountStyle style, QWidget* parent)
    : QWidget(parent), style_(std::move(style))
{
    // Read from the member, since the `style` parameter has already been moved from.
    const TransferAmountStyle& st = style_;
    setAttribute(Qt::WA_TranslucentBackground);
    setMinimumHeight(int(st.minHeight));
    // Narrow enough for the Malaysia frame on a small phone (two thirds of its width).
    setMinimumWidth(int(st.fieldWidth + 2 * st.padding));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(int(st.padding), int(st.padding), int(st.padding), int(st.padding));
    column->setSpacing(int(st.spacing));
    column->addStretch(1);

    auto* title = new QLabel(i18n("setTransferMaxTitle"), this);
    title->setObjectName(QStringLiteral("title"));
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    applyText(title, st.title);
    column->addWidget(title);

    auto* amount = new FormField({.inputHints = Qt::ImhFormattedNumbersOnly}, st.field, this);
    amount->setFixedWidth(int(st.fieldWidth));
    field_ = amount->edit();
    field_->setObjectName(QStringLiteral("amountField"));
    field_->setMaxLength(st.maxLength);
    // QLineEdit does not take ownership of a validator, so the field is made its parent.
    field_->setValidator(new AmountCharacters(field_));
    column->addWidget(amount, 0, Qt::AlignHCenter);

    error_ = new QLabel(this);
    error_->setObjectName(QStringLiteral("errorText"));
    error_->setAlignment(Qt::AlignCenter);
    applyText(error_, st.error);
    // An explicit hide() keeps the line from appearing together with the view when that is first
    // shown.
    error_->hide();
    column->addWidget(error_, 0, Qt::AlignHCenter);

    save_ = new Button(i18n("saveTitle"), st.save, {}, this);
    save_->setObjectName(QStringLiteral("saveButton"));
    column->addWidget(save_, 0, Qt::AlignHCenter);
    column->addStretch(1);

    connect(field_, &QLineEdit::textChanged, this, &TransferAmountView::setValue);
    connect(field_, &QLineEdit::returnPressed, this, &TransferAmountView::save);
    connect(save_, &QAbstractButton::clicked, this, &TransferAmountView::save);

    if (st.elevation > 0) {
        auto* shadow = new QGraphicsDropShadowEffect(this);
        shadow->setBlurRadius(st.elevation);
        // The shadow falls a quarter of the elevation downwards: 8 gives a blur of 8 and an offset
        // of 2.
        shadow->setOffset(0, st.elevation / 4);
        shadow->setColor(st.shadow);
        setGraphicsEffect(shadow);
    }
}

std::optional<double> TransferAmountView::parseAmount(const QString& text)
{
    return TransSettings::readAmount(text);
}

QString TransferAmountView::errorText() const
{
    // isHidden() asks about the label's own state, so the answer also holds while the view itself
    // is not on screen.
    return error_->isHidden() ? QString() : error_->text();
}

void TransferAmountView::setValue()
{
    parsed_ = parseAmount(field_->text());
    if (parsed_) {
        error_->clear();
        error_->hide();
    } else {
        error_->setText(i18n("notValidNumber"));
        error_->show();
    }
}

void TransferAmountView::save()
{
    // An untouched field has emitted no textChanged(), so nothing has been parsed for it yet.
    setValue();
    if (!parsed_)
        return;
    // Copied first: a slot connected to saved() may change the field, and with it parsed_.
    const double amount = *parsed_;
    emit saved(amount);
    // Outside a route the signal alone carries the amount.
    if (engine::Route* route = route_util::routeOf(this))
        route->close(amount);
}

void TransferAmountView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    fillRounded(p, rect(), style_.radius, style_.background);
}

}  // namespace kit
