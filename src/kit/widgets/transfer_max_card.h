#pragma once
// One game platform's card of the transfer maxima (the Malaysia transfer-maximum dialog, the
// default and template-5 transfer-settings page): its title and its amount field, filled with
// what the screen gives it. It stores nothing: every edit the player makes is told by edited(),
// the text it starts with is not.

#include "kit/kit_palette.h"
#include "kit/style.h"
#include "kit/text_rules.h"

#include <QString>
#include <QWidget>

class QLineEdit;

namespace kit {

class FormField;
class LinesLabel;

// The card's look: its title on one line over its amount field, `inset` apart and from the
// card's edges.
struct TransferMaxCardStyle {
    int inset = 5;
    TextStyle title{.fontSize = 13, .color = kit_palette::color(kit_palette::cream)};
    FieldStyle field{
        .height = 34,
        .radius = 5,
        .borderWidth = 1,
        .fill = kit_palette::color(kit_palette::fieldFill),
        .disabledFill = kit_palette::color(kit_palette::fieldDisabled),
        .border = kit_palette::color(kit_palette::fieldEdge),
        .focusBorder = kit_palette::color(kit_palette::fieldFocus),
        .inset = 10,
        .labelPlacement = FieldStyle::Label::Inside,
        .label = {.fontSize = 14, .color = kit_palette::color(kit_palette::cream)},
        .requiredMark = kit_palette::color(kit_palette::alert),
        .divider = kit_palette::color(kit_palette::fieldEdge),
        .text = {.fontSize = 15, .color = Qt::white},
        .hint = kit_palette::color(kit_palette::fieldHint),
        .hintLines = 3,
        .error = {.fontSize = 12, .color = kit_palette::color(kit_palette::alert)},
        .errorLines = 0,
    };
};

class TransferMaxCard : public QWidget {
    Q_OBJECT
public:
    // `amount` is what the field starts with; `rule` the characters and length it keeps.
    TransferMaxCard(const QString& title, const QString& amount, text_rules::Rule rule,
                    const TransferMaxCardStyle& style = {}, QWidget* parent = nullptr);

    QString title() const;
    QLineEdit* field() const;

    // The card's height at the style's sizes, whatever its title.
    static int naturalHeight(const TransferMaxCardStyle& style = {});

signals:
    // The player changed the field to `text`.
    void edited(const QString& text);

private:
    LinesLabel* title_;
    FormField* field_;
};

}  // namespace kit
