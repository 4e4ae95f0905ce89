/*
 * Fetches the customer-service contacts through HttpConnect::getIm; one function asks for a fixed
 * list, the other chooses by log-in state.
 */
#include "flows/contacts.h"

#include "networking/http_connect.h"
#include "services/auth_manager.h"

namespace kit::contacts {

QCoro::Task<QList<OnlineService>> siteList()
{
    return HttpConnect::instance().getIm(true, true);
}

QCoro::Task<QList<OnlineService>> forSession()
{
    const bool beforeLogin = !AuthManager::instance().isLogin();
    return HttpConnect::instance().getIm(beforeLogin);
}

}  // namespace kit::contacts
