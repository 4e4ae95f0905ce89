/*
 * Takes the player through a deposit: choose a payment type, fill in its form, submit, then read
 * the transfer details of the order. kit::DepositFlow holds the types and the request, and its
 * signals drive the page, while DepositTypeSlot shows the form of the chosen type. Whether an
 * order is on show hangs on order_: showOrder hides the form and puts the order view above it, and
 * confirmOrder clears the order and brings the same form back. Signals are connected before the
 * load starts, so that no answer is missed.
 */
#include "pages/game_point_center/deposit_point_page.h"

#include "component/game_point_center/deposit_bank.h"
#include "component/game_point_center/deposit_platform.h"
#include "component/game_point_center/game_point_button.h"
#include "component/game_point_center/game_point_text.h"
#include "component/origin_style.h"
#include "dialog/model_dialog.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/choice_tile.h"
#include "kit/form.h"
#include "kit/layout_kit.h"
#include "kit/page_scaffold.h"
#include "kit/spinner.h"
#include "kit/wrap_row.h"
#include "flows/money/currency.h"
#include "kit/widgets/bank_card.h"
#include "services/auth_manager.h"
#include "util/failure_text.h"
#include "util/layout_util.h"
#include "util/theme/theme_manager.h"
#include "util/type_util.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A line across the panel under the nickname.
class Divider : public QWidget {
public:
    explicit Divider(QWidget* parent) : QWidget(parent) { setFixedHeight(originStyles().gamePoint.dividerHeight); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& gp = originStyles().gamePoint;
        QPainter(this).fillRect(rect().adjusted(gp.sideInset, 0, -gp.sideInset, 0), gp.divider);
    }
};

}  // namespace

// The framed panel that fills the page: a blue gradient, dark at the ends and light in the
// middle, with a dark border.
class DepositPointPage::Panel : public QWidget {
public:
    // With framed false the panel paints nothing and serves only as the container of the form and
    // the order view.
    Panel(bool framed, QWidget* parent) : QWidget(parent), framed_(framed) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& gp = originStyles().gamePoint;
        if (!framed_)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // A pen paints half its width on each side of the path, so the box is drawn in by that
        // half. A border of 2 moves each edge in by 1, and the whole stroke stays inside the
        // widget.
        const qreal half = gp.panelBorder / 2;
        const QRectF box = QRectF(rect()).adjusted(half, half, -half, -half);
        QPainterPath shape;
        shape.addRoundedRect(box, gp.panelRadius, gp.panelRadius);
        p.fillPath(shape, QBrush(kit::onBox(gp.panelFill, box)));
        p.setPen(QPen(gp.panelEdge, gp.panelBorder));
        p.drawPath(shape);
    }

private:
    bool framed_;
};

DepositPointPage::Look DepositPointPage::Look::origin()
{
    const auto& gp = originStyles().gamePoint;
    // The padding set here is read back in eventFilter through the scaffold's look, so a change of
    // these margins carries over to the panel's minimum height.
    return {.page = kit::variant(kit::layoutKit().styles().page, [&gp](kit::PageStyle& s) {
        s.background = ThemeManager::instance().indexContentBgColor();
        s.bodyPadding = QMargins(gp.panelMargin, gp.panelMargin, gp.panelMargin, gp.panelMargin);
    })};
}

