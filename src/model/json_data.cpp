#include "model/json_data.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <mutex>
#include <string_view>
#include <unordered_map>

#include "model/json_reader.h"

JsonData::JsonData() = default;

JsonData JsonData::fromBool(bool value) {
    JsonData d;
    d.kind_ = Kind::Bool;
    d.scalar_.boolean = value;
    return d;
}
JsonData JsonData::fromWhole(qint64 value) {
    JsonData d;
    d.kind_ = Kind::Whole;
    d.scalar_.whole = value;
    return d;
}
JsonData JsonData::fromDecimal(double value) {
    JsonData d;
    d.kind_ = Kind::Decimal;
    d.scalar_.decimal = value;
    return d;
}
JsonData JsonData::fromText(const QString& value) {
    JsonData d;
    d.kind_ = Kind::Text;
    d.text_ = value;
    return d;
}
JsonData JsonData::fromMap(QList<Member> members) {
    JsonData d;
    d.kind_ = Kind::Map;
    d.members_ = std::move(members);
    return d;
}
JsonData JsonData::fromList(QList<JsonData> elements) {
    JsonData d;
    d.kind_ = Kind::List;
    d.elements_ = std::move(elements);
    return d;
}

// ---- map keys ----
//
// The keys of kept maps repeat across the elements of a reply (every game's "other_info" has the
// same few). Decoding and allocating each again, and counting references to a shared copy, made
// up much of the cost of reading a hall list. Short keys are therefore decoded once into a
// process-wide store that is never freed and handed out as QStrings over that storage, which
// need neither an allocation nor a reference count. The store is bounded: once full, keys are
// decoded as ordinary strings, so a reply full of made-up keys cannot grow it further.
struct JsonData::KeyCache {
    struct Slot {
        std::size_t hash = 0;
        const char* utf8 = nullptr;  // the key's bytes, inside the store
        const QChar* text = nullptr;
        qsizetype textSize = 0;
        std::size_t size = 0;
    };
    std::array<Slot, 128> table{};  // trivially destructible: safe to use until the thread ends
};

