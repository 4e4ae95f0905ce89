#include "pages/index_page.h"

#include "component/origin_style.h"
#include "component/provider_menus.h"
#include "engine/after_paint.h"
#include "flows/failure_handler.h"
#include "flows/lobby.h"
#include "flows/part_load.h"
#include "kit/guarded.h"
#include "kit/layout_kit.h"
#include "kit/page_scaffold.h"
#include "kit/solid_bar.h"
#include "pages/gsp/category_page_frame.h"
#include "pages/gsp/grid_category_pages.h"
#include "pages/origin_page_table.h"
#include "util/theme/theme_manager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The grid page of a hall that the lobby shows as a game grid; none for another hall.
IndexPage::PageMaker gridPage(qint64 hallId)
{
    const GridHall* row = gridHallOf(hallId);
    if (!row)
        return {};
    return [row](qint64, const QList<SiteFloat>& floats) -> QWidget* { return new GridCategoryPage(*row, floats); };
}

// The tab strip: the theme's gradient, else its colour.
class TabStrip : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), ThemeManager::instance().toptabFill(QRectF(rect())));
    }
};

}  // namespace

std::optional<IndexPage::Hall> IndexPage::hallOf(qint64 hallId)
{
    const auto& lb = originStyles().lobby;
    const auto hall = [hallId](const char* code, const QColor& color) {
        const PageMaker other = origin_pages::hallPage(hallId);
        return std::optional<Hall>(Hall{QString::fromLatin1(code), color, other ? other : gridPage(hallId)});
    };
    switch (hallId) {
    case 1: return hall("slot", lb.slot);
    case 2: return hall("live", lb.live);
    case 3: return hall("sport", lb.sport);
    case 4: return hall("lottery", lb.lottery);
    case 5: return hall("rngtable", lb.rngtable);
    case 7: return hall("cockfight", lb.cockfight);
    case 8: return hall("arcade", lb.arcade);
    case 9: return hall("fish", lb.fish);
    case 10: return hall("hot", lb.hot);
    case 11: return hall("recent", lb.recent);
    default: return std::nullopt;
    }
}

IndexPage::IndexPage(int initialTab, QWidget* parent) : IndexPage(Look{}, initialTab, parent) {}

IndexPage::IndexPage(Look look, int initialTab, QWidget* parent)
    : QWidget(parent),
      look_(std::move(look)),
      selected_(initialTab),
      strip_(look_.strip ? new TabStrip(this) : new QWidget(this)),
      stage_(new QWidget(this)),
      hallsLoad_(new kit::PartLoad(this, origin_style::lobbyPartLook(),
                                   [this] { kit::detach(start(), "loading the lobby's halls"); }))
{
    const auto& lb = originStyles().lobby;
    if (!look_.hallOf)
        look_.hallOf = &IndexPage::hallOf;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (look_.strip) {
        strip_->setFixedHeight(lb.stripHeight);
        auto* row = new QHBoxLayout(strip_);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
    }
    column->addWidget(strip_);
    auto* stack = new QVBoxLayout(stage_);
    stack->setContentsMargins(0, 0, 0, 0);
    // Shown only while there are no pages: after them in the stage, whatever pages come later.
    hallsLoad_->failure()->setParent(stage_);
    stack->addWidget(hallsLoad_->failure());
    column->addWidget(stage_, 1);
    // Asked for once the lobby is on screen: sending the requests, and taking an answer that
    // comes back quickly, held up the first frame of the home page.
    engine::afterNextPaint(this, [this] { kit::detach(start(), "loading the lobby's halls"); });
}

IndexPage::~IndexPage() = default;

