#pragma once
// The frame around a bank card in the card rows of the report centre's deposit and withdrawal
// forms (kit::ChoiceFrame): a red gradient from top right to bottom left around the chosen card,
// transparent around the others.

#include "kit/choice_tile.h"

class ReportCardFrame : public kit::ChoiceFrame {
    Q_OBJECT
public:
    // Takes `card` as its content.
    explicit ReportCardFrame(QWidget* card, QWidget* parent = nullptr);
};
