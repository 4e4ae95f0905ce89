/*
 * Builds the transfer-maximum dialog as a scroll area filling the whole widget, with a save bar
 * laid over its lower edge. The constructor connects the TransMaxModel to the widgets and then
 * loads it; each cardsChanged signal makes showCards drop the cards and ask the model for new
 * ones. The set-all button hands the field's text to the model, while the save button saves the
 * model and closes the route that holds the page. sizeHint measures the wrapped cards, so a change
 * of cards or of the height kept clear has to announce new geometry.
 */
#include "pages/set_trans_page.h"

#include "component/origin_style.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/form_field.h"
#include "kit/layout_kit.h"
#include "kit/scroll_bars.h"
#include "kit/shapes.h"
#include "flows/trans_max.h"
#include "kit/widgets/gradient_button.h"
#include "kit/widgets/transfer_max_card.h"
#include "kit/wrap_row.h"
#include "util/layout_util.h"
#include "util/route_util.h"
#include "util/theme/theme_manager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Built on the first call and kept for the rest of the run: later changes to originStyles() or to
// the kit's field style do not reach it.
const kit::FieldStyle& setAllStyle()
{
    const auto& st = originStyles().pointTransfer;
    static const kit::FieldStyle style = kit::variant(kit::layoutKit().styles().field, [&st](kit::FieldStyle& s) {
        s.height = st.fieldSize.height();
        s.radius = st.fieldRadius;
        s.fill = st.fieldFill;
        s.border = st.fieldBorder;
        s.focusBorder = st.fieldFocus;
        s.text = {.fontSize = st.fieldTextSize, .color = st.text};
        s.textAlignment = Qt::AlignCenter;
        s.errorLines = 0;
    });
    return style;
}

}  // namespace

// The strip over the dialog's lower edge with the save button, its two lower corners rounded.
class SetTransPage::SaveBar : public QWidget {
public:
    // resizeEvent reads this fixed height back to place the bar.
    explicit SaveBar(QWidget* parent) : QWidget(parent) { setFixedHeight(originStyles().pointTransfer.barHeight); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& st = originStyles().pointTransfer;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(kit::roundedRect(QRectF(rect()), 0, st.barRadius), ThemeManager::instance().backgroundColor());
    }
};

// A model passed in is reparented to the page, which then deletes it with its other children, so
// the caller must not. Without one the page makes its own.
SetTransPage::SetTransPage(kit::TransMaxModel* model, QWidget* parent)
    : QWidget(parent), model_(model ? model : new kit::TransMaxModel({}, this))
{
    const auto& st = originStyles().pointTransfer;
    if (model)
        model->setParent(this);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // The body follows the viewport's width, which makes the cards wrap instead of running past a
    // side that cannot be scrolled.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    kit::styleScrollBars(scroll, kit::layoutKit().styles().scrollBar);
    content_ = scroll;

    auto* body = new QWidget;
    body->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new QLabel(i18n("setTransferMaxTitle"), body);
    header->setFixedHeight(st.headerHeight);
    header->setAlignment(Qt::AlignCenter);
    header->setWordWrap(true);
    kit::applyText(header, {.fontSize = st.headerSize, .color = st.text});
    column->addWidget(header);

    auto* row = new QHBoxLayout;
    row->setSpacing(st.rowGap);
    row->addStretch(1);
    setAllField_ = new kit::FormField({.chars = kit::TransMaxModel::commonRule.chars,
                                       .maxLength = kit::TransMaxModel::commonRule.maxLength,
                                       .inputHints = Qt::ImhFormattedNumbersOnly},
                                      setAllStyle(), body);
    setAllField_->setFixedWidth(st.fieldSize.width());
    row->addWidget(setAllField_);
    setAll_ = new kit::GradientButton(i18n("setAllTitle"), [this] { model_->setAll(setAllField_->text()); },
                               st.setAllSize.height(), st.setAllSize.width(), st.buttonTextSize, QFont::Bold, 0,
                               CustomButtonType::gold, body);
    row->addWidget(setAll_, 0, Qt::AlignVCenter);
    row->addStretch(1);
    column->addLayout(row);

    cardsRow_ = new kit::WrapRow(0, 0, Qt::AlignHCenter, body);
    cardsRow_->setContentsMargins(0, st.cardPadY, 0, 0);
    column->addWidget(cardsRow_);
    // The bar covers the foot of the scroll area instead of taking room from it, hence extra space
    // after the last cards.
    column->addSpacing(st.bottomSpace);
    column->addStretch(1);
    scroll->setWidget(body);
    // QScrollArea::setWidget switches the body's own background on, so it is switched off again
    // here; otherwise it would hide the ground drawn in paintEvent.
    body->setAutoFillBackground(false);

    bar_ = new SaveBar(this);
    auto* barRow = new QHBoxLayout(bar_);
    barRow->setContentsMargins(0, 0, 0, 0);
    save_ = new kit::GradientButton(
        i18n("saveTitle"),
        [this] {
            // Saving comes first, because closing the route can end the page and the model with
            // it.
            model_->save();
            if (engine::Route* route = route_util::routeOf(this))
                route->close();
        },
        st.saveSize.height(), st.saveSize.width(), st.buttonTextSize, QFont::Bold, 0, CustomButtonType::gold, bar_);
    barRow->addWidget(save_, 0, Qt::AlignCenter);
    bar_->raise();

    // Connected before load(), so a change signalled during the loading already reaches showCards;
    // cardsRow_ must exist by then.
    connect(model_, &kit::TransMaxModel::cardsChanged, this, &SetTransPage::showCards);
    model_->load();
}