DepositPointPage::DepositPointPage(const Look& look, QWidget* parent)
    : QWidget(parent), look_(look), flow_(new kit::DepositFlow(kit::DepositFormRules::pointCentre(), this))
{
    const auto& gp = originStyles().gamePoint;
    page_ = kit::PageScaffold::filling(this, look_.page);
    page_->setTitle(i18n("depositPointsTitle"));

    // Made without a parent, since it goes into the scaffold through setBody once its content is
    // built.
    panel_ = new Panel(look_.framed, nullptr);
    auto* panelColumn = new QVBoxLayout(panel_);
    panelColumn->setContentsMargins(0, gp.sectionGap, 0, gp.sectionGap);
    formColumn_ = new QWidget(panel_);
    panelColumn->addWidget(formColumn_);
    // The stretch takes the spare height, so the form keeps to the top of a panel taller than
    // itself.
    panelColumn->addStretch(1);

    auto* column = new QVBoxLayout(formColumn_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(gp.sectionGap);
    if (look_.balanceHeader) {
        balanceHeader_ = new BalancePanel(*look_.balanceHeader, formColumn_);
        // The inset is taken off on both sides: a screen 390 wide with an inset of 15 gives 360.
        // The lower limit of 0 keeps a very narrow screen from giving a negative width.
        balanceHeader_->setFixedSize(qMax(0, layout_util::screenWidth(nullptr) - 2 * originStyles().pointHub.panelInset),
                                     originStyles().pointHub.panelHeight);
        column->addWidget(balanceHeader_, 0, Qt::AlignHCenter);
    } else {
        // Read once, when the page is built; with no user the line is there but empty.
        const std::optional<User>& user = AuthManager::instance().user();
        auto* name = new QLabel(user ? user->siteNickname() : QString(), formColumn_);
        // Plain text keeps a nickname that contains markup from being rendered as rich text.
        name->setTextFormat(Qt::PlainText);
        kit::applyText(name, {.fontSize = gp.nicknameSize, .color = gp.text});
        name->setContentsMargins(gp.sideInset, 0, gp.sideInset, 0);
        column->addWidget(name);
        column->addWidget(new Divider(formColumn_));
    }
    column->addWidget(new GamePointText(QStringLiteral("1. ") + i18n("paymentChannelsTitle"), formColumn_));
    tiles_ = new kit::WrapRow(gp.tileGap, gp.tileGap, look_.pills ? Qt::AlignLeft : Qt::AlignHCenter, formColumn_);
    tiles_->setContentsMargins(gp.sideInset, 0, gp.sideInset, 0);
    column->addWidget(tiles_);

    spinnerBox_ = new QWidget(formColumn_);
    // The box is twice the spinner's side and the spinner starts half a side in, which centres it:
    // a side of 40 gives a box of 80 with 20 free all round.
    spinnerBox_->setFixedSize(2 * gp.spinnerSide, 2 * gp.spinnerSide);
    auto* spinner = new kit::Spinner(gp.text, gp.spinnerSide, 4, spinnerBox_);
    spinner->move(gp.spinnerSide / 2, gp.spinnerSide / 2);
    column->addWidget(spinnerBox_, 0, Qt::AlignHCenter);

    // The slot works on the flow and the tiles together, so both have to exist before it. Its
    // changes can alter whether the form may be sent, hence the link to showSubmit.
    typeSlot_ = kit::DepositTypeSlot::of<DepositBank, DepositPlatform>(*flow_, tiles_, formColumn_);
    connect(typeSlot_, &kit::DepositTypeSlot::changed, this, &DepositPointPage::showSubmit);
    column->addWidget(typeSlot_);

    submit_ = new GamePointButton(i18n("brulSubmitTitle"), [this] { submit(); }, gp.submitHeight);
    column->addWidget(submit_, 0, Qt::AlignHCenter);
    page_->setBody(panel_);
    // The panel fills the page however short the form is.
    page_->scrollArea()->viewport()->installEventFilter(this);

    connect(flow_, &kit::DepositFlow::typesLoaded, this, &DepositPointPage::showTypes);
    connect(flow_, &kit::DepositFlow::typesFailed, this, &DepositPointPage::typesFailed);
    connect(flow_, &kit::DepositFlow::busyChanged, this, &DepositPointPage::showSubmit);
    connect(flow_, &kit::DepositFlow::placed, this, &DepositPointPage::placed);
    connect(flow_, &kit::DepositFlow::channelsSettled, this, [this] {
        spinnerBox_->setVisible(flow_->isLoading());  // a failed load keeps it turning
        emit channelsSettled();
    });
    connect(flow_, &kit::DepositFlow::submitSettled, this, &DepositPointPage::submitSettled);
    // Sets the button's first state, before any signal of the flow has come.
    showSubmit();

    if (look_.logInWhenLoggedOut && !AuthManager::instance().isLogin()) {
        // Over this page, once it stands on the navigator; the types are asked for all the same.
        QTimer::singleShot(0, this, [this] {
            if (engine::Navigator* nav = engine::Navigator::of(this))
                nav->openNamed(QStringLiteral("/login"));
        });
    }
    flow_->load();
}

DepositPointPage::~DepositPointPage() = default;

QWidget* DepositPointPage::spinner() const { return spinnerBox_; }

// Keeps the panel at least as high as the viewport less the page padding: a viewport of 600 with
// 10 above and below gives 580. It is a minimum, so a longer form can still grow and scroll. The
// event is only observed and goes on to the base class.
bool DepositPointPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == page_->scrollArea()->viewport()) {
        const QMargins pad = page_->look().bodyPadding;
        panel_->setMinimumHeight(qMax(0, page_->scrollArea()->viewport()->height() - pad.top() - pad.bottom()));
    }
    return QWidget::eventFilter(watched, event);
}

void DepositPointPage::typesFailed(std::exception_ptr error)
{
    // The page cannot work without its types: OK returns to the home page, still logged in. The
    // spinner turns on behind the box.
    ModelDialog::show(this, new ModelDialog(failure_text::of(error), QString(), false, false, true));
}

QList<kit::ChoiceTile*> DepositPointPage::typeTiles() const
{
    QList<kit::ChoiceTile*> out;
    // The cast holds because showTypes, which fills the row, adds nothing but ChoiceTile objects.
    for (QWidget* w : tiles_->items())
        out.append(static_cast<kit::ChoiceTile*>(w));
    return out;
}

