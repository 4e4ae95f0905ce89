#pragma once
// Pages of transaction, deposit/withdrawal and bet records, and the transaction kinds of the
// record filter.

#include <QList>
#include <QString>
#include <optional>

class JsonValue;

// A transaction kind for the record filter.
struct TransAmountType {
    qint64 id = 0;
    std::optional<QString> en;
    std::optional<QString> cn;

    static TransAmountType fromJson(const JsonValue& value);
};

struct TransRecord {
    std::optional<QString> amountType;
    std::optional<QString> amount;
    std::optional<QString> afterAmount;
    std::optional<QString> createDate;  // epoch seconds become local "yyyy-MM-dd HH:mm"
    std::optional<QString> remarkKeyLang;
    std::optional<QString> remark;

    static TransRecord fromJson(const JsonValue& value);
};

// One deposit or withdrawal order.
struct PointRecord {
    std::optional<QString> orderId;
    std::optional<QString> amount;
    std::optional<QString> fee;
    std::optional<QString> actualAmount;
    std::optional<qint64> status;
    std::optional<QString> en;
    std::optional<QString> cn;
    std::optional<QString> successTime;  // epoch seconds become local "yyyy-MM-dd HH:mm"
    // The order has no success time although "success_time" was sent: the number 0 (or the
    // text "0"), which the server writes for an order not yet done. Its local text differs
    // from zone to zone, so it is recognised here, before it becomes text.
    bool successTimeUnset = false;
    std::optional<QString> createTime;
    std::optional<QString> title;
    std::optional<QString> levelTitle;
    std::optional<QString> bankName;
    std::optional<QString> bankAccount;
    std::optional<QString> bankNo;
    std::optional<QString> playerBankAccount;
    std::optional<QString> playerBankNo;
    std::optional<QString> playerRemark;

    static PointRecord fromJson(const JsonValue& value);
};

struct BetRecord {
    std::optional<QString> orderId;
    qint64 gamePlatformId = 0;
    std::optional<QString> gameName;
    qint64 betTime = 0;  // epoch seconds
    qint64 status = 0;
    std::optional<QString> en;
    std::optional<QString> cn;
    std::optional<QString> totalBet;
    std::optional<QString> payout;
    std::optional<QString> winlost;

    static BetRecord fromJson(const JsonValue& value);
};

// One page of records with its paging values.
template <typename Record>
struct RecordPage {
    qint64 total = 0;
    qint64 perPage = 0;
    qint64 currentPage = 0;
    qint64 lastPage = 0;
    QList<Record> data;

    static RecordPage fromJson(const JsonValue& value);
};

using TransBookmark = RecordPage<TransRecord>;
using PointBookmark = RecordPage<PointRecord>;
using BetRecordBookMark = RecordPage<BetRecord>;

extern template struct RecordPage<TransRecord>;
extern template struct RecordPage<PointRecord>;
extern template struct RecordPage<BetRecord>;
