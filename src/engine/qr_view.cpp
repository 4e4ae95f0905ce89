/*
 * Draws a QR code on a white square, as a widget or into an image. The widget encodes when its
 * data changes and keeps the modules, so repaints and size changes only draw; render() encodes on
 * each call. Both paint through paintSymbol().
 */
#include "engine/qr_view.h"

#include "engine/qr_symbol.h"

#include <QPainter>

namespace engine {

namespace {

void paintSymbol(QPainter& p, const QrSymbol& symbol, qreal size)
{
    // Filled before the width test, so text without a code leaves a plain white square.
    p.fillRect(QRectF(0, 0, size, size), Qt::white);
    if (symbol.width == 0)
        return;
    const qreal area = size - 2 * QrView::kMargin;
    if (area <= 0)
        return;
    // May be fractional: 21 modules across an area of 200 are about 9.52 each.
    const qreal module = area / symbol.width;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // Module edges are computed from the grid, not accumulated, so neighbours meet without seams.
    for (int y = 0; y < symbol.width; ++y) {
        const qreal top = QrView::kMargin + y * module;
        const qreal bottom = QrView::kMargin + (y + 1) * module;
        for (int x = 0; x < symbol.width; ++x) {
            if (!symbol.dark[y * symbol.width + x])
                continue;
            const qreal left = QrView::kMargin + x * module;
            const qreal right = QrView::kMargin + (x + 1) * module;
            p.drawRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
        }
    }
}

}  // namespace

QrView::QrView(const QString& data, int size, QWidget* parent) : QWidget(parent), data_(data), size_(size)
{
    setAccessibleName(QStringLiteral("qr code"));
    setFixedSize(size_, size_);
    encode();
}

void QrView::setData(const QString& data)
{
    data_ = data;
    encode();
    update();
}

void QrView::setSize(int size)
{
    size_ = size;
    setFixedSize(size_, size_);
    update();
}

void QrView::encode()
{
    const QrSymbol symbol = encodeQr(data_);
    modules_ = symbol.width;
    dark_ = symbol.dark;
}

void QrView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintSymbol(p, QrSymbol{modules_, dark_}, size_);
}

QImage QrView::render(const QString& data, int size, qreal devicePixelRatio)
{
    QImage image(QSize(size, size) * devicePixelRatio, QImage::Format_RGB32);
    // Set before painting starts, so paintSymbol() works in logical units: size 200 at ratio 2
    // fills 400x400 pixels.
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter p(&image);
    paintSymbol(p, encodeQr(data), size);
    return image;
}

}  // namespace engine
