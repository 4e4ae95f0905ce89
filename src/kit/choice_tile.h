#pragma once
// The pieces a money form marks a choice with, in every layout's colours:
//
// - ChoiceTile: one tile of the deposit forms (a payment type, or a channel of the channel form):
//   a light rounded box with the picture (fitted to a width) and the title under it in at most two
//   lines, broken between words and smaller before it is cut; the chosen tile wears a gradient
//   frame and a round tick badge at its lower right, which the content keeps above. A
//   look may fill the whole chosen tile with the gradient instead, and leave the badge out (the
//   template-5 deposit page's pills).
// - ChoiceFrame: the frame around a bank card in the card rows of the deposit and withdrawal
//   forms: a gradient ring around the chosen card, nothing around the others.
//
// Neither knows which one is chosen: the form tells them (setChosen).

#include "kit/paint.h"
#include "kit/tappable.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QMargins>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <optional>

class QPainter;
namespace engine {
class NetworkImage;
}

namespace kit {

class ChoiceTile : public Tappable<QWidget> {
    Q_OBJECT
public:
    struct Look {
        QColor fill;
        QColor text;
        qreal titleSize = 12;
        QFont::Weight titleWeight = QFont::Medium;
        qreal radius = 10;
        int frameWidth = 6;          // the chosen tile's frame; the content keeps inside it always
        QLinearGradient frame;       // in fractions of the tile (object mode)
        int pictureGap = 10;         // between the picture and the title
        std::optional<QMargins> content;  // the content from the edges; none: the frame's width
        bool chosenFills = false;    // the chosen tile is the gradient all over, not framed
        int badgeSize = 30;          // 0: no badge
        qreal badgeTick = 16;
        QColor badge;
        QColor tick;
    };

    // `pictureWidth`: the picture's width; no picture when `picture` is none.
    ChoiceTile(const Look& look, const QString& title, std::optional<QUrl> picture, QSize size, int pictureWidth,
               std::function<void()> onTap, QWidget* parent = nullptr);

    // The width of a tile of `look` that holds `title` on one line, its content at least `least`
    // wide.
    static int fittingWidth(const Look& look, const QString& title, int least = 0);

    QString title() const { return title_; }
    bool isChosen() const { return chosen_; }
    void setChosen(bool chosen);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look look_;
    QString title_;
    engine::NetworkImage* picture_ = nullptr;
    QWidget* badge_ = nullptr;
    bool chosen_ = false;
};

class ChoiceFrame : public QWidget {
    Q_OBJECT
public:
    struct Look {
        int width = 3;
        qreal radius = 13;
        QLinearGradient ring;  // in fractions of the frame (object mode)
    };

    // Takes `card` as its content.
    ChoiceFrame(const Look& look, QWidget* card, QWidget* parent = nullptr);

    QWidget* card() const { return card_; }
    bool isChosen() const { return chosen_; }
    void setChosen(bool chosen);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Look look_;
    QWidget* card_;
    bool chosen_ = false;
};

}  // namespace kit
