#pragma once

#include "engine/core/App.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"

/// The events that a desktop analytics service ("firebase", "facebook" or "appsflyer") has received, each as
/// its name followed by its parameters: `album_click {"Album_Name":"Sea","first_open":"True"}`.
inline QStringList AnalyticsLog(const QString& service)
{
    const QString path = Engine::App::DataFolder() + "/analytics/" + service + ".jsonl";
    QStringList events;
    for (const QByteArray& line : Engine::Files::Read(path).value_or(QByteArray()).split('\n')) {
        const Engine::Json entry = Engine::Json::Parse(line).value_or(Engine::Json());
        if (const std::optional<QString> name = entry["event"].ToString())
            events.append(*name + ' ' + entry["parameters"].Text());
    }
    return events;
}
