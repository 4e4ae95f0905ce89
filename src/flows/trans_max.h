#pragma once
// The transfer maxima as the screens edit them (the Malaysia transfer-maximum dialog, the default
// and template-5 transfer-settings page): one card per game platform showing the maximum saved
// for its provider, and one amount given to every platform at once. Every edit that reads as an
// amount is stored as it is typed (Settings::setTransVal: 0 is kept as -1, the whole main
// wallet); there is nothing to confirm and nothing to undo.
//
// The platforms are asked for once per opening (the session keeps the list after its first
// success). There are no cards while they are missing: before the answer, after a failed
// request, or when the saved maxima cannot be read. The view makes its cards anew whenever
// cardsChanged() fires, each from cardText() at that moment.

#include "model/game_platform.h"
#include "kit/text_rules.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace kit {

class TransferMaxCard;

class TransMaxModel : public QObject {
    Q_OBJECT
public:
    // site_service::gamePlatforms or a double: the list, or none on a failure.
    using PlatformsRequest = std::function<QCoro::Task<std::optional<GamePlatformList>>()>;

    explicit TransMaxModel(PlatformsRequest platforms = sitePlatforms(), QObject* parent = nullptr);
    static PlatformsRequest sitePlatforms();

    // A card's amount field and the common field keep digits and points; a card at most 10.
    static constexpr text_rules::Rule cardRule{text_rules::CharSet::Decimal, 10};
    static constexpr text_rules::Rule commonRule{text_rules::CharSet::Decimal, 0};

    // What a card's field starts with for a saved maximum: above 0 the number's text ("100.0"),
    // -1 the translated "allTitle", anything else (none, 0, other negative amounts) nothing.
    static QString shownAmount(std::optional<double> saved);

    // Asks for the platforms, then holds the saved maxima in memory and shows the cards.
    void load();

    // The platforms of the cards, in the server's order; empty while there are no cards.
    const QList<GamePlatform>& platforms() const { return platforms_; }
    int cardCount() const { return int(platforms_.size()); }
    // The card's title in the request language; empty when it has none.
    QString cardTitle(int index) const;
    // The settings key of the card's provider ("" for an unknown provider: such cards share it).
    QString cardKey(int index) const;
    std::optional<double> savedMax(int index) const;
    QString cardText(int index) const { return shownAmount(savedMax(index)); }
    // The card of platform `index`, filled from its saved maximum; the player's edits in it are
    // stored as edit() stores them.
    TransferMaxCard* makeCard(int index, QWidget* parent = nullptr);

    // A card's field now reads `text`: stored for the card's provider when it reads as an
    // amount. False when nothing was stored.
    bool edit(int index, const QString& text);
    // Gives every platform the amount of `text`, then shows the cards anew. False, and nothing
    // stored, when the text is no amount or there are no platforms.
    bool setAll(const QString& text);
    // Writes the held maxima to the device again (the default page's save button).
    void save();

signals:
    void cardsChanged();

private:
    QCoro::Task<void> fetch();

    PlatformsRequest platformsRequest_;
    QList<GamePlatform> platforms_;
};

}  // namespace kit
