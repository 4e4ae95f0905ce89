#include "engine/qr_view.h"

#include <QPainter>
#include <qrencode.h>

namespace engine {

namespace {

struct Symbol {
    int width = 0;
    QByteArray dark;
};

Symbol encodeSymbol(const QString& data)
{
    Symbol out;
    const QByteArray utf8 = data.toUtf8();
    // 8-bit mode keeps the text byte for byte (case, punctuation, non-Latin letters).
    QRcode* code = QRcode_encodeData(int(utf8.size()), reinterpret_cast<const unsigned char*>(utf8.constData()), 0,
                                     QR_ECLEVEL_L);
    if (!code)
        return out;
    out.width = code->width;
    out.dark.resize(qsizetype(code->width) * code->width);
    for (int i = 0; i < code->width * code->width; ++i)
        out.dark[i] = (code->data[i] & 1) ? 1 : 0;
    QRcode_free(code);
    return out;
}

void paintSymbol(QPainter& p, const Symbol& symbol, qreal size)
{
    p.fillRect(QRectF(0, 0, size, size), Qt::white);
    if (symbol.width == 0)
        return;
    const qreal area = size - 2 * QrView::kMargin;
    if (area <= 0)
        return;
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
    const Symbol symbol = encodeSymbol(data_);
    modules_ = symbol.width;
    dark_ = symbol.dark;
}

void QrView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintSymbol(p, Symbol{modules_, dark_}, size_);
}

QImage QrView::render(const QString& data, int size, qreal devicePixelRatio)
{
    QImage image(QSize(size, size) * devicePixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter p(&image);
    paintSymbol(p, encodeSymbol(data), size);
    return image;
}

}  // namespace engine
