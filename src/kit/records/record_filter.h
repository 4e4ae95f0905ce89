#pragma once
// The filter of a record list: which kind of record and which time, as the player chooses them
// in the filter panel, for the deposit/withdrawal inquiry, the transaction record and the bet
// record of every layout.
//
// A chip tap only changes the choice (and so the chips and the header); the cards on screen
// stay until a page arrives. Apply and every page move send the choice of that moment: the
// controllers of record_list.h read query() when they send.
//
// Where "All" kinds are offered (transactions, bets), choosing "All" resets the time to today
// and the time button is greyed: a tap on it is refused with "timeDisabledWarning".

#include "model/game_platform.h"
#include "model/money/records.h"
#include "util/date_range.h"
#include "util/type_util.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace kit {

// Which chips the filter panel shows.
enum class BetChipType { platform, time };

// The time ranges of the bet record; the position is the request's "range" value.
enum class BetTimeRange { today, thisweek, lastweek, thismonth, lastmonth };

namespace bet_time_range {
inline constexpr BetTimeRange all[] = {BetTimeRange::today, BetTimeRange::thisweek, BetTimeRange::lastweek,
                                       BetTimeRange::thismonth, BetTimeRange::lastmonth};
qint64 wireValue(BetTimeRange range);
QString key(BetTimeRange range);       // "today", "thisweek", ...
QString titleKey(BetTimeRange range);  // "todayTitle", "thisMonthTitle", ...
// "thisweek", "lastweek", "thismonth", "lastmonth"; any other key gives today.
BetTimeRange fromKey(QStringView key);
}  // namespace bet_time_range

// The time options of the inquiry and the transaction record, in this order: "today",
// "yesterday", "thisweek", "lastweek", "custom".
namespace time_option {
QList<QString> keys();
QString titleKey(const QString& key);  // "" for a key that is not an option
inline const QString custom = QStringLiteral("custom");
}  // namespace time_option

// The time the filters read "now" from; the device's clock unless a test gives another.
using WallClock = std::function<QDateTime()>;

// What the date-range picker offers when the "custom" chip is tapped: whole days from 60 days
// before now up to today, with an initial selection inside those days.
struct RangePicker {
    QDate firstDay;
    QDate lastDay;
    QDate initialFirst;
    QDate initialLast;
};

struct FilterChip {
    QString title;
    bool selected = false;
};

// The panel under the header: closed, or open on the kind chips or on the time chips.
class FilterPanel {
public:
    bool isOpen() const { return open_; }
    BetChipType chipType() const { return chipType_; }

    // The kind button: closes the panel when it is open on the kind chips; otherwise opens it
    // there (swapping the chips when it was open on the time chips).
    void tapKind() { tap(BetChipType::platform); }
    // The time button, the same for the time chips; refused (false, nothing changes) while the
    // time cannot be chosen.
    bool tapTime(bool timeEnabled);
    void close() { open_ = false; }

private:
    void tap(BetChipType type);
    bool open_ = false;
    BetChipType chipType_ = BetChipType::platform;
};

class RecordFilter {
public:
    explicit RecordFilter(WallClock clock);
    virtual ~RecordFilter() = default;

    FilterPanel& panel() { return panel_; }
    const FilterPanel& panel() const { return panel_; }

    // The header's two buttons.
    virtual QString kindTitle() const = 0;
    virtual QString timeTitle() const = 0;
    virtual bool timeEnabled() const { return true; }
    void tapKindButton() { panel_.tapKind(); }
    // False when refused: show the translation of timeDisabledWarningKey for 600 ms.
    bool tapTimeButton() { return panel_.tapTime(timeEnabled()); }
    static QString timeDisabledWarningKey();

    // The chips of the open panel.
    QList<FilterChip> chips() const;
    // A tap on chip `index` of chips(). Answers the date-range picker to open when the chip is
    // "custom"; the choice then waits for chooseCustom (a cancelled picker changes nothing).
    std::optional<RangePicker> tapChip(int index);
    // The days picked in the date-range picker (whole days, first and last included).
    virtual void chooseCustom(QDate first, QDate last);

protected:
    virtual QList<FilterChip> kindChips() const = 0;
    virtual QList<FilterChip> timeChips() const = 0;
    virtual void chooseKind(int index) = 0;
    virtual std::optional<RangePicker> chooseTime(int index) = 0;

