#include "flows/leader_board.h"

#include "networking/http_connect.h"

#include <algorithm>

namespace kit {

namespace {
constexpr int kFewestLines = 10;
constexpr int kMostLines = 125;
}  // namespace

LeaderBoardModel::LeaderBoardModel(PlatformsRequest platforms, BoardRequest board, QObject* parent)
    : QObject(parent),
      platformsRequest_(platforms ? std::move(platforms) : sitePlatforms()),
      boardRequest_(board ? std::move(board) : siteBoard())
{
}

LeaderBoardModel::PlatformsRequest LeaderBoardModel::sitePlatforms()
{
    return [] { return HttpConnect::instance().leaderBoardPlatform(); };
}

LeaderBoardModel::BoardRequest LeaderBoardModel::siteBoard()
{
    return [](qint64 gameId) { return HttpConnect::instance().leaderBoard(gameId); };
}

int LeaderBoardModel::lineCount(qsizetype rows)
{
    return int(std::max<qsizetype>(kFewestLines, std::min<qsizetype>(rows, kMostLines)));
}

void LeaderBoardModel::load()
{
    QCoro::connect(fetch(), this, [] {});
}

void LeaderBoardModel::select(int index)
{
    if (index < 0 || index >= platforms_.size())
        return;
    selectedId_ = platforms_.at(index).gameId.value_or(0);
    emit selectionChanged();
    load();
}

QCoro::Task<void> LeaderBoardModel::fetch()
{
    if (platforms_.isEmpty()) {
        const auto answer = co_await loads_.await(platformsRequest_());
        if (answer.dropped || !answer.value)
            co_return;
        platforms_ = *answer.value;
        emit platformsChanged();
    }
    if (selectedId_ == 0) {
        if (platforms_.isEmpty())
            co_return;
        selectedId_ = platforms_.first().gameId.value_or(0);
        emit selectionChanged();
    }
    const qint64 asked = selectedId_;
    const auto board = co_await loads_.await(boardRequest_(asked));
    // A later choice (or load) owns what is shown now.
    if (board.dropped || !board.value)
        co_return;
    rows_ = *board.value;
    emit rowsChanged();
}

}  // namespace kit
