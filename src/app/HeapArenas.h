#pragma once

/// Keeps the threads to a couple of shared heaps. Each thread that allocates would otherwise get a heap of
/// its own, and the backend's and the renderer's many threads would each keep megabytes that are mostly free.
/// Called first thing in main.
void ShareHeapArenas();
