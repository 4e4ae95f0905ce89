#include "flows/lobby.h"

#include "networking/http_connect.h"

namespace kit::lobby {

QCoro::Task<QList<GameHall>> halls()
{
    return HttpConnect::instance().lobbyHalls();
}

QCoro::Task<QList<CategoryMaker>> makers()
{
    return HttpConnect::instance().gmList();
}

QCoro::Task<QList<SiteFloat>> siteFloats()
{
    return HttpConnect::instance().siteFloatlist();
}

QCoro::Task<QList<GameCatagory>> platforms(qint64 hallId)
{
    return HttpConnect::instance().platformList(hallId);
}

QCoro::Task<QList<JackpotValue>> jackpots(qint64 platformId)
{
    return HttpConnect::instance().jackpotVallue(platformId);
}

QCoro::Task<QList<JpWinner>> winners(qint64 platformId, std::optional<qint64> type)
{
    return HttpConnect::instance().jpWinner(platformId, type);
}

QCoro::Task<HotGameSummary> hotGames()
{
    return HttpConnect::instance().gameTab();
}

}  // namespace kit::lobby
