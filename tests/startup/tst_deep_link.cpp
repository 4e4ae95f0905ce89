// Links into the client: which links count (the client's scheme and the site's own address),
// the codes they carry, and the site addresses built from a code.
#include "util/constants.h"
#include "util/deep_link.h"

#include <QTest>
#include <QUrlQuery>

using OptText = std::optional<QString>;
// Checks which links deep_link::codesOf accepts, what code and share code it reads from them, and
// how deep_link::siteAddress writes a code into an address. Each test is a pair of functions: the
// one ending in _data fills a table, and Qt Test runs the other once per row, where QFETCH reads
// the columns by name. Site links are derived from Constants::originDomain(), so the rows follow
// the origin of the build. Expected codes are optionals, which keeps a missing code apart from an
// empty one; declaring the metatype lets such an optional be a column.
Q_DECLARE_METATYPE(OptText)

namespace {

// The text is joined as it is, with no slash put in between, so the caller chooses the form:
// "?code=A1" follows the origin directly, "/promo" names a page.
QString site(const QString& rest = {})
{
    return Constants::originDomain() + rest;
}

// Changes one part of the origin and leaves the others, so a row fails or passes on that part
// alone. The rest is appended after toString() and is therefore not re-encoded by QUrl.
QString siteWith(void (*change)(QUrl&), const QString& rest)
{
    QUrl url(Constants::originDomain());
    change(url);
    return url.toString() + rest;
}

}  // namespace

class TestDeepLink : public QObject {
    Q_OBJECT
private slots:
    // Regression: any link was taken, so a page anywhere could open sign-up or the share page
    // with its own code.
    void codesOfOwnLinksOnly_data()
    {
        QTest::addColumn<QString>("link");   // empty: no link at all
        QTest::addColumn<OptText>("code");
        QTest::addColumn<OptText>("shareCode");
        const OptText none;
        QTest::newRow("own scheme") << "pellorin://open?code=A1&shareCode=S1" << OptText("A1") << OptText("S1");
        QTest::newRow("own scheme in capitals, any host") << "PELLORIN://share?shareCode=S1" << none << OptText("S1");
        QTest::newRow("site address") << site("?code=A1") << OptText("A1") << none;
        QTest::newRow("site address with its slash") << site("/?shareCode=S1") << none << OptText("S1");
        QTest::newRow("site address, host in capitals")
            << siteWith([](QUrl& u) { u.setHost(u.host().toUpper()); }, "/?code=A1") << OptText("A1") << none;
        QTest::newRow("site host, a page of it") << site("/promo?code=A1") << none << none;
        // port(80) answers 80 when the origin names no port, so the changed port always differs:
        // none gives 81, 8080 gives 8081.
        QTest::newRow("site host, other port")
            << siteWith([](QUrl& u) { u.setPort(u.port(80) + 1); }, "/?code=A1") << none << none;
        QTest::newRow("site host, other scheme")
            << siteWith([](QUrl& u) { u.setScheme(u.scheme() == "https" ? "http" : "https"); }, "/?code=A1")
            << none << none;
        QTest::newRow("another host") << "https://evil.example/?code=A1&shareCode=S1" << none << none;
        // The real host is only the beginning of this one, so comparing by prefix would accept it;
        // the whole host has to match.
        QTest::newRow("look-alike host")
            << siteWith([](QUrl& u) { u.setHost(u.host() + ".evil.example"); }, "/?code=A1") << none << none;
        // What stands before "@" is user information, although the text begins with the site's
        // authority. The host is the part after it.
        QTest::newRow("site origin as the user part of another host")
            << "http://" + QUrl(site()).authority() + "@evil.example/?code=A1" << none << none;
        QTest::newRow("local file") << "file:///tmp/x?code=A1" << none << none;
        QTest::newRow("script") << "javascript:alert(1)?code=A1" << none << none;
        QTest::newRow("relative") << "?code=A1" << none << none;
        QTest::newRow("no link") << "" << none << none;
        QTest::newRow("own link without codes") << "pellorin://open?x=1" << none << none;
        // The item is present with nothing after "=", so the result holds an empty string and is
        // not nullopt.
        QTest::newRow("empty code is a code") << "pellorin://open?code=" << OptText("") << none;
        QTest::newRow("code cut before its last #") << "pellorin://open?code=a%23b%23c" << OptText("a#b") << none;
        // The query has to be split at "&" and "=" before the escapes are decoded. Decoding first
        // would turn a%26b%3Dc into a code "a" and a second item "b".
        QTest::newRow("encoded delimiters stay in the code")
            << "pellorin://open?code=a%26b%3Dc&shareCode=x%2By" << OptText("a&b=c") << OptText("x+y");
    }
    void codesOfOwnLinksOnly()
    {
        QFETCH(QString, link);
        QFETCH(OptText, code);
        QFETCH(OptText, shareCode);
        // An empty column stands for no link and is passed as nullopt, not as an empty QUrl. Every
        // row arrives at start, which is why the row with two "#" expects the cut.
        const deep_link::Codes codes = deep_link::codesOf(
            link.isEmpty() ? std::nullopt : std::optional<QUrl>(QUrl(link)), deep_link::Arrival::atStart);
        QCOMPARE(codes.code, code);
        QCOMPARE(codes.shareCode, shareCode);
    }

