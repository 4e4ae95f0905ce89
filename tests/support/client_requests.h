#pragma once
// What the client itself has asked and taken in, seen from its one network access manager: a
// test waits on these instead of waiting a while for something that should not come.

#include "engine/network_access.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QStringList>

namespace test_support {

// The client's requests to `path` still waiting for their reply. The manager makes a request's
// reply as it is asked, so a request the code under test sent is counted at once.
inline int requestsUnderWay(const QString& path)
{
    int count = 0;
    for (const QNetworkReply* reply : engine::sharedNetworkAccessManager().findChildren<QNetworkReply*>())
        if (!reply->isFinished() && reply->url().path() == path)
            ++count;
    return count;
}

// The paths of every request of the client still waiting for its reply, in no given order.
inline QStringList pathsUnderWay()
{
    QStringList paths;
    for (const QNetworkReply* reply : engine::sharedNetworkAccessManager().findChildren<QNetworkReply*>())
        if (!reply->isFinished())
            paths.append(reply->url().path());
    return paths;
}

// Counts the replies to `path` the client has taken in since it was made: the manager tells of
// a reply as it ends, and the code that awaited it has run once the event that ended it is handled.
class RepliesTakenIn : public QObject {
public:
    explicit RepliesTakenIn(const QString& path)
    {
        connect(&engine::sharedNetworkAccessManager(), &QNetworkAccessManager::finished, this,
                [this, path](QNetworkReply* reply) {
                    if (reply->url().path() == path)
                        ++count;
                });
    }
    int count = 0;
};

}  // namespace test_support
