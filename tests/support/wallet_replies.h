#pragma once
// The site's wallet replies as the wallet screens of every layout read them: the provider
// wallets ("/PluginApi/getAllBalance", and what a collect answers) and the main wallet
// ("/Me/wallet").

#include <QByteArray>
#include <QList>

namespace test_support {

// Four provider wallets at most, titles and providers in the server's order; each balance as
// given, comma-separated ("null": the wallet has none).
inline QByteArray walletsReply(const QByteArray& balances)
{
    const QList<QByteArray> values = balances.split(',');
    const QList<QByteArray> titles{"PG Soft", "Joker", "Evolution", "Jili"};
    const QList<QByteArray> makers{"pg", "joker", "evolution", "jili"};
    QByteArray items;
    for (int i = 0; i < values.size() && !balances.isEmpty(); ++i)
        items += QByteArray(i ? "," : "") + R"({"title":")" + titles[i] + R"(","gm":")" + makers[i] + R"(","balance":)" + values[i]
                 + R"(,"game_platform_id":)" + QByteArray::number(10 + i) + "}";
    return R"({"code":0,"message":"","data":[)" + items + "]}";
}

// The main wallet holding `amount`.
inline QByteArray mainWalletReply(const QByteArray& amount)
{
    return R"({"code":0,"message":"","data":{"amount":")" + amount + R"("}})";
}

}  // namespace test_support
