// One page of 200 records of each kind in the record tabs and pages of each layout, offscreen
// at phone size:
//  - BM_ReadPage/kind: the reply's bytes read into the page (the record readers);
//  - BM_ShowPage/kind/layout: the same page read, taken by the controller (the rows reset, the
//    frame shows its cards and pager) and the window's first picture painted, as a player sees
//    it after a page arrives. Only the cards on screen are painted; the list measures every row.
// kind 0 is the order cards (the inquiry), 1 the transactions, 2 the bets. layout 0 is the
// Malaysia report centre's tabs, 1 the default layout's record pages, 2 template-5's (the
// default pages in the template-5 frame); a page is handed its records directly, the request
// its own controller would send first left out. The aim is under 16 ms for BM_ShowPage (one
// frame at 60 Hz). Counter: the load average at the start.

#include "component/bet_record_card.h"
#include "component/origin_style.h"
#include "component/transaction_card.h"
#include "kit/list_view.h"
#include "kit/page_scaffold.h"
#include "flows/records/record_frame.h"
#include "flows/records/record_list.h"
#include "flows/records/record_rows.h"
#include "malaysia_app/style/my_style.h"
#include "model/json_reader.h"
#include "model/money/records.h"
#include "pages/record_list_page.h"
#include "template5_app/components/setting/t5_sub_page.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int kRecords = 200;
constexpr QSize kPhone{390, 844};

double loadAverage()
{
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

QByteArray pageOf(const QByteArray& records)
{
    return R"({"code":0,"message":"","data":{"total":4000,"per_page":200,"current_page":1,"last_page":20,"data":[)"
        + records + "]}}";
}

QByteArray orders()
{
    QByteArray out;
    for (int i = 0; i < kRecords; ++i) {
        const QByteArray n = QByteArray::number(i);
        out += QByteArray(i ? "," : "") + R"({"order_id":"D20240515000)" + n + R"(","amount":")" + QByteArray::number(100 + i)
            + R"(","fee":"0","actual_amount":")" + QByteArray::number(i % 3 - 1) + R"(","status":)" + QByteArray::number(i % 4)
            + R"(,"status_text":{"en":"Approved","cn":"已通过"},"create_time":)" + QByteArray::number(1715740000 + i * 60)
            + R"(,"success_time":)" + (i % 2 ? QByteArray("0") : QByteArray::number(1715743600 + i * 60))
            + R"(,"title":"Online banking","level_title":"VIP 2","bank_name":"Maybank","bank_account":"PELLORIN SDN BHD",)"
              R"("bank_no":"5140 1234 5678","player_bank_account":"Ally Tan","player_bank_no":"1122 3344 55",)"
              R"("player_remark":"Evening top-up )" + n + R"("})";
    }
    return pageOf(out);
}

QByteArray transactions()
{
    QByteArray out;
    for (int i = 0; i < kRecords; ++i) {
        const QByteArray n = QByteArray::number(i);
        out += QByteArray(i ? "," : "") + R"({"amount_type":"Transfer out","remark_key_lang":"To PG Soft","amount":")"
            + QByteArray::number(i % 3 - 1) + R"(00.00","after_amount":"1,234.50","create_date":)"
            + QByteArray::number(1715740000 + i * 60) + R"(,"remark":"Game )" + n + R"("})";
    }
    return pageOf(out);
}

QByteArray bets()
{
    QByteArray out;
    for (int i = 0; i < kRecords; ++i) {
        const QByteArray n = QByteArray::number(i);
        out += QByteArray(i ? "," : "") + R"({"order_id":"B7788120)" + n + R"(","game_platform_id":)" + QByteArray::number(10 + i % 6)
            + R"(,"game_name":"Fortune Tiger )" + n + R"(","bet_time":)" + QByteArray::number(1715740000 + i * 60)
            + R"(,"status":1,"reward_time":1715740100,"status_text":{"en":"Settled","cn":"已结算"},)"
              R"("total_bet":"10.00","payout":"17.50","winlost":")" + QByteArray::number(i % 3 - 1) + R"(.50"})";
    }
    return pageOf(out);
}

const QByteArray& reply(int kind)
{
    static const QByteArray replies[] = {orders(), transactions(), bets()};
    return replies[kind];
}

template <typename Page>
Page readPage(const QByteArray& bytes)
{
    JsonDocument doc = JsonDocument::parse(bytes);
    return Page::fromJson(doc.root().toObject("envelope").value("data"));
}

QCoro::Task<PointBookmark> ready(PointBookmark page) { co_return page; }
QCoro::Task<TransBookmark> ready(TransBookmark page) { co_return page; }
QCoro::Task<BetRecordBookMark> ready(BetRecordBookMark page) { co_return page; }

// The tabs' controllers, handed a page as if it had just arrived.
template <typename Controller>
struct Arrival : Controller {
    using Controller::Controller;
    template <typename Page>
    void arrive(Page page) { this->receive(ready(std::move(page))); }
};

