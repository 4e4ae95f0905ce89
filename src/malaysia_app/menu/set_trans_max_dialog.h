#pragma once
// The transfer maxima of the Malaysia layout: one card per game platform with the amount moved
// into that provider's wallet before one of its games starts, and one amount given to every
// platform at once. What reads as an amount is stored as it is typed (0 as the whole main
// wallet); closing keeps it. The logic is the kit's TransMaxModel: no cards while the platforms
// or the saved maxima are missing, and the cards made anew from what is saved whenever the
// amounts change all at once.

#include <QList>
#include <QWidget>

class QLabel;
class QLineEdit;
class CustomButton;
namespace kit {
class FormField;
class LinesLabel;
class TileLayout;
class TransMaxModel;
}  // namespace kit

// One platform: its title and its amount field, filled from the saved maximum ("allTitle" for
// the whole main wallet).
class TranSetCard : public QWidget {
    Q_OBJECT
public:
    TranSetCard(kit::TransMaxModel* model, int index, QWidget* parent = nullptr);

    QString title() const;
    QLineEdit* field() const;

private:
    kit::LinesLabel* title_;
    kit::FormField* field_;
};

class SetTransMaxDialog : public QWidget {
    Q_OBJECT
public:
    // Without a model the dialog asks the site for the platforms.
    explicit SetTransMaxDialog(kit::TransMaxModel* model = nullptr, QWidget* parent = nullptr);

    kit::TransMaxModel* model() const { return model_; }
    QLineEdit* commonField() const;
    CustomButton* setAllButton() const { return setAll_; }
    QList<TranSetCard*> cards() const { return cards_; }

signals:
    // The cards were made anew.
    void cardsShown();

private:
    void showCards();

    kit::TransMaxModel* model_;
    QWidget* band_;
    QWidget* commonRow_;
    kit::FormField* common_;
    CustomButton* setAll_;
    kit::TileLayout* cardsLayout_;
    QList<TranSetCard*> cards_;
};
