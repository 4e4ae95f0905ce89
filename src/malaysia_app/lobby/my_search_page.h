#pragma once
// The game search of the Malaysia lobby, pushed by the side panel's search button with the chosen
// platform's games, the hall's platforms and whether the hall lists its platforms. Five names
// drawn from the candidates are offered as chips; the results follow the field's text when the
// search button or a chip is tapped (typing alone changes nothing below), shown in the lobby's
// grid or platform list, from which games launch as in the lobby.

#include "model/game_catagory.h"
#include "util/random_util.h"

#include <QList>
#include <QWidget>

class QLineEdit;
class GameListGridview;
class GameListListView;

class MySearchPage : public QWidget {
    Q_OBJECT
public:
    MySearchPage(QList<Game> games, QList<GameCatagory> platforms, bool listMode, QWidget* parent = nullptr,
                 const random_util::RandomSource& random = random_util::systemSource());

    bool listMode() const { return listMode_; }
    // The games the page searches: the platform's games, or one per platform in list mode.
    const QList<Game>& candidates() const { return candidates_; }
    const QList<Game>& picks() const { return picks_; }
    QList<QWidget*> chips() const { return chips_; }
    QLineEdit* field() const { return field_; }
    GameListGridview* grid() const { return grid_; }
    GameListListView* list() const { return list_; }
    QWidget* searchButton() const { return searchButton_; }
    QWidget* backButton() const { return backButton_; }

    // The search button: the results follow the field's text.
    void tapSearch();
    // A chip: its title into the field, and the results follow.
    void tapPick(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showResults();
    void layoutChildren();

    QList<Game> games_;
    QList<GameCatagory> platforms_;
    bool listMode_;
    QList<Game> candidates_;
    QList<Game> picks_;

    QWidget* backButton_;
    QWidget* fieldBox_;
    QLineEdit* field_;
    QWidget* searchButton_;
    QWidget* orLine_;
    QList<QWidget*> chips_;
    GameListGridview* grid_ = nullptr;
    GameListListView* list_ = nullptr;
};
