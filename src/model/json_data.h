#pragma once
// An owned, immutable JSON value that outlives the reply it came from: the few record fields that
// keep raw JSON ("other_info" of a game, "remark" of a bank card) and the maps the client writes
// back (UserBank::toJson). Whole numbers and decimals stay apart and a map keeps its key order,
// so a value read and written again looks as the server sent it.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <memory>
#include <string_view>
#include <utility>

class JsonValue;

class JsonData {
public:
    enum class Kind { Null, Bool, Whole, Decimal, Text, Map, List };
    using Member = std::pair<QString, JsonData>;

    JsonData();  // null
    static JsonData null() { return JsonData(); }
    static JsonData fromBool(bool value);
    static JsonData fromWhole(qint64 value);
    static JsonData fromDecimal(double value);
    static JsonData fromText(const QString& value);
    static JsonData fromMap(QList<Member> members);  // order kept as given
    static JsonData fromList(QList<JsonData> elements);
    // A deep copy of a value of a parsed document; an absent value gives null.
    static JsonData copyOf(const JsonValue& value);

    Kind kind() const;
    bool isNull() const { return kind() == Kind::Null; }
    bool isMap() const { return kind() == Kind::Map; }

    bool toBool() const;       // false unless the JSON true
    qint64 toWhole() const;    // 0 unless a whole number
    double toNumber() const;   // a whole number or a decimal as a double, else 0
    QString toText() const;    // "" unless text
    // The members of a map in their order, or the elements of a list; empty for other kinds.
    const QList<Member>& members() const;
    const QList<JsonData>& elements() const;
    // The value of a map's first member with that key; nullptr when there is none.
    const JsonData* find(QStringView key) const;

    // Compact JSON text, UTF-8. Decimals are written so that they read back as decimals.
    QByteArray toJsonText() const;

    friend bool operator==(const JsonData& a, const JsonData& b);

private:
    // Scalars live in the value itself, so copying a game's "other_info" costs no allocation per
    // number or flag; a map or list holds its (implicitly shared) list, empty for other kinds,
    // and text its QString.
    Kind kind_ = Kind::Null;
    union {
        bool boolean;
        qint64 whole;
        double decimal;
    } scalar_ = {};
    QString text_;
    QList<Member> members_;
    QList<JsonData> elements_;

    struct KeyCache;
    static QString keyText(KeyCache& cache, std::string_view key);
    static JsonData copyAt(const JsonValue& value, int depth, KeyCache& keys);
};
