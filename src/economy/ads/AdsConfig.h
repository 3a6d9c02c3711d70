#pragma once

/// The record of the configuration asset AdsGameConfig.
struct AdsConfig
{
    int test = 1;

    static void Fields(auto& self, auto&& field) { field("test", self.test); }
};
