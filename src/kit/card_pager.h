#pragma once
// Cards side by side in a row the player swipes through one page at a time: the receiving bank
// accounts of a bank-transfer deposit, the bound cards of a withdrawal. Each page takes a share of
// the row's width, so the neighbours show at both sides; the page in view is drawn at full size
// and the others slightly smaller. The pager knows nothing of selection: a tap on a page (not on
// a button inside it) is reported, and the screen frames the chosen card.
//
// A drag that goes sideways turns the page (a button pressed at its start is let go without a
// click); a short press and release is a tap. A horizontal wheel turns the page too.

#include <QList>
#include <QPointer>
#include <QWidget>

class QVariantAnimation;

namespace kit {

class CardPager : public QWidget {
    Q_OBJECT
public:
    struct Look {
        int height = 260;
        qreal pageFraction = 0.85;  // of the row's width
        qreal sideScale = 0.95;     // pages other than the one in view
        int turnMs = 250;
    };

    explicit CardPager(Look look, QWidget* parent = nullptr);
    ~CardPager() override;

    // Replaces the pages (taking them); the page in view stays where it is while it exists.
    void setPages(const QList<QWidget*>& pages);
    int count() const { return int(slots_.size()); }
    // The page widget at `index` as the screen gave it.
    QWidget* page(int index) const;
    int current() const { return current_; }
    // Turns to `index` (animated unless asked otherwise).
    void setCurrent(int index, bool animated = true);
    // How large a page is drawn: 1 for the page in view.
    qreal scaleOf(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void currentChanged(int index);
    void tapped(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    class Slot;
    int pageWidth() const;
    void placePages();
    void watch(QWidget* widget);
    int pageOf(const QObject* object) const;
    void settle(int index);
    void press(const QPointF& global, const QObject* target);
    bool move(const QPointF& global, QObject* target);
    bool release(const QObject* target);

    Look look_;
    QList<Slot*> slots_;
    int current_ = 0;
    qreal position_ = 0;  // the page in the middle of the row, fractions while it moves
    QVariantAnimation* turn_;
    // The press under way.
    const QEvent* lastPress_ = nullptr;
    quint64 lastPressTime_ = 0;
    bool pressed_ = false;
    bool dragging_ = false;
    bool cancelling_ = false;
    QPointF pressGlobal_;
    qreal pressPosition_ = 0;
    int pressedPage_ = -1;
};

}  // namespace kit
