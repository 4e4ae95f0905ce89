/*
 * Turns chip taps into the choice that a record request is built from. RecordFilter::tapChip
 * checks the index against the chips of the panel's current type and passes it to the subclass's
 * chooseKind or chooseTime. Titles, chips and queries are computed from the stored choice on each
 * call, so nothing needs refreshing after a tap. Chip lists and choose methods share one order,
 * which is why a bare index is enough. Custom days take two steps: chooseTime answers a picker and
 * changes nothing, and chooseCustom later stores the days and drops the option key.
 */
#include "kit/records/record_filter.h"

#include "engine/localization.h"
#include "kit/records/record_text.h"

#include <algorithm>
#include <iterator>

namespace kit {

// --- bet time ranges --------------------------------------------------------------------------

namespace {

// A time option's key beside the key of its title: one row per option, in the order shown.
struct OptionText {
    const char* key;
    const char* titleKey;
};

// The bet record's ranges, in the order of BetTimeRange (a range's position is its row).
constexpr OptionText betRangeTexts[] = {
    {"today", tk("todayTitle")},          {"thisweek", tk("thisweekTitle")},
    {"lastweek", tk("lastweekTitle")},    {"thismonth", tk("thisMonthTitle")},
    {"lastmonth", tk("lastMonthTitle")},
};
// Guards the number of rows only; their order has to be kept in step with the enum by hand.
static_assert(std::size(betRangeTexts) == std::size(bet_time_range::all));

// The inquiry's and the transaction record's options; "custom" is the picker's.
constexpr OptionText timeOptionTexts[] = {
    {"today", tk("todayTitle")},       {"yesterday", tk("yesterDayTitle")}, {"thisweek", tk("thisweekTitle")},
    {"lastweek", tk("lastweekTitle")}, {"custom", tk("customTitle")},
};

// The row of a range; a value outside the enum reads as today.
const OptionText& betRangeText(BetTimeRange range)
{
    // The cast to an unsigned type turns a negative value into a huge one, so the single
    // comparison catches both ends.
    const auto row = static_cast<std::size_t>(range);
    return row < std::size(betRangeTexts) ? betRangeTexts[row] : betRangeTexts[0];
}

}  // namespace

namespace bet_time_range {

// The number sent is the enum position (lastweek gives 2), so reordering BetTimeRange changes the
// request.
qint64 wireValue(BetTimeRange range) { return static_cast<qint64>(range); }

QString key(BetTimeRange range) { return QLatin1String(betRangeText(range).key); }

QString titleKey(BetTimeRange range) { return QLatin1String(betRangeText(range).titleKey); }

BetTimeRange fromKey(QStringView key)
{
    for (BetTimeRange range : all)
        if (bet_time_range::key(range) == key)
            return range;
    return BetTimeRange::today;
}

}  // namespace bet_time_range

namespace time_option {

// The position in this list is also the chip index that chooseTime of the inquiry and the
// transaction filter looks up.
QList<QString> keys()
{
    QList<QString> keys;
    for (const OptionText& option : timeOptionTexts)
        keys.append(QLatin1String(option.key));
    return keys;
}

QString titleKey(const QString& key)
{
    for (const OptionText& option : timeOptionTexts)
        if (key == QLatin1String(option.key))
            return QLatin1String(option.titleKey);
    return {};
}

}  // namespace time_option

namespace {

// The title of a chosen time option; "timePickerTitle" for a key the options lack.
QString optionTitle(const QString& key)
{
    const QString title = time_option::titleKey(key);
    return i18n(title.isEmpty() ? QLatin1String(tk("timePickerTitle")) : title);
}

// An empty `chosenKey` equals no key, so no chip is selected while a custom range is in force.
// "custom" is not stored as a key either, so its chip is never shown as selected.
QList<FilterChip> timeOptionChips(const std::optional<QString>& chosenKey)
{
    QList<FilterChip> chips;
    for (const QString& key : time_option::keys())
        chips.append({i18n(time_option::titleKey(key)), chosenKey == key});
    return chips;
}

QString allTitle() { return i18n(tk("allTitle")); }

}  // namespace

// --- panel --------------------------------------------------------------------------------------

void FilterPanel::tap(BetChipType type)
{
    // A second tap on the same button closes the panel. chipType_ keeps its value, so chips()
    // still answers the chips last shown.
    if (open_ && chipType_ == type) {
        open_ = false;
        return;
    }
    chipType_ = type;
    open_ = true;
}

bool FilterPanel::tapTime(bool timeEnabled)
{
    // An open time panel still closes by its button: only opening is refused.
    if (!(open_ && chipType_ == BetChipType::time) && !timeEnabled)
        return false;
    tap(BetChipType::time);
    return true;
}

// --- filter -------------------------------------------------------------------------------------

RecordFilter::RecordFilter(WallClock clock)
    : clock_(clock ? std::move(clock) : WallClock([] { return QDateTime::currentDateTime(); }))
{
}

QString RecordFilter::timeDisabledWarningKey() { return QLatin1String(tk("timeDisabledWarning")); }

// Does not look at whether the panel is open: a closed panel answers the chips of its last type.
QList<FilterChip> RecordFilter::chips() const
{
    return panel_.chipType() == BetChipType::time ? timeChips() : kindChips();
}

// No picker is the answer both for an applied choice and for an ignored index; only the "custom"
// chip yields one.
std::optional<RangePicker> RecordFilter::tapChip(int index)
{
    // The one bounds check for taps: chooseKind and chooseTime index their lists relying on it.
    if (index < 0 || index >= chips().size())
        return std::nullopt;
    if (panel_.chipType() == BetChipType::time)
        return chooseTime(index);
    chooseKind(index);
    return std::nullopt;
}

// Does nothing by default, which suits a filter without a "custom" chip such as the bet record's.
void RecordFilter::chooseCustom(QDate, QDate) {}

RangePicker RecordFilter::picker(QDate initialFirst, QDate initialLast) const
{
    // The clock is read once, so both ends of the offer come from the same moment.
    const QDateTime at = now();
    RangePicker picker;
    // 60 times 86,400 seconds. At noon on 30 June the offer runs from 1 May to 30 June.
    picker.firstDay = at.addSecs(-5'184'000).toLocalTime().date();  // 60 days
    picker.lastDay = at.toLocalTime().date();
    const auto inside = [&](QDate day) { return std::clamp(day, picker.firstDay, picker.lastDay); };
    picker.initialFirst = inside(initialFirst);
    // Keeps the pair in order after clamping: with an offer starting on 1 May, 20 to 25 April
    // becomes 1 May for both, and a last day before the first collapses onto the first.
    picker.initialLast = std::max(picker.initialFirst, inside(initialLast));
    return picker;
}

// --- inquiry ------------------------------------------------------------------------------------

PointRecordFilter::PointRecordFilter(WallClock clock)
    : RecordFilter(std::move(clock))
    , timeKey_(QStringLiteral("today"))
    , range_(date_range::getDateRange(DateRangeType::today, now()))
{
}

QList<PointRecordType> PointRecordFilter::kinds()
{
    return {PointRecordType::bankDeposit, PointRecordType::deposit, PointRecordType::withdrawal};
}

QString PointRecordFilter::kindTitle() const { return records::getPointRecordType(kind_); }

QString PointRecordFilter::timeTitle() const
{
    return timeKey_ ? optionTitle(*timeKey_) : date_range::label(range_);
}

// Dropping the key is what makes timeTitle show the days and leaves every time chip unselected.
void PointRecordFilter::chooseCustom(QDate first, QDate last)
{
    range_ = date_range::days(first, last);
    timeKey_.reset();
}

QList<FilterChip> PointRecordFilter::kindChips() const
{
    QList<FilterChip> chips;
    for (PointRecordType type : kinds())
        chips.append({records::getPointRecordType(type), type == kind_});
    return chips;
}

QList<FilterChip> PointRecordFilter::timeChips() const { return timeOptionChips(timeKey_); }

void PointRecordFilter::chooseKind(int index) { kind_ = kinds().at(index); }

std::optional<RangePicker> PointRecordFilter::chooseTime(int index)
{
    const QString key = time_option::keys().at(index);
    // Answered before anything is stored, so a cancelled picker leaves the earlier key and range
    // in force. The picker opens on the days of that range, cut to what it offers.
    if (key == time_option::custom)
        return picker(range_.start.toLocalTime().date(), range_.end.toLocalTime().date());
    // The key is resolved to dates at the tap, and those dates stay until the next choice, even
    // past midnight.
    range_ = date_range::getDateRange(date_range::typeOfKey(key), now());
    timeKey_ = key;
    return std::nullopt;
}

// --- transactions -------------------------------------------------------------------------------

TransRecordFilter::TransRecordFilter(WallClock clock)
    : RecordFilter(std::move(clock))
{
    const QString all = allTitle();
    // This entry keeps the list from ever being empty, so kind() has a valid row before the
    // server's kinds arrive.
    kinds_.append(TransAmountType{0, all, all});
}

void TransRecordFilter::setKinds(const QList<TransAmountType>& kinds)
{
    // The id is read before the list is cut, because kind() looks it up through chosen_ in the old
    // list.
    const std::optional<qint64> chosenId = allChosen() ? std::nullopt : std::optional<qint64>(kind().id);
    // Keeps row 0, the "All" entry, and drops the kinds of an earlier call, so repeated calls do
    // not pile up.
    kinds_.resize(1);
    kinds_.append(kinds);
    chosen_ = 0;
    if (chosenId) {
        // Follows the chosen kind by id, since its row may move: with id 5 chosen from 3, 5 and a
        // new list of 5, 7, chosen_ goes from 2 to 1. An id no longer listed falls back to "All".
        // The search starts at 1 so that "All" cannot match.
        for (int i = 1; i < kinds_.size(); ++i)
            if (kinds_.at(i).id == *chosenId) {
                chosen_ = i;
                break;
            }
    }
}

QString TransRecordFilter::kindTitle() const { return records::getTransAmtType(kind()); }

QString TransRecordFilter::timeTitle() const
{
    if (timeKey_)
        return optionTitle(*timeKey_);
    if (customRange_)
        return date_range::label(*customRange_);
    return i18n(tk("timePickerTitle"));
}

void TransRecordFilter::chooseCustom(QDate first, QDate last)
{
    customRange_ = date_range::days(first, last);
    timeKey_.reset();
}

TransQuery TransRecordFilter::query() const
{
    TransQuery query;
    if (!allChosen())
        query.kindId = kind().id;
    // A quick range and a custom range never travel together: the key wins.
    if (timeKey_)
        query.quickRange = timeKey_;
    else
        query.range = customRange_;
    return query;
}

QList<FilterChip> TransRecordFilter::kindChips() const
{
    QList<FilterChip> chips;
    for (const TransAmountType& type : kinds_)
        chips.append({records::getTransAmtType(type), type.id == kind().id});
    return chips;
}

QList<FilterChip> TransRecordFilter::timeChips() const { return timeOptionChips(timeKey_); }

void TransRecordFilter::chooseKind(int index)
{
    chosen_ = index;
    // Setting the key is enough to reset the time: a custom range may remain stored, but query()
    // and timeTitle() look at the key first.
    if (allChosen())
        timeKey_ = QStringLiteral("today");
}

std::optional<RangePicker> TransRecordFilter::chooseTime(int index)
{
    const QString key = time_option::keys().at(index);
    if (key == time_option::custom) {
        // An earlier custom range is offered again as the starting selection; nothing is stored
        // until chooseCustom.
        if (customRange_)
            return picker(customRange_->start.toLocalTime().date(), customRange_->end.toLocalTime().date());
        const QDateTime at = now();
        return picker(at.addSecs(-604'800).toLocalTime().date(), at.toLocalTime().date());  // the last seven days
    }
    customRange_.reset();
    timeKey_ = key;
    return std::nullopt;
}

// --- bets ---------------------------------------------------------------------------------------

BetRecordFilter::BetRecordFilter(WallClock clock)
    : RecordFilter(std::move(clock))
{
}

// The chosen platform is a copy of its own, so a new list, or none, leaves the choice as it was.
void BetRecordFilter::setPlatforms(const std::optional<GamePlatformList>& platforms) { platforms_ = platforms; }

QString BetRecordFilter::kindTitle() const
{
    return chosen_ ? chosen_->titleText.title().value_or(QString()) : allTitle();
}

QString BetRecordFilter::timeTitle() const { return i18n(bet_time_range::titleKey(range_)); }

BetQuery BetRecordFilter::query() const
{
    return {chosen_ ? chosen_->gameId : 0, bet_time_range::wireValue(range_)};
}

QList<FilterChip> BetRecordFilter::kindChips() const
{
    const qint64 chosenId = chosen_ ? chosen_->gameId : 0;
    // "All" takes index 0, so platform n of the list is chip n + 1; chooseKind undoes that shift.
    QList<FilterChip> chips{{allTitle(), chosenId == 0}};
    if (platforms_)
        for (const GamePlatform& platform : platforms_->data)
            chips.append({platform.titleText.title().value_or(QString()), platform.gameId == chosenId});
    return chips;
}

QList<FilterChip> BetRecordFilter::timeChips() const
{
    QList<FilterChip> chips;
    for (BetTimeRange range : bet_time_range::all)
        chips.append({i18n(bet_time_range::titleKey(range)), range == range_});
    return chips;
}

void BetRecordFilter::chooseKind(int index)
{
    if (index == 0) {
        chosen_.reset();
        range_ = BetTimeRange::today;
        return;
    }
    // Chip 1 is entry 0 of the list. An index above 0 exists only when kindChips found a platform
    // list, so after tapChip's check platforms_ holds a value here.
    chosen_ = platforms_->data.at(index - 1);
}

std::optional<RangePicker> BetRecordFilter::chooseTime(int index)
{
    // timeChips walks the same array, so the chip index is the array index. These ranges have no
    // "custom" entry, hence never a picker.
    range_ = bet_time_range::all[index];
    return std::nullopt;
}

}  // namespace kit
