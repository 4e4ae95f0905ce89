#include "malaysia_app/lobby/my_index_page.h"

#include "engine/after_paint.h"
#include "flows/lobby.h"
#include "flows/part_load.h"
#include "kit/page_scaffold.h"
#include "malaysia_app/lobby/catagory_tab_bar.h"
#include "malaysia_app/lobby/my_slot_page.h"
#include "malaysia_app/lobby/my_type_util.h"
#include "malaysia_app/style/my_style.h"

MyIndexPage::MyIndexPage(QWidget* parent)
    : QWidget(parent),
      tabBar_(new CatagoryTabBar(this)),
      slotPage_(new MySlotPage(this)),
      hallsLoad_(new kit::PartLoad(this, my_style::styleSet().page,
                                   [this] { QCoro::connect(loadHalls(), this, [] {}); }))
{
    connect(hallsLoad_, &kit::PartLoad::changed, this, &MyIndexPage::placeChildren);
    connect(tabBar_, &CatagoryTabBar::hallChosen, this, &MyIndexPage::chooseHall);
    // Asked for once the lobby is on screen: sending the requests, and taking an answer that
    // comes back quickly, held up the first frame of the home page.
    engine::afterNextPaint(this, [this] { QCoro::connect(loadHalls(), this, [] {}); });
}

MyIndexPage::~MyIndexPage() = default;

void MyIndexPage::resizeEvent(QResizeEvent*)
{
    placeChildren();
}

void MyIndexPage::placeChildren()
{
    tabBar_->setGeometry(0, 0, width(), tabBar_->height());
    slotPage_->setGeometry(0, tabBar_->height(), width(), qMax(0, height() - tabBar_->height()));
    // Where the games go: the side panel's buttons stay within reach.
    const int side = myStyles().lobby.side.width;
    hallsLoad_->failure()->setGeometry(side, tabBar_->height(), qMax(0, width() - side), slotPage_->height());
}

QCoro::Task<void> MyIndexPage::loadHalls()
{
    const auto answer = co_await kit::guarded(this, kit::lobby::halls());
    if (answer.dropped)
        co_return;
    if (answer.error)
        hallsLoad_->failed(answer.error);
    else
        hallsLoad_->answered();
    halls_ = answer.value.value_or(QList<GameHall>());
    tabBar_->setHalls(halls_);
    emit hallsLoaded();
    // No halls: an empty bar, and no platforms to ask for.
    if (halls_.isEmpty())
        co_return;
    hallId_ = halls_.first().id;
    co_await loadPlatforms(hallId_);
}

void MyIndexPage::chooseHall(qint64 hallId)
{
    QCoro::connect(loadPlatforms(hallId), this, [] {});
}

QCoro::Task<void> MyIndexPage::loadPlatforms(qint64 hallId)
{
    const auto answer = co_await hallPlatforms_.await(kit::lobby::platforms(hallId));
    // The player has chosen another hall since, or the lobby is gone.
    if (answer.dropped)
        co_return;
    // A failure leaves the hall and its platforms as they are.
    if (!answer.value)
        co_return;
    hallId_ = hallId;
    platforms_ = *answer.value;
    for (int i = 0; i < halls_.size(); ++i) {
        if (halls_[i].id == hallId_) {
            tabBar_->setSelectedPosition(i);
            break;
        }
    }
    slotPage_->setPlatforms(platforms_, my_type_util::isListHall(hallId_), hallId_);
    emit platformsShown(hallId_);
}
