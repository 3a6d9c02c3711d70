#pragma once

#include "engine/core/Json.h"

/// The text form of the save file.
namespace Tessaly::Utils::JSON {

/// Null for a text that is not JSON.
inline Engine::Json Parse(const QString& text)
{
    return Engine::Json::Parse(text.toUtf8()).value_or(Engine::Json());
}

/// Without white space. `addQuoteEscapes` is for a text that will itself stand inside a JSON string.
inline QString ConvertToJsonString(const Engine::Json& data, bool addQuoteEscapes = false)
{
    QString text = data.Text();
    if (addQuoteEscapes)
        text.replace('\\', R"(\\)").replace('"', R"(\")");
    return text;
}

} // namespace Tessaly::Utils::JSON
