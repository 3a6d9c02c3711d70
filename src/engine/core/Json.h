#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Engine {

/// A JSON value whose objects keep their key order. Copies are cheap and reading never fails:
/// a missing member is null, and a value of another type converts to nothing.
class Json
{
public:
    Json();
    Json(bool value);
    Json(int value);
    Json(qint64 value);
    Json(float value);
    Json(double value);
    Json(const QString& value);
    Json(const char* value);
    Json(const std::vector<int>& values);

    static Json Object(std::initializer_list<std::pair<QString, Json>> members = {});
    static Json Array();
    /// Nothing for a text that is not JSON, or is nested deeper than any honest record.
    static std::optional<Json> Parse(const QByteArray& text);

    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;

    std::optional<bool> ToBool() const;
    std::optional<int> ToInt() const;
    std::optional<qint64> ToInt64() const;
    std::optional<double> ToDouble() const;
    std::optional<QString> ToString() const;
    std::optional<std::vector<int>> ToInts() const;

    bool Has(const QString& key) const;
    Json operator[](const QString& key) const;
    QStringList Keys() const;
    std::vector<Json> Items() const;

    /// Adds or replaces a member; a value that is not an object becomes one.
    void Set(const QString& key, Json value);
    /// Adds an item; a value that is not an array becomes one.
    void Append(Json value);

    /// The compact UTF-8 text.
    QByteArray Dump() const;
    QString Text() const { return QString::fromUtf8(Dump()); }

    bool operator==(const Json& other) const;

private:
    // Points at this value and owns the tree that it is part of. The type is hidden because its header
    // takes seconds to compile.
    using Node = std::shared_ptr<void>;

    explicit Json(Node node) : _node(std::move(node)) {}

    Node _node;
};

} // namespace Engine