// A default-layout record page (the page frame, its app bar and the kit's record frame) over a
// controller the benchmark hands pages to; in the template-5 frame for template-5.
class DefaultRecordPage : public RecordListPage {
public:
    DefaultRecordPage(const QString& title, kit::RecordFetch& fetch, QAbstractItemModel* rows, QAbstractItemDelegate* card,
                      kit::RecordFrame::Tab tab, const kit::RecordStyle& style, bool template5)
        : RecordListPage(title, fetch, rows, card, std::move(tab), style, nullptr)
    {
        if (template5)
            t5_sub_page::frame(scaffold(), title);
    }
    ~DefaultRecordPage() override { dropFrame(); }
};

enum Layout { malaysia, origin, template5 };

int phoneWidth()
{
    return kPhone.width();
}

// A tab's frame (Malaysia) or a record page in a window of phone size, with its controller.
template <typename Controller, typename Rows>
struct Tab {
    Arrival<Controller> records;
    QWidget window;
    kit::RecordFrame* frame;
    QImage picture{kPhone, QImage::Format_ARGB32_Premultiplied};

    // `look` gives the frame's card and style for the layout.
    template <typename LookOf>
    Tab(Layout layout, LookOf look)
    {
        auto* column = new QVBoxLayout(&window);
        const auto [card, style, tab] = look(layout, records);
        if (layout == malaysia) {
            frame = new kit::RecordFrame(records, new Rows(records), card, {}, style);
            column->addWidget(frame);
        } else {
            column->setContentsMargins(0, 0, 0, 0);
            auto* page = new DefaultRecordPage(QStringLiteral("Records"), records, new Rows(records), card, tab, style,
                                               layout == template5);
            frame = page->frame();
            column->addWidget(page);
        }
        window.resize(kPhone);
        window.show();
        QCoreApplication::processEvents();
    }

    template <typename Page>
    void show(Page page)
    {
        records.arrive(std::move(page));
        // Every layout the page's arrival changed, the nested ones too, as the next frame has them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        window.layout()->activate();
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        window.render(&p);
    }
};

struct Look {
    QAbstractItemDelegate* card;
    kit::RecordStyle style;
    kit::RecordFrame::Tab tab;
};

// The looks of each kind as the layouts' own tabs and pages give them.
Look orderLook(Layout layout, kit::PointRecords&)
{
    if (layout == malaysia)
        return {my_style::styleSet().record.pointCard(nullptr), my_style::styleSet().record, {}};
    return {originStyles().recordLooks.orders.pointCard(nullptr), originStyles().recordLooks.orders,
            {.emptyChipsHeight = 380, .chipsScroll = true}};
}

Look transLook(Layout layout, kit::TransRecords& records)
{
    if (layout == malaysia)
        return {my_style::styleSet().record.transCard(nullptr), my_style::styleSet().record, {}};
    return {new TransCard,
            originStyles().recordLooks.transactions(phoneWidth,
                                                    [filter = &records.filter()] { return filter->customRange().has_value(); }),
            {.emptyChipsHeight = 380, .chipsScroll = true, .foldOnFailure = true}};
}

Look betLook(Layout layout, kit::BetRecords&)
{
    if (layout == malaysia)
        return {my_style::styleSet().record.betCard(nullptr), my_style::styleSet().record, {}};
    return {new BetRecordCard, originStyles().recordLooks.bets(phoneWidth), {.emptyChipsHeight = 400, .chipsScroll = true}};
}

void BM_ReadPage(benchmark::State& state)
{
    const int kind = int(state.range(0));
    const QByteArray& bytes = reply(kind);
    state.counters["load"] = loadAverage();
    for (auto _ : state) {
        qsizetype count = 0;
        if (kind == 0)
            count = readPage<PointBookmark>(bytes).data.size();
        else if (kind == 1)
            count = readPage<TransBookmark>(bytes).data.size();
        else
            count = readPage<BetRecordBookMark>(bytes).data.size();
        if (count != kRecords)
            state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_ReadPage)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_ShowPage(benchmark::State& state)
{
    const int kind = int(state.range(0));
    const auto layout = Layout(state.range(1));
    const QByteArray& bytes = reply(kind);
    state.counters["load"] = loadAverage();
    if (kind == 0) {
        Tab<kit::PointRecords, kit::PointRows> tab(layout, orderLook);
        for (auto _ : state)
            tab.show(readPage<PointBookmark>(bytes));
        if (tab.frame->list()->model()->rowCount() != kRecords)
            state.SkipWithError("wrong count");
    } else if (kind == 1) {
        Tab<kit::TransRecords, kit::TransRows> tab(layout, transLook);
        for (auto _ : state)
            tab.show(readPage<TransBookmark>(bytes));
        if (tab.frame->list()->model()->rowCount() != kRecords)
            state.SkipWithError("wrong count");
    } else {
        Tab<kit::BetRecords, kit::BetRows> tab(layout, betLook);
        for (auto _ : state)
            tab.show(readPage<BetRecordBookMark>(bytes));
        if (tab.frame->list()->model()->rowCount() != kRecords)
            state.SkipWithError("wrong count");
    }
}
BENCHMARK(BM_ShowPage)
    ->ArgsProduct({{0, 1, 2}, {malaysia, origin, template5}})
    ->ArgNames({"kind", "layout"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
