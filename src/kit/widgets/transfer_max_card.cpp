#include "kit/widgets/transfer_max_card.h"

#include "kit/form_field.h"
#include "kit/lines_label.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kit {

TransferMaxCard::TransferMaxCard(const QString& title, const QString& amount, text_rules::Rule rule,
                                 const TransferMaxCardStyle& style, QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(style.inset, style.inset, style.inset, style.inset);
    column->setSpacing(style.inset);
    // One line, smaller for a long name ("B2B Sportsbook") rather than cut at the card's edge.
    title_ = new LinesLabel(title, 1);
    applyText(title_, style.title);
    column->addWidget(title_);
    field_ = new FormField({.chars = rule.chars, .maxLength = rule.maxLength, .inputHints = Qt::ImhFormattedNumbersOnly},
                           style.field);
    column->addWidget(field_);
    // Filled before it listens: what it starts with is not an edit.
    field_->edit()->setText(amount);
    field_->edit()->setCursorPosition(0);
    // The field's own text, not the signal's: an edit the field's rules refused (an eleventh
    // digit, a letter) still arrives through textChanged after the field has put its text back.
    connect(field_->edit(), &QLineEdit::textChanged, this, [this] { emit edited(field_->edit()->text()); });
}

QString TransferMaxCard::title() const
{
    return title_->fullText();
}

QLineEdit* TransferMaxCard::field() const
{
    return field_->edit();
}

int TransferMaxCard::naturalHeight(const TransferMaxCardStyle& style)
{
    return style.inset * 2 + QFontMetrics(style.title.font()).height() + style.inset + style.field.height + style.inset;
}

}  // namespace kit
