#pragma once
// A picture shipped with the app ("assets/..."), drawn with a box fit: the fallback banner of a
// slider, a panel's stretched background, a small icon. A picture that is not there draws
// nothing (engine::assets reports it once).

#include "engine/box_fit.h"

#include <QColor>
#include <QWidget>
#include <optional>

namespace kit {

class AssetPicture : public QWidget {
    Q_OBJECT
public:
    AssetPicture(const QString& asset, BoxFit fit, QWidget* parent = nullptr);

    QString asset() const { return asset_; }
    BoxFit fit() const { return fit_; }
    // Drawn in one colour (the picture's shape), as small grey icons are.
    void setTint(std::optional<QColor> tint);
    // Rounds the corners of what is drawn (all four, or only the lower two).
    void setCornerRadius(qreal radius, bool bottomOnly = false);

    // The picture's own size (logical pixels), or an empty size when it is missing.
    QSize pictureSize() const;
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString asset_;
    BoxFit fit_;
    std::optional<QColor> tint_;
    qreal radius_ = 0;
    bool bottomOnly_ = false;
};

}  // namespace kit
