#pragma once
// The transfer maxima of the Malaysia layout: one card per game platform with the amount moved
// into that provider's wallet before one of its games starts, and one amount given to every
// platform at once. What reads as an amount is stored as it is typed (0 as the whole main
// wallet); closing keeps it. The logic is the kit's TransMaxModel: no cards while the platforms
// or the saved maxima are missing, and the cards made anew from what is saved whenever the
// amounts change all at once.

#include <QList>
#include <QWidget>

class QLineEdit;
namespace kit {
class FormField;
class GradientButton;
class FlowLayout;
class TransferMaxCard;
class TransMaxModel;
}  // namespace kit

class SetTransMaxDialog : public QWidget {
    Q_OBJECT
public:
    // Without a model the dialog asks the site for the platforms.
    explicit SetTransMaxDialog(kit::TransMaxModel* model = nullptr, QWidget* parent = nullptr);

    kit::TransMaxModel* model() const { return model_; }
    QLineEdit* commonField() const;
    kit::GradientButton* setAllButton() const { return setAll_; }
    QList<kit::TransferMaxCard*> cards() const { return cards_; }

signals:
    // The cards were made anew.
    void cardsShown();

private:
    void showCards();

    kit::TransMaxModel* model_;
    QWidget* band_;
    QWidget* commonRow_;
    kit::FormField* common_;
    kit::GradientButton* setAll_;
    kit::FlowLayout* cardsLayout_;
    QList<kit::TransferMaxCard*> cards_;
};
