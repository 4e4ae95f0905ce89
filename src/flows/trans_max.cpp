/*
 * Loads the platform list, maps each platform to a settings key and moves amounts between the
 * cards and Settings. The model holds only the platforms; the maxima live in Settings, so every
 * card text is read from there when asked for. load() has to finish before there is anything to
 * edit, because until then each index is out of range.
 */
#include "flows/trans_max.h"

#include "engine/localization.h"
#include "kit/guarded.h"
#include "kit/widgets/transfer_max_card.h"
#include "services/settings.h"
#include "services/site_service.h"
#include "util/trans_settings.h"
#include "util/type_util.h"

namespace kit {

// An empty function falls back to the site's request, so fetch() can call platformsRequest_
// without a check.
TransMaxModel::TransMaxModel(PlatformsRequest platforms, QObject* parent)
    : QObject(parent), platformsRequest_(platforms ? std::move(platforms) : sitePlatforms())
{
}

TransMaxModel::PlatformsRequest TransMaxModel::sitePlatforms()
{
    return [] { return site_service::gamePlatforms(); };
}

QString TransMaxModel::shownAmount(std::optional<double> saved)
{
    if (!saved)
        return {};
    if (*saved > 0)
        return TransSettings::amountText(*saved);
    if (*saved == -1)
        return i18n("allTitle");
    return {};
}

void TransMaxModel::load()
{
    QCoro::connect(fetch(), this, [] {});
}

QCoro::Task<void> TransMaxModel::fetch()
{
    // A dropped answer ends the coroutine before any member is touched.
    const auto answer = co_await guarded(this, platformsRequest_());
    if (answer.dropped)
        co_return;
    try {
        // The cards show what is held in memory: hold the saved maxima before the first card.
        Settings::instance().getTranSettings();
    } catch (const TransSettingsFormatError&) {
        // The saved maxima cannot be read: no card, so nothing can be written over them.
        co_return;
    }
    // Two layers can be missing: the outer value when the request gave no result, the inner one
    // when it answered without a list. Either way the earlier platforms stay and no signal goes
    // out.
    if (!answer.value || !*answer.value)
        co_return;
    platforms_ = (*answer.value)->data;
    emit cardsChanged();
}

QString TransMaxModel::cardTitle(int index) const
{
    if (index < 0 || index >= platforms_.size())
        return {};
    return platforms_.at(index).titleText.title().value_or(QString());
}

QString TransMaxModel::cardKey(int index) const
{
    if (index < 0 || index >= platforms_.size())
        return {};
    return type_util::gmToStrSettingsVer(type_util::strToGM(platforms_.at(index).gm));
}

std::optional<double> TransMaxModel::savedMax(int index) const
{
    if (index < 0 || index >= platforms_.size())
        return std::nullopt;
    const std::optional<TransSettings>& held = Settings::instance().transSettings();
    return held ? held->getMax(cardKey(index)) : std::nullopt;
}

TransferMaxCard* TransMaxModel::makeCard(int index, QWidget* parent)
{
    auto* card = new TransferMaxCard(cardTitle(index), cardText(index), cardRule, {}, parent);
    // The card carries its index, not its platform, and edit() checks that index against the list
    // held when the edit arrives. With the model as context, edits stop reaching it once it is
    // gone.
    connect(card, &TransferMaxCard::edited, this, [this, index](const QString& text) { edit(index, text); });
    return card;
}

// Sends no cardsChanged(), as the view would then remake the card while the player is still typing
// in it.
bool TransMaxModel::edit(int index, const QString& text)
{
    if (index < 0 || index >= platforms_.size())
        return false;
    const std::optional<double> amount = TransSettings::readAmount(text);
    if (!amount)
        return false;
    try {
        Settings::instance().setTransVal(cardKey(index), *amount);
    } catch (const TransSettingsFormatError&) {
        return false;
    }
    return true;
}

bool TransMaxModel::setAll(const QString& text)
{
    const std::optional<double> amount = TransSettings::readAmount(text);
    if (!amount || platforms_.isEmpty())
        return false;
    try {
        // Each platform's key is set in turn, and the device is written once after the loop. With
        // "0" each provider is kept at -1, so the remade cards all read "allTitle".
        for (int i = 0; i < platforms_.size(); ++i)
            Settings::instance().setTransVal(cardKey(i), *amount);
    } catch (const TransSettingsFormatError&) {
        return false;
    }
    Settings::instance().setTranSettings();
    emit cardsChanged();
    return true;
}

void TransMaxModel::save()
{
    Settings::instance().setTranSettings();
}

}  // namespace kit
