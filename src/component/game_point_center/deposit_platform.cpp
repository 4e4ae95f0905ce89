#include "component/game_point_center/deposit_platform.h"

#include "component/game_point_center/deposit_bonus.h"
#include "component/game_point_center/game_point_style.h"
#include "component/game_point_center/game_point_text.h"
#include "component/game_point_center/game_point_textfield.h"
#include "engine/localization.h"
#include "kit/choice_tile.h"
#include "kit/money/currency.h"
#include "kit/money/deposit_form.h"
#include "kit/wrap_row.h"
#include "util/layout_util.h"

#include <QVBoxLayout>

namespace gp = game_point_style;

namespace {

QList<MyPChannel> channelsOf(const kit::DepositForm& form)
{
    return form.type() ? form.type()->data : QList<MyPChannel>();
}

}  // namespace

DepositPlatform::DepositPlatform(kit::DepositForm& form, QWidget* parent) : QWidget(parent), form_(form)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, gp::sectionGap);
    column->setSpacing(gp::sectionGap);

    const QList<MyPChannel> channels = channelsOf(form_);
    column->addWidget(new GamePointText(QStringLiteral("2. ") + i18n("selectPlatformTitle"), this));
    auto* wrap = new kit::WrapRow(gp::tileGap, gp::tileGap, Qt::AlignHCenter, this);
    wrap->setContentsMargins(gp::sideInset, 0, gp::sideInset, 0);
    const int edge = gp::tileEdge(layout_util::screenWidth(parent ? parent : this));
    const int pictureWidth = qMax(gp::channelMinContent, edge - 2 * gp::channelInsetX);
    for (int i = 0; i < channels.size(); ++i) {
        const MyPChannel& channel = channels.at(i);
        std::optional<QUrl> picture;
        if (channel.imgUrl && !channel.imgUrl->isEmpty())
            picture = QUrl(*channel.imgUrl);
        auto* tile = new kit::ChoiceTile(gp::channelTile(), channel.title.value_or(QString()), picture, QSize(edge, edge),
                                         pictureWidth, [this, i] { chooseChannel(i); });
        tiles_.append(tile);
        wrap->add(tile);
    }
    column->addWidget(wrap);

    details_ = new QWidget(this);
    auto* detailColumn = new QVBoxLayout(details_);
    detailColumn->setContentsMargins(0, 0, 0, 0);
    detailColumn->setSpacing(gp::sectionGap);
    detailColumn->addWidget(new GamePointText(QStringLiteral("3. ") + i18n("depositPointsTitle"), details_));
    amount_ = GamePointTextFeild::amount([this] { return form_.amountLabel(kit::siteCurrency()); },
                                         [this] { return form_.limitsText(kit::siteCurrency()); },
                                         [this] { return form_.amountRule(); }, text_rules::CharSet::Digits, details_);
    const int side = gp::sideInset - gp::fieldMargin;
    amount_->setContentsMargins(side, gp::fieldMargin, side, gp::fieldMargin);
    connect(amount_, &kit::FormField::edited, this, [this](const QString& text) {
        form_.setAmount(text);
        emit changed();
    });
    detailColumn->addWidget(amount_);
    column->addWidget(details_);

    // Below the amount, and before a channel is chosen as well.
    if (form_.offersBonus()) {
        auto* bonus = new DepositBonus(form_, this);
        connect(bonus, &DepositBonus::changed, this, &DepositPlatform::changed);
        bonus_ = bonus->box();
        warning_ = bonus->warning();
        column->addWidget(bonus);
    }
    showChosen();
}

void DepositPlatform::chooseChannel(int index)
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

void DepositPlatform::showChosen()
{
    const QList<MyPChannel> channels = channelsOf(form_);
    for (int i = 0; i < tiles_.size() && i < channels.size(); ++i)
        tiles_[i]->setChosen(form_.isChosen(channels.at(i)));
    details_->setVisible(form_.channel().has_value());
}
