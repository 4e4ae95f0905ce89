#pragma once
// The scripted site of the default lobby's tests: halls, platforms of games, jackpot figures.

#include "support/scripted_site.h"

#include <QJsonArray>
#include <QJsonObject>
#include <initializer_list>

namespace lobby_site {

inline QJsonObject game(const QString& title, const QString& code, bool jp = false)
{
    QJsonObject o{{"title", title}, {"code", code}, {"game_platform_id", 1}, {"img", QJsonObject{{"en", ""}}}};
    if (jp)
        o.insert("other_info", QJsonObject{{"jp", true}});
    return o;
}

// A platform of `games` games named "<title> game <n>" with codes "<title><n>".
inline QJsonObject platform(qint64 id, const QString& title, int games, const QString& img = QStringLiteral("logo.png"),
                            const QString& gm = QStringLiteral("jili"))
{
    QJsonArray list;
    for (int i = 0; i < games; ++i)
        list.append(game(title + QStringLiteral(" game %1").arg(i + 1), title.toLower() + QString::number(i)));
    QJsonObject o{{"id", id}, {"title", title}, {"gm", gm}, {"status", 1}, {"maintenance_flag", 0},
                  {"game_platform_detail", list}};
    if (!img.isEmpty())
        o.insert("img", img);
    return o;
}

// `count` platforms with ids 1.. and `games` games each.
inline QJsonArray platforms(int count, int games = 6)
{
    QJsonArray out;
    for (int i = 0; i < count; ++i)
        out.append(platform(i + 1, QStringLiteral("P%1").arg(i + 1), games));
    return out;
}

// A hot-game tab of six games; display 3 groups them in two blocks.
inline QJsonObject hotTab(int display, const QString& title)
{
    const char* names[] = {"Fortune Gems", "Super Ace", "Money Coming", "Golden Empire", "Boxing King", "Crazy777"};
    QJsonArray games;
    for (int i = 0; i < 6; ++i)
        games.append(QJsonObject{{"game_platform_id", 9}, {"gm", i % 2 ? "fc" : "jili"}, {"title", names[i]},
                                 {"code", QString("G%1").arg(i)}, {"game_platform_detail_id", i}});
    QJsonArray content = games;
    if (display == 3)
        content = QJsonArray{QJsonObject{{"games", games}}, QJsonObject{{"games", QJsonArray{games.at(0), games.at(1)}}}};
    return QJsonObject{{"display", display}, {"id", 1}, {"icon_id", 1}, {"file_path", ""},
                       {"title", QJsonObject{{"zh_CN", title}, {"en_US", title}}}, {"content", content}};
}

inline QJsonArray halls(std::initializer_list<qint64> ids)
{
    QJsonArray out;
    for (qint64 id : ids)
        out.append(QJsonObject{{"id", id}, {"title", QStringLiteral("Hall %1").arg(id)}});
    return out;
}

inline QJsonObject figure(qint64 platformId, double jackpot)
{
    return {{"game_platform_id", platformId}, {"gm", "jili"}, {"jackpot", jackpot}};
}

// The id the request asked for ("id" or "hall_id"); -1 when none.
inline qint64 asked(const test_support::Request& request, const QString& name)
{
    for (const auto& item : request.queryItems())
        if (item.first == name)
            return item.second.toLongLong();
    return -1;
}

}  // namespace lobby_site
