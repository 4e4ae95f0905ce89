#pragma once
// The answer to a deposit or withdrawal application.

#include <QString>
#include <optional>

class JsonValue;

struct ApplyData {
    QString orderId;
    qint64 amount = 0;
    QString bankName;
    QString bankAccount;
    QString bankNo;
    QString url;  // "" when absent

    static ApplyData fromJson(const JsonValue& value);
};

// Read from the whole reply envelope.
struct PApply {
    std::optional<ApplyData> data;

    static PApply fromJson(const JsonValue& envelope);
};

namespace p_apply {
// The ApplyData of an application answer: a map is read; "" and every non-map give none;
// any other text fails.
std::optional<ApplyData> dataApply(const JsonValue& envelope);
}  // namespace p_apply