namespace {

constexpr std::size_t kLongestStoredKey = 32;
// The store's size for all threads, counted as key text plus a rough cost of each entry.
constexpr std::size_t kStoredKeyBudget = std::size_t(256) << 10;
constexpr std::size_t kStoredKeyOverhead = 128;

std::size_t keyHash(std::string_view key) {
    std::size_t h = 1469598103934665603ull;  // FNV-1a
    for (char c : key) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

// The process-wide store. Entries are appended and never moved or freed; lookups by other
// threads go through their own KeyCache first, so the lock is taken only on a miss.
struct KeyStore {
    struct Entry {
        std::string utf8;
        QString text;  // decoded once; its storage lives as long as the store
    };
    std::mutex mutex;
    std::unordered_map<std::string_view, std::unique_ptr<Entry>> entries;  // keys view Entry::utf8
    std::size_t bytes = 0;

    const Entry* find(std::string_view key) {
        std::lock_guard lock(mutex);
        if (auto it = entries.find(key); it != entries.end()) return it->second.get();
        if (bytes + key.size() + kStoredKeyOverhead > kStoredKeyBudget) return nullptr;
        auto entry = std::make_unique<Entry>();
        entry->utf8.assign(key);
        entry->text = QString::fromUtf8(key.data(), qsizetype(key.size()));
        bytes += key.size() + kStoredKeyOverhead;
        const Entry* kept = entry.get();
        entries.emplace(std::string_view(kept->utf8), std::move(entry));
        return kept;
    }
};

KeyStore& keyStore() {
    static KeyStore* store = new KeyStore;  // never destroyed: records may outlive static teardown
    return *store;
}

}  // namespace

QString JsonData::keyText(KeyCache& cache, std::string_view key) {
    if (key.empty() || key.size() > kLongestStoredKey) return QString::fromUtf8(key.data(), qsizetype(key.size()));
    const std::size_t hash = keyHash(key);
    KeyCache::Slot& slot = cache.table[hash % cache.table.size()];
    if (slot.utf8 && slot.hash == hash && slot.size == key.size() && std::memcmp(slot.utf8, key.data(), key.size()) == 0) {
        return QString::fromRawData(slot.text, slot.textSize);
    }
    const KeyStore::Entry* entry = keyStore().find(key);
    if (!entry) return QString::fromUtf8(key.data(), qsizetype(key.size()));
    slot = KeyCache::Slot{hash, entry->utf8.data(), entry->text.constData(), entry->text.size(), key.size()};
    return QString::fromRawData(slot.text, slot.textSize);
}

// Server replies nest shallowly; a reply nested deeper than this is not copied further, so a
// hostile reply cannot exhaust the stack (simdjson itself stops at 1024 levels).
constexpr int kMaxCopyDepth = 256;

// Reads the parsed element directly: its kind is known from the tape, so no conversion can fail
// here and none needs a context for its message.
JsonData JsonData::copyAt(const JsonValue& value, int depth, KeyCache& keys) {
    if (value.isAbsent()) return JsonData();
    const simdjson::dom::element& e = value.element();
    switch (e.type()) {
    case simdjson::dom::element_type::NULL_VALUE: return JsonData();
    case simdjson::dom::element_type::BOOL: return JsonData::fromBool(bool(e.get_bool().value_unsafe()));
    case simdjson::dom::element_type::INT64: return JsonData::fromWhole(int64_t(e.get_int64().value_unsafe()));
    // Beyond the signed range: kept as the nearest decimal rather than cut.
    case simdjson::dom::element_type::UINT64:
        return JsonData::fromDecimal(double(uint64_t(e.get_uint64().value_unsafe())));
    case simdjson::dom::element_type::DOUBLE: return JsonData::fromDecimal(double(e.get_double().value_unsafe()));
    case simdjson::dom::element_type::STRING: {
        std::string_view t = e.get_string().value_unsafe();
        JsonData d;
        d.kind_ = Kind::Text;
        d.text_ = QString::fromUtf8(t.data(), qsizetype(t.size()));
        return d;
    }
    case simdjson::dom::element_type::ARRAY: {
        if (depth >= kMaxCopyDepth) throw JsonReadError(JsonReadError::Kind::Range, "value: nested too deeply");
        simdjson::dom::array array = e.get_array().value_unsafe();
        JsonData d;
        d.kind_ = Kind::List;
        d.elements_.reserve(qsizetype(array.size()));
        for (simdjson::dom::element item : array) d.elements_.push_back(copyAt(JsonValue(item), depth + 1, keys));
        return d;
    }
    case simdjson::dom::element_type::OBJECT: {
        if (depth >= kMaxCopyDepth) throw JsonReadError(JsonReadError::Kind::Range, "value: nested too deeply");
        simdjson::dom::object object = e.get_object().value_unsafe();
        JsonData d;
        d.kind_ = Kind::Map;
        d.members_.reserve(qsizetype(object.size()));
        for (simdjson::dom::key_value_pair field : object) {
            d.members_.emplace_back(keyText(keys, field.key), copyAt(JsonValue(field.value), depth + 1, keys));
        }
        return d;
    }
    }
    return JsonData();
}

JsonData JsonData::copyOf(const JsonValue& value) {
    thread_local KeyCache keys;
    return copyAt(value, 0, keys);
}

JsonData::Kind JsonData::kind() const { return kind_; }
bool JsonData::toBool() const { return kind_ == Kind::Bool && scalar_.boolean; }
qint64 JsonData::toWhole() const { return kind_ == Kind::Whole ? scalar_.whole : 0; }
double JsonData::toNumber() const {
    if (kind_ == Kind::Whole) return double(scalar_.whole);
    if (kind_ == Kind::Decimal) return scalar_.decimal;
    return 0;
}
QString JsonData::toText() const { return kind_ == Kind::Text ? text_ : QString(); }
const QList<JsonData::Member>& JsonData::members() const { return members_; }
const QList<JsonData>& JsonData::elements() const { return elements_; }
const JsonData* JsonData::find(QStringView key) const {
    for (const Member& m : members()) {
        if (m.first == key) return &m.second;
    }
    return nullptr;
}

namespace {
void writeText(QByteArray& out, const QString& text) {
    out += '"';
    const QByteArray utf8 = text.toUtf8();
    for (char c : utf8) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", unsigned(static_cast<unsigned char>(c)));
                out += buf;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void write(QByteArray& out, const JsonData& v) {
    switch (v.kind()) {
    case JsonData::Kind::Null: out += "null"; break;
    case JsonData::Kind::Bool: out += v.toBool() ? "true" : "false"; break;
    case JsonData::Kind::Whole: out += QByteArray::number(v.toWhole()); break;
    case JsonData::Kind::Decimal: {
        double d = v.toNumber();
        if (!std::isfinite(d)) {  // JSON has no such number
            out += "null";
            break;
        }
        char buf[64];
        auto res = std::to_chars(buf, buf + sizeof buf, d);
        std::string s(buf, res.ptr);
        if (s.find_first_of(".eE") == std::string::npos) s += ".0";
        out += QByteArray(s.data(), qsizetype(s.size()));
        break;
    }
    case JsonData::Kind::Text: writeText(out, v.toText()); break;
    case JsonData::Kind::List: {
        out += '[';
        bool first = true;
        for (const JsonData& e : v.elements()) {
            if (!first) out += ',';
            first = false;
            write(out, e);
        }
        out += ']';
        break;
    }
    case JsonData::Kind::Map: {
        out += '{';
        bool first = true;
        for (const JsonData::Member& m : v.members()) {
            if (!first) out += ',';
            first = false;
            writeText(out, m.first);
            out += ':';
            write(out, m.second);
        }
        out += '}';
        break;
    }
    }
}
}  // namespace

QByteArray JsonData::toJsonText() const {
    QByteArray out;
    write(out, *this);
    return out;
}

bool operator==(const JsonData& a, const JsonData& b) {
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
    case JsonData::Kind::Null: return true;
    case JsonData::Kind::Bool: return a.toBool() == b.toBool();
    case JsonData::Kind::Whole: return a.toWhole() == b.toWhole();
    case JsonData::Kind::Decimal: return a.toNumber() == b.toNumber();
    case JsonData::Kind::Text: return a.toText() == b.toText();
    case JsonData::Kind::List: return a.elements() == b.elements();
    case JsonData::Kind::Map: return a.members() == b.members();
    }
    return false;
}
