#pragma once
// The near-black frame of the default layout's promotion dialogs (a promotion's detail, the
// player's records): a rounded box at most 500 wide, the content scrolling in it, and a bar of
// buttons laid over the box's lower edge. The content ends with free space of the caller's, so
// the bar covers none of it once scrolled to the end. The box follows the window: as high as its
// content wants (at least the caller's least height), never higher than the window allows.
//
// Partners: PromoDetailCard, PromotionJoinListDialog, origin_layout::openDialog.

#include <QBrush>
#include <QWidget>

class QScrollArea;
namespace engine {
class Route;
}

class PromoDialogFrame : public QWidget {
    Q_OBJECT
public:
    // `content` scrolls; `bar` (may be none) lies over the lower edge, `barHeight` high. The box is at least
    // `minHeight` high, and at least `minWindowShare` of the window's height.
    PromoDialogFrame(QWidget* content, QWidget* bar, int barHeight, int minHeight, qreal minWindowShare = 0,
                     QWidget* parent = nullptr);

    // Pushes `dialog`, which holds `frame`, as a dialog over `context` (a tap beside it closes
    // it) and keeps the frame fitted to the window.
    static engine::Route* show(QWidget* context, QWidget* dialog, PromoDialogFrame* frame);

    // Sizes the box for a window of `window`.
    void fitTo(const QSize& window);

    // The box's fill (near-black unless set).
    void setFill(const QBrush& fill);

    QScrollArea* scrollArea() const { return scroll_; }
    QWidget* bar() const { return bar_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QBrush fill_;
    QScrollArea* scroll_;
    QWidget* content_;
    QWidget* bar_;
    int barHeight_;
    int minHeight_;
    qreal minWindowShare_;
    // The window the box was last fitted to; none before it is shown.
    QSize window_;
};
