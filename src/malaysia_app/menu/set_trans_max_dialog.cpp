#include "malaysia_app/menu/set_trans_max_dialog.h"

#include "engine/localization.h"
#include "kit/flow_layout.h"
#include "kit/form_field.h"
#include "flows/trans_max.h"
#include "kit/widgets/gradient_button.h"
#include "kit/widgets/outlined_text.h"
#include "kit/widgets/transfer_max_card.h"
#include "malaysia_app/style/gold_text.h"
#include "malaysia_app/style/my_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace {

kit::FormField* makeCommonField()
{
    static const kit::FieldStyle style = kit::variant(my_style::styleSet().field, [](kit::FieldStyle& s) {
        const auto& tx = myStyles().menu.transMax;
        s.height = tx.fieldHeight;
        s.errorLines = 0;
    });
    const text_rules::Rule rule = kit::TransMaxModel::commonRule;
    return new kit::FormField({.chars = rule.chars, .maxLength = rule.maxLength, .inputHints = Qt::ImhFormattedNumbersOnly},
                              style);
}

class Band : public QWidget {
public:
    Band()
    {
        const auto& tx = myStyles().menu.transMax;
        // At least the band's height, higher when the title takes two lines (a long translation, a
        // phone's narrow frame).
        setMinimumHeight(tx.bandHeight);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        // Across the whole band, its lines centred: placed at the width of its one line, a title
        // longer than the band kept one line's height and lost its second line.
        title_ = new kit::OutlinedText(i18n("setTransferMaxTitle"), my_style::goldText(tx.titleSize, Qt::AlignCenter));
        row->addWidget(title_, 1);
    }

    kit::OutlinedText* title() const { return title_; }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), myStyles().menu.transMax.band); }

private:
    kit::OutlinedText* title_;
};

}  // namespace

// ---------------------------------------------------------------------------------------------

SetTransMaxDialog::SetTransMaxDialog(kit::TransMaxModel* model, QWidget* parent)
    : QWidget(parent), model_(model ? model : new kit::TransMaxModel({}, this))
{
    const auto& tx = myStyles().menu.transMax;
    if (model)
        model->setParent(this);
    // As wide as the frame lets it be, in every language: the cards' cells do not change with
    // the length of the title or the button's text.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(tx.gap);
    band_ = new Band;
    column->addWidget(band_);

    commonRow_ = new QWidget;
    auto* row = new QHBoxLayout(commonRow_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(tx.gap);
    common_ = makeCommonField();
    row->addWidget(common_, 1);
    setAll_ = new kit::GradientButton(i18n("setAllTitle"), [this] { model_->setAll(common_->text()); }, tx.buttonHeight,
                               tx.buttonWidth, tx.buttonText, QFont::Bold, 0, CustomButtonType::gold);
    row->addWidget(setAll_);
    column->addWidget(commonRow_);

    // The cards flow from left to right, each in a cell 150 wide and as high as the card, as many
    // to a line as fit: a narrower cell cut the card's field and its amount.
    auto* cards = new QWidget;
    cardsLayout_ = new kit::FlowLayout(0, cards);
    column->addWidget(cards);

    connect(model_, &kit::TransMaxModel::cardsChanged, this, &SetTransMaxDialog::showCards);
    model_->load();
}

QLineEdit* SetTransMaxDialog::commonField() const
{
    return common_->edit();
}

void SetTransMaxDialog::showCards()
{
    // Every card anew, from the maxima saved now.
    qDeleteAll(cards_);
    cards_.clear();
    for (int i = 0; i < model_->cardCount(); ++i) {
        auto* card = model_->makeCard(i);
        card->setFixedSize(myStyles().menu.transMax.cell, kit::TransferMaxCard::naturalHeight());
        cardsLayout_->addWidget(card);
        cards_ << card;
    }
    emit cardsShown();
}
