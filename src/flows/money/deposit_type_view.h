#pragma once
// The form of one payment type on every layout's deposit screen, in the layout's look: for the
// bank transfer, the type's receiving accounts as bank cards in a row the player swipes, then the
// depositor's name and the amount within the account's limits; for every other type, the type's
// channels as picture tiles, then the amount (digits only, within the channel's limits). The card
// or tile tapped is the chosen one (its frame tells); the section under the row shows while one
// is chosen, and the amount typed is weighed again against the limits of each one chosen.
//
// What the player enters goes into the screen's DepositForm; `changed` tells the screen to look
// again. A layout's view adds what only it asks (a bonus, names, a serial) to the sections
// (`column`, `details`) once this is made.
//
// Partners: kit::DepositForm, kit::CardPager and kit::ChoiceFrame (cards), kit::WrapRow and
// kit::ChoiceTile (tiles), the layout's Look (titles, fields, cards and tiles).

#include "kit/form_field.h"
#include "model/money/p_type.h"

#include <QList>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <optional>

class QVBoxLayout;

namespace kit {

class CardPager;
class ChoiceFrame;
class ChoiceTile;
class DepositForm;

class DepositTypeView : public QWidget {
    Q_OBJECT
public:
    enum class Kind { bankTransfer, channels };

    struct Look {
        // A numbered section title ("2. ...") made in `parent`.
        std::function<QWidget*(const QString& text, QWidget* parent)> title;
        // A labelled field of the layout (the name and the amount).
        std::function<FormField*(FormField::Options options, QWidget* parent)> field;
        int gap = 10;     // between the sections
        int bottom = 0;   // under the form
        text_rules::CharSet amountChars = text_rules::CharSet::Digits;

        // The bank transfer: the row's height, and a receiving account's card in its frame.
        int cardsHeight = 0;
        std::function<ChoiceFrame*(const MyPChannel& account)> card;

        // The channels: the tiles' spacing and their row's side inset, a channel's tile for a
        // screen of that width, and whether the row's title shows for a type without channels.
        int tileGap = 0;
        int tileInset = 0;
        std::function<ChoiceTile*(const QString& title, std::optional<QUrl> picture, int screenWidth,
                                  std::function<void()> onTap)>
            tile;
        bool rowWithoutChannels = true;
    };

    // `form` is the screen's, its type of `kind`; it outlives this view.
    DepositTypeView(Kind kind, const Look& look, DepositForm& form, QWidget* parent = nullptr);

    // A tap on the card or tile at that position of the row.
    void choose(int index);

    // The bank transfer's row; nullptr for the channels.
    CardPager* cards() const { return cards_; }
    // The channels' tiles; none for the bank transfer.
    const QList<ChoiceTile*>& tiles() const { return tiles_; }
    // Shown while an account or a channel is chosen.
    QWidget* details() const { return details_; }
    // The depositor's name (the bank transfer's; nullptr for the channels) and the amount.
    FormField* name() const { return name_; }
    FormField* amount() const { return amount_; }

signals:
    void changed();

protected:
    DepositForm& form() const { return form_; }
    // The form's sections, top to bottom, and those of the part under the row.
    QVBoxLayout* column() const { return column_; }
    QVBoxLayout* detailColumn() const { return detailColumn_; }

private:
    QList<MyPChannel> choices() const;
    void showChosen();

    DepositForm& form_;
    QVBoxLayout* column_;
    CardPager* cards_ = nullptr;
    QList<ChoiceTile*> tiles_;
    QWidget* details_;
    QVBoxLayout* detailColumn_;
    FormField* name_ = nullptr;
    FormField* amount_;
};

}  // namespace kit
