#pragma once
// The QR-code encoder is a library of its own (AppQr), loaded with the first code encoded, as the
// vector pictures' is: libqrencode loaded with App held every start, and no first page shows a
// code.

#include <QByteArray>

namespace engine {

// A code's modules row by row: width * width bytes, 1 for a dark module. Width 0: no code.
struct QrSymbol {
    int width = 0;
    QByteArray dark;
};

// The library's entry: the code of `utf8`, byte for byte (case, punctuation and non-Latin letters
// kept), at error-correction level L; false when the text cannot be encoded.
using QrEntry = bool (*)(const QByteArray* utf8, QrSymbol* symbol);
inline constexpr char qrEntryName[] = "pellorin_encode_qr";

// The code of `text`; no code (width 0) when it cannot be encoded or the library cannot be had.
QrSymbol encodeQr(const QString& text);

}  // namespace engine
