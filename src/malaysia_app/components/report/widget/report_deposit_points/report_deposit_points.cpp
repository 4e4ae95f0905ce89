#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points.h"

#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/failure_handler.h"
#include "kit/form.h"
#include "kit/guarded.h"
#include "kit/layout_kit.h"
#include "kit/spinner.h"
#include "kit/wrap_row.h"
#include "malaysia_app/components/report/report_dialog.h"
#include "malaysia_app/components/report/report_form_style.h"
#include "malaysia_app/components/report/widget/report_bank_card.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_bank.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_platform.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_text.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_tile.h"
#include "malaysia_app/widget/custom_button.h"
#include "malaysia_app/widget/my_amt_level_card.h"
#include "malaysia_app/widget/my_dialog.h"
#include "networking/http_connect.h"
#include "services/auth_manager.h"
#include "util/failure_text.h"
#include "util/layout_util.h"
#include "util/route_util.h"
#include "util/settled_task.h"
#include "util/type_util.h"
#include "util/url_policy.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace fs = report_form_style;

namespace {

const ReportTabRegistrar registrar(report_tab::deposit, [](ReportDialog*) { return new ReportDepositPoints; });

}  // namespace

ReportDepositPoints::ReportDepositPoints(QWidget* parent)
    : QWidget(parent), form_(kit::DepositFormRules::reportCentre(AuthManager::instance().app().project))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, fs::sectionGap, 0, fs::bottomGap);
    column->setSpacing(fs::sectionGap);

    levelCard_ = new MyAmtLevelCard(this);
    auto* levelRow = new QVBoxLayout;
    levelRow->setContentsMargins(fs::sideInset, 0, fs::sideInset, 0);
    levelRow->addWidget(levelCard_);
    column->addLayout(levelRow);
    column->addWidget(new ReportDepositPointsTitleText(QStringLiteral("1. ") + i18n("paymentChannelsTitle"), this));
    tiles_ = new kit::WrapRow(fs::tileSpacing, fs::tileSpacing, Qt::AlignHCenter, this);
    tiles_->setContentsMargins(fs::sideInset, 0, fs::sideInset, 0);
    column->addWidget(tiles_);

    spinner_ = new kit::Spinner(fs::colour(my_palette::white), 2 * fs::spinnerRadius, 4, this);
    auto* spinnerBox = new QWidget(this);
    spinnerBox->setFixedSize(fs::spinnerBox, fs::spinnerBox);
    spinner_->setParent(spinnerBox);
    spinner_->move((fs::spinnerBox - spinner_->width()) / 2, (fs::spinnerBox - spinner_->height()) / 2);
    column->addWidget(spinnerBox, 0, Qt::AlignHCenter);
    spinnerBox->hide();
    connect(this, &ReportDepositPoints::channelsSettled, spinnerBox, [this, spinnerBox] { spinnerBox->setVisible(isLoading_); });

    formHost_ = new QWidget(this);
    auto* formColumn = new QVBoxLayout(formHost_);
    formColumn->setContentsMargins(0, 0, 0, 0);
    column->addWidget(formHost_);

    submit_ = new CustomButton(i18n("brulSubmitTitle"), [this] { submit(); }, fs::submitHeight, fs::submitWidth,
                               fs::buttonTextSize, QFont::Normal, 0, CustomButtonType::gray, this);
    column->addWidget(submit_, 0, Qt::AlignHCenter);
    // A short tab keeps its parts together at the top of a tall frame.
    column->addStretch(1);
    applying_.setOnBusyChanged([this](bool) { showSubmit(); });

    isLoading_ = true;
    spinnerBox->show();
    kit::detach(getChannel(), "payment types");
}

ReportDepositPoints::~ReportDepositPoints() = default;

QCoro::Task<void> ReportDepositPoints::getChannel()
{
    const auto answer = co_await kit::guarded(this, HttpConnect::instance().depositChannel());
    if (answer.dropped)
        co_return;
    if (answer.error) {
        // The tab cannot work without its types: the box's OK closes the frame around it. The
        // spinner turns until then.
        if (isSessionExpiry(answer.error)) {
            kit::sessionEnded(this);
        } else {
            QPointer<engine::Route> holder = route_util::routeOf(this);
            kit::MessageOptions options;
            options.dismissible = false;
            options.onOk = [holder] {
                if (holder)
                    holder->close();
            };
            kit::layoutKit().message(this, failure_text::of(answer.error), std::move(options));
        }
        emit channelsSettled();
        co_return;
    }
    paymentTypes_ = *answer.value;
    isLoading_ = false;
    showTypes();
    emit channelsSettled();
}

QList<ReportDepositTile*> ReportDepositPoints::typeTiles() const
{
    QList<ReportDepositTile*> out;
    for (QWidget* w : tiles_->items())
        out.append(static_cast<ReportDepositTile*>(w));
    return out;
}

