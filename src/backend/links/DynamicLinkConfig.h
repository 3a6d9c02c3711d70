#pragma once

#include "backend/links/DynamicLinkConfigFirebase.h"
#include "framework/config/ScriptableDI.h"

#include <QStringList>

#include <functional>

/// The configuration asset that makes short links and keeps those that the app receives.
class DynamicLinkConfig : public ScriptableDI<DynamicLinkConfigFirebase>
{
public:
    using LinkAction = std::function<void(const QString& link)>;

    DynamicLinkConfig() : ScriptableDI("DynamicLinkConfig", ScriptableSaveOption::None) {}

    static DynamicLinkConfig& Instance() { return PerRunInstance<DynamicLinkConfig>(); }

    /// A request that fails is logged and never answered.
    void CreateLink(const QString& query, LinkAction response);
    void AddLink(const QString& receivedLink);
    /// Each link once, in the order of arrival. Whoever handles a link removes it.
    QStringList& ReceivedStrings() { return _receivedDynamicLink; }

    /// Told of every link, also of one that came before.
    LinkAction OnLinkReceived;

private:
    QStringList _receivedDynamicLink;
};
