#include "kit/date_picker.h"

#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/button.h"
#include "kit/framed_answer.h"
#include "kit/layout_kit.h"
#include "kit/list_view.h"

#include <QAbstractItemDelegate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

namespace kit {

namespace {

constexpr int kShownRows = 5;       // a column shows the chosen row with two either side
constexpr int kWindowMargin = 24;   // between the frame and a narrow window's sides
constexpr int kColumnGap = 4;
constexpr int kValueRole = Qt::UserRole;
// The columns' shares of the width: a month's name is the longest entry.
constexpr int kYearShare = 4;
constexpr int kMonthShare = 5;
constexpr int kDayShare = 3;

// A row of a column: its value centred, the chosen one marked as the layout's picker marks the
// current entry.
class ValueDelegate : public QAbstractItemDelegate {
public:
    ValueDelegate(PickerStyle look, std::function<int()> chosen, QObject* parent)
        : QAbstractItemDelegate(parent), look_(std::move(look)), chosen_(std::move(chosen))
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const ListRowStyle& row = look_.row;
        const bool chosen = index.data(kValueRole).toInt() == chosen_();
        painter->save();
        QBrush fill = row.fill;
        if (chosen && row.selectedFill.style() != Qt::NoBrush)
            fill = row.selectedFill;
        if (fill.style() != Qt::NoBrush)
            painter->fillRect(option.rect, fill);
        TextStyle text = row.title;
        if (chosen && look_.selectedText.isValid())
            text.color = look_.selectedText;
        const QFont font = text.font();
        painter->setFont(font);
        painter->setPen(text.color);
        const QRect inner = option.rect.adjusted(2, 0, -2, 0);
        painter->drawText(inner, Qt::AlignCenter,
                          QFontMetrics(font).elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                                        inner.width()));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return {option.rect.width(), look_.row.height};
    }

private:
    PickerStyle look_;
    std::function<int()> chosen_;
};

}  // namespace

struct DatePicker::Lane {
    Column column;
    ListView* list = nullptr;
    QStandardItemModel* model = nullptr;
    int from = 0;
    int to = -1;  // empty until filled
};

DatePicker::DatePicker(DateOffer offer, const PickerStyle& look, int width, QWidget* parent)
    : QWidget(parent), offer_(std::move(offer)), look_(look)
{
    setObjectName(QStringLiteral("datePicker"));
    setAttribute(Qt::WA_TranslucentBackground);
    if (!offer_.first.isValid())
        offer_.first = offer_.last.isValid() ? offer_.last : QDate::currentDate();
    if (!offer_.last.isValid() || offer_.last < offer_.first)
        offer_.last = offer_.first;
    const QDate initial = offer_.initial.isValid() ? offer_.initial : offer_.last;
    chosen_ = qBound(offer_.first, initial, offer_.last);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(look_.titleGap);
    if (!offer_.title.isEmpty()) {
        auto* title = new QLabel(offer_.title, this);
        title->setObjectName(QStringLiteral("pickerTitle"));
        title->setWordWrap(true);
        applyText(title, look_.row.title);
        column->addWidget(title);
    }
    headline_ = new QLabel(this);
    headline_->setObjectName(QStringLiteral("chosenDay"));
    applyText(headline_, look_.title);
    column->addWidget(headline_);

    auto* lanes = new QHBoxLayout;
    lanes->setContentsMargins(0, 0, 0, 0);
    lanes->setSpacing(kColumnGap);
    for (const auto& [which, share] :
         {std::pair{Column::year, kYearShare}, std::pair{Column::month, kMonthShare}, std::pair{Column::day, kDayShare}}) {
        auto lane = std::make_unique<Lane>();
        lane->column = which;
        lane->model = new QStandardItemModel(this);
        lane->list = new ListView(this);
        ListViewStyle listLook;
        listLook.scrollBar = look_.scrollBar;
        // Room for the first and the last row to come to the middle band.
        const int reach = kShownRows / 2 * look_.row.height;
        listLook.padding = QMargins(0, reach, 0, reach);
        lane->list->setListStyle(listLook);
        lane->list->setGridGeometry(GridGeometry{.rowHeight = look_.row.height});
        lane->list->setItemDelegate(new ValueDelegate(look_, [this, which] {
            return which == Column::year ? chosen_.year() : which == Column::month ? chosen_.month() : chosen_.day();
        }, lane->list));
        lane->list->setModel(lane->model);
        lane->list->setFixedHeight(kShownRows * look_.row.height);
        connect(lane->list, &ListView::tapped, this, [this, which](const QModelIndex& index) {
            choose(which, index.data(kValueRole).toInt());
        });
        // A column turned by a drag, a flick or the wheel chooses the row it rests on in the
        // band, as a tap on that row would: the band is the choice the player sees.
        lane->list->setSnapsToLines(true);
        connect(lane->list, &ListView::cameToRest, this, [this, which, list = lane->list] {
            const QModelIndex band = list->indexAt(list->viewport()->rect().center());
            if (band.isValid())
                choose(which, band.data(kValueRole).toInt());
        });
        lanes->addWidget(lane->list, share);
        lanes_.push_back(std::move(lane));
    }
    column->addLayout(lanes);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(look_.titleGap);
    buttons->addStretch(1);
    cancel_ = new Button(i18n("cancelTitle"), look_.dismiss, [this] { emit cancelled(); }, this);
    ok_ = new Button(i18n("okTitle"), look_.confirm, [this] {
        // A column still turning answers the row the band shows now, not a day it showed earlier.
        for (const auto& lane : lanes_)
            lane->list->settle();
        emit answered(chosen_);
    }, this);
    buttons->addWidget(cancel_);
    buttons->addWidget(ok_);
    column->addLayout(buttons);
    setFixedWidth(qMax(1, width));

    fill(*lanes_[0], offer_.first.year(), offer_.last.year());
    refill();
    // The chosen rows in the middle of their columns once the columns have their sizes.
    QTimer::singleShot(0, this, [this] {
        for (const auto& lane : lanes_)
            showChosen(*lane);
    });
}

