#include "backend/remotevalues/FirebaseRemoteComponents.h"

#include "backend/remotevalues/FirebaseRemoteConfigManager.h"
#include "engine/core/Console.h"
#include "framework/services/ServiceLocator.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>

namespace Tessaly::FirebaseSDK {
namespace {

void Store(QObject& target, const QString& name, const QVariant& value)
{
    const QMetaObject* type = target.metaObject();
    const QMetaProperty property = type->property(type->indexOfProperty(name.toUtf8().constData()));
    // Qt would read any word as true.
    const bool wrongWord = property.typeId() == QMetaType::Bool &&
                           !QStringList{"true", "false"}.contains(value.toString(), Qt::CaseInsensitive);
    if (!value.isNull() && !wrongWord)
        property.write(&target, value);
}

void StoreRemote(QObject& target, const QString& name, const QString& key)
{
    const QString text = FirebaseRemoteConfigManager::GetValue(key);
    if (!text.isEmpty())
        Store(target, name, text);
}

} // namespace

void FirebaseRemoteComponent::SetTarget(QObject* target)
{
    if (std::exchange(_target, target) != target)
        emit changed();
}

void FirebaseRemoteComponent::TryInit()
{
    if (_wasInited)
        return;
    const auto* manager = ServiceLocator::Get<FirebaseRemoteConfigManager>();
    if (!manager)
        return;
    _wasInited = true;
    SetVars();
    connect(manager, &FirebaseRemoteConfigManager::ConfigUpdatedEvent, this,
            &FirebaseRemoteComponent::OnConfigUpdate);
}

void FirebaseRemoteFieldAll::SetVars()
{
    if (!Target())
        return;
    const QMetaObject* type = Target()->metaObject();
    for (int index = 0; index < type->propertyCount(); ++index)
        StoreRemote(*Target(), type->property(index).name(), type->property(index).name());
}

void FirebaseRemoteFieldByName::SetVars()
{
    if (!Target())
        return;
    for (const QVariant& entry : std::as_const(_remoteVars)) {
        const QVariantMap remoteVar = entry.toMap();
        StoreRemote(*Target(), remoteVar["field_name"].toString(), remoteVar["remote_key"].toString());
    }
}

void FirebaseRemoteJsonObject::SetVars()
{
    if (!Target())
        return;
    const QByteArray text = FirebaseRemoteConfigManager::GetValue(_remoteConfigVar).toUtf8();
    const QVariantMap members = QJsonDocument::fromJson(text).object().toVariantMap();
    for (const auto& [name, value] : members.asKeyValueRange())
        Store(*Target(), name, value);
}

void FirebaseRemoteAnalyticsTracker::SetVars()
{
    Engine::Console::Warning("FirebaseRemoteAnalyticsTracker SUB_ANALYTICS not added");
}

} // namespace Tessaly::FirebaseSDK
