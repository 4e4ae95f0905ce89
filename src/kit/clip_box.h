#pragma once
// A box that shows the top of a column: the column keeps its own height (it does not scroll by
// itself) and the box clips it; the box's height moves to a new value over a given time (the
// further contacts of the account-binding screens, closed to the top of their first field).

#include <QWidget>

class QVariantAnimation;

namespace kit {

class ClipBox : public QWidget {
    Q_OBJECT
public:
    // Takes `content` as its column; starts `height` high.
    ClipBox(QWidget* content, int height, QWidget* parent = nullptr);

    QWidget* content() const { return content_; }
    // Moves the height to `height` over `ms` milliseconds (from where a move under way stands).
    void moveTo(int height, int ms);
    // Where the height is going (the height itself once a move has ended).
    int target() const { return target_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeContent();

    QWidget* content_;
    QVariantAnimation* move_;
    int target_;
};

}  // namespace kit
