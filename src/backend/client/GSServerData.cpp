// Property sets, promotions and the catalogue.
#include "backend/boot/GLOBAL.h"
#include "backend/client/BackendCalls.h"
#include "backend/client/GSServer.h"
#include "economy/promos/PromoData.h"
#include "engine/core/Console.h"
#include "engine/core/Format.h"

using namespace Engine;
using Platform::BackendReply;

namespace {

/// Why a property cannot be asked for; null when it can.
const char* ObstacleTo(const QString& propertySetName, const QString& propertyName)
{
    // The client is tested first because the next test dereferences it. The first obstacle found
    // is the one that gets logged.
    if (!GSServer::instance)
        return "instance is null";
    if (!GSServer::instance->Initialized)
        return "instance is not Initialized";
    if (!Backend().IsAvailable())
        return "GS is not Available";
    if (propertySetName.isEmpty())
        return "propertySetName is null";
    if (propertyName.isEmpty())
        return "propertyName is null";
    return nullptr;
}

// Entries that cannot be read as a promo are skipped, so one bad entry does not cost the rest. A
// "Daily" promo also needs its meta text and is logged and left out without it; other promos are
// kept with an empty one.
PromoList ReadPromos(const Json& set)
{
    PromoList list;
    for (const QString& name : set.Keys()) {
        const Json entry = set[name];
        std::optional<PromoData> promo = FromJson<PromoData>(entry);
        if (!promo)
            continue;
        // The meta is kept as JSON text, to be parsed by whoever uses the promo.
        if (!entry["meta"].IsNull())
            promo->jsonString = entry["meta"].Text();
        if (promo->Id == "Daily" && promo->jsonString.isEmpty())
            GLOBAL::Log(Format("Promo({0}) meta is empty!", promo->PrefabName), LogType::Error);
        else
            list.promos.push_back(std::move(*promo));
    }
    return list;
}

QString Unreadable(const QString& eventKey)
{
    return "The reply to " + eventKey + " has the wrong shape";
}

} // namespace

// When something stands in the way, the result is an empty Json and onResponse is dropped
// uncalled, so the caller must ask again by itself. Otherwise the cache answers and takes over the
// callback.
Json GSServer::GetPropertyJson(const QString& propertySetName, const QString& propertyName, Action onResponse)
{
    if (const char* obstacle = ObstacleTo(propertySetName, propertyName)) {
        Console::Error(QString("GS GetProperty error : ") + obstacle);
        return {};
    }
    return instance->_configs.Get(propertySetName, propertyName, std::move(onResponse));
}

// Exactly one of the two callbacks is due per reply. `failed` may be empty, but `take` is called
// without a test, so callers wrap their own callback in a function that tests it, as GetPromos
// does.
void GSServer::RequestPropertySet(const QString& name, std::function<void(const Json&)> take, Action failed)
{
    Backend().GetPropertySet(name,
                             [take = std::move(take), failed = std::move(failed)](const BackendReply& reply) {
                                 if (!reply.HasErrors()) {
                                     take(reply.body);
                                     return;
                                 }
                                 GLOBAL::Log("Faild to get promos" + reply.ErrorsText(), LogType::Exception);
                                 CallIfSet(failed);
                             });
}

void GSServer::GetPromos(std::function<void(const PromoList&)> responseAction, Action failed)
{
    const auto read = [take = std::move(responseAction)](const Json& set) {
        CallIfSet(take, ReadPromos(set));
    };
    RequestPropertySet("Promos", read, std::move(failed));
}

// typeName serves the log alone. `failed` gets the whole reply body as text, and only for errors
// that the backend reports. A reply that `read` rejects is logged, and neither of the caller's
// callbacks runs.
void GSServer::LoadDataJson(const QString& eventKey, const QString& typeName, Reader read, TextAction failed)
{
    const auto finish = [eventKey, typeName, read = std::move(read),
                         failed = std::move(failed)](const BackendReply& reply) {
        if (reply.HasErrors()) {
            ShowConnectionProblems();
            GLOBAL::Log(Format("LoadData {0}:{1}", typeName, reply.ErrorsText()), LogType::Exception);
            CallIfSet(failed, reply.body.Text());
        } else if (!read(reply.ScriptData())) {
            GLOBAL::Log(Unreadable(eventKey), LogType::Exception);
        }
    };
    Backend().LogEvent(eventKey, Json::Object(), finish);
}

// Works like LoadDataJson, but names the wanted ids: 3 and 7 go out as {"patternsIds": [3, 7]}.
void GSServer::LoadMissingMetaJson(const QString& eventKey, const std::vector<int>& ids, Reader read,
                                   TextAction failed)
{
    const auto finish = [eventKey, read = std::move(read),
                         failed = std::move(failed)](const BackendReply& reply) {
        if (reply.HasErrors()) {
            ShowConnectionProblems();
            GLOBAL::Log(reply.body.Text());
            CallIfSet(failed, reply.body.Text());
        } else if (!read(reply.ScriptData())) {
            Console::Error(Unreadable(eventKey));
        }
    };
    Backend().LogEvent(eventKey, Json::Object({{"patternsIds", ids}}), finish);
}
