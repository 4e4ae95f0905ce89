#pragma once
// The one reading layer between the server's JSON and the records. Every record reader goes
// through JsonObject, which applies the key rules in one place:
//   - a required key must be present, not null and of its kind;
//   - an optional key that is absent or null gives none (or the stated default);
//   - a present value of the wrong kind fails, required or not;
//   - keys that are read but not kept are tested the same way (expect()).
// A whole number is a JSON number without a fraction part or exponent ("3.0" and "1e2" are not);
// a number is any JSON number. Objects keep the server's key order.
//
// A failure throws JsonReadError naming the record and the key ("Game.code: expected text, got
// whole number"); outer readers prefix their own record and key, so the message shows the path.
// A reader either returns a whole record or throws; it never hands out a half-filled one.
//
// Values are views into a JsonDocument: keep the document alive while reading. Records copy
// everything they keep, so they outlive the document.

#include <QList>
#include <QString>
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <simdjson.h>

class JsonReadError : public std::runtime_error {
public:
    enum class Kind {
        Syntax,  // the bytes are not JSON
        Type,    // a key missing, null or of the wrong kind
        Format,  // a text that should hold a number does not
        Range,   // a number outside what the field can hold
    };
    JsonReadError(Kind kind, const std::string& message);
    Kind kind() const { return kind_; }
    QString message() const { return QString::fromUtf8(what()); }
    // The same failure as seen from an outer reader: context + ": " + this message.
    JsonReadError within(const std::string& context) const;

private:
    Kind kind_;
};

enum class JsonKind { Absent, Null, Bool, Whole, Decimal, Text, Map, List };
// "whole number", "number" (decimal), "text", "bool", "map", "list", "null", "nothing".
const char* jsonKindName(JsonKind kind);

class JsonObject;
class JsonArray;

// One value inside a document, or "absent" for a key that is not there.
class JsonValue {
public:
    JsonValue() = default;  // absent
    explicit JsonValue(simdjson::dom::element element) : element_(element), present_(true) {}

    JsonKind kind() const {  // in line: asked several times for every key read
        if (!present_) return JsonKind::Absent;
        switch (element_.type()) {
        case simdjson::dom::element_type::ARRAY: return JsonKind::List;
        case simdjson::dom::element_type::OBJECT: return JsonKind::Map;
        case simdjson::dom::element_type::INT64: return JsonKind::Whole;
        // Beyond the signed range: still a whole number on the wire; toWhole reports the range.
        case simdjson::dom::element_type::UINT64: return JsonKind::Whole;
        case simdjson::dom::element_type::DOUBLE: return JsonKind::Decimal;
        case simdjson::dom::element_type::STRING: return JsonKind::Text;
        case simdjson::dom::element_type::BOOL: return JsonKind::Bool;
        case simdjson::dom::element_type::NULL_VALUE: return JsonKind::Null;
        }
        return JsonKind::Null;
    }
    bool isAbsent() const { return !present_; }
    bool isNull() const { return present_ && element_.is_null(); }
    bool isAbsentOrNull() const { return !present_ || element_.is_null(); }
    bool isWhole() const { return kind() == JsonKind::Whole; }
    bool isNumber() const { auto k = kind(); return k == JsonKind::Whole || k == JsonKind::Decimal; }
    bool isText() const { return kind() == JsonKind::Text; }
    bool isBool() const { return kind() == JsonKind::Bool; }
    bool isMap() const { return kind() == JsonKind::Map; }
    bool isList() const { return kind() == JsonKind::List; }
    // Only the JSON true: any other value of any kind, absence included, is not.
    bool isTrue() const { return isBool() && element_.get_bool().value_unsafe(); }
    // The text "", which the server sends in place of a list or map it has nothing in.
    bool isEmptyText() const { return isText() && element_.get_string().value_unsafe().empty(); }

    // Conversions; each throws a Type error prefixed by `context` when the kind differs.
    qint64 toWhole(std::string_view context) const;
    double toNumber(std::string_view context) const;  // whole or decimal
    QString toText(std::string_view context) const;
    std::string_view textView(std::string_view context) const;
    bool toBool(std::string_view context) const;
    // A map seen as the record `record`; "Record: expected map, got list" otherwise.
    JsonObject toObject(const char* record) const;
    JsonArray toArray(std::string_view context) const;