    void onlyTheStartLinkIsCutAtItsLastHash_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<deep_link::Arrival>("arrival");
        QTest::addColumn<OptText>("code");
        using A = deep_link::Arrival;
        QTest::newRow("start, two #") << "pellorin://open?code=a%23b%23c" << A::atStart << OptText("a#b");
        QTest::newRow("running, two #") << "pellorin://open?code=a%23b%23c" << A::whileRunning << OptText("a#b#c");
        // The single "#" is also the last one, so only "a" remains at start; the same link keeps
        // "a#b" while running.
        QTest::newRow("start, one #") << "pellorin://open?code=a%23b" << A::atStart << OptText("a");
        QTest::newRow("running, one #") << "pellorin://open?code=a%23b" << A::whileRunning << OptText("a#b");
        QTest::newRow("running, # alone") << "pellorin://open?code=%23" << A::whileRunning << OptText("#");
        // The arrival decides only about the cut: a foreign host yields no code here either.
        QTest::newRow("running, another host") << "https://evil.example/?code=a%23b" << A::whileRunning << OptText();
    }
    // Fault: a link that reached the running client had its code cut before its last "#" too.
    void onlyTheStartLinkIsCutAtItsLastHash()
    {
        QFETCH(QString, link);
        QFETCH(deep_link::Arrival, arrival);
        QFETCH(OptText, code);
        QCOMPARE(deep_link::codesOf(QUrl(link), arrival).code, code);
    }

    // Regression: a code went into the address as it was, so "a&b=c" made the address carry
    // two items, "code=a" and "b=c".
    void siteAddressCarriesExactlyTheCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("query");  // as written in the address
        QTest::newRow("letters and digits") << "AB12" << "code=AB12";
        QTest::newRow("empty") << "" << "code=";
        QTest::newRow("item delimiters") << "a&b=c" << "code=a%26b%3Dc";
        QTest::newRow("plus, blank, percent and hash") << "1+2 3%#x" << "code=1%2B2%203%25%23x";
        // The percent sign itself is escaped, so the code comes back as "a%41" and does not turn
        // into "aA".
        QTest::newRow("an escape of its own") << "a%41" << "code=a%2541";
        // The character is written as its three UTF-8 bytes, E7 A0 81, each escaped.
        QTest::newRow("not ASCII") << QStringLiteral("码/?") << "code=%E7%A0%81%2F%3F";
    }
    void siteAddressCarriesExactlyTheCode()
    {
        QFETCH(QString, code);
        QFETCH(QString, query);
        const QString address = deep_link::siteAddress(QStringLiteral("code"), code);
        QCOMPARE(address, site("?" + query));
        // StrictMode refuses a malformed address where the default mode would repair it, so a
        // stray percent sign could not pass unnoticed.
        const QUrlQuery items(QUrl(address, QUrl::StrictMode));
        QCOMPARE(items.queryItems(QUrl::FullyDecoded), (QList<QPair<QString, QString>>{{"code", code}}));
    }
};

QTEST_GUILESS_MAIN(TestDeepLink)
#include "tst_deep_link.moc"
