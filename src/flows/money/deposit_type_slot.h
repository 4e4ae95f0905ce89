#pragma once
// Where a deposit screen shows the form of the chosen payment type, under the type tiles: the
// layout's form of that type (the bank transfer's or the channels'), made afresh when the flow
// has chosen another type and dropped when none is chosen (once a deposit has been placed). The
// type on show keeps its form and entries when its tile is tapped again. Of the screen's type
// tiles (kit::ChoiceTile, one a payment type in the flow's order), the chosen type's is marked.
//
// Partners: kit::DepositFlow (which type is chosen), kit::DepositTypeView (the form on show), the
// screen, which makes its layout's form and tiles and follows `changed`.

#include "flows/money/deposit_form.h"
#include "flows/money/deposit_type_view.h"

#include <QWidget>
#include <functional>

namespace kit {

class DepositFlow;
class WrapRow;

class DepositTypeSlot : public QWidget {
    Q_OBJECT
public:
    // The layout's form of the chosen type of `form`, made in `parent`.
    using MakeView = std::function<DepositTypeView*(DepositForm& form, QWidget* parent)>;

    // `tiles`: the row of the screen's type tiles, a sibling that lives as long as the screen.
    DepositTypeSlot(DepositFlow& flow, WrapRow* tiles, MakeView makeView, QWidget* parent = nullptr);

    // The slot of a layout whose bank-transfer form is `Bank` and whose form of every other type
    // is `Channels`, each made from the screen's form and a parent.
    template <typename Bank, typename Channels>
    static DepositTypeSlot* of(DepositFlow& flow, WrapRow* tiles, QWidget* parent)
    {
        const MakeView make = [](DepositForm& form, QWidget* in) -> DepositTypeView* {
            if (form.isBankTransfer())
                return new Bank(form, in);
            return new Channels(form, in);
        };
        return new DepositTypeSlot(flow, tiles, make, parent);
    }

    // The form on show; nullptr while no type is chosen.
    DepositTypeView* view() const { return view_; }

    // A tap on the type tile at that position: another type (or the first) gets a new form, and
    // the tile is marked.
    void choose(int index);
    // The chosen type's form afresh, or none while no type is chosen.
    void renew();
    // Marks the chosen type's tile, and no other.
    void markChosen() const;

signals:
    // Another form shows (or none does), or the one on show has changed.
    void changed();

private:
    DepositFlow& flow_;
    WrapRow* tiles_;
    MakeView makeView_;
    DepositTypeView* view_ = nullptr;
};

}  // namespace kit