QLineEdit* SetTransPage::setAllField() const { return setAllField_->edit(); }

// The width is capped by the style and the screen, the height by the window. With a window 844
// high, an inset of 40 and 60 kept clear, the height is at most 844 - 2 * (40 + 60) = 644; fewer
// cards make it smaller.
QSize SetTransPage::sizeHint() const
{
    const auto& st = originStyles().pointTransfer;
    // The window is the phone's screen.
    const QWidget* screen = window();
    // A page that is still its own window has no screen to measure, so 844 is taken.
    const int screenHeight = screen && screen != this ? screen->height() : 844;
    const int width = qMin(st.maxWidth, layout_util::screenWidth(this) - 2 * st.screenInsetX);
    // The cards wrap: the body's height is the one it takes at the dialog's width.
    const QWidget* body = content_->widget();
    const int wanted = !body ? 0 : body->hasHeightForWidth() ? body->heightForWidth(width) : body->sizeHint().height();
    // Centred in the window, it ends above a bar kept clear at the foot.
    return {qMax(1, width), qMax(1, qMin(wanted, screenHeight - 2 * (st.screenInsetY + keptClearBelow_)))};
}

// Negative heights count as 0. sizeHint takes the value off twice, since a centred dialog loses as
// much above as below.
void SetTransPage::setKeptClearBelow(int height)
{
    keptClearBelow_ = qMax(0, height);
    updateGeometry();
}

void SetTransPage::showCards()
{
    const auto& st = originStyles().pointTransfer;
    // Every card anew, from the maxima saved now.
    cardsRow_->clear();
    cards_.clear();
    for (int i = 0; i < model_->cardCount(); ++i) {
        auto* card = model_->makeCard(i);
        card->setContentsMargins(st.cardPadX, st.cardPadY, st.cardPadX, st.cardPadY);
        card->setFixedWidth(st.cardWidth);
        // Sized after the margins and the width are set, as both decide the height.
        card->adjustSize();
        cardsRow_->add(card);
        cards_ << card;
    }
    // Emitted only after this, so listeners find the full list; with no cards in the model the
    // signal still goes out.
    updateGeometry();
    emit cardsShown();
}

void SetTransPage::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), originStyles().pointTransfer.ground);
}

// No layout manages these two children, so they are placed by hand: in a page 600 high, a bar of
// 70 starts at 530.
void SetTransPage::resizeEvent(QResizeEvent*)
{
    content_->setGeometry(rect());
    bar_->setGeometry(0, height() - bar_->height(), width(), bar_->height());
}