void ReportDepositPoints::showTypes()
{
    const bool fresh = tiles_->items().size() != paymentTypes_.size();
    if (fresh) {
        tiles_->clear();
        const int edge = ReportDepositTile::edgeFor(layout_util::screenWidth(this));
        for (int i = 0; i < paymentTypes_.size(); ++i) {
            const PTypeData& type = paymentTypes_.at(i);
            std::optional<QUrl> picture;
            if (type.imgUrl && !type.imgUrl->isEmpty())
                picture = QUrl(*type.imgUrl);
            tiles_->add(new ReportDepositTile(type_util::getLocaleTitle(type.titleLang), picture,
                                              QSize(edge, edge - fs::typeTileShorter), edge - fs::typePictureInset,
                                              [this, i] { chooseType(i); }));
        }
    }
    const QList<ReportDepositTile*> tiles = typeTiles();
    for (int i = 0; i < tiles.size(); ++i)
        tiles[i]->setChosen(form_.type() && form_.type()->id == paymentTypes_.at(i).id);
}

void ReportDepositPoints::chooseType(int index)
{
    if (index < 0 || index >= paymentTypes_.size())
        return;
    const PTypeData& type = paymentTypes_.at(index);
    // The type on show keeps its form and entries; another starts a new one.
    const bool same = form_.type() && form_.type()->id == type.id && typeWidget_;
    form_.setType(type);
    showTypes();
    if (!same)
        showForm();
    showSubmit();
}

void ReportDepositPoints::showForm()
{
    if (typeWidget_) {
        typeWidget_->hide();
        typeWidget_->deleteLater();
        typeWidget_ = nullptr;
    }
    if (!form_.type()) {
        showSubmit();
        return;
    }
    if (form_.isBankTransfer()) {
        auto* bank = new ReportDepositPointsBank(form_, formHost_);
        connect(bank, &ReportDepositPointsBank::changed, this, &ReportDepositPoints::showSubmit);
        typeWidget_ = bank;
    } else {
        auto* platform = new ReportDepositPointsPlatform(form_, formHost_);
        connect(platform, &ReportDepositPointsPlatform::changed, this, &ReportDepositPoints::showSubmit);
        typeWidget_ = platform;
    }
    formHost_->layout()->addWidget(typeWidget_);
    typeWidget_->show();
}

void ReportDepositPoints::showSubmit()
{
    submit_->setType(form_.isComplete() && !applying_.busy() ? CustomButtonType::green : CustomButtonType::gray);
}

void ReportDepositPoints::submit()
{
    kit::dropFocus(this);
    kit::detach(apply(), "deposit");
}

QCoro::Task<void> ReportDepositPoints::apply()
{
    if (!form_.isComplete())
        co_return;  // the grey button sends nothing
    const auto answer =
        co_await kit::guardedSubmit(applying_, this, [this] { return HttpConnect::instance().depositApply(form_.map()); });
    if (!answer || answer->dropped)
        co_return;  // one is on its way, or the tab has gone
    if (answer->error)
        kit::handleFailure(this, answer->error);  // the type and the entries stay for another try
    else
        answered(*answer->value);
    emit submitSettled();
}

void ReportDepositPoints::answered(const std::optional<ApplyData>& answer)
{
    // The deposit is placed: the form is done, the next type chosen starts afresh.
    form_.reset();
    showTypes();
    showForm();
    const kit::DepositAnswer read = kit::DepositAnswer::read(answer);
    switch (read.kind) {
    case kit::DepositAnswer::Kind::paymentPage:
        url_policy::open(read.paymentPage, platform::LaunchMode::ExternalApplication, url_policy::Schemes::WebOnly);
        kit::layoutKit().message(this, i18n("forwardingHint"));
        break;
    case kit::DepositAnswer::Kind::refusedAddress:
        kit::layoutKit().message(this, i18n(kit::refusedPaymentAddressKey()));
        break;
    case kit::DepositAnswer::Kind::order:
        MyDialog::square(orderDialog(read.order), this, std::nullopt, fs::orderDialogWidth);
        break;
    }
}

QWidget* ReportDepositPoints::orderDialog(const std::optional<ApplyData>& answer)
{
    auto* content = new QWidget;
    // As wide as the frame allows (500 at most): the card in the middle, the hint in few lines.
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(fs::sectionGap);
    ReportBankCard::Details details = answer ? ReportBankCard::fromOrder(*answer) : ReportBankCard::Details{};
    details.colors = fs::cardFill();
    column->addWidget(new ReportBankCard(details, content), 0, Qt::AlignHCenter);
    auto* hint = new QLabel(i18n("submitHint"), content);
    kit::applyText(hint, {.fontSize = fs::orderHintSize, .color = fs::colour(my_palette::white)});
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignCenter);
    column->addWidget(hint);
    QPointer<QWidget> self(content);
    auto* check = new CustomButton(
        i18n("brulCheckTitle"),
        [self] {
            if (engine::Route* route = route_util::routeOf(self))
                route->close();
        },
        fs::checkHeight, fs::checkWidth, fs::buttonTextSize, QFont::Normal, 0, CustomButtonType::green, content);
    column->addWidget(check, 0, Qt::AlignHCenter);
    content->setObjectName(QStringLiteral("depositOrder"));
    return content;
}

void ReportDepositPoints::mousePressEvent(QMouseEvent* event)
{
    // A tap beside the controls puts the keyboard away.
    kit::dropFocus(this);
    event->accept();
}
