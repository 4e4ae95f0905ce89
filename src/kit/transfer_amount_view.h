#pragma once
// The transfer-amount question of a game launch, as the player sees it: a title, a field that takes
// an amount (digits and one point, at most two decimals) and a Save button, on a rounded box of the
// layout's look (StyleSet::transferAmount). A Save with a readable amount tells `saved` and then
// closes the route the view lies in with the amount as its result; an unreadable one shows what is
// wrong under the field. What an amount means (where it is kept) is the flow's
// (flows/transfer_amount_question.h).

#include "kit/style.h"

#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QAbstractButton;

namespace kit {

class TransferAmountView : public QWidget {
    Q_OBJECT
public:
    explicit TransferAmountView(TransferAmountStyle style, QWidget* parent = nullptr);

    // Cents are the smallest amount the site moves.
    static constexpr int maxDecimals = 2;

    // A run of digits with at most one decimal point (which may lead or trail) and at most two
    // decimals, blanks around ignored; nothing for an empty text, a point alone, two points or a
    // third decimal. "0" (and "0.00") is 0: the whole main wallet.
    static std::optional<double> parseAmount(const QString& text);

    const TransferAmountStyle& style() const { return style_; }
    std::optional<double> parsedAmount() const { return parsed_; }
    QLineEdit* field() const { return field_; }
    QAbstractButton* saveButton() const { return save_; }
    QString errorText() const;

signals:
    // A readable amount was saved; the route closes right after.
    void saved(double amount);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setValue();
    void save();

    TransferAmountStyle style_;
    QLineEdit* field_;
    QLabel* error_;
    QAbstractButton* save_;
    std::optional<double> parsed_;
};

}  // namespace kit
