/*
 * Finds a loopback port by listening on it briefly; returning closes the probe and releases it.
 */
#include "support/free_port.h"

#include <QHostAddress>
#include <QTcpServer>

namespace test_support {

quint16 freePort(quint16 preferred)
{
    QTcpServer probe;
    // Port 0 lets the system choose.
    if ((preferred == 0 || !probe.listen(QHostAddress::LocalHost, preferred)) && !probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

}  // namespace test_support
