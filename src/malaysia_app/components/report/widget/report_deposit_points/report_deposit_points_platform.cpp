#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_platform.h"

#include "engine/localization.h"
#include "kit/money/currency.h"
#include "kit/money/deposit_form.h"
#include "kit/wrap_row.h"
#include "malaysia_app/components/report/report_form_style.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_text.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_textfield.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_serial_textfield.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_tile.h"
#include "util/layout_util.h"

#include <QVBoxLayout>

namespace fs = report_form_style;

namespace {

constexpr int kNameLength = 60;

QList<MyPChannel> channelsOf(const kit::DepositForm& form)
{
    return form.type() ? form.type()->data : QList<MyPChannel>();
}

}  // namespace

ReportDepositPointsPlatform::ReportDepositPointsPlatform(kit::DepositForm& form, QWidget* parent)
    : QWidget(parent), form_(form)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(fs::sectionGap);

    const QList<MyPChannel> channels = channelsOf(form_);
    if (!channels.isEmpty()) {
        column->addWidget(new ReportDepositPointsTitleText(QStringLiteral("2. ") + i18n("selectPlatformTitle"), this));
        auto* wrap = new kit::WrapRow(fs::tileSpacing, fs::tileSpacing, Qt::AlignHCenter, this);
        wrap->setContentsMargins(fs::sideInset, 0, fs::sideInset, 0);
        const int edge = ReportDepositTile::edgeFor(layout_util::screenWidth(parent ? parent : this));
        for (int i = 0; i < channels.size(); ++i) {
            const MyPChannel& channel = channels.at(i);
            std::optional<QUrl> picture;
            if (channel.imgUrl && !channel.imgUrl->isEmpty())
                picture = QUrl(*channel.imgUrl);
            auto* tile = new ReportDepositTile(channel.title.value_or(QString()), picture,
                                               QSize(edge, edge + fs::channelTileTaller), edge - fs::channelPictureInset,
                                               [this, i] { chooseChannel(i); });
            tiles_.append(tile);
            wrap->add(tile);
        }
        column->addWidget(wrap);
    }
    column->addSpacing(0);

    details_ = new QWidget(this);
    auto* detailColumn = new QVBoxLayout(details_);
    detailColumn->setContentsMargins(0, 0, 0, 0);
    detailColumn->setSpacing(fs::sectionGap);
    detailColumn->addWidget(new ReportDepositPointsTitleText(QStringLiteral("3. ") + i18n("depositPointsTitle"), details_));

    amount_ = ReportDepositPointsTextFeild::amount(
        [this] { return form_.amountLabel(kit::siteCurrency()); }, [this] { return form_.limitsText(kit::siteCurrency()); },
        [this] { return form_.amountRule(); }, text_rules::CharSet::Digits, details_);
    connect(amount_, &kit::FormField::edited, this, [this](const QString& text) {
        form_.setAmount(text);
        emit changed();
    });
    detailColumn->addWidget(amount_);

    if (form_.asksNames()) {
        const auto nameField = [this](const char* label, const char* hint, void (kit::DepositForm::*set)(const QString&)) {
            kit::FormField::Options options;
            options.labelKey = label;
            options.hint = [hint] { return i18n(hint); };
            options.maxLength = kNameLength;
            auto* field = new ReportDepositPointsTextFeild(std::move(options), details_);
            connect(field, &kit::FormField::edited, this, [this, set](const QString& text) {
                (form_.*set)(text);
                emit changed();
            });
            return field;
        };
        firstName_ = nameField(tk("brulFirstNameTitle"), tk("brulFirstNameHint"), &kit::DepositForm::setFirstName);
        lastName_ = nameField(tk("brulLastNameTitle"), tk("brulLastNameHint"), &kit::DepositForm::setLastName);
        detailColumn->addWidget(firstName_);
        detailColumn->addWidget(lastName_);
    }
    if (form_.asksSerial()) {
        serial_ = new ReportDepositSerialTextField(
            [this](const QString& digits) {
                form_.setSerial(digits);
                emit changed();
            },
            details_);
        detailColumn->addWidget(serial_);
    }
    column->addWidget(details_);
    showChosen();
}

void ReportDepositPointsPlatform::chooseChannel(int index)
{
    const QList<MyPChannel> channels = channelsOf(form_);
    if (index < 0 || index >= channels.size())
        return;
    form_.chooseChannel(channels.at(index));
    showChosen();
    amount_->retranslate();
    if (!amount_->text().isEmpty())
        amount_->validate();
    emit changed();
}

void ReportDepositPointsPlatform::showChosen()
{
    const QList<MyPChannel> channels = channelsOf(form_);
    for (int i = 0; i < tiles_.size() && i < channels.size(); ++i)
        tiles_[i]->setChosen(form_.isChosen(channels.at(i)));
    details_->setVisible(form_.channel().has_value());
}
