#pragma once
// Reads QR codes back from a picture with zbar, so a test can check that a drawn code holds
// exactly its text. Header only: a test that includes it links zbar (PkgConfig::ZBAR).

#include <QByteArray>
#include <QImage>
#include <QList>
#include <zbar.h>

namespace test_qr {

// Every QR code zbar finds in the picture, as raw bytes.
inline QList<QByteArray> decode(const QImage& picture)
{
    using namespace zbar;  // the C++ header puts the C interface in this namespace
    const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    QByteArray raw;
    raw.reserve(gray.width() * gray.height());
    for (int y = 0; y < gray.height(); ++y)
        raw.append(reinterpret_cast<const char*>(gray.constScanLine(y)), gray.width());

    zbar_image_scanner_t* scanner = zbar_image_scanner_create();
    zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
    zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_BINARY, 1);
    zbar_image_t* image = zbar_image_create();
    zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(image, unsigned(gray.width()), unsigned(gray.height()));
    zbar_image_set_data(image, raw.constData(), unsigned(raw.size()), nullptr);
    zbar_scan_image(scanner, image);
    QList<QByteArray> found;
    for (const zbar_symbol_t* s = zbar_image_first_symbol(image); s; s = zbar_symbol_next(s))
        found.append(QByteArray(zbar_symbol_get_data(s), int(zbar_symbol_get_data_length(s))));
    zbar_image_destroy(image);
    zbar_image_scanner_destroy(scanner);
    return found;
}

}  // namespace test_qr
