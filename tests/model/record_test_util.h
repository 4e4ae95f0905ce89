#pragma once
// Reads literal replies in the record tests.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "model/json_reader.h"

namespace record_test {

// Reads `json` with T::fromJson(root, extra...).
template <typename T, typename... Extra>
T read(const QByteArray& json, Extra... extra) {
    JsonDocument doc = JsonDocument::parse(json);
    return T::fromJson(doc.root(), extra...);
}

// The message of the JsonReadError that reading `json` with T throws; none when it reads.
template <typename T, typename... Extra>
std::optional<QString> failure(const QByteArray& json, Extra... extra) {
    try {
        read<T>(json, extra...);
    } catch (const JsonReadError& e) {
        return e.message();
    }
    return std::nullopt;
}

template <typename T, typename... Extra>
std::optional<JsonReadError::Kind> failureKind(const QByteArray& json, Extra... extra) {
    try {
        read<T>(json, extra...);
    } catch (const JsonReadError& e) {
        return e.kind();
    }
    return std::nullopt;
}

}  // namespace record_test
