/*
 * Keeps one optional amount per string key, turns the map into JSON text and back, and reads
 * amounts typed by hand. toJsonStr builds the object itself from jsonString and amountText, so the
 * number format is decided here and not by the JSON writer. A key without an amount is written as
 * null and fromJson stores it as nullopt again, so the key survives the round trip.
 */
#include "util/trans_settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <cmath>

// A key that was never stored and a key stored without an amount both give nullopt.
std::optional<double> TransSettings::getMax(const QString& key) const
{
    return maxMap.value(key, std::nullopt);
}

void TransSettings::addSettings(const QString& key, std::optional<double> amount)
{
    maxMap.insert(key, amount);
}

namespace {
QString jsonString(const QString& text)
{
    // QJsonDocument quotes and escapes one array element; take it out of its brackets.
    QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}
}  // namespace

QString TransSettings::amountText(double amount)
{
    if (!std::isfinite(amount))
        return QStringLiteral("null");
    // The bound keeps the cast to qint64 exact; 1e15 itself goes on to the loop and becomes
    // "1e+15".
    if (amount == std::trunc(amount) && std::fabs(amount) < 1e15)
        return QString::number(qint64(amount)) + QStringLiteral(".0");
    // Shortest form that reads back as the same double.
    for (int precision = 1; precision < 17; ++precision) {
        // For 5.25 the first two precisions give other numbers, and the third gives "5.25".
        const QString candidate = QString::number(amount, 'g', precision);
        if (candidate.toDouble() == amount)
            return candidate;
    }
    return QString::number(amount, 'g', 17);
}

std::optional<double> TransSettings::readAmount(const QString& text)
{
    // No sign or exponent is accepted: "5." and ".5" pass, "-1" and "1.234" do not.
    static const QRegularExpression number(QStringLiteral("^(?:[0-9]+(?:\\.[0-9]{0,2})?|\\.[0-9]{1,2})$"));
    const QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

QString TransSettings::toJsonStr() const
{
    QStringList members;
    for (auto it = maxMap.cbegin(); it != maxMap.cend(); ++it)
        members << jsonString(it.key()) + QLatin1Char(':') + (it.value() ? amountText(*it.value()) : QStringLiteral("null"));
    return QLatin1Char('{') + members.join(QLatin1Char(',')) + QLatin1Char('}');
}

TransSettings TransSettings::fromJson(const QString& text)
{
    QJsonParseError error{};
    const auto doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    // A text that fails to parse leaves a null document, so this one test covers broken JSON and
    // arrays alike.
    if (!doc.isObject())
        throw TransSettingsFormatError("saved transfer settings are not a JSON object");
    TransSettings settings;
    const QJsonObject object = doc.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.value().isDouble())
            settings.maxMap.insert(it.key(), it.value().toDouble());
        else
            settings.maxMap.insert(it.key(), std::nullopt);
    }
    return settings;
}
