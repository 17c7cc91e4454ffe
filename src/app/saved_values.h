#pragma once

/// Looks over every value that the game keeps before the first scene reads it. A value of the wrong kind, or out of
/// its key's range, is replaced by the nearest sound value, which is kept in its place; one line names every key so
/// mended, with what it held and what it is now.
void CheckSavedValues();
