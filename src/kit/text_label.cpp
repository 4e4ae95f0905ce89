/*
 * Builds plain-text labels: the wrapped kind is the single-line one with word wrap switched on.
 */
#include "kit/text_label.h"

#include <QLabel>

namespace kit {

QLabel* textLabel(const QString& text, const TextStyle& style, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // QLabel's default, AutoText, would render text that looks like HTML.
    label->setTextFormat(Qt::PlainText);
    applyText(label, style);
    return label;
}

QLabel* wrappedLabel(const QString& text, const TextStyle& style, QWidget* parent)
{
    QLabel* label = textLabel(text, style, parent);
    label->setWordWrap(true);
    return label;
}

}  // namespace kit
