/*
 * Holds a real backend on a temporary copy of the content, and reaches it in two ways: by
 * rewriting the content files on disk and by HTTP requests. Setting a property or a remote value
 * reads the file, changes one member and writes the whole file back, so the other members stay.
 * Calls made for the player share one token, which is fetched at the first such call.
 */
#include "support/TestBackend.h"

#include "app/EmbeddedBackend.h"
#include "engine/core/Files.h"
#include "engine/core/Record.h"
#include "platform/IDevice.h"
#include "platform/Services.h"
#include "platform/desktop/backend/HttpClient.h"
#include "support/BuildPaths.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using Engine::Json;

TestBackend::TestBackend()
{
    std::filesystem::copy(ContentFolder(), _folder.filePath("content").toStdString(),
                          std::filesystem::copy_options::recursive);
    Start();
}

QUrl TestBackend::Url() const
{
    return QString("http://127.0.0.1:%1").arg(_port);
}

void TestBackend::Start()
{
    Server::LocalBackend::Options options = EmbeddedBackendOptions(DataFolder());
    options.contentDir = _folder.filePath("content").toStdString();
    options.port = _port;
    // The port is 0 only until the first start; the one then reported is kept and asked for again,
    // so an address already given to the game holds after a stop. A server that still runs is
    // destroyed by emplace before the new one is made.
    _port = _server.emplace(options).Port();
}

void TestBackend::SetConfig(const QString& member, const Json& value)
{
    Json config = ReadContent("property-sets/generalset.json")["GeneralGameConfig"];
    config.Set(member, value);
    SetProperty("generalset", "GeneralGameConfig", config);
}

void TestBackend::SetProperty(const QString& set, const QString& property, const Json& value)
{
    const QString path = "property-sets/" + set + ".json";
    Json properties = ReadContent(path);
    properties.Set(property, value);
    WriteContent(path, properties.Dump());
}

void TestBackend::SetRemoteValue(const QString& key, const Json& value)
{
    Json values = ReadContent("remote-config.json");
    values.Set(key, value);
    WriteContent("remote-config.json", values.Dump());
}

void TestBackend::WriteContent(const QString& path, const QByteArray& bytes)
{
    EXPECT_TRUE(Engine::Files::Write(_folder.filePath("content/" + path), bytes));
}

void TestBackend::SetOnlyDailyCoins(const std::vector<int>& days)
{
    // Has to be read before ClearPromotions empties the file. Only the rewards are replaced and
    // the rest of the entry is kept: days 5 and 10 become [{"Coins":5},{"Coins":10}].
    Json daily = ReadContent("property-sets/Promos.json")["Daily"];
    Json meta = daily["meta"];
    Json rewards = Json::Array();
    for (const int coins : days)
        rewards.Append(Json::Object({{"Coins", coins}}));
    meta.Set("rewards", rewards);
    daily.Set("meta", meta);
    ClearPromotions();
    SetProperty("Promos", "Daily", daily);
}

Json TestBackend::ReadContent(const QString& path) const
{
    // Text that does not parse gives a default Json instead of an error.
    return Json::Parse(Engine::Files::Read(_folder.filePath("content/" + path)).value_or(""))
        .value_or(Json());
}

Json TestBackend::Account()
{
    return Request("/account", {}, Token());
}

Json TestBackend::Event(const QString& key, const Json& attributes)
{
    return Request("/events/" + key, attributes, Token());
}

Json TestBackend::AsPlayer(const QString& route, const Json& body)
{
    return Request(route, body, Token());
}

Wallet TestBackend::GetWallet()
{
    const std::optional<Wallet> wallet = Engine::FromJson<Wallet>(Account()["currencies"]);
    EXPECT_TRUE(wallet) << "The backend did not answer";
    return wallet.value_or(Wallet());
}

void TestBackend::SetWallet(const Wallet& wallet)
{
    const Json held = Engine::ToJson(GetWallet());
    Wallet::Fields(wallet, [&](const char* currency, int wanted) {
        // The event takes an amount away, so it is sent what is held beyond the wanted sum: held
        // 50 and wanted 10 sends 40, held 10 and wanted 50 sends -40. Equal sums send nothing.
        const int surplus = held[currency].ToInt().value_or(0) - wanted;
        if (surplus != 0)
            Event("UseCurrency", Json::Object({{"currencyId", currency}, {"amount", surplus}}));
    });
}

Json TestBackend::Request(const QString& route, const Json& body, const QString& token) const
{
    using Platform::HttpClient;
    HttpClient http;
    std::optional<Json> reply;
    const auto take = [&](const HttpClient::Response& response) { reply = response.AsJson(); };
    if (body.IsNull())
        http.Get(HttpClient::Address(Url(), route), take, token);
    else
        http.Post(HttpClient::Address(Url(), route), body, take, token);
    // The reply comes in through the event loop, so the wait has to run it. The callback writes to
    // a local variable, so this must not return before it was called.
    while (!reply)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return *reply;
}

QString TestBackend::Token()
{
    if (_token.isEmpty()) {
        const Json device =
            Json::Object({{"deviceId", Platform::Get<Platform::IDevice>().UniqueIdentifier()}});
        _token = Request("/auth/device", device)["authToken"].ToString().value_or(QString());
    }
    return _token;
}
