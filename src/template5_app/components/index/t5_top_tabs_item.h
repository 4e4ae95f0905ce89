#pragma once
// A hall tab of the template-5 lobby: the hall's picture ("assets/template5/toptabs/<code>.png")
// in a square box, 70 wide, or a fifth of the screen less 20 where that fifth is 90 or less;
// a tap anywhere on it reports the tap. The selected tab's picture pulses gently in size, and a
// ring in the margin around it marks it. A
// category without a code shows nothing and takes no room.

#include "kit/tappable.h"
#include "model/game_catagory.h"

#include <QWidget>
#include <functional>

class QVariantAnimation;
namespace kit {
class OnScreen;
}

class T5TopTabsItem : public kit::Tappable<QWidget> {
    Q_OBJECT
public:
    T5TopTabsItem(bool selected, TopGameCatagory catagory, std::function<void()> onTap, QWidget* parent = nullptr);

    // The box's width on a screen of that width.
    static int boxWidth(int screenWidth);
    static QString asset(const QString& code);

    bool isSelected() const { return selected_; }
    const TopGameCatagory& catagory() const { return catagory_; }
    bool isPulsing() const;
    // The picture's scale now (1 at rest).
    qreal scale() const { return scale_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void breathe(bool onScreen);

    bool selected_;
    TopGameCatagory catagory_;
    QVariantAnimation* pulse_ = nullptr;
    kit::OnScreen* onScreen_ = nullptr;
    qreal scale_ = 1;
};
