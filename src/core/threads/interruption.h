#pragma once

/// The first step of a shutdown: asks every launched job of the process to stop, and waits for none.
void InterrompreActivites();
