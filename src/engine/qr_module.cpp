// The QR-code library (see qr_symbol.h): libqrencode behind the plain entry.
#include "engine/qr_symbol.h"

#include <qrencode.h>
#include <type_traits>

extern "C" Q_DECL_EXPORT bool pellorin_encode_qr(const QByteArray* utf8, engine::QrSymbol* symbol)
{
    static_assert(std::is_same_v<decltype(&pellorin_encode_qr), engine::QrEntry>);
    if (!utf8 || !symbol)
        return false;
    // 8-bit mode keeps the text byte for byte.
    QRcode* code = QRcode_encodeData(int(utf8->size()), reinterpret_cast<const unsigned char*>(utf8->constData()), 0,
                                     QR_ECLEVEL_L);
    if (!code)
        return false;
    symbol->width = code->width;
    symbol->dark.resize(qsizetype(code->width) * code->width);
    for (int i = 0; i < code->width * code->width; ++i)
        symbol->dark[i] = (code->data[i] & 1) ? 1 : 0;
    QRcode_free(code);
    return true;
}
