/*
 * Passes the page's two requests straight on to HttpConnect and keeps no state; a failure reaches
 * the awaiting caller.
 */
#include "flows/red_packet.h"

#include "networking/http_connect.h"

namespace kit::red_packet {

QCoro::Task<std::optional<RedPacket>> offered()
{
    return HttpConnect::instance().redpacket();
}

QCoro::Task<std::optional<QString>> claim(QString account, QString packetId)
{
    return HttpConnect::instance().rpapply(std::move(account), std::move(packetId));
}

}  // namespace kit::red_packet