    QDateTime now() const { return clock_(); }
    // The picker's days, the initial selection kept inside them.
    RangePicker picker(QDate initialFirst, QDate initialLast) const;

private:
    WallClock clock_;
    FilterPanel panel_;
};

// --- deposit/withdrawal inquiry ---------------------------------------------------------------

// The request of the inquiry: the kind's path and the range's ends in epoch seconds.
struct PointQuery {
    PointRecordType kind = PointRecordType::bankDeposit;
    DateTimeRange range;
};

class PointRecordFilter : public RecordFilter {
public:
    // Bank deposits of today.
    explicit PointRecordFilter(WallClock clock = {});

    static QList<PointRecordType> kinds();
    PointRecordType kind() const { return kind_; }
    // None once a custom range is chosen.
    const std::optional<QString>& timeKey() const { return timeKey_; }
    const DateTimeRange& range() const { return range_; }

    QString kindTitle() const override;
    // The chosen option's title, or the custom range's days "yyyy-MM-dd ~ yyyy-MM-dd".
    QString timeTitle() const override;
    // From the first picked day's start to the last picked day's last second.
    void chooseCustom(QDate first, QDate last) override;

    PointQuery query() const { return {kind_, range_}; }

protected:
    QList<FilterChip> kindChips() const override;
    QList<FilterChip> timeChips() const override;
    void chooseKind(int index) override;
    std::optional<RangePicker> chooseTime(int index) override;

private:
    PointRecordType kind_ = PointRecordType::bankDeposit;
    std::optional<QString> timeKey_;
    DateTimeRange range_;
};

// --- transaction record -----------------------------------------------------------------------

// The request of the transaction record: the kind's id ("All" sends none), then either the
// quick range's key (the server resolves it) or the custom range's days, never both.
struct TransQuery {
    std::optional<qint64> kindId;
    std::optional<QString> quickRange;
    std::optional<DateTimeRange> range;
};

class TransRecordFilter : public RecordFilter {
public:
    // "All" and today.
    explicit TransRecordFilter(WallClock clock = {});

    // The server's kinds, after "All". A failed kind request leaves "All" alone.
    void setKinds(const QList<TransAmountType>& kinds);
    // "All" (made here, id 0) first, then the server's kinds.
    const QList<TransAmountType>& kinds() const { return kinds_; }
    // "All" is the entry made here, whatever ids the server's kinds have.
    bool allChosen() const { return chosen_ == 0; }
    const TransAmountType& kind() const { return kinds_.at(chosen_); }
    const std::optional<QString>& timeKey() const { return timeKey_; }
    const std::optional<DateTimeRange>& customRange() const { return customRange_; }

    QString kindTitle() const override;
    QString timeTitle() const override;
    bool timeEnabled() const override { return !allChosen(); }
    void chooseCustom(QDate first, QDate last) override;

    TransQuery query() const;

protected:
    QList<FilterChip> kindChips() const override;
    QList<FilterChip> timeChips() const override;
    void chooseKind(int index) override;
    std::optional<RangePicker> chooseTime(int index) override;

private:
    QList<TransAmountType> kinds_;
    int chosen_ = 0;
    std::optional<QString> timeKey_ = QStringLiteral("today");
    std::optional<DateTimeRange> customRange_;
};

// --- bet record ---------------------------------------------------------------------------------

// The request of the bet record: the platform's game id (0 for all) and the range's position.
struct BetQuery {
    qint64 platformId = 0;
    qint64 range = 0;
};

class BetRecordFilter : public RecordFilter {
public:
    // All platforms and today.
    explicit BetRecordFilter(WallClock clock = {});

    // The site's platforms, after "All"; none (the request failed or has not answered) leaves
    // "All" alone.
    void setPlatforms(const std::optional<GamePlatformList>& platforms);
    const std::optional<GamePlatformList>& platforms() const { return platforms_; }
    bool allChosen() const { return !chosen_; }
    BetTimeRange timeRange() const { return range_; }

    QString kindTitle() const override;
    QString timeTitle() const override;
    bool timeEnabled() const override { return !allChosen(); }

    BetQuery query() const;

protected:
    QList<FilterChip> kindChips() const override;
    QList<FilterChip> timeChips() const override;
    void chooseKind(int index) override;
    std::optional<RangePicker> chooseTime(int index) override;

private:
    std::optional<GamePlatformList> platforms_;
    std::optional<GamePlatform> chosen_;  // none: "All"
    BetTimeRange range_ = BetTimeRange::today;
};

}  // namespace kit
