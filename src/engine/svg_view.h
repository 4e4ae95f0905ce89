#pragma once
// SvgView: a vector picture shipped with the app (e.g. "assets/images/refresh.svg"), drawn
// sharp at any size with a box fit and, optionally, tinted in one colour (the icon's shape in
// that colour, as the refresh buttons draw it in the theme's colour).

#include "engine/box_fit.h"

#include <QColor>
#include <QImage>
#include <QWidget>
#include <memory>
#include <optional>

namespace engine {

class SvgPicture;

class SvgView : public QWidget {
    Q_OBJECT
public:
    explicit SvgView(QWidget* parent = nullptr);
    explicit SvgView(const QString& source, QWidget* parent = nullptr);
    ~SvgView() override;

    // An asset path ("assets/..."), a resource path (":/...") or a file path.
    void setSource(const QString& source);
    QString source() const { return source_; }
    void setTint(std::optional<QColor> tint);
    void setFit(BoxFit fit);
    bool isValid() const;

    QSize sizeHint() const override;

    // The picture drawn into an image of `size` logical pixels (transparent elsewhere).
    static QImage render(const QString& source, const QSize& size, std::optional<QColor> tint = std::nullopt,
                         BoxFit fit = BoxFit::contain, qreal devicePixelRatio = 1.0);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString source_;
    std::unique_ptr<SvgPicture> picture_;
    std::optional<QColor> tint_;
    BoxFit fit_ = BoxFit::contain;
};

}  // namespace engine
