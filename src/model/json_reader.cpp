#include "model/json_reader.h"
#include "model/json_parsers.h"

#include <QStringDecoder>

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "util/type_util.h"

JsonReadError::JsonReadError(Kind kind, const std::string& message)
    : std::runtime_error(message), kind_(kind) {}

JsonReadError JsonReadError::within(const std::string& context) const {
    return JsonReadError(kind_, context + ": " + what());
}

const char* jsonKindName(JsonKind kind) {
    switch (kind) {
    case JsonKind::Absent: return "nothing";
    case JsonKind::Null: return "null";
    case JsonKind::Bool: return "bool";
    case JsonKind::Whole: return "whole number";
    case JsonKind::Decimal: return "number";
    case JsonKind::Text: return "text";
    case JsonKind::Map: return "map";
    case JsonKind::List: return "list";
    }
    return "?";
}

// ---- JsonValue ----

namespace {

using simdjson::dom::element_type;

// Failure messages are put together only when a read fails: the happy path builds no strings.
[[noreturn]] void throwKind(std::string_view context, JsonKind expected, JsonKind got) {
    std::string message(context);
    message += ": ";
    if (got == JsonKind::Absent) {
        message += std::string("missing (expected ") + jsonKindName(expected) + ")";
    } else if (got == JsonKind::Null) {
        message += std::string("null (expected ") + jsonKindName(expected) + ")";
    } else {
        message += std::string("expected ") + jsonKindName(expected) + ", got " + jsonKindName(got);
    }
    throw JsonReadError(JsonReadError::Kind::Type, message);
}

[[noreturn]] void throwWholeRange(std::string_view context) {
    throw JsonReadError(JsonReadError::Kind::Range, std::string(context) + ": whole number out of range");
}

bool kindMatches(JsonKind wanted, JsonKind got) {
    if (wanted == JsonKind::Decimal) return got == JsonKind::Decimal || got == JsonKind::Whole;
    return wanted == got;
}

// Unchecked reads of an element whose kind the caller has already verified.
double numberOf(const simdjson::dom::element& e) {
    switch (e.type()) {
    case element_type::UINT64: return double(uint64_t(e.get_uint64().value_unsafe()));
    case element_type::INT64: return double(int64_t(e.get_int64().value_unsafe()));
    default: return double(e.get_double().value_unsafe());
    }
}
QString textOf(const simdjson::dom::element& e) {
    std::string_view v = e.get_string().value_unsafe();
    return QString::fromUtf8(v.data(), qsizetype(v.size()));
}
bool boolOf(const simdjson::dom::element& e) { return bool(e.get_bool().value_unsafe()); }
JsonArray arrayOf(const simdjson::dom::element& e) { return JsonArray(e.get_array().value_unsafe()); }

}  // namespace

qint64 JsonValue::toWhole(std::string_view context) const {
    JsonKind k = kind();
    if (k != JsonKind::Whole) throwKind(context, JsonKind::Whole, k);
    if (element_.type() == element_type::UINT64) throwWholeRange(context);
    return qint64(int64_t(element_.get_int64().value_unsafe()));
}

double JsonValue::toNumber(std::string_view context) const {
    JsonKind k = kind();
    if (k != JsonKind::Whole && k != JsonKind::Decimal) throwKind(context, JsonKind::Decimal, k);
    return numberOf(element_);
}

std::string_view JsonValue::textView(std::string_view context) const {
    JsonKind k = kind();
    if (k != JsonKind::Text) throwKind(context, JsonKind::Text, k);
    return element_.get_string().value_unsafe();
}

QString JsonValue::toText(std::string_view context) const {
    std::string_view v = textView(context);
    return QString::fromUtf8(v.data(), qsizetype(v.size()));
}

bool JsonValue::toBool(std::string_view context) const {
    JsonKind k = kind();
    if (k != JsonKind::Bool) throwKind(context, JsonKind::Bool, k);
    return boolOf(element_);
}

