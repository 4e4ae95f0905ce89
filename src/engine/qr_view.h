#pragma once
// QrView: the one QR-code control. Fixed settings: automatic symbol version, error-correction
// level L, square black modules and finder patterns on white, a 10-point white margin on every
// side, accessible name "qr code". The caller gives the text and the size (margin included).

#include <QImage>
#include <QWidget>

namespace engine {

class QrView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMargin = 10;

    QrView(const QString& data, int size, QWidget* parent = nullptr);

    void setData(const QString& data);
    QString data() const { return data_; }
    void setSize(int size);
    int size() const { return size_; }
    // False when the text cannot be encoded (too long): the control then stays plain white.
    bool isEncoded() const { return modules_ > 0; }

    QSize sizeHint() const override { return QSize(size_, size_); }

    // The code drawn into an image of size x size logical pixels.
    static QImage render(const QString& data, int size, qreal devicePixelRatio = 1.0);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void encode();

    QString data_;
    int size_ = 0;
    int modules_ = 0;     // modules per side; 0 when nothing could be encoded
    QByteArray dark_;     // modules_ * modules_ flags, row by row
};

}  // namespace engine
