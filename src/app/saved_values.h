#pragma once

/// Looks over every value that the game keeps before the first scene reads it. A value of the wrong kind, or out of
/// its key's range, is said in one line that names the key, and is replaced by the nearest sound value, which is
/// kept in its place.
void CheckSavedValues();