    // The number as decimal text: a whole number as its digits, a decimal in its shortest
    // form with ".0" when it has no fraction part (100.0, 1.5, 1e+21).
    QString numberText() const;

    const simdjson::dom::element& element() const { return element_; }

private:
    simdjson::dom::element element_;
    bool present_ = false;
};

class JsonArray {
public:
    JsonArray() = default;  // the empty list, standing for an absent or null one
    explicit JsonArray(simdjson::dom::array array) : array_(array), present_(true) {}
    qsizetype size() const { return present_ ? qsizetype(array_.size()) : 0; }

    class iterator {
    public:
        iterator() = default;  // the end of an empty list
        explicit iterator(simdjson::dom::array::iterator it) : it_(it), valid_(true) {}
        JsonValue operator*() const { return JsonValue(*it_); }
        iterator& operator++() { ++it_; return *this; }
        bool operator!=(const iterator& other) const { return valid_ && other.valid_ && it_ != other.it_; }

    private:
        simdjson::dom::array::iterator it_;
        bool valid_ = false;
    };
    iterator begin() const { return present_ ? iterator(array_.begin()) : iterator(); }
    iterator end() const { return present_ ? iterator(array_.end()) : iterator(); }

private:
    simdjson::dom::array array_;  // not to be touched unless present_
    bool present_ = false;
};

// Reads every element of a list with `read(element)`; a failure of element i is reported as
// "<context>[i]: <inner message>".
template <typename Read>
auto readJsonList(const JsonArray& array, const std::string& context, Read&& read)
    -> QList<decltype(read(std::declval<JsonValue>()))> {
    QList<decltype(read(std::declval<JsonValue>()))> out;
    out.reserve(array.size());
    qsizetype i = 0;
    for (JsonValue element : array) {
        try {
            out.push_back(read(element));
        } catch (const JsonReadError& e) {
            throw e.within(context + "[" + std::to_string(i) + "]");
        }
        ++i;
    }
    return out;
}

enum class Presence { Required, Optional };

// The texts of many records read from one reply (a hall list's thousands of game titles, codes
// and picture addresses), carved out of a few shared blocks instead of one allocation each:
// reading them, and freeing them with their list, costs a few dozen allocations instead of tens
// of thousands. Each text is an ordinary QString holding its block; a block is freed with the
// last text carved from it, so a text kept after its list is gone keeps a few kilobytes alive.
// A text that is changed is copied first, as any shared QString is.
class JsonTextPool {
public:
    JsonTextPool() = default;
    JsonTextPool(const JsonTextPool&) = delete;
    JsonTextPool& operator=(const JsonTextPool&) = delete;
    ~JsonTextPool();

    // The same text QString::fromUtf8 gives for the bytes.
    QString text(std::string_view utf8);

private:
    // Gives back the holds taken ahead on the current block for texts it will not hand out.
    void retireBlock();

    QString block_;  // texts are carved from its front; the rest is not yet handed out
    qsizetype used_ = 0;
    int heldAhead_ = 0;  // holds on block_ taken at once for the texts still to be carved
};

// One key of a map as a record reads it: the value found for it (absent when the map has none)
// and the names that failures carry ("Record.key"). All key rules live here; JsonObject finds the
// value, by one lookup or, for a record that reads several keys, in one pass over the map.
class JsonField {
public:
    JsonField() = default;
    JsonField(const char* record, std::string_view key, JsonValue value) : value_(value), record_(record), key_(key) {}

    const JsonValue& value() const { return value_; }
    std::string_view key() const { return key_; }

    // Required: present, not null and of the kind.
    qint64 whole() const;
    double number() const;
    QString text() const;
    bool boolean() const;
    JsonObject map(const char* record) const;
    JsonArray list() const;

