/*
 * Turns leader board values into what a line shows, with no state but one constant logo table. The
 * medal functions belong together: medalAsset builds its path from medalName, and medalNumber
 * leaves out the number for the places that have a picture of their own. A place or id that is not
 * listed gets a generic answer or none, not an error.
 */
#include "util/rank_util.h"

#include <QHash>
#include <QList>

namespace rank_util {

QString secretName(const QString& name)
{
    // Split into code points first, so that an emoji stored as two UTF-16 units counts as one
    // character and is not cut in half.
    const QList<uint> chars = name.toUcs4();
    const auto keep = [&chars](qsizetype n) {
        return QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData()), n);
    };
    const qsizetype length = chars.size();
    if (length <= 1)
        return QStringLiteral("*");
    if (length <= 3)
        return keep(2) + QLatin1Char('*');
    // A name of 4 gets 2 stars after its 3 characters, so the result is one longer than the name:
    // "abcd" gives "abc**".
    if (length <= 5)
        return keep(3) + QString(length - 2, QLatin1Char('*'));
    return keep(3) + QStringLiteral("***");
}

QString medalName(int rank)
{
    switch (rank) {
    case 1:
        return QStringLiteral("prize_01");
    case 2:
        return QStringLiteral("prize_02");
    case 3:
        return QStringLiteral("prize_03");
    default:
        return QStringLiteral("prize_other");
    }
}

QString medalAsset(int rank)
{
    return QStringLiteral("assets/ranklist/") + medalName(rank) + QStringLiteral(".png");
}

std::optional<QString> medalNumber(int rank)
{
    // This also catches 0 and negative places, which medalName answers with "prize_other": they
    // get the generic medal without a number.
    if (rank <= 3)
        return std::nullopt;
    const QString digits = QString::number(rank);
    return digits.size() == 1 ? QLatin1Char(' ') + digits : digits;
}

std::optional<QString> platformLogoCode(std::optional<qint64> gameId)
{
    static const QHash<qint64, QString> logos{
        {1, QStringLiteral("jili")},      {2, QStringLiteral("fc")},        {3, QStringLiteral("jdb")},
        {4, QStringLiteral("playstar")},  {6, QStringLiteral("acewin")},    {8, QStringLiteral("wm")},
        {10, QStringLiteral("evolution")}, {11, QStringLiteral("rich88")},  {12, QStringLiteral("ds88")},
        {13, QStringLiteral("pg")},       {14, QStringLiteral("km")},       {15, QStringLiteral("aesexy")},
        {16, QStringLiteral("dg")},       {17, QStringLiteral("mg")},       {18, QStringLiteral("ezugi")},
        {19, QStringLiteral("ka")},       {21, QStringLiteral("yesbingo")}, {22, QStringLiteral("pp")},
        {28, QStringLiteral("b2b")},      {29, QStringLiteral("hacksaw")}};
    if (!gameId)
        return std::nullopt;
    const auto it = logos.constFind(*gameId);
    if (it == logos.constEnd())
        return std::nullopt;
    return *it;
}

}  // namespace rank_util
