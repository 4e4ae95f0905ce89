#include "kit/style.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QWidget>

namespace kit {

QFont TextStyle::font() const
{
    QFont f;
    f.setPixelSize(qMax(1, qRound(effectiveSize())));
    f.setWeight(weight);
    f.setItalic(italic);
    f.setUnderline(underline);
    if (letterSpacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return f;
}

qreal TextStyle::lineAdvance() const
{
    if (height)
        return effectiveSize() * *height;
    return QFontMetricsF(font()).lineSpacing();
}

void applyText(QWidget* widget, const TextStyle& style)
{
    if (!widget)
        return;
    // A label drawn in a kit style shows its text as it is, unless its maker asked for markup:
    // much of what labels show comes from the site, and Qt would read a text that looks like
    // markup as markup (pictures it would load, links, layout).
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->textFormat() == Qt::AutoText)
        label->setTextFormat(Qt::PlainText);
    widget->setFont(style.font());
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, style.color);
    }
    widget->setPalette(palette);
}

}  // namespace kit
