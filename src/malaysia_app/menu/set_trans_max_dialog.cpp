#include "malaysia_app/menu/set_trans_max_dialog.h"

#include "engine/localization.h"
#include "kit/flow_layout.h"
#include "kit/form_field.h"
#include "kit/lines_label.h"
#include "flows/trans_max.h"
#include "malaysia_app/menu/menu_style.h"
#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/border_text.h"
#include "malaysia_app/widget/custom_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace tx = menu_style::trans_max;

namespace {

const kit::FieldStyle& amountStyle(int height)
{
    static const kit::FieldStyle common = kit::variant(my_style::styleSet().field, [](kit::FieldStyle& s) {
        s.height = tx::fieldHeight;
        s.errorLines = 0;
    });
    static const kit::FieldStyle card = kit::variant(common, [](kit::FieldStyle& s) { s.height = tx::cardFieldHeight; });
    return height == tx::cardFieldHeight ? card : common;
}

kit::FormField* amountField(text_rules::Rule rule, int height)
{
    auto* field = new kit::FormField({.chars = rule.chars,
                                      .maxLength = rule.maxLength,
                                      .inputHints = Qt::ImhFormattedNumbersOnly},
                                     amountStyle(height));
    return field;
}

class Band : public QWidget {
public:
    Band()
    {
        // At least the band's height, higher when the title takes two lines (a long translation, a
        // phone's narrow frame).
        setMinimumHeight(tx::bandHeight);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        title_ = new BorderText(i18n("setTransferMaxTitle"), BorderText::gold(tx::titleSize));
        row->addWidget(title_, 0, Qt::AlignCenter);
    }

    BorderText* title() const { return title_; }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor::fromRgba(tx::band)); }

private:
    BorderText* title_;
};

int cardHeight()
{
    // A cell a little narrower than 150 is a little lower too: room to spare for the field's edge.
    static const int height = tx::cardInset * 2 + QFontMetrics(kit::TextStyle{.fontSize = tx::cardTitleSize}.font()).height()
                              + tx::cardInset + tx::cardFieldHeight + tx::cardInset;
    return height;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

TranSetCard::TranSetCard(kit::TransMaxModel* model, int index, QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(tx::cardInset, tx::cardInset, tx::cardInset, tx::cardInset);
    column->setSpacing(tx::cardInset);
    // One line, smaller for a long name ("B2B Sportsbook") rather than cut at the card's edge.
    title_ = new kit::LinesLabel(model->cardTitle(index), 1);
    kit::applyText(title_, {.fontSize = tx::cardTitleSize, .color = QColor::fromRgba(my_palette::cream)});
    column->addWidget(title_);
    field_ = amountField(kit::TransMaxModel::cardRule, tx::cardFieldHeight);
    column->addWidget(field_);
    // Filled before it listens: what it starts with is not an edit.
    field_->edit()->setText(model->cardText(index));
    field_->edit()->setCursorPosition(0);
    connect(field_->edit(), &QLineEdit::textChanged, model, [model, index](const QString& text) {
        model->edit(index, text);
    });
}

QString TranSetCard::title() const
{
    return title_->fullText();
}

QLineEdit* TranSetCard::field() const
{
    return field_->edit();
}

// ---------------------------------------------------------------------------------------------

SetTransMaxDialog::SetTransMaxDialog(kit::TransMaxModel* model, QWidget* parent)
    : QWidget(parent), model_(model ? model : new kit::TransMaxModel({}, this))
{
    if (model)
        model->setParent(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(tx::gap);
    band_ = new Band;
    column->addWidget(band_);

    commonRow_ = new QWidget;
    auto* row = new QHBoxLayout(commonRow_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(tx::gap);
    common_ = amountField(kit::TransMaxModel::commonRule, tx::fieldHeight);
    row->addWidget(common_, 1);
    setAll_ = new CustomButton(i18n("setAllTitle"), [this] { model_->setAll(common_->text()); }, tx::buttonHeight,
                               tx::buttonWidth, tx::buttonText, QFont::Bold, 0, CustomButtonType::gold);
    row->addWidget(setAll_);
    column->addWidget(commonRow_);

    // The cards flow from left to right, as many to a line as cells of at most 150 take.
    auto* cards = new QWidget;
    cardsLayout_ = new kit::TileLayout(tx::cell, qreal(tx::cell) / cardHeight(), 0, cards);
    cardsLayout_->setContentsMargins(0, 0, 0, 0);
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
        auto* card = new TranSetCard(model_, i);
        cardsLayout_->addWidget(card);
        cards_ << card;
    }
    emit cardsShown();
}
