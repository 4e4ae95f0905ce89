#pragma once
// One tile of the deposit forms of the report centre: a payment type of the deposit tab or a
// channel of the channel form, in the report centre's colours (kit::ChoiceTile): a light rounded
// box with the picture and the title; the chosen tile wears a gold frame and a green tick badge.

#include "kit/choice_tile.h"

class ReportDepositTile : public kit::ChoiceTile {
    Q_OBJECT
public:
    // `pictureWidth`: the picture's width; none when the tile shows no picture.
    ReportDepositTile(const QString& title, std::optional<QUrl> picture, QSize size, int pictureWidth,
                      std::function<void()> onTap, QWidget* parent = nullptr);

    // The tile edge for a window: a third of its width, at most the style's largest.
    static int edgeFor(int screenWidth);
};
