#pragma once
// One tile of the deposit forms: a payment type of the deposit tab or a channel of the channel
// form. A light rounded box with the picture (fitted to a width) and the title under it, at most
// two lines; the chosen tile wears a gradient frame and a green tick badge at its lower right.

#include "malaysia_app/widget/tap_label.h"

#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <optional>

namespace engine {
class NetworkImage;
}

class ReportDepositTile : public Tappable<QWidget> {
    Q_OBJECT
public:
    // `pictureWidth`: the picture's width; none when the tile shows no picture.
    ReportDepositTile(const QString& title, std::optional<QUrl> picture, QSize size, int pictureWidth,
                      std::function<void()> onTap, QWidget* parent = nullptr);

    QString title() const { return title_; }
    bool isChosen() const { return chosen_; }
    void setChosen(bool chosen);

    // The tile edge for a window: a third of its width, at most the style's largest.
    static int edgeFor(int screenWidth);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    engine::NetworkImage* picture_ = nullptr;
    QWidget* badge_ = nullptr;
    bool chosen_ = false;
};
