/*
 * Lays out the deposit tab and ties its widgets to a kit::DepositFlow, which holds the payment
 * types, the form and the running deposit. Loading starts at the end of the constructor;
 * showTypes() then fills the tiles, a tap on one goes through chooseType() to the type slot, and
 * changes reported there recolour the submit button. A tap on that button goes to the flow, whose
 * answer comes back to placed(). The tab keeps no copy of the form's state but asks the flow
 * whenever it has to show it.
 */
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points.h"

#include "engine/localization.h"
#include "engine/navigator.h"
#include "flows/failure_handler.h"
#include "kit/form.h"
#include "kit/layout_kit.h"
#include "kit/spinner.h"
#include "kit/widgets/gradient_button.h"
#include "kit/wrap_row.h"
#include "flows/money/currency.h"
#include "kit/widgets/bank_card.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_bank.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_platform.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_text.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_tile.h"
#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/my_amt_level_card.h"
#include "malaysia_app/widget/my_dialog.h"
#include "services/auth_manager.h"
#include "util/failure_text.h"
#include "util/layout_util.h"
#include "util/route_util.h"
#include "util/type_util.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

ReportDepositPoints::ReportDepositPoints(QWidget* parent)
    : QWidget(parent),
      flow_(new kit::DepositFlow(kit::DepositFormRules::reportCentre(AuthManager::instance().app().project), this))
{
    const auto& fs = myStyles().reportForm;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, fs.sectionGap, 0, fs.bottomGap);
    column->setSpacing(fs.sectionGap);

    levelCard_ = new MyAmtLevelCard(this);
    auto* levelRow = new QVBoxLayout;
    levelRow->setContentsMargins(fs.sideInset, 0, fs.sideInset, 0);
    levelRow->addWidget(levelCard_);
    column->addLayout(levelRow);
    column->addWidget(new ReportDepositPointsTitleText(QStringLiteral("1. ") + i18n("paymentChannelsTitle"), this));
    tiles_ = new kit::WrapRow(fs.tileSpacing, fs.tileSpacing, Qt::AlignHCenter, this);
    tiles_->setContentsMargins(fs.sideInset, 0, fs.sideInset, 0);
    column->addWidget(tiles_);

    spinner_ = new kit::Spinner(QColor::fromRgba(my_palette::white), 2 * fs.spinnerRadius, 4, this);
    auto* spinnerBox = new QWidget(this);
    spinnerBox->setFixedSize(fs.spinnerBox, fs.spinnerBox);
    spinner_->setParent(spinnerBox);
    // The box has no layout, so the spinner is centred by hand: one 40 wide in a box of 100 sits
    // at (100 - 40) / 2 = 30.
    spinner_->move((fs.spinnerBox - spinner_->width()) / 2, (fs.spinnerBox - spinner_->height()) / 2);
    column->addWidget(spinnerBox, 0, Qt::AlignHCenter);

    // Needs the flow and the tile row, so both must exist by now. The row is still empty here;
    // showTypes() fills it later.
    typeSlot_ = kit::DepositTypeSlot::of<ReportDepositPointsBank, ReportDepositPointsPlatform>(*flow_, tiles_, this);
    connect(typeSlot_, &kit::DepositTypeSlot::changed, this, &ReportDepositPoints::showSubmit);
    column->addWidget(typeSlot_);

    submit_ = new kit::GradientButton(i18n("brulSubmitTitle"), [this] { submit(); }, fs.submitHeight, fs.submitWidth,
                               fs.buttonTextSize, QFont::Normal, 0, CustomButtonType::gray, this);
    column->addWidget(submit_, 0, Qt::AlignHCenter);
    // A short tab keeps its parts together at the top of a tall frame.
    column->addStretch(1);

    connect(flow_, &kit::DepositFlow::typesLoaded, this, &ReportDepositPoints::showTypes);
    connect(flow_, &kit::DepositFlow::typesFailed, this, &ReportDepositPoints::typesFailed);
    connect(flow_, &kit::DepositFlow::busyChanged, this, &ReportDepositPoints::showSubmit);
    connect(flow_, &kit::DepositFlow::placed, this, &ReportDepositPoints::placed);
    // The spinner's box follows isLoading() and is not simply hidden, so it stays while the flow
    // still counts as loading. It is updated before the tab's own signal goes out, so listeners
    // find it settled.
    connect(flow_, &kit::DepositFlow::channelsSettled, this, [this, spinnerBox] {
        spinnerBox->setVisible(flow_->isLoading());
        emit channelsSettled();
    });
    connect(flow_, &kit::DepositFlow::submitSettled, this, &ReportDepositPoints::submitSettled);
    // Comes last: the slots are connected and the widgets they touch exist, so a signal sent from
    // within load() would not be missed.
    flow_->load();
}

ReportDepositPoints::~ReportDepositPoints() = default;

