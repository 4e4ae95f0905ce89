#pragma once
// The template-5 button: a box of exactly the given height (and width, when one is given; else as
// wide as its parent lets it be) painted with a gradient (the theme's button gradient unless
// another is given), an optional 1-point border and rounded corners, the label centred at the
// given size, weight and spacing, white unless told otherwise.

#include "kit/button.h"
#include "util/theme/theme_types.h"

#include <QFont>
#include <QLinearGradient>
#include <functional>
#include <optional>

class T5Button : public kit::Button {
    Q_OBJECT
public:
    struct Options {
        QString title;
        std::function<void()> onTap;
        qreal height = 40;
        std::optional<qreal> width;  // none: as wide as the parent allows
        qreal labelSize = 14;
        QFont::Weight labelWeight = QFont::Normal;
        qreal letterSpacing = 0;
        qreal radius = 3;
        std::optional<QColor> labelColor;   // none: white
        std::optional<QColor> borderColor;  // none: no border
        std::optional<ThemeGradient> gradient;  // none: the theme's button gradient
    };

    explicit T5Button(Options options, QWidget* parent = nullptr);

    // The button style these options give (a kit::Button anywhere else takes it as it is).
    static kit::ButtonStyle styleOf(const Options& options);
    // A theme gradient that spans whatever box it fills.
    static QBrush spanning(const ThemeGradient& gradient);
    static QLinearGradient spanningGradient(const ThemeGradient& gradient);
};