// Runs when the types arrive and again after each answer to a submit. The tiles are built anew
// only when their number differs from the number of types; otherwise they stay and only the mark
// of the chosen one is brought up to date.
void DepositPointPage::showTypes()
{
    const auto& gp = originStyles().gamePoint;
    const QList<PTypeData>& types = flow_->paymentTypes();
    if (tiles_->items().size() != types.size()) {
        tiles_->clear();
        const int edge = gp.tileEdge(layout_util::screenWidth(this));
        // Each tile captures its index by value and hands it to chooseType, so tiles must stand in
        // the same order as the flow's types.
        for (int i = 0; i < types.size(); ++i) {
            const PTypeData& type = types.at(i);
            const QString title = type_util::getLocaleTitle(type.titleLang);
            if (look_.pills) {
                // Only the title, on a pill as wide as it needs.
                const QSize size(kit::ChoiceTile::fittingWidth(*look_.pills, title, gp.pillMinContent), gp.pillHeight);
                tiles_->add(new kit::ChoiceTile(*look_.pills, title, std::nullopt, size, 0, [this, i] { chooseType(i); }));
                continue;
            }
            // A missing address and an empty one are treated alike: the tile gets no picture.
            std::optional<QUrl> picture;
            if (type.imgUrl && !type.imgUrl->isEmpty())
                picture = QUrl(*type.imgUrl);
            tiles_->add(new kit::ChoiceTile(gp.typeTile, title, picture, QSize(edge, edge), edge - gp.typePictureInset,
                                            [this, i] { chooseType(i); }));
        }
    }
    typeSlot_->markChosen();
}

void DepositPointPage::chooseType(int index)
{
    // The choice is made first, because showSubmit asks the flow whether the form as it now stands
    // can be sent.
    typeSlot_->choose(index);
    showSubmit();
}

// The one place that sets the button's state. It asks the flow afresh each time, so calling it
// more often than needed does no harm.
void DepositPointPage::showSubmit()
{
    submit_->setEnabled(flow_->canSubmit());
}

void DepositPointPage::submit()
{
    // Focus is taken from the input before the request goes out.
    kit::dropFocus(this);
    flow_->submit();
}

// Handles each answer to a submit. The tiles and the type's form are renewed first, whatever the
// answer, so the form that confirmOrder later brings back is already reset; only an answer that
// carries an order goes on to the order view.
void DepositPointPage::placed(const kit::DepositAnswer& answer)
{
    showTypes();
    typeSlot_->renew();
    // Every other answer is told by the flow; the tiles stay, with nothing chosen.
    if (answer.kind != kit::DepositAnswer::Kind::order)
        return;
    order_ = answer.order;
    showOrder();
}

// Makes the page match order_. Any earlier view is removed first, so two never stand together, and
// without an order the form is simply shown. The form is hidden, not destroyed, so its widgets and
// connections outlive the order view.
void DepositPointPage::showOrder()
{
    const auto& gp = originStyles().gamePoint;
    delete orderView_;
    orderView_ = nullptr;
    formColumn_->setVisible(!order_);
    if (!order_)
        return;
    orderView_ = new QWidget(panel_);
    auto* column = new QVBoxLayout(orderView_);
    // The panel's layout already leaves sectionGap at the top, so it is taken off here. With an
    // inset of 15 and a gap of 10 the margin is 5, and the card stands 15 below the panel's edge,
    // as at the sides.
    column->setContentsMargins(gp.sideInset, gp.sideInset - gp.sectionGap, gp.sideInset, 0);
    column->setSpacing(gp.sectionGap);
    kit::BankCard::Details details = kit::BankCard::fromOrder(*order_);
    details.colors = gp.orderCard;
    details.copyButtonColors = gp.copyButtons;
    column->addWidget(new kit::BankCard(details, kit::siteCurrency, orderView_), 0, Qt::AlignHCenter);
    auto* hint = new QLabel(i18n("submitHint"), orderView_);
    kit::applyText(hint, {.fontSize = gp.hintSize, .color = gp.text});
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignCenter);
    column->addWidget(hint);
    column->addWidget(new GamePointButton(i18n("brulCheckTitle"), [this] { confirmOrder(); }, gp.submitHeight), 0,
                      Qt::AlignHCenter);
    // Index 0 puts the view above the hidden form and the stretch. The cast holds because the
    // constructor gives the panel a QVBoxLayout.
    static_cast<QVBoxLayout*>(panel_->layout())->insertWidget(0, orderView_);
    orderView_->show();
}

// Ends the order view and returns to the form. A second call finds no order and does nothing. The
// view is hidden at once, as its deletion waits for the event loop, and the pointer is cleared so
// that showOrder cannot delete it a second time.
void DepositPointPage::confirmOrder()
{
    if (!order_)
        return;
    order_.reset();
    // Not from inside the button's own tap: the view goes once control is back in the loop.
    if (orderView_) {
        orderView_->hide();
        orderView_->deleteLater();
        orderView_ = nullptr;
    }
    formColumn_->show();
}

void DepositPointPage::mousePressEvent(QMouseEvent* event)
{
    // A tap beside the controls puts the keyboard away.
    kit::backgroundPressed(this, event);
    // Accepting the press stops it here, so it is not passed on to the parent widget.
    event->accept();
}
