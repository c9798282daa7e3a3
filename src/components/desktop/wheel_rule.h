#pragma once

/// From now on the mouse wheel changes a value only in the control that has the focus. Over any other it scrolls the
/// page, and over a grid it gives the grid the focus. Call it once, before any window is made.
void InstallerRegleMolette();
