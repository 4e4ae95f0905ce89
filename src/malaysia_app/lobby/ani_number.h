#pragma once
// The jackpot ticker over the Malaysia home page's jackpot banner: the logo of one provider
// beside its jackpot figure, which counts up to each new figure over 15 seconds. The figures of
// every provider are asked for about every 30 seconds (kit::JackpotCounter, the ticker's
// settings: a tick while a game is open sends nothing and the cycle goes on, so the figures come
// back when the game closes); a tap moves on to the next provider. Nothing runs after the ticker
// is gone.
//
// NumPainter draws the figure: an outlined, shadowed gold number. The ticker's width is the
// banner's: a figure too long for the room beside the logo is written smaller, rather than past
// the banner's edges.

#include "engine/clock.h"
#include "flows/jackpot_counter.h"
#include "kit/tappable.h"

#include <QHash>
#include <QImage>
#include <QPainterPath>
#include <QWidget>

class NumPainter {
public:
    // The width the figure takes at `textSize`: its text's, within the ticker's least and most.
    static int widthFor(const QString& text, int textSize);
    // The size at which `text` with its outline fits `width`: the ticker's own size when it does.
    static int fittedSize(const QString& text, int width);
    // Draws `text` of `textSize` centred in `box`.
    void paint(QPainter& painter, const QRectF& box, const QString& text, int textSize, qreal devicePixelRatio);
    // How far the outline and the shadow reach beyond the text's box.
    static int inkMargin();
    // The text as a path, as `paint` fills it.
    static QPainterPath textPath(const QRectF& box, const QString& text, int textSize);

private:
    // A character's outline (the stroke and the glyph together) and that outline blurred, as
    // black masks in device pixels, each placed from the character's pen.
    struct Ink {
        QImage outline;
        QPoint outlineAt;
        QImage shadow;
        QPoint shadowAt;
    };
    // A pen stands at a whole device pixel and one of these fractions of one.
    static constexpr int kFractions = 4;
    static constexpr int kMostInks = 256;

    static QPointF penOf(const QRectF& box, const QString& text, int textSize);
    Ink inkOf(QChar c, int textSize, qreal dpr, QPoint fraction);

    QHash<quint64, Ink> inks_;  // at inkDpr_
    qreal inkDpr_ = 0;
};

class AniNumber : public kit::Tappable<QWidget> {
    Q_OBJECT
public:
    explicit AniNumber(QWidget* parent = nullptr);
    // Tests: the requests and the clock to use.
    AniNumber(kit::JackpotCounter::Request request, engine::Clock& clock, QWidget* parent = nullptr);
    ~AniNumber() override;

    kit::JackpotCounter* counter() const { return counter_; }
    // The figure shown now ("" while there is none yet).
    QString shownText() const;
    // The logo of the provider shown.
    QWidget* logo() const { return logo_; }
    // The tap: the next provider.
    void changeType();
    // The size the figure is written at now: the ticker's own, or less when the logo and the
    // figure would not fit its width.
    int textSize() const;
    // Where the figure is drawn (its text centred in it), in the ticker's coordinates.
    QRect figureBox() const { return figureRect(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showProvider();
    QRect figureRect() const;
    // The figure's box with what its outline and shadow draw around it.
    QRect inkRect() const;
    // The width the figure may take beside the logo.
    int figureRoom() const;
    void place();

    kit::JackpotCounter* counter_;
    QWidget* logo_ = nullptr;
    QRect drawn_;  // where the last figure was drawn, with its ink
    NumPainter painter_;
};