void ReportDepositPoints::typesFailed(std::exception_ptr error)
{
    // The tab cannot work without its types: the box's OK closes the frame around it. The
    // spinner turns until then.
    QPointer<engine::Route> holder = route_util::routeOf(this);
    kit::MessageOptions options;
    options.dismissible = false;
    // The route was looked up before the box opened and is held weakly. If it has gone by the time
    // OK is tapped, nothing happens, and the handler never touches the tab itself.
    options.onOk = [holder] {
        if (holder)
            holder->close();
    };
    kit::layoutKit().message(this, failure_text::of(error), std::move(options));
}

QList<ReportDepositTile*> ReportDepositPoints::typeTiles() const
{
    QList<ReportDepositTile*> out;
    // showTypes() adds nothing but ReportDepositTile objects to this row, which is what makes the
    // static_cast valid. Another kind of widget added there would break it.
    for (QWidget* w : tiles_->items())
        out.append(static_cast<ReportDepositTile*>(w));
    return out;
}

void ReportDepositPoints::showTypes()
{
    const auto& fs = myStyles().reportForm;
    const QList<PTypeData>& types = flow_->paymentTypes();
    // Only the counts are compared. When three tiles stand for three types, as when placed() calls
    // this again with an unchanged list, the tiles stay and just their marking is renewed.
    const bool fresh = tiles_->items().size() != types.size();
    if (fresh) {
        tiles_->clear();
        const int edge = ReportDepositTile::edgeFor(layout_util::screenWidth(this));
        for (int i = 0; i < types.size(); ++i) {
            const PTypeData& type = types.at(i);
            std::optional<QUrl> picture;
            // A missing address and an empty one are treated alike: `picture` stays unset and the
            // tile is made without one.
            if (type.imgUrl && !type.imgUrl->isEmpty())
                picture = QUrl(*type.imgUrl);
            // The tile remembers its position and not the type itself, so tiles must be added in
            // the order of paymentTypes() for chooseType() to pick the right one.
            tiles_->add(new ReportDepositTile(type_util::getLocaleTitle(type.titleLang), picture,
                                              QSize(edge, edge - fs.typeTileShorter), edge - fs.typePictureInset,
                                              [this, i] { chooseType(i); }));
        }
    }
    typeSlot_->markChosen();
}

void ReportDepositPoints::chooseType(int index)
{
    typeSlot_->choose(index);
    showSubmit();
}

// Reached from the type slot's `changed`, from the flow's busyChanged and from chooseType(), so
// the colour follows both the form's state and a running deposit.
void ReportDepositPoints::showSubmit()
{
    submit_->setType(flow_->canSubmit() ? CustomButtonType::green : CustomButtonType::gray);
}

void ReportDepositPoints::submit()
{
    kit::dropFocus(this);
    flow_->submit();  // the grey button sends nothing
}

void ReportDepositPoints::placed(const kit::DepositAnswer& answer)
{
    const auto& fs = myStyles().reportForm;
    showTypes();
    typeSlot_->renew();
    // Only an order has something to show here; for another kind of answer the tab is just reset.
    if (answer.kind == kit::DepositAnswer::Kind::order)
        MyDialog::square(orderDialog(answer.order), this, std::nullopt, fs.orderDialogWidth);
}

QWidget* ReportDepositPoints::orderDialog(const std::optional<ApplyData>& answer)
{
    const auto& fs = myStyles().reportForm;
    // Made without a parent; placed() passes it straight on to MyDialog::square().
    auto* content = new QWidget;
    // As wide as the frame allows (500 at most): the card in the middle, the hint in few lines.
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(fs.sectionGap);
    // An order answer may come without its data; the card is then built from default details, and
    // the dialog still opens.
    kit::BankCard::Details details = answer ? kit::BankCard::fromOrder(*answer) : kit::BankCard::Details{};
    details.colors = fs.cardFill;
    column->addWidget(new kit::BankCard(details, kit::siteCurrency, content), 0, Qt::AlignHCenter);
    auto* hint = new QLabel(i18n("submitHint"), content);
    kit::applyText(hint, {.fontSize = fs.orderHintSize, .color = QColor::fromRgba(my_palette::white)});
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignCenter);
    column->addWidget(hint);
    // The content is in no route while it is being built, so the button looks for the route only
    // when tapped. The weak pointer covers content that has been deleted by then.
    QPointer<QWidget> self(content);
    auto* check = new kit::GradientButton(
        i18n("brulCheckTitle"),
        [self] {
            if (engine::Route* route = route_util::routeOf(self))
                route->close();
        },
        fs.checkHeight, fs.checkWidth, fs.buttonTextSize, QFont::Normal, 0, CustomButtonType::green, content);
    column->addWidget(check, 0, Qt::AlignHCenter);
    content->setObjectName(QStringLiteral("depositOrder"));
    return content;
}

void ReportDepositPoints::mousePressEvent(QMouseEvent* event)
{
    // A tap beside the controls puts the keyboard away.
    kit::backgroundPressed(this, event);
    // Accepting the press keeps it from travelling on to the parent widgets.
    event->accept();
}
