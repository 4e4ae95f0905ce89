#pragma once
// What the lobby shows under the hall bar: at the left a narrow side panel with the provider bar
// (for the halls shown as a grid) over the search, bulletin and more buttons; at the right the
// chosen platform's games in the grid, or the hall's platforms as cards. Each new set of
// platforms starts again at the first platform.

#include "model/game_catagory.h"

#include <QList>
#include <QWidget>

class GameListGridview;
class GameListListView;
class MakerBar;
class MyIndexMoreBtn;
namespace engine {
class Route;
}

class MySlotPage : public QWidget {
    Q_OBJECT
public:
    explicit MySlotPage(QWidget* parent = nullptr);

    void setPlatforms(QList<GameCatagory> platforms, bool listMode, qint64 hallId);
    const QList<GameCatagory>& platforms() const { return platforms_; }
    bool listMode() const { return listMode_; }
    qint64 hallId() const { return hallId_; }
    int chosenPlatform() const { return chosen_; }

    MakerBar* makerBar() const { return makerBar_; }
    // None until a hall first shows its games as a grid, or as a list.
    GameListGridview* grid() const { return grid_; }
    GameListListView* list() const { return list_; }
    QWidget* searchButton() const { return searchButton_; }
    QWidget* bulletinButton() const { return bulletinButton_; }
    MyIndexMoreBtn* moreButton() const { return moreButton_; }

    // The side buttons, as a tap runs them.
    engine::Route* openSearch();
    engine::Route* openBulletin();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void choosePlatform(int position);
    void layoutChildren();
    int buttonColumnHeight() const;

    QList<GameCatagory> platforms_;
    bool listMode_ = false;
    qint64 hallId_ = 0;
    int chosen_ = 0;

    MakerBar* makerBar_;
    QWidget* searchButton_;
    QWidget* bulletinButton_;
    MyIndexMoreBtn* moreButton_;
    GameListGridview* grid_ = nullptr;
    GameListListView* list_ = nullptr;
};
