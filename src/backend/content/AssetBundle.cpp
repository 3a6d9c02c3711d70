/*
 * Turns downloaded JSON into templates that can be looked up by name. Parse walks the "assets"
 * object, ReadAsset fills a built-in template with each asset's texts and pictures, and
 * PictureAddress decides which pictures are allowed. One asset that fails rejects the whole
 * bundle.
 */
#include "backend/content/AssetBundle.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"

#include <QFile>

using namespace Engine;

namespace {

/// A built-in picture by name, or a PNG that the bundle carries; never an address to fetch.
std::optional<QString> PictureAddress(const QString& picture)
{
    if (picture.startsWith("data:image/png;base64,"))
        return picture;
    // For "star" this looks for ":/assets/pictures/star.svg" and returns
    // "qrc:/assets/pictures/star.svg".
    const QString path = ":/assets/pictures/" + picture + ".svg";
    if (Files::IsPlainName(picture) && QFile::exists(path))
        return "qrc" + path;
    return std::nullopt;
}

Template ReadAsset(const Json& asset)
{
    QVariantMap texts;
    for (const QString& name : asset["texts"].Keys())
        texts.insert(name, asset["texts"][name].ToString().value_or(QString()));

    QVariantMap pictures;
    for (const QString& name : asset["pictures"].Keys()) {
        const auto address = PictureAddress(asset["pictures"][name].ToString().value_or(QString()));
        // The empty template makes Parse give up.
        if (!address)
            return {};
        pictures.insert(name, *address);
    }
    return Template::Find("Bundle/" + asset["template"].ToString().value_or(QString()))
        .With({{"texts", texts}, {"pictures", pictures}});
}

} // namespace

std::optional<AssetBundle> AssetBundle::Parse(const QByteArray& bytes)
{
    // Bytes that do not parse become a null Json, which then fails the object check; an empty
    // "assets" object gives an empty bundle.
    const Json assets = Json::Parse(bytes).value_or(Json())["assets"];
    if (!assets.IsObject())
        return std::nullopt;
    AssetBundle bundle;
    for (const QString& name : assets.Keys()) {
        const Template prefab = ReadAsset(assets[name]);
        if (!prefab)
            return std::nullopt;
        bundle._prefabs.insert(name, prefab);
    }
    return bundle;
}
