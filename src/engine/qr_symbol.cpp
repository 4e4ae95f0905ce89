/*
 * Turns text into a QR symbol through an entry point in a separately loaded library. A missing
 * entry and a refused text both come back as width 0.
 */
#include "engine/qr_symbol.h"

#include "platform/module_loader.h"

#include <QString>

namespace engine {

namespace {

platform::ModuleLoader& library()
{
    // Built on the first call; later calls share this loader.
    static platform::ModuleLoader loader(QStringLiteral(PELLORIN_QR_LIBRARY_NAME),
                                         QStringLiteral(PELLORIN_QR_LIBRARY_FILE),
                                         qEnvironmentVariable("PELLORIN_QR_LIBRARY"));
    return loader;
}

}  // namespace

QrSymbol encodeQr(const QString& text)
{
    const auto entry = reinterpret_cast<QrEntry>(library().entry(qrEntryName));
    if (!entry)
        return {};
    const QByteArray utf8 = text.toUtf8();
    QrSymbol symbol;
    if (!entry(&utf8, &symbol))
        return {};
    return symbol;
}

}  // namespace engine
