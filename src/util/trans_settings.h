#pragma once
// The automatic-transfer amounts per game provider, saved as JSON text under "tranSetting".
// The key is the provider's settings key (type_util::gmToStrSettingsVer, e.g. "km"); -1 means
// "the whole main wallet", a positive amount is what moves into the provider's wallet when one of
// its games starts. Settings holds the one in use.

#include <QMap>
#include <QString>
#include <optional>
#include <stdexcept>

struct TransSettingsFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class TransSettings {
public:
    QMap<QString, std::optional<double>> maxMap;

    std::optional<double> getMax(const QString& key) const;
    void addSettings(const QString& key, std::optional<double> amount);
    // {"km":100.0,"pg":-1.0}: every amount with a decimal point, an absent one as null.
    QString toJsonStr() const;
    // Throws TransSettingsFormatError when the text is not a JSON object; a member that is not a
    // number reads as an absent amount.
    static TransSettings fromJson(const QString& text);

    // An amount as the player types it: a run of digits with at most one decimal point (which
    // may lead or trail), blanks around ignored; nothing for an empty text, a point alone, two
    // points or anything else.
    static std::optional<double> readAmount(const QString& text);
    // An amount as the number's usual text: a whole number keeps one decimal ("100.0"), others
    // their shortest form that reads back the same ("5.25").
    static QString amountText(double amount);
};
