#pragma once
// The default layout's transfer settings, shown as a dialog over the current screen (a tap beside
// it closes it): for every game platform, the most that moves from the main wallet into the
// provider's wallet when one of its games starts, one field to give every platform the same
// amount, and a save button. Everything stays on the device; what reads as an amount is stored as
// it is typed (0 as the whole main wallet), so closing keeps it. Opening it loads the saved
// maxima into memory, where the game launch reads them. Shown by the settings drawers and the
// template-5 bottom bar where the build turns transfer settings on.
//
// The logic is the kit's TransMaxModel, as in the Malaysia transfer-maximum dialog, whose cards
// (kit::TransferMaxCard) this dialog shows: no cards while the platforms or the saved maxima are missing;
// all cards made anew whenever every amount changes at once.
//
// Partners: kit::TransMaxModel, kit::TransferMaxCard, kit::GradientButton, ThemeManager (the save bar's colour).

#include <QList>
#include <QWidget>

namespace kit {
class TransferMaxCard;
class GradientButton;
}
class QLineEdit;
class QScrollArea;
namespace kit {
class FormField;
class TransMaxModel;
class WrapRow;
}

class SetTransPage : public QWidget {
    Q_OBJECT
public:
    // Without a model the page asks the site for the platforms.
    explicit SetTransPage(kit::TransMaxModel* model = nullptr, QWidget* parent = nullptr);

    kit::TransMaxModel* model() const { return model_; }
    QLineEdit* setAllField() const;
    kit::GradientButton* setAllButton() const { return setAll_; }
    kit::GradientButton* saveButton() const { return save_; }
    QList<kit::TransferMaxCard*> cards() const { return cards_; }

    // The height at the foot of the window the dialog keeps clear of (a bar of the page under it
    // that stays in sight); 0 unless a layout says.
    void setKeptClearBelow(int height);

    QSize sizeHint() const override;

signals:
    // The cards were made anew.
    void cardsShown();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class SaveBar;
    void showCards();

    kit::TransMaxModel* model_;
    kit::FormField* setAllField_;
    kit::GradientButton* setAll_;
    kit::GradientButton* save_;
    kit::WrapRow* cardsRow_;
    QList<kit::TransferMaxCard*> cards_;
    int keptClearBelow_ = 0;
    QScrollArea* content_;
    SaveBar* bar_;
};