    // Optional: absent or null gives none.
    std::optional<qint64> optWhole() const;
    std::optional<double> optNumber() const;
    // In line: read for every text of every record. With `texts`, the text is carved from its
    // blocks.
    std::optional<QString> optText(JsonTextPool* texts = nullptr) const {
        switch (value_.kind()) {
        case JsonKind::Absent:
        case JsonKind::Null: return std::nullopt;
        case JsonKind::Text: {
            const std::string_view v = value_.element().get_string().value_unsafe();
            if (texts) return texts->text(v);
            return QString::fromUtf8(v.data(), qsizetype(v.size()));
        }
        default: wrongKind(JsonKind::Text);
        }
    }
    std::optional<bool> optBool() const;
    std::optional<JsonObject> optMap(const char* record) const;
    std::optional<JsonArray> optList() const;

    // Optional with a default for absent or null.
    qint64 wholeOr(qint64 fallback) const { return optWhole().value_or(fallback); }
    QString textOr(const QString& fallback) const { return optText().value_or(fallback); }
    bool boolOr(bool fallback) const { return optBool().value_or(fallback); }
    JsonArray listOrEmpty() const { return optList().value_or(JsonArray()); }

    // Read but not kept: tested as stated, nothing returned.
    void expect(JsonKind kind, Presence presence) const;

    // A number, or text that parses as a decimal number; other text is a Format error.
    std::optional<double> optNumberOrDecimalText() const;
    double numberOrDecimalText() const;
    // Text taken unchanged, or a number written as decimal text.
    std::optional<QString> optTextOrNumberText() const;
    // Text taken unchanged, or whole epoch seconds written as local "yyyy-MM-dd HH:mm".
    std::optional<QString> optTextOrDateText() const;

    // A sub-record read with T::fromJson(value, extra...); failures carry "Record.key: ".
    template <typename T, typename... Extra>
    T record(Extra&&... extra) const {
        JsonValue v = required(JsonKind::Map);
        return nested([&] { return T::fromJson(v, std::forward<Extra>(extra)...); });
    }
    template <typename T, typename... Extra>
    std::optional<T> optRecord(Extra&&... extra) const {
        JsonValue v = optional(JsonKind::Map);
        if (v.isAbsentOrNull()) return std::nullopt;
        return nested([&] { return T::fromJson(v, std::forward<Extra>(extra)...); });
    }

    // "Record.key"
    std::string context() const;
    [[noreturn]] void fail(JsonReadError::Kind kind, const std::string& what) const;

    // The value after the presence and kind rules: absent/null is allowed only for optional(); a
    // present value must be of `kind` (Decimal accepts any number).
    JsonValue required(JsonKind kind) const;
    JsonValue optional(JsonKind kind) const;

private:
    // A whole number already known to be one, checked to fit.
    qint64 wholeIn(const JsonValue& v) const;
    // Throws the type error of a present value that is not of `expected`.
    [[noreturn]] void wrongKind(JsonKind expected) const;

    template <typename F>
    auto nested(F&& read) const {
        try {
            return read();
        } catch (const JsonReadError& e) {
            throw e.within(context());
        }
    }

    JsonValue value_;
    const char* record_ = "";
    std::string_view key_;
};

// A map read as the record `record`.
class JsonObject {
public:
    JsonObject(simdjson::dom::object object, const char* record) : object_(object), record_(record) {}

    const char* record() const { return record_; }
    // The raw value of a key; absent when the map has no such key. The first member of that name
    // counts; later ones are ignored.
    JsonValue value(std::string_view key) const;
    // The key with its value, for the key rules of JsonField.
    JsonField field(std::string_view key) const { return JsonField(record_, key, value(key)); }

