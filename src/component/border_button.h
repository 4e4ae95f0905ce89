#pragma once
// The default layout's text button in a rounded box: outlined, filled with a colour, or painted
// with a gradient (the log-in and sign-up buttons of the app bar and of the recent-games page).
// A long text is written small so that it still fits the narrow box, unless the box holds it at
// the size asked.

#include "kit/button.h"

#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <functional>
#include <optional>

class BorderButton : public kit::Button {
    Q_OBJECT
public:
    struct Options {
        bool filled = false;
        std::optional<QColor> fillColor;
        std::optional<QColor> borderColor;
        std::optional<QColor> textColor;
        std::optional<QLinearGradient> gradient;  // paints the box when given (object mode spans it)
        QFont::Weight fontWeight = QFont::Normal;
        qreal fontSize = 14;
        std::optional<qreal> width;   // 72 when absent
        std::optional<qreal> height;  // 27 when absent
        std::optional<qreal> radius;  // 5 when absent
    };

    BorderButton(const QString& text, std::function<void()> onTap, Options options, QWidget* parent = nullptr);

    // The fill colour: only a filled button without a gradient has one (its own, or the
    // default gold).
    static std::optional<QColor> getFilledColor(const Options& options);
    // The look the options give `text`.
    static kit::ButtonStyle lookFor(const QString& text, const Options& options);
    // The least width that holds `text` at the size the options ask, so that a long text keeps it.
    static int widthToHold(const QString& text, const Options& options);
};