JsonObject JsonValue::toObject(const char* record) const {
    JsonKind k = kind();
    if (k != JsonKind::Map) throwKind(record, JsonKind::Map, k);
    return JsonObject(element_.get_object().value_unsafe(), record);
}

JsonArray JsonValue::toArray(std::string_view context) const {
    JsonKind k = kind();
    if (k != JsonKind::List) throwKind(context, JsonKind::List, k);
    return arrayOf(element_);
}

QString JsonValue::numberText() const {
    switch (kind()) {
    case JsonKind::Whole:
        if (element_.type() == element_type::UINT64) {
            return QString::number(quint64(uint64_t(element_.get_uint64().value_unsafe())));
        }
        return QString::number(qint64(int64_t(element_.get_int64().value_unsafe())));
    case JsonKind::Decimal: {
        double d = double(element_.get_double().value_unsafe());
        char buf[64];
        auto res = std::to_chars(buf, buf + sizeof buf, d);
        std::string s(buf, res.ptr);
        if (s.find_first_of(".eEn") == std::string::npos) s += ".0";  // 100.0 stays a decimal
        return QString::fromLatin1(s.data(), qsizetype(s.size()));
    }
    default: return {};
    }
}

// ---- JsonField ----

std::string JsonField::context() const {
    std::string s(record_);
    s += '.';
    s.append(key_.data(), key_.size());
    return s;
}

void JsonField::fail(JsonReadError::Kind kind, const std::string& what) const {
    throw JsonReadError(kind, context() + ": " + what);
}

void JsonField::wrongKind(JsonKind expected) const { throwKind(context(), expected, value_.kind()); }

// The first member with that key, as simdjson's at_key finds it, but comparing the short keys of
// records in line: a library call per compared key was a large part of reading a hall list.
JsonValue JsonObject::value(std::string_view key) const {
    const size_t size = key.size();
    const char* wanted = key.data();
    for (auto it = object_.begin(), end = object_.end(); it != end; ++it) {
        if (it.key_length() != size) continue;
        const char* k = it.key_c_str();
        size_t i = 0;
        while (i < size && k[i] == wanted[i]) ++i;
        if (i == size) return JsonValue(it.value());
    }
    return JsonValue();
}

JsonValue JsonField::required(JsonKind kind) const {
    JsonKind got = value_.kind();
    if (!kindMatches(kind, got)) throwKind(context(), kind, got);
    return value_;
}

JsonValue JsonField::optional(JsonKind kind) const {
    JsonKind got = value_.kind();
    if (got == JsonKind::Absent || got == JsonKind::Null) return value_;
    if (!kindMatches(kind, got)) throwKind(context(), kind, got);
    return value_;
}

qint64 JsonField::wholeIn(const JsonValue& v) const {
    if (v.element().type() == element_type::UINT64) throwWholeRange(context());
    return qint64(int64_t(v.element().get_int64().value_unsafe()));
}

qint64 JsonField::whole() const { return wholeIn(required(JsonKind::Whole)); }
double JsonField::number() const { return numberOf(required(JsonKind::Decimal).element()); }
QString JsonField::text() const { return textOf(required(JsonKind::Text).element()); }
bool JsonField::boolean() const { return boolOf(required(JsonKind::Bool).element()); }
JsonObject JsonField::map(const char* record) const {
    return JsonObject(required(JsonKind::Map).element().get_object().value_unsafe(), record);
}
JsonArray JsonField::list() const { return arrayOf(required(JsonKind::List).element()); }