QCoro::Task<void> IndexPage::start()
{
    const auto halls = co_await kit::guarded(this, kit::lobby::halls());
    if (halls.dropped)
        co_return;
    if (halls.error) {
        hallsLoad_->failed(halls.error);
        emit loaded();
        co_return;
    }
    hallsLoad_->answered();
    // The hall game list is asked for as the site expects, but its answer is not used: a failure
    // of it must not keep the halls from showing.
    const auto makers = co_await kit::guarded(this, kit::lobby::makers());
    if (makers.dropped)
        co_return;
    const auto floats = co_await kit::guarded(this, kit::lobby::siteFloats());
    if (floats.dropped)
        co_return;
    siteFloats_ = floats.value.value_or(QList<SiteFloat>());
    halls_ = halls.value.value_or(QList<GameHall>());
    addSubPages(halls_);
    started_ = true;
    rebuild();
    emit loaded();
}

void IndexPage::addSubPages(const QList<GameHall>& halls)
{
    for (const GameHall& gameHall : halls) {
        const std::optional<Hall> hall = look_.hallOf(gameHall.id);
        if (!hall)
            continue;
        categories_.append(TopGameCatagory{hall->code, gameHall.title, hall->color});
        makers_.append({gameHall.id, hall->page});
        pages_.append(nullptr);
    }
}

QWidget* IndexPage::makePage(int position)
{
    if (QWidget* made = pages_.at(position))
        return made;
    const auto& [hallId, make] = makers_.at(position);
    QWidget* page = make ? make(hallId, siteFloats_) : nullptr;
    if (!page)
        page = new CategoryPageFrame(hallId, siteFloats_);
    page->setParent(stage_);
    page->hide();
    // In the stage's order, whatever order the pages are made in.
    int at = 0;
    for (int i = 0; i < position; ++i)
        at += pages_.at(i) ? 1 : 0;
    static_cast<QVBoxLayout*>(stage_->layout())->insertWidget(at, page);
    pages_[position] = page;
    return page;
}

void IndexPage::selectTab(int position)
{
    if (position < 0 || position >= categories_.size())
        return;
    selected_ = position;
    rebuild();
}

void IndexPage::showTabs()
{
    auto* row = static_cast<QHBoxLayout*>(strip_->layout());
    if (tabs_.size() != categories_.size()) {
        qDeleteAll(tabs_);
        tabs_.clear();
        for (int i = 0; i < categories_.size(); ++i) {
            auto* tab = new TopTabsItem(i == selected_, categories_[i], strip_);
            connect(tab, &TopTabsItem::tapped, this, [this, i] { selectTab(i); });
            row->addWidget(tab, 1);
            tabs_.append(tab);
        }
    }
    for (int i = 0; i < tabs_.size(); ++i)
        tabs_[i]->setSelected(i == selected_);
}

void IndexPage::rebuild()
{
    showTabs();
    // A hall's page is made when its tab is first chosen: each one starts its own requests and
    // pictures (its slider's banners, its grid, its footer's logos), which a hall the player never
    // opens would otherwise hold from the start.
    if (selected_ >= 0 && selected_ < pages_.size())
        makePage(selected_);
    for (int i = 0; i < pages_.size(); ++i)
        if (pages_[i])
            pages_[i]->setVisible(i == selected_);
    update();
}

void IndexPage::paintEvent(QPaintEvent*)
{
    const auto& lb = originStyles().lobby;
    QPainter p(this);
    const QRectF area(stage_->geometry());
    const ThemeManager& theme = ThemeManager::instance();
    if (pages_.isEmpty()) {
        p.fillRect(area, lb.emptyGround);
        return;
    }
    if (!look_.ground)
        return;
    p.fillRect(area, theme.indexContentBgColor());
    if (theme.indexContentLg())
        p.fillRect(area, theme.indexContentLg()->brush(area));
}

// ---- MePage -------------------------------------------------------------------------------------

MePage::MePage(QWidget* parent) : QWidget(parent), body_(new QLabel(QStringLiteral("123"), this))
{
    const auto& lb = originStyles().lobby;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(kit::solidBar(lb.meBarHeight, lb.meBar, this));
    column->addWidget(body_, 1, Qt::AlignLeft | Qt::AlignTop);
}

QString MePage::bodyText() const
{
    return body_->text();
}