DatePicker::~DatePicker() = default;

ListView* DatePicker::list(Column column) const
{
    for (const auto& lane : lanes_)
        if (lane->column == column)
            return lane->list;
    return nullptr;
}

QModelIndex DatePicker::rowOf(Column column, int value) const
{
    for (const auto& lane : lanes_)
        if (lane->column == column && value >= lane->from && value <= lane->to)
            return lane->model->index(value - lane->from, 0);
    return {};
}

QString DatePicker::chosenText() const
{
    return chosen_.toString(QStringLiteral("yyyy-MM-dd"));
}

void DatePicker::choose(Column column, int value)
{
    if (!rowOf(column, value).isValid())
        return;
    int year = chosen_.year();
    int month = chosen_.month();
    int day = chosen_.day();
    (column == Column::year ? year : column == Column::month ? month : day) = value;
    // A month the year does not offer, or a day the month does not have (31 February) or that
    // lies past the last day, gives way to the nearest one it has.
    const QDate firstOfMonth(year, qBound(1, month, 12), 1);
    const QDate lowest(year, year == offer_.first.year() ? offer_.first.month() : 1, 1);
    const QDate highest(year, year == offer_.last.year() ? offer_.last.month() : 12, 1);
    const QDate monthChosen = qBound(lowest, firstOfMonth, highest);
    day = qMin(day, monthChosen.daysInMonth());
    chosen_ = qBound(offer_.first, QDate(year, monthChosen.month(), day), offer_.last);
    refill();
}

void DatePicker::refill()
{
    const int year = chosen_.year();
    const int month = chosen_.month();
    fill(*lanes_[1], year == offer_.first.year() ? offer_.first.month() : 1,
         year == offer_.last.year() ? offer_.last.month() : 12);
    const bool firstMonth = year == offer_.first.year() && month == offer_.first.month();
    const bool lastMonth = year == offer_.last.year() && month == offer_.last.month();
    fill(*lanes_[2], firstMonth ? offer_.first.day() : 1, lastMonth ? offer_.last.day() : chosen_.daysInMonth());
    for (const auto& lane : lanes_) {
        lane->list->viewport()->update();
        showChosen(*lane);
    }
    headline_->setText(chosenText());
}

void DatePicker::fill(Lane& lane, int from, int to)
{
    const auto textOf = [this, &lane](int value) {
        if (lane.column == Column::month)
            return offer_.locale.standaloneMonthName(value, QLocale::ShortFormat);
        return QString::number(value);
    };
    const auto item = [&textOf](int value) {
        auto* row = new QStandardItem(textOf(value));
        row->setData(value, kValueRole);
        row->setEditable(false);
        return row;
    };
    if (from == lane.from && lane.to >= lane.from) {
        // The same first row: rows come and go at the end, and the column stays where it is.
        if (to < lane.to)
            lane.model->removeRows(to - from + 1, lane.to - to);
        for (int value = lane.to + 1; value <= to; ++value)
            lane.model->appendRow(item(value));
        lane.to = to;
        // Laid out at once, so that the chosen row can be brought into view at once.
        lane.list->doItemsLayout();
        return;
    }
    lane.model->clear();
    for (int value = from; value <= to; ++value)
        lane.model->appendRow(item(value));
    lane.from = from;
    lane.to = to;
    showChosen(lane);
}

void DatePicker::showChosen(Lane& lane)
{
    const int value = lane.column == Column::year ? chosen_.year() : lane.column == Column::month ? chosen_.month() : chosen_.day();
    const QModelIndex row = lane.model->index(value - lane.from, 0);
    // In the middle band whatever the row: the year's, the month's and the day's chosen rows on
    // one line. A column left where its row happened to show put the day's a row or two off the
    // others'.
    if (row.isValid())
        lane.list->scrollTo(row, QAbstractItemView::PositionAtCenter);
}

engine::Route* pickDate(QWidget* context, DateOffer offer, const PickerStyle& look, std::function<void(QDate)> picked)
{
    engine::Navigator* navigator = engine::Navigator::of(context);
    if (!navigator)
        return nullptr;
    const int width = qMin(look.width, navigator->width() - 2 * kWindowMargin);
    auto* picker = new DatePicker(std::move(offer), look, width);
    // In the middle of a frame that a layout makes wider than the picker (a tablet's).
    auto* holder = new QWidget;
    holder->setAttribute(Qt::WA_TranslucentBackground);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(picker, 0, Qt::AlignHCenter);
    QPointer<engine::Route> route = layoutKit().framed(holder, context);
    if (!route)
        return nullptr;
    QObject::connect(picker, &DatePicker::cancelled, picker, [route] {
        if (route)
            route->close();
    });
    QObject::connect(picker, &DatePicker::answered, picker, closeThenAnswer(route, context, std::move(picked)));
    return route;
}

DatePicker* datePicker(engine::Route* route)
{
    if (!route || !route->content())
        return nullptr;
    if (auto* picker = qobject_cast<DatePicker*>(route->content()))
        return picker;
    return route->content()->findChild<DatePicker*>();
}

}  // namespace kit
