#pragma once
// The lobby of the Malaysia home page: the site's halls as a tab bar and, under it, the chosen
// hall's platforms (MySlotPage). The first hall is shown once the halls arrive; a tap on a hall
// asks for its platforms and shows them, and the hall, when they come. An answer for a hall the
// player has left since is dropped, and a failed request leaves the hall and the platforms shown
// as they were.
//
// Halls that could not be asked for (the site away) leave the failure with its retry where the
// games go, beside the side panel, and are asked for again when the lobby is shown again or the
// push channel connects again (kit::PartLoad).

#include "kit/guarded.h"
#include "model/game_catagory.h"

#include <QCoroTask>
#include <QList>
#include <QWidget>

class CatagoryTabBar;
class MySlotPage;
namespace kit {
class PartLoad;
}

class MyIndexPage : public QWidget {
    Q_OBJECT
public:
    explicit MyIndexPage(QWidget* parent = nullptr);
    ~MyIndexPage() override;

    // The hall whose platforms are shown; 0 before any.
    qint64 hallId() const { return hallId_; }
    const QList<GameHall>& halls() const { return halls_; }
    const QList<GameCatagory>& platforms() const { return platforms_; }
    CatagoryTabBar* tabBar() const { return tabBar_; }
    MySlotPage* slotPage() const { return slotPage_; }
    // The halls' load, and its failure where the games go.
    kit::PartLoad* hallsLoad() const { return hallsLoad_; }

    // A hall chosen in the tab bar.
    void chooseHall(qint64 hallId);

signals:
    // The halls have been looked at (an empty list when there are none or the request failed),
    // also each time they are asked for again.
    void hallsLoaded();
    // A hall's platforms are shown.
    void platformsShown(qint64 hallId);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeChildren();
    QCoro::Task<void> loadHalls();
    QCoro::Task<void> loadPlatforms(qint64 hallId);

    qint64 hallId_ = 0;
    QList<GameHall> halls_;
    QList<GameCatagory> platforms_;
    CatagoryTabBar* tabBar_;
    MySlotPage* slotPage_;
    kit::PartLoad* hallsLoad_;
    // The latest hall choice: the answer of an earlier one is not shown.
    kit::Purpose hallPlatforms_{this};
};