std::optional<qint64> JsonField::optWhole() const {
    JsonValue v = optional(JsonKind::Whole);
    if (v.isAbsentOrNull()) return std::nullopt;
    return wholeIn(v);
}
std::optional<double> JsonField::optNumber() const {
    JsonValue v = optional(JsonKind::Decimal);
    if (v.isAbsentOrNull()) return std::nullopt;
    return numberOf(v.element());
}
std::optional<bool> JsonField::optBool() const {
    JsonValue v = optional(JsonKind::Bool);
    if (v.isAbsentOrNull()) return std::nullopt;
    return boolOf(v.element());
}
std::optional<JsonObject> JsonField::optMap(const char* record) const {
    JsonValue v = optional(JsonKind::Map);
    if (v.isAbsentOrNull()) return std::nullopt;
    return JsonObject(v.element().get_object().value_unsafe(), record);
}
std::optional<JsonArray> JsonField::optList() const {
    JsonValue v = optional(JsonKind::List);
    if (v.isAbsentOrNull()) return std::nullopt;
    return arrayOf(v.element());
}

void JsonField::expect(JsonKind kind, Presence presence) const {
    JsonValue v = presence == Presence::Required ? required(kind) : optional(kind);
    // A whole number must also fit, as it would if it were kept.
    if (kind == JsonKind::Whole && !v.isAbsentOrNull()) wholeIn(v);
}

std::optional<double> JsonField::optNumberOrDecimalText() const {
    switch (value_.kind()) {
    case JsonKind::Absent:
    case JsonKind::Null: return std::nullopt;
    case JsonKind::Whole:
    case JsonKind::Decimal: return numberOf(value_.element());
    case JsonKind::Text: {
        QString t = textOf(value_.element());
        std::optional<double> d = parseDecimalText(t);
        if (!d) fail(JsonReadError::Kind::Format, "\"" + t.toStdString() + "\" is not a decimal number");
        return d;
    }
    default: throwKind(context(), JsonKind::Decimal, value_.kind());
    }
}

double JsonField::numberOrDecimalText() const {
    std::optional<double> d = optNumberOrDecimalText();
    if (!d) throwKind(context(), JsonKind::Decimal, value_.kind());
    return *d;
}

std::optional<QString> JsonField::optTextOrNumberText() const {
    switch (value_.kind()) {
    case JsonKind::Absent:
    case JsonKind::Null: return std::nullopt;
    case JsonKind::Text: return textOf(value_.element());
    case JsonKind::Whole:
    case JsonKind::Decimal: return value_.numberText();
    default: throwKind(context(), JsonKind::Text, value_.kind());
    }
}

std::optional<QString> JsonField::optTextOrDateText() const {
    switch (value_.kind()) {
    case JsonKind::Absent:
    case JsonKind::Null: return std::nullopt;
    case JsonKind::Text: return textOf(value_.element());
    case JsonKind::Whole: {
        qint64 seconds = wholeIn(value_);
        try {
            return type_util::intToDateStr(seconds);
        } catch (const std::out_of_range&) {
            fail(JsonReadError::Kind::Range, "time out of range");
        }
    }
        [[fallthrough]];
    default: throwKind(context(), JsonKind::Text, value_.kind());
    }
}

// ---- JsonTextPool ----

namespace {

// UTF-16 units per block: 8 KB, the texts of about twenty games. A text longer than a quarter of
// a block gets an allocation of its own rather than leaving most of a block unused.
constexpr qsizetype kTextBlock = 4096;

// Writes the bytes widened to UTF-16; true when they were all ASCII (the widened text is then
// the decoded one).
bool widenAscii(const char* in, qsizetype n, char16_t* out) {
    unsigned char high = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const auto byte = static_cast<unsigned char>(in[i]);
        high |= byte;
        out[i] = byte;
    }
    return high < 0x80;
}

}  // namespace

JsonTextPool::~JsonTextPool() { retireBlock(); }

void JsonTextPool::retireBlock() {
    // Never the last hold: block_ keeps its own until it is replaced or destroyed.
    if (heldAhead_) block_.data_ptr().d_ptr()->ref_.fetchAndSubOrdered(heldAhead_);
    heldAhead_ = 0;
}

