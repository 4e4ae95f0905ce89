#include "model/json_data.h"

#include <charconv>
#include <cmath>
#include <variant>

#include "model/json_reader.h"

struct JsonData::Node {
    Kind kind = Kind::Null;
    bool boolean = false;
    qint64 whole = 0;
    double decimal = 0;
    QString text;
    QList<Member> members;
    QList<JsonData> elements;
};

namespace {
const QList<JsonData::Member>& noMembers() {
    static const QList<JsonData::Member> empty;
    return empty;
}
const QList<JsonData>& noElements() {
    static const QList<JsonData> empty;
    return empty;
}
}  // namespace

JsonData::JsonData() = default;
JsonData::JsonData(std::shared_ptr<const Node> node) : node_(std::move(node)) {}

JsonData JsonData::fromBool(bool value) {
    auto n = std::make_shared<Node>();
    n->kind = Kind::Bool;
    n->boolean = value;
    return JsonData(std::move(n));
}
JsonData JsonData::fromWhole(qint64 value) {
    auto n = std::make_shared<Node>();
    n->kind = Kind::Whole;
    n->whole = value;
    return JsonData(std::move(n));
}
JsonData JsonData::fromDecimal(double value) {
    auto n = std::make_shared<Node>();
    n->kind = Kind::Decimal;
    n->decimal = value;
    return JsonData(std::move(n));
}
JsonData JsonData::fromText(const QString& value) {
    auto n = std::make_shared<Node>();
    n->kind = Kind::Text;
    n->text = value;
    return JsonData(std::move(n));
}
JsonData JsonData::fromMap(QList<Member> members) {
    auto n = std::make_shared<Node>();
    n->kind = Kind::Map;
    n->members = std::move(members);
    return JsonData(std::move(n));
}
JsonData JsonData::fromList(QList<JsonData> elements) {
    auto n = std::make_shared<Node>();
    n->kind = Kind::List;
    n->elements = std::move(elements);
    return JsonData(std::move(n));
}

namespace {
// Server replies nest shallowly; a reply nested deeper than this is not copied further, so a
// hostile reply cannot exhaust the stack (simdjson itself stops at 1024 levels).
constexpr int kMaxDepth = 256;

JsonData copyAt(const JsonValue& value, int depth) {
    switch (value.kind()) {
    case JsonKind::Absent:
    case JsonKind::Null: return JsonData();
    case JsonKind::Bool: return JsonData::fromBool(value.toBool("value"));
    case JsonKind::Whole:
        if (value.element().type() == simdjson::dom::element_type::UINT64) {
            return JsonData::fromDecimal(value.toNumber("value"));
        }
        return JsonData::fromWhole(value.toWhole("value"));
    case JsonKind::Decimal: return JsonData::fromDecimal(value.toNumber("value"));
    case JsonKind::Text: return JsonData::fromText(value.toText("value"));
    case JsonKind::List: {
        if (depth >= kMaxDepth) throw JsonReadError(JsonReadError::Kind::Range, "value: nested too deeply");
        QList<JsonData> elements;
        for (JsonValue e : value.toArray("value")) elements.push_back(copyAt(e, depth + 1));
        return JsonData::fromList(std::move(elements));
    }
    case JsonKind::Map: {
        if (depth >= kMaxDepth) throw JsonReadError(JsonReadError::Kind::Range, "value: nested too deeply");
        QList<JsonData::Member> members;
        auto object = simdjson::dom::object(value.element().get_object());
        for (auto field : object) {
            members.push_back({QString::fromUtf8(field.key.data(), qsizetype(field.key.size())),
                               copyAt(JsonValue(field.value), depth + 1)});
        }
        return JsonData::fromMap(std::move(members));
    }
    }
    return JsonData();
}
}  // namespace

JsonData JsonData::copyOf(const JsonValue& value) { return copyAt(value, 0); }

JsonData::Kind JsonData::kind() const { return node_ ? node_->kind : Kind::Null; }
bool JsonData::toBool() const { return kind() == Kind::Bool && node_->boolean; }
qint64 JsonData::toWhole() const { return kind() == Kind::Whole ? node_->whole : 0; }
double JsonData::toNumber() const {
    if (kind() == Kind::Whole) return double(node_->whole);
    if (kind() == Kind::Decimal) return node_->decimal;
    return 0;
}
QString JsonData::toText() const { return kind() == Kind::Text ? node_->text : QString(); }
const QList<JsonData::Member>& JsonData::members() const {
    return kind() == Kind::Map ? node_->members : noMembers();
}
const QList<JsonData>& JsonData::elements() const {
    return kind() == Kind::List ? node_->elements : noElements();
}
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
