#include "engine/network_access.h"

#include <QNetworkAccessManager>

namespace engine {

QNetworkAccessManager& sharedNetworkAccessManager()
{
    // Deliberately never deleted: destroying the manager while a reply is awaited crashes, and
    // at process exit there is nothing left to flush.
    static QNetworkAccessManager* manager = new QNetworkAccessManager();
    return *manager;
}

}  // namespace engine