QString JsonTextPool::text(std::string_view utf8) {
    const auto n = qsizetype(utf8.size());
    // UTF-8 never takes fewer bytes than UTF-16 units: the text and its terminating nul fit in n + 1.
    const qsizetype need = n + 1;
    if (n == 0 || need > kTextBlock / 4) return QString::fromUtf8(utf8.data(), n);
    if (block_.isNull() || kTextBlock - used_ < need) {
        retireBlock();
        block_ = QString(kTextBlock, Qt::Uninitialized);
        used_ = 0;
        // Each text holds the block. Taking one hold per text was an atomic increment per text,
        // most of the time spent here; the holds for as many texts as the block can give (each
        // takes two units at least) are taken in one step, and those not used are given back.
        heldAhead_ = int(kTextBlock / 2);
        block_.data_ptr().d_ptr()->ref_.fetchAndAddRelaxed(heldAhead_);
    }
    QString::DataPointer& block = block_.data_ptr();
    char16_t* at = block.data() + used_;
    qsizetype size = n;
    if (!widenAscii(utf8.data(), n, at)) {
        // Decoded as fromUtf8 decodes, which also drops a leading byte-order mark.
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        auto* end = decoder.appendToBuffer(reinterpret_cast<QChar*>(at), QByteArrayView(utf8.data(), n));
        size = reinterpret_cast<char16_t*>(end) - at;
    }
    at[size] = u'\0';  // QString hands out its text nul-terminated
    used_ += size + 1;
    --heldAhead_;  // this text's hold on the block
    return QString(QString::DataPointer(block.d_ptr(), at, size));
}

// ---- decimal text ----

