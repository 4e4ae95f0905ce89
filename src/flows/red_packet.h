#pragma once
// The red packet of the default layout's red-packet page: the packet on offer (its picture and
// id) and the claim of it for an account. The claim answers the site's message; a refusal is a
// failure with the site's reason, never a claim taken for done. One claim at a time and what is
// shown of the outcome are the page's own.
//
// Partners: HttpConnect (redpacket, rpapply), the red-packet page.

#include "model/site_content.h"

#include <QCoroTask>
#include <QString>
#include <optional>

namespace kit::red_packet {

// The packet on offer; none when the site offers none.
QCoro::Task<std::optional<RedPacket>> offered();
// Claims the packet of `packetId` (empty when none is known) for `account`, as typed.
QCoro::Task<std::optional<QString>> claim(QString account, QString packetId);

}  // namespace kit::red_packet
