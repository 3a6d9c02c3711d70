#pragma once

struct Options;

/// Makes the desktop's stand-in for each service of a phone. A phone build replaces this one function.
void ProvideDesktopServices(const Options& options);
