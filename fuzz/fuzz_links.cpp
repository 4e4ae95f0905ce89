// Feeds arbitrary bytes to the link path as a link that reaches the client: the codes it gives
// and the addresses built from them (the share page's share and sign-up links). Properties:
// - a link that is neither the client's scheme nor on the site's host gives no code;
// - every address built from a code is the site's address with exactly one query item, the key
//   and the code as they were, whether the site reads it as URL parts or as a form ("+" a blank).
// Any other outcome aborts, so libFuzzer reports it with the input.
#include "util/constants.h"
#include "util/deep_link.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QUrl>
#include <QUrlQuery>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// The build's site origin, for the fuzz build.
const QString& Constants::originDomain()
{
    static const QString origin = QStringLiteral("https://site.invalid:8443");
    return origin;
}

namespace {

[[noreturn]] void fail(const char* what, const QString& detail)
{
    std::fprintf(stderr, "link property broken: %s: %s\n", what, detail.toUtf8().constData());
    std::abort();
}

// The query as a site reading a form sees it: pairs split on "&" and the first "=", "+" a blank.
QList<QPair<QString, QString>> formItems(const QByteArray& query)
{
    QList<QPair<QString, QString>> items;
    for (const QByteArray& pair : query.split('&')) {
        const qsizetype eq = pair.indexOf('=');
        QByteArray key = eq < 0 ? pair : pair.left(eq);
        QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        key.replace('+', ' ');
        value.replace('+', ' ');
        items.append({QUrl::fromPercentEncoding(key), QUrl::fromPercentEncoding(value)});
    }
    return items;
}

void checkAddress(const QString& key, const QString& code)
{
    const QString built = deep_link::siteAddress(key, code);
    const QUrl address(built, QUrl::StrictMode);
    const QUrl site(Constants::originDomain());
    if (!address.isValid())
        fail("address not valid", built);
    if (address.scheme() != site.scheme() || address.host() != site.host() || address.port() != site.port()
        || !address.path().isEmpty() || address.hasFragment() || !address.userInfo().isEmpty())
        fail("address left the site", built);

    // An empty code still reads "key=", as the site's links always have.
    if (!address.query(QUrl::FullyEncoded).startsWith(key + QLatin1Char('=')))
        fail("item without its value", built);
    const QList<QPair<QString, QString>> expected{{key, code}};
    if (QUrlQuery(address).queryItems(QUrl::FullyDecoded) != expected)
        fail("query items differ", built);
    if (formItems(address.query(QUrl::FullyEncoded).toLatin1()) != expected)
        fail("form items differ", built);
}

bool isSiteHost(const QUrl& link)
{
    return link.host().compare(QUrl(Constants::originDomain()).host(), Qt::CaseInsensitive) == 0;
}

void follow(const QUrl& link, deep_link::Arrival arrival)
{
    const deep_link::Codes codes = deep_link::codesOf(link, arrival);
    if (codes.any() && link.scheme().compare(QLatin1String(deep_link::kScheme), Qt::CaseInsensitive) != 0
        && !isSiteHost(link))
        fail("a foreign link gave a code", link.toString());
    if (codes.code)
        checkAddress(QStringLiteral("code"), *codes.code);
    if (codes.shareCode) {
        // The share page puts a share code into both of its addresses.
        checkAddress(QStringLiteral("shareCode"), *codes.shareCode);
        checkAddress(QStringLiteral("code"), *codes.shareCode);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // As the desktop service reads a link (encoded bytes, strict) and as text handed over by the
    // system (tolerant).
    for (const auto arrival : {deep_link::Arrival::atStart, deep_link::Arrival::whileRunning}) {
        follow(QUrl::fromEncoded(bytes, QUrl::StrictMode), arrival);
        follow(QUrl(QString::fromUtf8(bytes), QUrl::TolerantMode), arrival);
    }
    return 0;
}
