#pragma once
// A label made for one text in a kit TextStyle: the text is shown as it is, never read as markup
// (much of what labels show comes from the site: players' names, titles, remarks), in the style's
// font and colour. Screens make their plain text lines with it instead of each writing the same
// few calls again.

#include "kit/style.h"

#include <QString>

class QLabel;
class QWidget;

namespace kit {

// `text` on one line in `style`.
QLabel* textLabel(const QString& text, const TextStyle& style, QWidget* parent = nullptr);
// `text` in `style`, broken between words onto as many lines as the width it gets asks for.
QLabel* wrappedLabel(const QString& text, const TextStyle& style, QWidget* parent = nullptr);

}  // namespace kit
