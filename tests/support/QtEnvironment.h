#pragma once

/// Makes the process's QGuiApplication on the first call, set up for virtual time and for silence.
void StartQt();
/// Destroys it again; for the end of main.
void StopQt();
