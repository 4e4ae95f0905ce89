#pragma once
// The scripted site of the default lobby's tests: halls, platforms of games, slides, jackpot figures;
// and the lobby or hall page of either layout that shows them opened in the fixture's window.

#include "kit/kit_fixture.h"
#include "pages/index_page.h"
#include "support/app_fixture.h"
#include "support/scripted_site.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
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

// A platform named after its maker `gm`, of `games` games with titles and codes "<gm><n>".
inline QJsonObject makerPlatform(int id, const QString& gm, int games)
{
    QJsonArray list;
    for (int i = 0; i < games; ++i)
        list.append(QJsonObject{{"title", gm + QString::number(i)}, {"code", gm + QString::number(i)},
                                {"game_platform_id", id}, {"id", id * 100 + i}});
    return QJsonObject{{"id", id}, {"gm", gm}, {"title", gm}, {"status", 1}, {"maintenance_flag", 0},
                       {"game_platform_detail", list}};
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

// A hot-game tab titled "Hot" of `games` games "G<n>" of one jili platform.
inline QJsonObject plainHotTab(int display, int games = 3)
{
    QJsonArray list;
    for (int i = 0; i < games; ++i)
        list.append(QJsonObject{{"game_platform_id", 9}, {"gm", "jili"}, {"title", QString("G%1").arg(i)},
                                {"code", QString("C%1").arg(i)}, {"game_platform_detail_id", i}});
    return QJsonObject{{"display", display}, {"id", 1}, {"icon_id", 1}, {"file_path", ""},
                       {"title", QJsonObject{{"zh_CN", "热"}, {"en_US", "Hot"}}}, {"content", list}};
}

// A slide of hall `hall` showing `image`: a tap opens `url` as "url_type" and "target" say.
inline QJsonObject slide(int hall, std::optional<int> sort, const QString& image, const QString& url = {},
                         int urlType = 0, int target = 0)
{
    QJsonObject o{{"ImageUrl", image},
                  {"hall_id", QJsonObject{{"0", hall}}},
                  {"game_url", QJsonObject()},
                  {"url", url},
                  {"url_type", urlType},
                  {"target", target}};
    if (sort)
        o.insert("sort", *sort);
    return o;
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

// Opens `page`, a hall's page, over the kit's window at `size`.
template <typename Page>
Page* openHall(test_support::AppFixture& f, Page* page, QSize size = {390, 844})
{
    engine::Navigator* nav = kit_tests::openWindow(f, size);
    nav->openPage(page, QStringLiteral("hall"));
    return page;
}

// Opens a lobby (IndexPage or the template-5 one) on its tab `initialTab` at `size` and waits
// for it to have started.
template <typename Lobby>
Lobby* openLobby(test_support::AppFixture& f, int initialTab = 0, QSize size = {390, 844})
{
    f.nav->resize(size);
    auto* lobby = new Lobby(initialTab);
    QSignalSpy loaded(lobby, &IndexPage::loaded);
    f.nav->openPage(lobby, QStringLiteral("lobby"));
    if (!lobby->started())
        loaded.wait(5000);
    return lobby;
}

}  // namespace lobby_site