    // The fields of the keys a record reads, found in one pass over the map in document order
    // instead of one lookup per key: result[i] is keys[i] with the first member of that name
    // (absent when there is none), exactly what field(keys[i]) gives. `keys` must outlive the
    // fields (string literals do).
    template <size_t N>
    std::array<JsonField, N> fields(const std::array<std::string_view, N>& keys) const {
        static_assert(N <= 32, "one pass reads at most 32 keys");
        std::array<JsonField, N> out;
        for (size_t i = 0; i < N; ++i)
            out[i] = JsonField(record_, keys[i], JsonValue());
        const uint32_t all = N == 32 ? ~uint32_t(0) : (uint32_t(1) << N) - 1;
        uint32_t found = 0;
        for (auto it = object_.begin(), end = object_.end(); it != end && found != all; ++it) {
            // Most members are told apart by their length alone, so a member's name is read only
            // for a key of its length. The keys still wanted are tried in turn: a table of them by
            // length, cleared at every call, cost more than it saved, twice for every game of a
            // hall list.
            const size_t size = it.key_length();
            const char* k = nullptr;
            for (uint32_t candidates = all & ~found; candidates; candidates &= candidates - 1) {
                const int i = std::countr_zero(candidates);
                if (keys[i].size() != size) continue;
                if (!k) k = it.key_c_str();
                // Short keys: compared in line, a library call per key cost more than the compare.
                const char* wanted = keys[i].data();
                size_t at = 0;
                while (at < size && k[at] == wanted[at]) ++at;
                if (at != size) continue;
                out[i] = JsonField(record_, keys[i], JsonValue(it.value()));
                found |= uint32_t(1) << i;
                break;
            }
        }
        return out;
    }

    // Visits every member in the server's order with (key, value).
    template <typename F>
    void forEachMember(F&& visit) const {
        for (auto field : object_) visit(std::string_view(field.key), JsonValue(field.value));
    }

    // Required keys.
    qint64 whole(std::string_view key) const { return field(key).whole(); }
    double number(std::string_view key) const { return field(key).number(); }
    QString text(std::string_view key) const { return field(key).text(); }
    bool boolean(std::string_view key) const { return field(key).boolean(); }
    JsonObject map(std::string_view key, const char* record) const { return field(key).map(record); }
    JsonArray list(std::string_view key) const { return field(key).list(); }

    // Optional keys: absent or null gives none.
    std::optional<qint64> optWhole(std::string_view key) const { return field(key).optWhole(); }
    std::optional<double> optNumber(std::string_view key) const { return field(key).optNumber(); }
    std::optional<QString> optText(std::string_view key) const { return field(key).optText(); }
    std::optional<bool> optBool(std::string_view key) const { return field(key).optBool(); }
    std::optional<JsonObject> optMap(std::string_view key, const char* record) const {
        return field(key).optMap(record);
    }
    std::optional<JsonArray> optList(std::string_view key) const { return field(key).optList(); }

    // Optional keys with a default for absent or null.
    qint64 wholeOr(std::string_view key, qint64 fallback) const { return optWhole(key).value_or(fallback); }
    QString textOr(std::string_view key, const QString& fallback) const { return optText(key).value_or(fallback); }
    bool boolOr(std::string_view key, bool fallback) const { return optBool(key).value_or(fallback); }
    // A list whose absence or null means empty.
    JsonArray listOrEmpty(std::string_view key) const { return optList(key).value_or(JsonArray()); }

    // A key that is read but not kept: tested as stated, nothing returned.
    void expect(std::string_view key, JsonKind kind, Presence presence) const { field(key).expect(kind, presence); }
    // Readers of a whole reply envelope require its "code" (whole number) and "message" (text)
    // and keep neither.
    void expectEnvelopeHead() const {
        expect("code", JsonKind::Whole, Presence::Required);
        expect("message", JsonKind::Text, Presence::Required);
    }

    // Conversions some records need, written once (see JsonField).
    std::optional<double> optNumberOrDecimalText(std::string_view key) const { return field(key).optNumberOrDecimalText(); }
    double numberOrDecimalText(std::string_view key) const { return field(key).numberOrDecimalText(); }
    std::optional<QString> optTextOrNumberText(std::string_view key) const { return field(key).optTextOrNumberText(); }
    std::optional<QString> optTextOrDateText(std::string_view key) const { return field(key).optTextOrDateText(); }

