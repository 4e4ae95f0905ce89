#pragma once
// The small controls with which a player picks a game provider or a hall in the default lobby
// (the template-5 grid takes the first two as they are):
// - GameMakerBar: every platform as a tile in a grid, the selected one gold;
// - AnimatedGmRow: a row of provider logos that scrolls sideways, with arrows from 5 platforms
//   on; it keeps its own selection (from the first) and reports a tap on another logo only;
// - AnimatedMenuItem: one logo of that row over its background picture;
// - TopTabsItem: one hall tab of the lobby's strip.
// They show what they are given and report taps; the grid or the lobby decides.

#include "kit/tappable.h"
#include "model/game_catagory.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QScrollArea;
class QVariantAnimation;
namespace kit {
class OnScreen;
}
namespace engine {
class NetworkImage;
}

class GameMakerBar : public kit::Tappable<QWidget> {
    Q_OBJECT
public:
    explicit GameMakerBar(QWidget* parent = nullptr);

    void setPlatforms(QList<GameCatagory> platforms, int selectedIndex);
    void setSelectedIndex(int selectedIndex);
    int selectedIndex() const { return selected_; }
    const QList<GameCatagory>& platforms() const { return platforms_; }

    // Tiles of at most 120 and 5 between them: the width / 125, rounded up.
    static int columnsFor(int width);
    QRect tileRect(int position) const;
    // The logo of a tile; none for a platform that shows its title.
    engine::NetworkImage* logo(int position) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

signals:
    // Also for the tile already selected.
    void tapped(int position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeLogos();

    QList<GameCatagory> platforms_;
    QList<engine::NetworkImage*> logos_;  // one per platform, none without "img"
    int selected_ = 0;
};

class AnimatedMenuItem : public kit::Tappable<QWidget> {
    Q_OBJECT
public:
    // `child` is centred over the background picture; the item is `size` square.
    AnimatedMenuItem(bool isSelected, int size, QWidget* child, QWidget* parent = nullptr);

    bool isSelected() const { return selected_; }
    QWidget* child() const { return child_; }
    // The background picture: "gm_bottom" for the selected item, "gm_bottom_selected" for the
    // others (so the design has it).
    static QString backgroundAsset(bool isSelected);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool selected_;
    QWidget* child_;
};

class AnimatedGmRow : public QWidget {
    Q_OBJECT
public:
    explicit AnimatedGmRow(QWidget* parent = nullptr);
    ~AnimatedGmRow() override;

    // `selectedIndex`: the logo shown selected (a row that takes over from another keeps its choice).
    void setPlatforms(QList<GameCatagory> platforms, int selectedIndex = 0);
    const QList<GameCatagory>& platforms() const { return platforms_; }
    int selectedIndex() const { return selected_; }

    // Wide sizes when the row is offered more than 700.
    bool isWide() const { return wide_; }
    int itemSize() const;
    AnimatedMenuItem* item(int position) const { return items_.value(position); }
    QWidget* leftArrow() const { return left_; }
    QWidget* rightArrow() const { return right_; }
    QScrollArea* scrollArea() const { return scroll_; }
    // Where an arrow scrolls to from `offset`: 300 back (not below 0) or on (not past `maximum`).
    static int leftTarget(int offset);
    static int rightTarget(int offset, int maximum);

    // A tap on a logo: a logo other than the selected one becomes selected and is reported.
    void tap(int position);
    void scrollLeft();
    void scrollRight();

    QSize sizeHint() const override;

signals:
    void tapped(int position);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void playPulse(bool onScreen);
    void placeArrows();
    void scrollTo(int offset);

    QList<GameCatagory> platforms_;
    int selected_ = 0;
    bool wide_ = false;
    bool built_ = false;
    QScrollArea* scroll_;
    QWidget* row_;
    QList<AnimatedMenuItem*> items_;
    QWidget* left_;
    QWidget* right_;
    QVariantAnimation* scrolling_;
    QVariantAnimation* pulse_;
    kit::OnScreen* onScreen_ = nullptr;
};

class TopTabsItem : public kit::Tappable<QWidget> {
    Q_OBJECT
public:
    TopTabsItem(bool isSelected, TopGameCatagory catagory, QWidget* parent = nullptr);

    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    const TopGameCatagory& catagory() const { return catagory_; }

    // The hall icon: "assets/toptabs/icon_" + code + "_selected.png" when selected, else without
    // "_selected".
    static QString iconAsset(const QString& code, bool isSelected);
    // The colour of the icon's badge: transparent when selected, else the theme's.
    static QColor bottomColor(bool isSelected);

    QSize sizeHint() const override;

signals:
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool selected_;
    TopGameCatagory catagory_;
};