std::optional<double> parseDecimalText(QStringView text) {
    QStringView t = text.trimmed();
    if (t.isEmpty() || t.size() > 400) return std::nullopt;
    std::string s;
    s.reserve(size_t(t.size()));
    for (QChar c : t) {
        char16_t u = c.unicode();
        if (u > 0x7f) return std::nullopt;
        s += char(u);
    }
    // Grammar: [+-]? (digits [. digits?] | . digits) ([eE] [+-]? digits)?
    size_t i = 0;
    const size_t n = s.size();
    auto isDigit = [&](size_t at) { return at < n && s[at] >= '0' && s[at] <= '9'; };
    bool negative = false;
    if (s[i] == '+' || s[i] == '-') {
        negative = s[i] == '-';
        ++i;
    }
    const size_t start = i;
    size_t intDigits = 0, fracDigits = 0;
    while (isDigit(i)) { ++i; ++intDigits; }
    if (i < n && s[i] == '.') {
        ++i;
        while (isDigit(i)) { ++i; ++fracDigits; }
    }
    if (intDigits + fracDigits == 0) return std::nullopt;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        if (!isDigit(i)) return std::nullopt;
        while (isDigit(i)) ++i;
    }
    if (i != n) return std::nullopt;
    // from_chars takes neither a leading '+' nor a bare trailing point; give it the body.
    std::string body = s.substr(start);
    if (!body.empty() && body.back() == '.') body.pop_back();
    else if (body.find(".e") != std::string::npos || body.find(".E") != std::string::npos) {
        body.erase(body.find('.'), 1);
    }
    if (!body.empty() && body.front() == '.') body.insert(body.begin(), '0');
    double value = 0;
    auto res = std::from_chars(body.data(), body.data() + body.size(), value);
    if (res.ec != std::errc() || res.ptr != body.data() + body.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

// ---- JsonDocument ----

namespace {

// A parser grows its buffers (and the padded copy of the input it makes when the caller's bytes
// have no room past their end) to the largest reply it has read, and a parser grown anew pays
// for every page of them: a 17.7 MB hall list read with a fresh parser took 50 times as long as
// with one grown before. Each thread keeps a spare parser for ordinary replies (up to
// kOrdinaryReplyBytes) and, apart from it, one for large replies (up to 32 MB), so an ordinary
// reply between two large ones neither makes the large one start from nothing nor holds a large
// parser's memory for itself. A reply past 32 MB gets a parser of its own that goes with its
// document. What a thread keeps is bounded by the largest kept parser: simdjson sizes its
// buffers at about 14 bytes per byte of reply, of which the pages the largest reply used stay
// resident.
constexpr size_t kOrdinaryReplyBytes = size_t(4) << 20;
constexpr size_t kLargestKeptReplyBytes = json_parsers::kLargestKeptReplyBytes;

struct ParseWorkspace {
    std::unique_ptr<simdjson::dom::parser> ordinary;  // capacity up to kOrdinaryReplyBytes
    std::unique_ptr<simdjson::dom::parser> large;     // above that, up to kLargestKeptReplyBytes

    // The spare for a reply of `size` bytes, null when it is past the largest kept.
    std::unique_ptr<simdjson::dom::parser>* spareFor(size_t size) {
        if (size <= kOrdinaryReplyBytes) return &ordinary;
        if (size <= kLargestKeptReplyBytes) return &large;
        return nullptr;
    }
};

// The workspace is a thread-local object with a destructor; a document destroyed after it (a
// static one, or one destroyed during thread exit) must not touch it, so its state is kept in a
// trivially destructible flag that outlives it.
enum class WorkspaceState : unsigned char { NotYet, Alive, Gone };
thread_local WorkspaceState workspaceState = WorkspaceState::NotYet;

struct WorkspaceHolder {
    ParseWorkspace workspace;
    WorkspaceHolder() { workspaceState = WorkspaceState::Alive; }
    ~WorkspaceHolder() { workspaceState = WorkspaceState::Gone; }
};

ParseWorkspace* workspace() {
    if (workspaceState == WorkspaceState::Gone) return nullptr;
    thread_local WorkspaceHolder holder;
    return &holder.workspace;
}

}  // namespace

void JsonDocument::ParserRelease::operator()(simdjson::dom::parser* parser) const {
    std::unique_ptr<simdjson::dom::parser> owned(parser);
    if (workspaceState != WorkspaceState::Alive) return;
    // A parser goes back to the spare place of the replies it can read without growing; while
    // that place is taken (two documents alive at once), it is let go.
    if (std::unique_ptr<simdjson::dom::parser>* spare = workspace()->spareFor(owned->capacity()); spare && !*spare)
        *spare = std::move(owned);
}

json_parsers::Kept json_parsers::kept() {
    const ParseWorkspace* w = workspace();
    Kept spares;
    if (w && w->ordinary) spares.ordinary = w->ordinary->capacity();
    if (w && w->large) spares.large = w->large->capacity();
    return spares;
}

JsonDocument JsonDocument::parsePadded(const char* bytes, size_t size, bool padded) {
    ParseWorkspace* w = workspace();
    JsonDocument doc;
    std::unique_ptr<simdjson::dom::parser>* spare = w ? w->spareFor(size) : nullptr;
    doc.parser_.reset(spare && *spare ? spare->release() : new simdjson::dom::parser());
    simdjson::dom::element root;
    // simdjson reads up to SIMDJSON_PADDING bytes past the end (never taking them as part of the
    // reply). Bytes without that room are copied into the parser's own padded buffer first. The
    // parsed values live in the parser's buffers, so the caller's bytes are free again on return.
    auto error = doc.parser_->parse(reinterpret_cast<const uint8_t*>(bytes), size, !padded).get(root);
    if (error) {
        throw JsonReadError(JsonReadError::Kind::Syntax,
                            std::string("reply is not JSON: ") + simdjson::error_message(error));
    }
    doc.root_ = root;
    return doc;
}

JsonDocument JsonDocument::parse(std::string_view bytes) { return parsePadded(bytes.data(), bytes.size(), false); }

JsonDocument JsonDocument::parse(const QByteArray& bytes) {
    const bool roomPastEnd = bytes.capacity() - bytes.size() >= qsizetype(simdjson::SIMDJSON_PADDING);
    return parsePadded(bytes.constData(), size_t(bytes.size()), roomPastEnd);
}
