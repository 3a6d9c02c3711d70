#pragma once

#include <QVariantList>

/// Take the place of Android's classes and objects in a build that has no bridge to them.
namespace Platform::Android::Stubs {

struct AndroidObject
{
    void Call(const QVariantList& /*arguments*/) const {}
};

struct AndroidClass
{
    void CallStatic(const QVariantList& /*arguments*/) const {}
};

} // namespace Platform::Android::Stubs
