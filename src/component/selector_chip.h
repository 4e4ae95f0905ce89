#pragma once
// A small pill that names a filter choice of the record pages and opens its choices; gold while
// `selected` (the chosen filter, or a time filter that can be used), grey otherwise. A tap runs
// onTap either way; the chip shows no press shade.

#include "kit/button.h"

#include <functional>

class SelectorChip : public kit::Button {
    Q_OBJECT
public:
    SelectorChip(std::function<void()> onTap, qreal width, bool selected, const QString& text,
                 QWidget* parent = nullptr);

    bool selected() const { return selected_; }
    void setSelected(bool selected);

    static kit::ButtonStyle lookFor(qreal width, bool selected);

private:
    qreal width_;
    bool selected_;
};