    // Sub-records, read with T::fromJson(value, extra...). Failures carry "Record.key: ".
    template <typename T, typename... Extra>
    T record(std::string_view key, Extra&&... extra) const {
        return field(key).template record<T>(std::forward<Extra>(extra)...);
    }
    template <typename T, typename... Extra>
    std::optional<T> optRecord(std::string_view key, Extra&&... extra) const {
        return field(key).template optRecord<T>(std::forward<Extra>(extra)...);
    }
    // A required list of maps, each read by T::fromJson.
    template <typename T, typename... Extra>
    QList<T> recordList(std::string_view key, Extra&&... extra) const {
        return readJsonList(list(key), context(key),
                            [&](const JsonValue& e) { return T::fromJson(e, extra...); });
    }
    // A list of maps whose absence or null gives the empty list.
    template <typename T, typename... Extra>
    QList<T> recordListOrEmpty(std::string_view key, Extra&&... extra) const {
        return readJsonList(listOrEmpty(key), context(key),
                            [&](const JsonValue& e) { return T::fromJson(e, extra...); });
    }

    // "Record.key"
    std::string context(std::string_view key) const { return JsonField(record_, key, JsonValue()).context(); }
    [[noreturn]] void fail(std::string_view key, JsonReadError::Kind kind, const std::string& what) const {
        JsonField(record_, key, JsonValue()).fail(kind, what);
    }

    JsonValue required(std::string_view key, JsonKind kind) const { return field(key).required(kind); }
    JsonValue optional(std::string_view key, JsonKind kind) const { return field(key).optional(kind); }

private:
    simdjson::dom::object object_;
    const char* record_;
};

// Parses a decimal number the way a standard decimal parser does: optional sign, digits with
// one optional point, optional exponent; surrounding blanks are ignored. No grouping ("1,000"),
// no "NaN" or "Infinity", nothing else. None when the text is not such a number or overflows.
std::optional<double> parseDecimalText(QStringView text);

// A parsed reply. Values taken from it are valid while it lives. Moving is cheap.
class JsonDocument {
public:
    // Throws JsonReadError (Syntax) when the bytes are not one JSON value.
    static JsonDocument parse(std::string_view bytes);
    // Reads in place when the array has room for the parser's read-ahead past its end (bytes
    // there are never taken as part of the reply); otherwise as parse(std::string_view).
    static JsonDocument parse(const QByteArray& bytes);
    JsonValue root() const { return JsonValue(root_); }

private:
    // Hands the parser back for the thread's next reply (see json_reader.cpp).
    struct ParserRelease {
        void operator()(simdjson::dom::parser* parser) const;
    };
    static JsonDocument parsePadded(const char* bytes, size_t size, bool padded);

    std::unique_ptr<simdjson::dom::parser, ParserRelease> parser_;
    simdjson::dom::element root_;
};

// Reads a whole reply envelope {"code", "message", "data"} as the record `Envelope`, whose one
// member is its data; `record` names it in failures. `readData(map)` reads "data" from the
// envelope's map; "code" and "message" are required and not kept (tested after "data").
template <typename Envelope, typename ReadData>
Envelope readEnvelope(const JsonValue& envelope, const char* record, ReadData&& readData) {
    const JsonObject o = envelope.toObject(record);
    Envelope e;
    e.data = std::forward<ReadData>(readData)(o);
    o.expectEnvelopeHead();
    return e;
}

// Reads a whole reply value as one record.
template <typename T, typename... Extra>
T readRecord(const JsonValue& value, Extra&&... extra) {
    return T::fromJson(value, std::forward<Extra>(extra)...);
}
// Reads a list value (each element a map) as records, in order. `context` names the list in
// failures, for example "data".
template <typename T, typename... Extra>
QList<T> readRecordList(const JsonValue& value, const std::string& context, Extra&&... extra) {
    return readJsonList(value.toArray(context), context,
                        [&](const JsonValue& e) { return T::fromJson(e, extra...); });
}
// The same, each record shared between the screens that hold it.
template <typename T, typename... Extra>
QList<std::shared_ptr<const T>> readSharedList(const JsonValue& value, const std::string& context,
                                               Extra&&... extra) {
    return readJsonList(value.toArray(context), context, [&](const JsonValue& e) {
        return std::make_shared<const T>(T::fromJson(e, extra...));
    });
}
