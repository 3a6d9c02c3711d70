#pragma once

/// Makes SIGTERM and SIGINT quit the game as closing its window does, with everything saved.
void QuitOnSignals();
